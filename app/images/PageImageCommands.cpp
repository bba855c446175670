/*
 * Ties two menu actions to one window, which window() creates when either is first triggered. The
 * marks function is handed on without being called here.
 */
#include "PageImageCommands.h"

#include "MainMenu.h"
#include "PageImageWindow.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QStandardPaths>

PageImageCommands::PageImageCommands(QMainWindow& form, MainMenu& menu, RegisterBrowser& browser,
                                     DialogSeam& seam, std::function<BrowserMarks&()> marks)
    : m_form(form), m_menu(menu), m_browser(browser), m_seam(seam), m_marks(std::move(marks)),
      m_store(settingsFile()) {
    connect(&menu.pageImage, &QAction::triggered, this, [this] { window().present(); });
    connect(&menu.checkScans, &QAction::triggered, this, [this] { window().startCheck(); });
}

// The window is deleted here, before m_store, which it was given, is destroyed. Deletion also
// takes it off the form, which then does not delete it again; so this object has to go before the
// form does.
PageImageCommands::~PageImageCommands() { delete m_window; }

QString PageImageCommands::settingsFile() {
    if (QCoreApplication::organizationName().isEmpty())
        return {};
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           QCoreApplication::organizationName() + QStringLiteral("/page-images.conf");
}

PageImageWindow& PageImageCommands::window() {
    if (!m_window) {
        m_window = new PageImageWindow(m_browser, m_seam, m_store, m_marks, &m_form);
        // The window takes the menu's keys too.
        m_window->addActions({&m_menu.pageImage, &m_menu.checkScans, &m_menu.mark, &m_menu.marks});
    }
    return *m_window;
}
