/*
 * Ties three actions of the main window to a person search and its window. A step asks the finder
 * to move to a neighbouring match, then either marks the new position in the visible window or
 * opens the window when nothing was shown. The finder is shared by both, so the window and the
 * step commands work on the same matches.
 */
#include "FindCommands.h"

#include "FindWindow.h"
#include "MemoryGuard.h"
#include "RegisterBrowser.h"

#include <QAction>
#include <QMainWindow>

FindCommands::FindCommands(QMainWindow& form, RegisterBrowser& browser)
    : m_form(form), m_browser(browser), m_finder(browser) {
    const std::pair<const char*, void (FindCommands::*)()> commands[] = {
        {"mnuFindPerson", &FindCommands::findPerson},
        {"mnuFindNext", &FindCommands::findNext},
        {"mnuFindPrevious", &FindCommands::findPrevious}};
    for (const auto& [name, command] : commands) {
        auto* action = form.findChild<QAction*>(QString::fromLatin1(name));
        if (!action)
            qFatal("FindCommands: no action named %s", name);
        // The closure needs its own copy of the command: the array is local to the constructor and
        // gone by the time an action fires.
        connect(action, &QAction::triggered, this, [this, command = command] { (this->*command)(); });
    }
    m_browser.setOrderObserver([this] {
        if (m_window)
            m_window->refresh();
    });
}

FindCommands::~FindCommands() {
    // The observer's closure holds this, so it is taken back first; the window goes next, while
    // the finder it was given still exists.
    m_browser.setOrderObserver({});
    delete m_window;
}

FindWindow& FindCommands::window() {
    if (!m_window) {
        m_window = new FindWindow(m_finder, &m_form);
        // The menu's keys work in the Find window too.
        for (const char* name : {"mnuFindPerson", "mnuFindNext", "mnuFindPrevious"})
            m_window->addAction(m_form.findChild<QAction*>(QString::fromLatin1(name)));
    }
    return *m_window;
}

void FindCommands::findPerson() { window().present(); }

void FindCommands::findNext() { step(&PersonFinder::findNext, QStringLiteral("find the next match")); }

void FindCommands::findPrevious() {
    step(&PersonFinder::findPrevious, QStringLiteral("find the previous match"));
}

void FindCommands::step(PersonFinder::Step (PersonFinder::*how)(), const QString& task) {
    // After a sort the matches are renumbered first, which takes a table of every record's position.
    PersonFinder::Step step = PersonFinder::Step::NoSearch;
    if (runWithinMemory([&] { step = (m_finder.*how)(); })) {
        stepped(step);
        return;
    }
    // Opening the window also creates it when needed, so m_window is not null on the next line.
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

std::optional<RecordList> FindCommands::results() const {
    // No window gives nullopt, whereas a window without matches gives an empty list.
    if (!m_window)
        return std::nullopt;
    RecordList records;
    for (const PersonFinder::Match& match : m_finder.matches())
        records.push_back(m_finder.record(match));
    return records;
}
