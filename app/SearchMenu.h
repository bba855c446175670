#pragma once

class QMainWindow;
class QMenu;

// The Search menu of the main window: Find Person... (Ctrl+F), Find Next (F3), Find Previous
// (Shift+F3), its actions named mnuFindPerson, mnuFindNext and mnuFindPrevious. FindCommands gives
// them their work.
QMenu* buildSearchMenu(QMainWindow& form);
