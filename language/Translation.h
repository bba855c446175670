#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QCoreApplication;
class QTranslator;

// The program's words in one language: English, the source texts as written, or a translation built
// into the program (app/translations/mrv-viewer_LANG.ts). The window installs the one its user reads;
// what is made in a language of its own (a published site) holds its own; mrv-tool installs none, so
// it says everything in English but what it is asked to make in a language (publish --language).
class Translation {
public:
    // English.
    Translation();
    // The built-in translation of a language ("es", "de"; "en" is English); none for a language the
    // program has no translation of.
    static std::optional<Translation> of(const QString& language);
    // The program's own: the texts as the translations installed in the program give them (the window's
    // language; English in mrv-tool, which installs none).
    static Translation installed();
    // Makes translation the program's language: its texts and Qt's own (the file and print dialogs,
    // the buttons of message boxes) from Qt's catalogues where the system has them. Once, at start-up.
    static void install(QCoreApplication& app, const Translation& translation);

    // "en", "es", "de".
    QString language() const { return m_language; }
    // The text in this language, in full; the source text where the translation has none. The source
    // is marked for lupdate where it is written (QT_TRANSLATE_NOOP).
    QString text(const char* context, const char* source, const char* disambiguation = nullptr) const;
    // Numbers and dates as this language writes them, in its own country (en_US, es_ES, de_DE).
    QLocale locale() const { return QLocale(m_language); }
    // A day written out: "January 4, 2027", "4 de enero de 2027", "4. Januar 2027".
    QString dayText(const QDate& day) const;
    // The language's name in itself: "English", "Español", "Deutsch".
    QString nativeName() const;

private:
    QString m_language = QStringLiteral("en");
    std::shared_ptr<const QTranslator> m_translator;
    bool m_installed = false;
};

// The languages the program speaks: "en", then those of its built-in translations.
QStringList builtInLanguages();

// Which of languages ("en" among them) the user reads, from the locale's variables as gettext reads
// them: the list in LANGUAGE (first choice first; not when the locale is C or POSIX), or else the first
// set of LC_ALL, LC_MESSAGES and LANG; each entry language[_REGION][.codeset][@modifier]. The first
// entry whose language is one of languages decides; "en" when none does. env gives a variable's value.
QString languageFromEnvironment(const std::function<QString(const char*)>& env, const QStringList& languages);
