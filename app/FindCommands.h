#pragma once

#include "PersonFinder.h"

#include <QObject>

#include <optional>

class FindWindow;
class QMainWindow;
class RegisterBrowser;

// The Search menu at work: Find Person opens the Find window (one, made on first use, raised when
// opened again), Find Next and Find Previous step through the last search's matches whether the
// window is open or not, and open it when there is nothing to step through yet. The matches follow
// the main window's order as it is sorted.
class FindCommands : public QObject {
public:
    // The form holds the Search menu's actions (buildSearchMenu).
    FindCommands(QMainWindow& form, RegisterBrowser& browser);
    ~FindCommands() override;

    void findPerson();
    void findNext();
    void findPrevious();
    // The Find window's matches in the current order, while that window exists (for the export).
    std::optional<RecordList> results() const;

private:
    void step(PersonFinder::Step (PersonFinder::*how)(), const QString& task);
    void stepped(PersonFinder::Step step);
    FindWindow& window();

    QMainWindow& m_form;
    RegisterBrowser& m_browser;
    PersonFinder m_finder;
    FindWindow* m_window = nullptr; // a child of the form
};
