#pragma once

#include <QObject>

class DialogSeam;
struct MainMenu;
class OutputGuard;
class QMainWindow;
class RegisterBrowser;
class StatsWindow;

// Search > Statistics... at work: opens the Statistics window (one, made on first use, raised when opened
// again).
class StatsCommands : public QObject {
public:
    // guard: what the window's chart and table files are saved with.
    StatsCommands(QMainWindow& form, MainMenu& menu, RegisterBrowser& browser, DialogSeam& seam,
                  const OutputGuard& guard);
    ~StatsCommands() override;

    StatsWindow& window();

private:
    QMainWindow& m_form;
    RegisterBrowser& m_browser;
    DialogSeam& m_seam;
    const OutputGuard& m_guard;
    StatsWindow* m_window = nullptr; // a child of the form
};
