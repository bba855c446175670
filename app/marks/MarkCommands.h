#pragma once

#include "Mark.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class BrowserMarks;
struct Mark;
class TDeathRecord;
class DialogSeam;
struct MainMenu;
class MarksWindow;
class OutputGuard;
class QMainWindow;
class RegisterBrowser;

// Edit > Mark and Edit > Marks... at work. The marks database is opened on first use (so a run that
// never marks anything leaves no file behind); what is wrong with it is said once, then. Mark toggles
// the star of the record on view; Marks... opens the Marks window (one, made on first use, raised when
// opened again). From the first use on, the marked records are offered to export and print.
class MarkCommands : public QObject {
    Q_OBJECT

public:
    // guard: the main window's, through which the export saves; dbPath: the marks database
    // (MarkDatabase::defaultPath() for the program).
    MarkCommands(QMainWindow& form, MainMenu& menu, RegisterBrowser& browser, DialogSeam& seam,
                 const OutputGuard& guard, QString dbPath);
    ~MarkCommands() override;

    void toggleStar();
    void showMarks();
    // File > Export with Marks as CSV...: which records, where, then the file.
    void exportWithMarks();
    // The marks, opened now if they were not yet.
    BrowserMarks& marks();
    // The mark of the record on view, for the star beside its number; none while no marks database
    // exists (none is made for it).
    std::optional<Mark> markOnView();
    // Each record's mark as a family-tree note (see BrowserMarks::researchNote), for one export; no
    // function, and no database made, when no marks database exists yet.
    std::function<std::string(const TDeathRecord&)> researchNotes();
    MarksWindow& window();
    // Whether the viewer may end: no note typed in the Marks window is left that cannot be saved, or the
    // user said to end anyway.
    bool mayExit();

private:
    QMainWindow& m_form;
    MainMenu& m_menu;
    RegisterBrowser& m_browser;
    DialogSeam& m_seam;
    const OutputGuard& m_guard;
    QString m_dbPath;
    BrowserMarks& openedQuietly();

    std::unique_ptr<BrowserMarks> m_marks;
    bool m_problemSaid = false;      // what is wrong with the database was said, on its first use
    MarksWindow* m_window = nullptr; // a child of the form
};
