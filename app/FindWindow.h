#pragma once

#include "Mark.h"
#include "PersonCriteria.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class FindResultsModel;
class PersonFinder;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The Find Person window: the criteria, a Find button, and every match of the last search in a
// table, in the main window's order. It is a window of its own beside the main window (so the main
// window's navigation keys stay out of its fields) and stays open while the user goes on browsing.
// Choosing a match shows it in the main window as a navigation step does.
class FindWindow : public QDialog {
    Q_OBJECT

public:
    // The marked records of the register on view that meet a filter (by Ordinal).
    using MarkedRecords = std::function<std::vector<std::uint32_t>(const MarkFilter&)>;

    // marked: where the Marks criterion finds its records; without it the criterion is not offered.
    FindWindow(PersonFinder& finder, QWidget* mainWindow, MarkedRecords marked = {});

    // Shows the window (beside the main window the first time), brings it to the front and puts the
    // cursor in the surname field.
    void present();
    // Lists the finder's matches again: after a sort they stand at other numbers, after another
    // register there are none.
    void refresh();
    // Makes the match at this position of the current order the table's current row, if it is one.
    void markPosition(int position);
    // Says by the buttons that there is not enough memory to do the task.
    void showOutOfMemory(const QString& task);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFields();
    void find();
    void choose(int row);
    PersonCriteria criteria() const;
    // The records the Marks criterion keeps, nothing when it keeps any record.
    std::optional<std::vector<std::uint32_t>> markedChoice() const;
    void showProblem(const CriteriaProblem& problem);
    void clearProblems();
    void showCount();
    void fitColumns();
    void placeBesideMainWindow();

    PersonFinder& m_finder;
    FindResultsModel* m_model = nullptr;
    QLineEdit* m_surname = nullptr;
    QComboBox* m_match = nullptr;
    QLineEdit* m_given = nullptr;
    QLineEdit* m_fromYear = nullptr;
    QLineEdit* m_toYear = nullptr;
    QLineEdit* m_place = nullptr;
    QLineEdit* m_interment = nullptr;
    QLineEdit* m_parent = nullptr;
    QLineEdit* m_cause = nullptr;
    QLineEdit* m_anywhere = nullptr;
    QComboBox* m_marks = nullptr; // any record, or which of the marked ones
    MarkedRecords m_marked;
    QPushButton* m_findButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QLabel* m_count = nullptr;
    QTableView* m_table = nullptr;
    // The message of a problem beside its field, by Criterion; Criterion::None's by the buttons.
    std::array<QLabel*, 10> m_problems{};
    bool m_placed = false;
};
