#pragma once

#include <QObject>
#include <QString>

class DialogSeam;
class MarkCommands;
struct MainMenu;
class OutputGuard;
class QWidget;
class RegisterBrowser;
class RegisterView;

// File > Export Marks... and Import Marks...: the marks of the register on view shared as a mark file, as
// mrv-tool marks export and marks import share them. The export saves every mark (those that fit no
// record now included) through the window's guarded save; the import reads a file, asks whose value
// stays where the two differ, merges, and says what it did: how many marks were added, updated and left
// unchanged, each conflict (the record, the field, yours, theirs, which was kept) and each mark that
// fits no record.
class MarkFileCommands : public QObject {
    Q_OBJECT

public:
    MarkFileCommands(QWidget& window, MainMenu& menu, RegisterBrowser& browser, MarkCommands& marks,
                     DialogSeam& seam, const OutputGuard& guard);

    void exportMarks();
    void importMarks();

private:
    QWidget& m_window;
    RegisterBrowser& m_browser;
    MarkCommands& m_marks;
    DialogSeam& m_seam;
    const OutputGuard& m_guard;
};
