#pragma once

#include "ImageSettings.h"

#include <QObject>

#include <functional>

class BrowserMarks;
class DialogSeam;
struct MainMenu;
class PageImageWindow;
class QMainWindow;
class RegisterBrowser;

// View > Page Image... and View > Check Against Scans... at work: one Page Image window, made on first
// use and raised when opened again. What the user sets for a register's scans is kept in a settings
// file beside the recent registers' (see settingsFile()).
class PageImageCommands : public QObject {
public:
    // marks opens the research marks (the main window's) on first use.
    PageImageCommands(QMainWindow& form, MainMenu& menu, RegisterBrowser& browser, DialogSeam& seam,
                      std::function<BrowserMarks&()> marks);
    ~PageImageCommands() override;

    PageImageWindow& window();
    // ORGANISATION/page-images.conf in the user's configuration folder; empty (the settings last for
    // the run) without an organisation name.
    static QString settingsFile();

private:
    QMainWindow& m_form;
    MainMenu& m_menu;
    RegisterBrowser& m_browser;
    DialogSeam& m_seam;
    std::function<BrowserMarks&()> m_marks;
    ImageSettingsStore m_store;
    PageImageWindow* m_window = nullptr; // a child of the form
};
