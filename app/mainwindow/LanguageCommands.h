#pragma once

#include "Translation.h"

#include <QObject>
#include <QString>

class DialogSeam;
class QActionGroup;
class QWidget;
struct MainMenu;

// View > Language: which language the window speaks, kept in the settings file beside the recent
// registers and taken at the next start. Without a choice the window follows the user's locale
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), in English where the program has no translation.
class LanguageCommands : public QObject {
    Q_OBJECT

public:
    LanguageCommands(QWidget& window, MainMenu& menu, DialogSeam& seam);

    // The language chosen in the program ("en", "es", "de"), or empty: the locale's.
    static QString chosen();
    // Keeps the choice (empty: follow the locale again); false when the settings cannot be written.
    static bool choose(const QString& language);
    // The language the window starts in: the one chosen, else the locale's.
    static Translation startLanguage();

private:
    void take(const QString& language);

    QWidget& m_window;
    DialogSeam& m_seam;
    QActionGroup* m_group;
};
