/*
 * Describes the menu bar as a table and turns it into live menus once, when a MainMenu is
 * constructed. The table refers to the actions and submenus through pointers to members; the
 * constructor walks it from top to bottom, puts the menus on the bar, fills in the actions and
 * creates the submenus. Order, object names, texts and shortcuts are all settled in the table, so
 * a new command needs a member and a row there. No triggered signal is connected here.
 */
#include "MainMenu.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace {

// One row of a menu: an action, a submenu, or a separator (neither).
struct Item {
    // A pointer to member names the action without an object, so the table can be built first and
    // applied to a particular MainMenu later with this->*.
    QAction MainMenu::*action = nullptr;
    QMenu* MainMenu::*submenu = nullptr;
    const char* name = nullptr; // objectName
    const char* text = nullptr; // "&" before the mnemonic
    // An empty sequence leaves the action without a shortcut.
    QKeySequence key = {};
};

Item action(QAction MainMenu::*action, const char* name, const char* text, QKeySequence key = {}) {
    return {action, nullptr, name, text, key};
}
Item submenu(QMenu* MainMenu::*submenu, const char* name, const char* text) {
    return {nullptr, submenu, name, text, {}};
}
// Both member pointers stay null, which is how the constructor recognises a separator after
// testing for a submenu and an action.
Item separator() { return {}; }

// A menu of the bar; without a name its items stand on the bar itself.
struct Menu {
    // Null for the entry that has no menu of its own; text is then not read.
    const char* name;
    const char* text;
    std::vector<Item> items;
};

std::vector<Menu> menus() {
    return {
        {"mnuFile",
         "&File",
         {action(&MainMenu::open, "mnuOpen", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O)),
          submenu(&MainMenu::recentRegisters, "mnuRecent", "&Recent Registers"),
          action(&MainMenu::importTranscription, "mnuImportTranscription", "&Import Transcription..."),
          separator(), action(&MainMenu::exportCsv, "mnuExportCsv", "&Export as CSV..."),
          action(&MainMenu::exportGedcom, "mnuExportGedcom", "Export as &GEDCOM..."),
          action(&MainMenu::exportCsvWithMarks, "mnuExportCsvMarks", "Export with &Marks as CSV..."),
          action(&MainMenu::printPreview, "mnuPrintPreview", "Print Pre&view..."),
          action(&MainMenu::publishSite, "mnuPublishSite", "Publish as &Web Site..."),
          action(&MainMenu::printIndex, "mnuPrintIndex", "Print &Index..."),
          action(&MainMenu::printList, "mnuPrintList", "Print as &List..."), separator(),
          action(&MainMenu::exit, "mnuExit", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q))}},
        {"mnuEdit",
         "&Edit",
         {action(&MainMenu::copyToClipboard, "mnuCopy2CB", "&Copy to clipboard",
                 QKeySequence(Qt::CTRL | Qt::Key_C)),
          action(&MainMenu::copyCitation, "mnuCopyCitation", "Copy Ci&tation",
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)),
          separator(), action(&MainMenu::mark, "mnuMark", "&Mark", QKeySequence(Qt::CTRL | Qt::Key_D)),
          action(&MainMenu::marks, "mnuMarks", "Mar&ks...", QKeySequence(Qt::CTRL | Qt::Key_M))}},
        {"mnuSearch",
         "&Search",
         {action(&MainMenu::findPerson, "mnuFindPerson", "&Find Person...",
                 QKeySequence(Qt::CTRL | Qt::Key_F)),
          action(&MainMenu::findNext, "mnuFindNext", "Find &Next", QKeySequence(Qt::Key_F3)),
          action(&MainMenu::findPrevious, "mnuFindPrevious", "Find &Previous",
                 QKeySequence(Qt::SHIFT | Qt::Key_F3)),
          separator(),
          action(&MainMenu::relatedRecords, "mnuRelatedRecords", "&Related Records...",
                 QKeySequence(Qt::CTRL | Qt::Key_R)),
          action(&MainMenu::statistics, "mnuStatistics", "&Statistics...",
                 QKeySequence(Qt::CTRL | Qt::Key_I))}},
        {nullptr, nullptr, {action(&MainMenu::about, "mnuAbout", "&About")}},
    };
}

} // namespace

MainMenu::MainMenu(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    for (const Menu& m : menus()) {
        // Stays null for a nameless entry, whose actions go straight onto the bar. Such an entry
        // may hold only actions, because the submenu and separator branches use this pointer
        // without testing it.
        QMenu* menu = nullptr;
        if (m.name) {
            menu = new QMenu(QString::fromLatin1(m.text), &window);
            menu->setObjectName(QString::fromLatin1(m.name));
            bar->addMenu(menu);
        }
        for (const Item& item : m.items) {
            if (item.submenu) {
                QMenu* sub = menu->addMenu(QString::fromLatin1(item.text));
                sub->setObjectName(QString::fromLatin1(item.name));
                // The submenu is created empty; the member keeps the pointer so that its entries
                // can be filled in later.
                this->*item.submenu = sub;
            } else if (item.action) {
                QAction& a = this->*item.action;
                // The action is a member of this object, yet the window becomes its parent. This
                // object must therefore be destroyed before the window deletes its children, or
                // the window would delete a member.
                a.setParent(&window);
                a.setObjectName(QString::fromLatin1(item.name));
                a.setText(QString::fromLatin1(item.text));
                a.setShortcut(item.key);
                if (menu)
                    menu->addAction(&a);
                else
                    bar->addAction(&a);
            } else {
                menu->addSeparator();
            }
        }
    }
}
