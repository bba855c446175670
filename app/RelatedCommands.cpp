#include "RelatedCommands.h"

#include "MainMenu.h"
#include "RelatedWindow.h"

#include <QMainWindow>

RelatedCommands::RelatedCommands(QMainWindow& form, MainMenu& menu, RegisterBrowser& browser)
    : m_form(form), m_browser(browser) {
    connect(&menu.relatedRecords, &QAction::triggered, this, [this] { window().present(); });
}

RelatedCommands::~RelatedCommands() { delete m_window; }

RelatedWindow& RelatedCommands::window() {
    if (!m_window)
        m_window = new RelatedWindow(m_browser, &m_form);
    return *m_window;
}
