#pragma once

#include <QAction>

class QMainWindow;
class QMenu;

// The main window's menus: every action held here by value, placed by the table in MainMenu.cpp
// (File, Edit, View, Search, About on the bar itself, and Help last). The commands that carry the actions
// out connect to them where they live (FileCommands, FindCommands, the window itself); nothing looks an
// action up
// by its name.
//
// To add a menu item: add its action below, its row to the table in MainMenu.cpp (name, text with its
// mnemonic, key), and connect it in the class that carries it out, e.g.
//     connect(&menu.exportGedcom, &QAction::triggered, this, &FileCommands::exportGedcom);
// A window of its own that should take the item's key too adds the action to itself (addAction).
struct MainMenu {
    // Builds the menu bar of the window; the actions become children of the window.
    explicit MainMenu(QMainWindow& window);
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;

    // File
    QAction open;
    QMenu* recentRegisters = nullptr; // filled by FileCommands each time it opens
    QAction importTranscription;      // a spreadsheet of any layout made a register
    QAction exportCsv;
    QAction exportGedcom;
    QAction exportCsvWithMarks; // the record export with the mark columns
    QAction importMarks;        // a mark file merged into the register's marks
    QAction exportMarks;        // the register's marks as a mark file
    QAction printPreview;
    QAction viewPrintList; // the print list as a list
    QAction publishSite;   // the records as a web site
    QAction printIndex;    // the printed index
    QAction printList;     // a record set as a table
    QAction exit;
    // Edit
    QAction copyToClipboard;
    QAction copyCitation;
    QAction mark;  // toggles the star of the record on view
    QAction marks; // the Marks window
    // View
    QAction pageImage;         // the Page Image window
    QAction checkScans;        // the same, checking the records against the scans
    QMenu* language = nullptr; // filled by LanguageCommands
    // Search
    QAction findPerson;
    QAction findNext;
    QAction findPrevious;
    QAction relatedRecords;
    QAction statistics;
    // On the menu bar itself
    QAction about;
    // Help, last on the bar
    QAction manual;
    QAction keyboardShortcuts;
    QAction helpAbout; // the About window, as About on the bar shows it
};
