#pragma once

#include "BrowserMarks.h"

#include <QDialog>

#include <vector>

class DialogSeam;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class RegisterBrowser;

// Edit > Marks...: the mark of the record on view (its star, status and note, changed here), and every
// marked record of the register in the main window's order, then the marks that fit no record now.
// Activating a listed record shows it in the main window. It follows the main window: another record,
// another order, another register, a mark set there.
class MarksWindow : public QDialog {
    Q_OBJECT

public:
    MarksWindow(RegisterBrowser& browser, BrowserMarks& marks, DialogSeam& seam, QWidget* mainWindow);
    ~MarksWindow() override;

    void present();
    // A status in the window's words: "none", "to do", "confirmed", "not mine".
    static QString statusText(MarkStatus status);
    // The rows the list shows, as the marks gave them.
    const std::vector<BrowserMarks::Row>& rows() const { return m_rows; }

private:
    void buildControls();
    void showRecordOnView();
    void fillList();
    void showRow(int row);
    void starToggled(bool on);
    void statusChosen(int index);
    void saveNote();
    void report(const MarkWrite& write);

    RegisterBrowser& m_browser;
    BrowserMarks& m_marks;
    DialogSeam& m_seam;
    QLabel* m_problem = nullptr;
    QLabel* m_record = nullptr;
    QCheckBox* m_star = nullptr;
    QComboBox* m_status = nullptr;
    QPlainTextEdit* m_note = nullptr;
    QPushButton* m_saveNote = nullptr;
    QLabel* m_count = nullptr;
    QTableWidget* m_list = nullptr;
    std::vector<BrowserMarks::Row> m_rows;
    QString m_noteSeen; // the note of the record on view as it was shown
    bool m_placed = false;
};
