/*
 * Builds the menu bar from one table and ties its rows to the members of MainMenu. menus() lists
 * the bar's entries from left to right, and each row names its action or submenu by pointer to
 * member. The constructor walks that table once, sets up the actions in place, creates the menus
 * and stores the submenu pointers for the classes that fill them. The texts stay in the source
 * language in the table and are translated during the walk, so the translation must be installed
 * before a MainMenu is made.
 */
#include "MainMenu.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace {

// One row of a menu: an action, a submenu, or a separator (neither).
struct Item {
    // A pointer to member lets the table be written without a MainMenu at hand; the constructor
    // applies it to its own object. At most one of the two pointers is set, and the constructor
    // tells the kind of row by which one it is.
    QAction MainMenu::*action = nullptr;
    QMenu* MainMenu::*submenu = nullptr;
    const char* name = nullptr; // objectName
    const char* text = nullptr; // "&" before the mnemonic; translated as the menu is built
    // Empty means no shortcut.
    QKeySequence key = {};
};

// The braces here and in submenu() fill Item by position, so they must follow the order of its
// fields.
Item action(QAction MainMenu::*action, const char* name, const char* text, QKeySequence key = {}) {
    return {action, nullptr, name, text, key};
}
Item submenu(QMenu* MainMenu::*submenu, const char* name, const char* text) {
    return {nullptr, submenu, name, text, {}};
}
// Both pointers stay null, which the constructor takes for a separator.
Item separator() { return {}; }

// A menu of the bar; without a name its items stand on the bar itself.
struct Menu {
    // Null for items on the bar itself. Such an entry may hold actions only, because a submenu or
    // a separator is added through the QMenu, and none is created for it.
    const char* name;
    const char* text;
    std::vector<Item> items;
};

