/*
 * Fills the language submenu with checkable actions, one for the system's language and one for
 * each translation, and stores the pick in the settings file. A triggered action runs take(),
 * which saves through choose() and tells the user the outcome; the running window is not
 * retranslated. startLanguage() reads the stored value back through chosen(). An empty string
 * stands for following the locale in all of these.
 */
#include "LanguageCommands.h"

#include "DialogSeam.h"
#include "MainMenu.h"
#include "Messages.h"
#include "RecentRegisters.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>

namespace {

const QString Key = QStringLiteral("language");

// A language as the window's language names it ("alemán" for German in Spanish); one the program knows
// no name of, by its own name.
QString nameOf(const QString& language) {
    static const std::pair<const char*, const char*> Names[] = {
        {"en", QT_TRANSLATE_NOOP("LanguageCommands", "English")},
        {"es", QT_TRANSLATE_NOOP("LanguageCommands", "Spanish")},
        {"de", QT_TRANSLATE_NOOP("LanguageCommands", "German")},
    };
    for (const auto& [code, name] : Names)
        if (language == QLatin1String(code))
            return LanguageCommands::tr(name);
    // A code with neither a name above nor a translation ends at the default Translation, so there
    // is always an object to ask.
    return Translation::of(language).value_or(Translation()).nativeName();
}

QString fromEnvironment() {
    // An unset variable reads as an empty string here, the same as one set to nothing.
    return languageFromEnvironment([](const char* name) { return QString::fromLocal8Bit(qgetenv(name)); },
                                   builtInLanguages());
}

} // namespace

LanguageCommands::LanguageCommands(QWidget& window, MainMenu& menu, DialogSeam& seam)
    : QObject(&window), m_window(window), m_seam(seam), m_group(new QActionGroup(this)) {
    // Read before the actions are made, so that the one matching the stored choice starts checked;
    // an empty result checks the system entry.
    const QString current = chosen();
    const auto add = [this, &menu, &current](const QString& language, const QString& text) {
        QAction* a = menu.language->addAction(text);
        a->setObjectName(QStringLiteral("mnuLanguage_") +
                         (language.isEmpty() ? QStringLiteral("system") : language));
        // take() compares this with the stored choice when it has to set the check marks back.
        a->setData(language);
        a->setCheckable(true);
        a->setChecked(language == current);
        // An action group is exclusive by default, so checking one language unchecks the one
        // before.
        m_group->addAction(a);
        // The language is captured by value because the handler outlives the constructor.
        // triggered does not fire on setChecked(), so marks set by the code do not start take()
        // again.
        connect(a, &QAction::triggered, this, [this, language] { take(language); });
    };
    add(QString(), tr("&System Language (%1)").arg(nameOf(fromEnvironment())));
    menu.language->addSeparator();
    // Each language by its own name, as a reader of it looks for it.
    for (const QString& language : builtInLanguages())
        if (const std::optional<Translation> t = Translation::of(language))
            add(language, t->nativeName());
}

QString LanguageCommands::chosen() {
    if (!RecentRegisters::settingsFileUsable())
        return QString();
    const QString language =
        QSettings(RecentRegisters::settingsFile(), QSettings::IniFormat).value(Key).toString();
    // The settings file is the user's to edit: a language the program has no translation of is none.
    return builtInLanguages().contains(language) ? language : QString();
}

bool LanguageCommands::choose(const QString& language) {
    if (!RecentRegisters::settingsFileUsable())
        return false;
    QSettings settings(RecentRegisters::settingsFile(), QSettings::IniFormat);
    // Following the locale is kept as the absence of the key, which chosen() reads back as empty.
    if (language.isEmpty())
        settings.remove(Key);
    else
        settings.setValue(Key, language);
    // QSettings writes later by itself; without sync() the status would not yet tell whether the
    // file could be written.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

Translation LanguageCommands::startLanguage() {
    QString language = chosen();
    if (language.isEmpty())
        language = fromEnvironment();
    return Translation::of(language).value_or(Translation());
}

void LanguageCommands::take(const QString& language) {
    const QString shown = nameOf(language.isEmpty() ? fromEnvironment() : language);
    if (choose(language)) {
        showProgramMessage(m_seam, &m_window, RegisterView::MessageKind::Information,
                           UserMessage(tr("The viewer will be in %1 the next time it starts.")).arg(shown));
        return;
    }
    // The menu shows what is kept.
    const QString kept = chosen();
    // The click has already checked the new action. If "de" was picked while "es" is stored, this
    // loop moves the mark back to "es", whatever the order of the actions.
    for (QAction* a : m_group->actions())
        a->setChecked(a->data().toString() == kept);
    showProgramMessage(m_seam, &m_window, RegisterView::MessageKind::Error,
                       UserMessage(tr("The choice of language cannot be kept: the settings file %1 "
                                      "cannot be written."))
                           .inserted(RecentRegisters::settingsFile()));
}
