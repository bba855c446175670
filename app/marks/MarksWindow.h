#pragma once

#include "BrowserMarks.h"

#include <QDialog>

#include <optional>
#include <vector>

class DialogSeam;
class NoteEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class MarksListModel;
class QTableView;
class QTimer;
class RegisterBrowser;

// Edit > Marks...: the mark of the record on view (its star, status and note, changed here), and every
// marked record of the register in the main window's order, then the marks that fit no record now.
// Activating a listed record shows it in the main window. It follows the main window: another record,
// another order, another register, a mark set there; and when it is opened or activated, or another
// record is shown, what another viewer or mrv-tool changed meanwhile.
class MarksWindow : public QDialog {
    Q_OBJECT

public:
    MarksWindow(RegisterBrowser& browser, BrowserMarks& marks, DialogSeam& seam, QWidget* mainWindow);
    ~MarksWindow() override;

    void present();
    // A status in the window's words: "none", "to do", "confirmed", "not mine".
    static QString statusText(MarkStatus status);
    // The list the window shows.
    const MarksListModel& list() const { return *m_model; }
    // Saves what was typed in the note box and is not saved yet (see saveTypedNote).
    void saveTypedNote();
    // Whether the window may close (exiting: the viewer may end): what was typed and is not saved yet is
    // saved once more, and for each note that still cannot be saved the user is asked.
    bool mayClose(bool exiting);
    // Escape, Close and the window's own close button: the window stays while the user keeps a note
    // that cannot be saved.
    void reject() override;

protected:
    void hideEvent(QHideEvent* event) override;
    // Activated, the window shows what other programs changed meanwhile.
    void changeEvent(QEvent* event) override;

private:
    // A note as typed for one record.
    struct TypedNote {
        BrowserMarks::NoteEdit edit;
        QString text;
        MarkProblem failure = {}; // why the last save of it failed
    };
    // What a save says: nothing (the window is going), another viewer's note only (the question that
    // follows names the failure), or also why it failed.
    enum class Say { Nothing, Conflicts, Everything };

    void buildControls();
    void showRecordOnView();
    void fillList();
    void showCount();
    void showRow(int row);
    void starToggled(bool on);
    void statusChosen(int index);
    void noteTyped();
    void showNote(const QString& note);
    bool saveTyped(TypedNote& typed, Say say);
    void saveTypedNotes(Say say);
    void report(const MarkWrite& write);

    RegisterBrowser& m_browser;
    BrowserMarks& m_marks;
    DialogSeam& m_seam;
    QWidget* m_content = nullptr; // every control, in a scroll area
    QLabel* m_problem = nullptr;
    QLabel* m_record = nullptr;
    QCheckBox* m_star = nullptr;
    QComboBox* m_status = nullptr;
    NoteEdit* m_note = nullptr;
    QPushButton* m_saveNote = nullptr;
    QLabel* m_count = nullptr;
    QTableView* m_list = nullptr;
    MarksListModel* m_model = nullptr;
    // The record whose note the box holds, and whether it holds text not saved yet. What is typed is
    // saved a moment after the last key, and at once when another record, another register or another
    // mark is to be shown, the window closes or the viewer exits.
    std::optional<BrowserMarks::NoteEdit> m_edit;
    bool m_typed = false;
    bool m_fillingNote = false;
    QTimer* m_saveSoon = nullptr;
    // Typed notes not saved yet: a save that failed (a busy database) is tried again at the next one.
    std::vector<TypedNote> m_unsaved;
    bool m_saving = false;
    bool m_closing = false;    // the user closes the window, and the notes were just tried
    MarkProblem m_lastFailure; // said once, until a save works again
};
