#include "Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Where qt_add_translations puts the built translations among the program's resources.
const QString Resources = QStringLiteral(":/i18n");
const QString Prefix = QStringLiteral("mrv-viewer_");

QString& installedLanguage() {
    static QString language = QStringLiteral("en");
    return language;
}

// The language of a locale's name: "de_DE.UTF-8@euro" is "de"; "C" and "POSIX" are none.
QString languageOf(const QString& locale) {
    QString name = locale.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    name = name.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    return name == QLatin1String("c") || name == QLatin1String("posix") ? QString() : name;
}

} // namespace

Translation::Translation() = default;

std::optional<Translation> Translation::of(const QString& language) {
    Translation t;
    if (language == QLatin1String("en"))
        return t;
    if (!builtInLanguages().contains(language))
        return std::nullopt;
    auto translator = std::make_shared<QTranslator>();
    if (!translator->load(Resources + QLatin1Char('/') + Prefix + language + QStringLiteral(".qm")))
        return std::nullopt;
    t.m_language = language;
    t.m_translator = std::move(translator);
    return t;
}

Translation Translation::installed() {
    Translation t;
    t.m_language = installedLanguage();
    t.m_installed = true;
    return t;
}

void Translation::install(QCoreApplication& app, const Translation& translation) {
    installedLanguage() = translation.language();
    if (!translation.m_translator)
        return;
    // The translators live as long as the program.
    static Translation kept;
    kept = translation;
    static QTranslator qt;
    if (qt.load(QStringLiteral("qtbase_") + translation.language(),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qt);
    app.installTranslator(const_cast<QTranslator*>(kept.m_translator.get()));
}

QString Translation::text(const char* context, const char* source, const char* disambiguation) const {
    QString t;
    if (m_installed)
        t = QCoreApplication::translate(context, source, disambiguation);
    else if (m_translator)
        t = m_translator->translate(context, source, disambiguation);
    if (t.isEmpty())
        return QString::fromUtf8(source);
    // A text given in several lengths for a control of the window (Qt's length variants): in full.
    return t.section(QChar(0x9c), 0, 0);
}

QString Translation::dayText(const QDate& day) const {
    //: How a day is written out (QDate's format: MMMM the month's name, d the day, yyyy the year).
    return locale().toString(day, text("Translation", QT_TRANSLATE_NOOP("Translation", "MMMM d, yyyy")));
}

QString Translation::nativeName() const {
    //: The name of this translation's language in that language itself ("Deutsch").
    return text("Translation", QT_TRANSLATE_NOOP("Translation", "English"));
}

QStringList builtInLanguages() {
    QStringList languages{QStringLiteral("en")};
    const QStringList files =
        QDir(Resources).entryList({Prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString language = file.mid(Prefix.size()).chopped(3);
        if (!languages.contains(language))
            languages.append(language);
    }
    return languages;
}

QString languageFromEnvironment(const std::function<QString(const char*)>& env,
                                const QStringList& languages) {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = env(name);
        if (!locale.isEmpty())
            break;
    }
    // A list in LANGUAGE is the whole choice, as for gettext: where it names no language the program
    // speaks, the program speaks English.
    QStringList wanted;
    if (!languageOf(locale).isEmpty())
        wanted = env("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (wanted.isEmpty())
        wanted.append(locale);
    for (const QString& entry : wanted) {
        const QString language = languageOf(entry);
        if (languages.contains(language))
            return language;
    }
    return QStringLiteral("en");
}
