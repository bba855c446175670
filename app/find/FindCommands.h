#pragma once

#include "Mark.h"
#include "Messages.h"
#include "PersonFinder.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <vector>

class FindWindow;
struct MainMenu;
class QMainWindow;
class RegisterBrowser;

// The Search menu at work: Find Person opens the Find window (one, made on first use, raised when
// opened again), Find Next and Find Previous step through the last search's matches whether the
// window is open or not, and open it when there is nothing to step through yet. The matches follow
// the main window's order as it is sorted; once the window has been opened they are offered to the
// export as "Find Results".
class FindCommands : public QObject {
    Q_OBJECT

public:
    // Carries out the Search menu's actions of menu; the Find window is a child of form.
    // marked: the marked records for the Find window's Marks criterion.
    FindCommands(QMainWindow& form, MainMenu& menu, RegisterBrowser& browser,
                 std::function<std::vector<std::uint32_t>(const MarkFilter&)> marked = {});
    ~FindCommands() override;

    void findPerson();
    void findNext();
    void findPrevious();

private:
    void step(PersonFinder::Step (PersonFinder::*how)(), messages::MemoryTask task);
    void stepped(PersonFinder::Step step);
    FindWindow& window();

    QMainWindow& m_form;
    MainMenu& m_menu;
    RegisterBrowser& m_browser;
    PersonFinder m_finder;
    std::function<std::vector<std::uint32_t>(const MarkFilter&)> m_marked;
    FindWindow* m_window = nullptr; // a child of the form
};