// Order here is order on screen. QT_TRANSLATE_NOOP only marks a text for translation, and its
// context must be the "MainMenu" that the constructor translates with, or the text stays
// untranslated. Each shortcut occurs once in the table and a new one must differ too: Qt treats a
// key shared by two enabled actions of a window as ambiguous and triggers neither. The letters
// after "&" are likewise distinct within each menu and along the bar.
std::vector<Menu> menus() {
    return {
        {"mnuFile",
         QT_TRANSLATE_NOOP("MainMenu", "&File"),
         {action(&MainMenu::open, "mnuOpen", QT_TRANSLATE_NOOP("MainMenu", "&Open..."),
                 QKeySequence(Qt::CTRL | Qt::Key_O)),
          submenu(&MainMenu::recentRegisters, "mnuRecent",
                  QT_TRANSLATE_NOOP("MainMenu", "&Recent Registers")),
          action(&MainMenu::importTranscription, "mnuImportTranscription",
                 QT_TRANSLATE_NOOP("MainMenu", "&Import Transcription...")),
          separator(),
          action(&MainMenu::exportCsv, "mnuExportCsv", QT_TRANSLATE_NOOP("MainMenu", "&Export as CSV...")),
          action(&MainMenu::exportGedcom, "mnuExportGedcom",
                 QT_TRANSLATE_NOOP("MainMenu", "Export as &GEDCOM...")),
          action(&MainMenu::exportCsvWithMarks, "mnuExportCsvMarks",
                 QT_TRANSLATE_NOOP("MainMenu", "Export with &Marks as CSV...")),
          action(&MainMenu::importMarks, "mnuImportMarks", QT_TRANSLATE_NOOP("MainMenu", "Im&port Marks...")),
          action(&MainMenu::exportMarks, "mnuExportMarks", QT_TRANSLATE_NOOP("MainMenu", "Export Mar&ks...")),
          action(&MainMenu::printPreview, "mnuPrintPreview",
                 QT_TRANSLATE_NOOP("MainMenu", "Print Pre&view...")),
          action(&MainMenu::viewPrintList, "mnuViewPrintList",
                 QT_TRANSLATE_NOOP("MainMenu", "View Print Lis&t..."), QKeySequence(Qt::CTRL | Qt::Key_L)),
          action(&MainMenu::publishSite, "mnuPublishSite",
                 QT_TRANSLATE_NOOP("MainMenu", "Publish as &Web Site...")),
          action(&MainMenu::printIndex, "mnuPrintIndex", QT_TRANSLATE_NOOP("MainMenu", "Print In&dex...")),
          action(&MainMenu::printList, "mnuPrintList", QT_TRANSLATE_NOOP("MainMenu", "Print as &List...")),
          separator(),
          action(&MainMenu::exit, "mnuExit", QT_TRANSLATE_NOOP("MainMenu", "E&xit"),
                 QKeySequence(Qt::CTRL | Qt::Key_Q))}},
        {"mnuEdit",
         QT_TRANSLATE_NOOP("MainMenu", "&Edit"),
         {action(&MainMenu::copyToClipboard, "mnuCopy2CB",
                 QT_TRANSLATE_NOOP("MainMenu", "&Copy to clipboard"), QKeySequence(Qt::CTRL | Qt::Key_C)),
          action(&MainMenu::copyCitation, "mnuCopyCitation", QT_TRANSLATE_NOOP("MainMenu", "Copy Ci&tation"),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)),
          separator(),
          action(&MainMenu::mark, "mnuMark", QT_TRANSLATE_NOOP("MainMenu", "&Mark"),
                 QKeySequence(Qt::CTRL | Qt::Key_D)),
          action(&MainMenu::marks, "mnuMarks", QT_TRANSLATE_NOOP("MainMenu", "Mar&ks..."),
                 QKeySequence(Qt::CTRL | Qt::Key_M))}},
        {"mnuView",
         QT_TRANSLATE_NOOP("MainMenu", "&View"),
         {action(&MainMenu::pageImage, "mnuPageImage", QT_TRANSLATE_NOOP("MainMenu", "Page &Image..."),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I)),
          action(&MainMenu::checkScans, "mnuCheckScans",
                 QT_TRANSLATE_NOOP("MainMenu", "&Check Against Scans..."),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K)),
          separator(),
          submenu(&MainMenu::language, "mnuLanguage", QT_TRANSLATE_NOOP("MainMenu", "&Language"))}},
        {"mnuSearch",
         QT_TRANSLATE_NOOP("MainMenu", "&Search"),
         {action(&MainMenu::findPerson, "mnuFindPerson", QT_TRANSLATE_NOOP("MainMenu", "&Find Person..."),
                 QKeySequence(Qt::CTRL | Qt::Key_F)),
          action(&MainMenu::findNext, "mnuFindNext", QT_TRANSLATE_NOOP("MainMenu", "Find &Next"),
                 QKeySequence(Qt::Key_F3)),
          action(&MainMenu::findPrevious, "mnuFindPrevious", QT_TRANSLATE_NOOP("MainMenu", "Find &Previous"),
                 QKeySequence(Qt::SHIFT | Qt::Key_F3)),
          separator(),
          action(&MainMenu::relatedRecords, "mnuRelatedRecords",
                 QT_TRANSLATE_NOOP("MainMenu", "&Related Records..."), QKeySequence(Qt::CTRL | Qt::Key_R)),
          action(&MainMenu::statistics, "mnuStatistics", QT_TRANSLATE_NOOP("MainMenu", "&Statistics..."),
                 QKeySequence(Qt::CTRL | Qt::Key_I))}},
        {nullptr, nullptr, {action(&MainMenu::about, "mnuAbout", QT_TRANSLATE_NOOP("MainMenu", "&About"))}},
        {"mnuHelp",
         QT_TRANSLATE_NOOP("MainMenu", "&Help"),
         {action(&MainMenu::manual, "mnuManual", QT_TRANSLATE_NOOP("MainMenu", "&Manual"),
                 QKeySequence(Qt::Key_F1)),
          action(&MainMenu::keyboardShortcuts, "mnuKeyboardShortcuts",
                 QT_TRANSLATE_NOOP("MainMenu", "&Keyboard Shortcuts")),
          separator(),
          action(&MainMenu::helpAbout, "mnuHelpAbout",
                 QT_TRANSLATE_NOOP("MainMenu", "&About Tolvane County Death Records"))}},
    };
}

} // namespace

// The actions are members and also children of the window, so this object must be destroyed before
// the window deletes its children, which would otherwise delete memory that is not theirs to free.
// A window that holds it as a member keeps that order, since members go before the QObject base.
MainMenu::MainMenu(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    for (const Menu& m : menus()) {
        QMenu* menu = nullptr;
        if (m.name) {
            // The window owns the menu, as addMenu() takes no ownership of an existing one.
            // HelpWindow also relies on this parent: it lists the menus that are direct children
            // of the window.
            menu = new QMenu(QCoreApplication::translate("MainMenu", m.text), &window);
            menu->setObjectName(QString::fromLatin1(m.name));
            bar->addMenu(menu);
        }
        for (const Item& item : m.items) {
            if (item.submenu) {
                // This form of addMenu() creates the submenu as a child of the menu, which keeps
                // it out of HelpWindow's list. It is left empty here.
                QMenu* sub = menu->addMenu(QCoreApplication::translate("MainMenu", item.text));
                sub->setObjectName(QString::fromLatin1(item.name));
                // Member access binds tighter than ->*, so item.submenu is read first and then
                // applied to this object.
                this->*item.submenu = sub;
            } else if (item.action) {
                QAction& a = this->*item.action;
                // HelpWindow finds the window by asking the open action for its parent, so this is
                // more than a matter of ownership.
                a.setParent(&window);
                a.setObjectName(QString::fromLatin1(item.name));
                a.setText(QCoreApplication::translate("MainMenu", item.text));
                a.setShortcut(item.key);
                // An action's key works only once the action has been added to a widget, here the
                // menu or the bar. With the table as it stands the bar takes just mnuAbout, which
                // lands between Search and Help.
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
