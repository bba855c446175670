#pragma once

#include <QDialog>

class QTextBrowser;
struct MainMenu;

// Help > Manual (F1) and Help > Keyboard Shortcuts: the program's manual, the HTML pages in docs/manual
// built into the program (the package installs the same pages in share/doc/mrv-viewer/html), and the
// keys of the menus and of the main window, read from the menus themselves. Shown in Qt's own text
// browser: links within the manual are followed, nothing is fetched from outside.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    HelpWindow(const MainMenu& menu, QWidget* mainWindow);

    // The manual at its contents, or at a section (an anchor of index.html).
    void showManual(const QString& section = {});
    void showKeyboardShortcuts();

    // The manual's first page in the program, in the window's language where the manual is written in
    // it (index.LANG.html), in English otherwise.
    static QString manualUrl();
    // Every key of the menus and of the main window, as an HTML table.
    static QString keyboardShortcutsHtml(const MainMenu& menu);

private:
    void present();

    const MainMenu& m_menu;
    QTextBrowser* m_browser = nullptr;
};
