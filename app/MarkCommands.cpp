/*
 * Carries out the two mark commands of the menu and creates what they need on first use. Both
 * commands go through marks(), which opens the marks once and reports any problem then; the marks
 * window is built on top of them and is kept for later calls.
 */
#include "MarkCommands.h"

#include "BrowserMarks.h"
#include "MainMenu.h"
#include "MarksWindow.h"
#include "RegisterBrowser.h"

#include <QMainWindow>

MarkCommands::MarkCommands(QMainWindow& form, MainMenu& menu, RegisterView& view, RegisterBrowser& browser,
                           DialogSeam& seam, QString dbPath)
    : m_form(form), m_menu(menu), m_view(view), m_browser(browser), m_seam(seam),
      m_dbPath(std::move(dbPath)) {
    connect(&menu.mark, &QAction::triggered, this, &MarkCommands::toggleStar);
    connect(&menu.marks, &QAction::triggered, this, &MarkCommands::showMarks);
}

MarkCommands::~MarkCommands() {
    // The window listens to the marks: it goes first.
    delete m_window;
}

BrowserMarks& MarkCommands::marks() {
    if (!m_marks) {
        m_marks = std::make_unique<BrowserMarks>(m_browser, m_dbPath);
        // The marks can be available and still have a problem to tell, which is then information,
        // not an error. As this runs only on creation, the message appears once.
        if (!m_marks->problem().isEmpty())
            m_view.showMessage(m_marks->available() ? RegisterView::MessageKind::Information
                                                    : RegisterView::MessageKind::Error,
                               m_marks->problem());
    }
    return *m_marks;
}

MarksWindow& MarkCommands::window() {
    if (!m_window) {
        m_window = new MarksWindow(m_browser, marks(), m_seam, &m_form);
        // The window takes the menu's keys too.
        m_window->addActions({&m_menu.mark, &m_menu.marks});
    }
    return *m_window;
}

void MarkCommands::toggleStar() {
    // Must be read before marks() is called, since that call creates the marks.
    const bool firstUse = !m_marks;
    BrowserMarks& marks = this->marks();
    // Without a current record there is nothing to star, but the marks have been opened by now and
    // their problem, if any, reported.
    if (!m_browser.curRecord())
        return;
    const MarkWrite write = marks.toggleStarOnView();
    // A problem just shown on first use is not shown again for the same cause.
    if (!write.written() && !write.error.isEmpty() && !(firstUse && write.error == marks.problem()))
        m_view.showMessage(RegisterView::MessageKind::Error, write.error);
}

void MarkCommands::showMarks() { window().present(); }
