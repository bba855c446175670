#include "FindCommands.h"

#include "FindWindow.h"
#include "MainMenu.h"
#include "MemoryGuard.h"
#include "RegisterBrowser.h"

#include <QAction>
#include <QMainWindow>

FindCommands::FindCommands(QMainWindow& form, MainMenu& menu, RegisterBrowser& browser,
                           std::function<std::vector<std::uint32_t>(const MarkFilter&)> marked)
    : m_form(form), m_menu(menu), m_browser(browser), m_finder(browser), m_marked(std::move(marked)) {
    connect(&menu.findPerson, &QAction::triggered, this, &FindCommands::findPerson);
    connect(&menu.findNext, &QAction::triggered, this, &FindCommands::findNext);
    connect(&menu.findPrevious, &QAction::triggered, this, &FindCommands::findPrevious);
    // The window follows the matches, which follow the main window's order and register.
    connect(&m_finder, &PersonFinder::reordered, this, [this] {
        if (m_window)
            m_window->reordered();
    });
    connect(&m_finder, &PersonFinder::forgotten, this, [this] {
        if (m_window) {
            m_window->reordered();
            m_window->recordShown();
        }
    });
    connect(&browser, &RegisterBrowser::recordShown, this, [this] {
        if (m_window)
            m_window->recordShown();
    });
    // The matches as a record set, "Find Results".
    m_browser.recordSetSources().add(this, tr("Find Results"), RecordSetSources::Export,
                                     [this]() -> std::optional<RecordSet> {
                                         // The last search of the register on view, once the window that
                                         // shows it has been opened.
                                         if (!m_window || !m_finder.hasSearched())
                                             return std::nullopt;
                                         std::vector<std::uint32_t> ordinals;
                                         for (const PersonFinder::Match& match : m_finder.matches())
                                             ordinals.push_back(match.ordinal);
                                         return m_browser.recordSet(std::move(ordinals));
                                     });
}

FindCommands::~FindCommands() {
    // The matches are offered only while the window is there.
    m_browser.recordSetSources().remove(this);
    delete m_window;
}

FindWindow& FindCommands::window() {
    if (!m_window) {
        m_window = new FindWindow(m_finder, m_browser, &m_form, m_marked);
        // The menu's keys work in the Find window too; Copy Citation copies the record on view.
        m_window->addActions(
            {&m_menu.findPerson, &m_menu.findNext, &m_menu.findPrevious, &m_menu.copyCitation});
    }
    return *m_window;
}

void FindCommands::findPerson() { window().present(); }

void FindCommands::findNext() { step(&PersonFinder::findNext, messages::MemoryTask::FindTheNextMatch); }

void FindCommands::findPrevious() {
    step(&PersonFinder::findPrevious, messages::MemoryTask::FindThePreviousMatch);
}

void FindCommands::step(PersonFinder::Step (PersonFinder::*how)(), messages::MemoryTask task) {
    // After a sort the matches are renumbered first, which takes a table of every record's position.
    PersonFinder::Step step = PersonFinder::Step::NoSearch;
    if (runWithinMemory([&] { step = (m_finder.*how)(); })) {
        stepped(step);
        return;
    }
    findPerson();
    m_window->showOutOfMemory(task);
}

void FindCommands::stepped(PersonFinder::Step step) {
    if (step != PersonFinder::Step::Shown) {
        // Nothing to step through: the window says why ("No record matches.") or waits for criteria.
        findPerson();
        return;
    }
    if (m_window && m_window->isVisible())
        m_window->markPosition(m_browser.curIndex());
}
