/*
 * Opens the Statistics window from the menu's action, under a guard for memory running out, and
 * keeps that one window for later uses.
 */
#include "StatsCommands.h"

#include "DialogSeam.h"
#include "MainMenu.h"
#include "MemoryGuard.h"
#include "Messages.h"
#include "StatsWindow.h"

#include <QMainWindow>

#include <cstdio>

StatsCommands::StatsCommands(QMainWindow& form, MainMenu& menu, RegisterBrowser& browser, DialogSeam& seam,
                             const OutputGuard& guard)
    : m_form(form), m_browser(browser), m_seam(seam), m_guard(guard) {
    connect(&menu.statistics, &QAction::triggered, this, [this] {
        // The window counts the whole register as it opens.
        runWithinMemory(m_seam, &m_form, messages::MemoryTask::OpenTheStatisticsWindow,
                        [this] { window().present(); });
    });
}

// Deleting a child takes it off the form's list of children, so the form does not delete it again.
StatsCommands::~StatsCommands() { delete m_window; }

StatsWindow& StatsCommands::window() {
    if (!m_window)
        m_window = new StatsWindow(m_browser, m_seam, m_guard, &m_form);
    return *m_window;
}
