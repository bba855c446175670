#pragma once

#include "Mark.h"
#include "Messages.h"
#include "PersonCriteria.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class FindResultsModel;
class PersonFinder;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RegisterBrowser;

// The Find Person window: the criteria, a Find button, and every match of the last search in a
// table, in the main window's order or by a column the user clicks. It is a window of its own beside
// the main window (so the main window's navigation keys stay out of its fields) and stays open while
// the user goes on browsing. Choosing a match, by a click or by moving through the table with the
// keys, shows it in the main window as a navigation step does. Ctrl+C on the table copies the
// citations of the selected matches; two buttons add the selected matches, or all of them, to the
// print list.
class FindWindow : public QDialog {
    Q_OBJECT

public:
    // The marked records of the register on view that meet a filter (by Ordinal).
    using MarkedRecords = std::function<std::vector<std::uint32_t>(const MarkFilter&)>;

    // marked: where the Marks criterion finds its records; without it the criterion is not offered.
    FindWindow(PersonFinder& finder, RegisterBrowser& browser, QWidget* mainWindow,
               MarkedRecords marked = {});
    ~FindWindow() override;

    // Shows the window (the first time where it stood last, or beside the main window), brings it to
    // the front and puts the cursor in the surname field.
    void present();
    // Lists the finder's matches again: after a sort they stand at other numbers, after another
    // register there are none. The record on view, when it is a match, is the current row.
    void refresh();
    // Makes the match at this position of the current order the table's current row, if it is one.
    void markPosition(int position);
    // The main window's records stand in another order: the list is renumbered, and the record shown
    // next (the first of the new order) becomes the highlighted row, or none when it is no match.
    void reordered();
    // Another record is on view: when it is a match, its row becomes the current one.
    void recordShown();
    // Says by the buttons that there is not enough memory to do the task.
    void showOutOfMemory(messages::MemoryTask task);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The form (FindWindowForm.cpp): its fields, their grid, the list of matches and its buttons.
    void buildFields();
    void createFields();
    // The fields under their captions; buttons on the last row, at its right.
    QLayout* fieldGrid(QLayout* buttons);
    void buildTable();
    QLayout* buildListButtons();
    void setTabOrders();
    QLabel* problemLabelOf(Criterion criterion) const {
        return m_problems[static_cast<std::size_t>(criterion)];
    }
    void find();
    void choose(int row);
    // Makes a row current (none for -1) without showing its record.
    void setCurrentRow(int row);
    PersonCriteria criteria() const;
    // The records the Marks criterion keeps, nothing when it keeps any record.
    std::optional<std::vector<std::uint32_t>> markedChoice() const;
    QLineEdit* fieldOf(Criterion criterion) const;
    void showProblem(const CriteriaProblem& problem);
    void clearProblemsOnEdit();
    void clearProblems();
    void colourProblems();
    void showCount();
    void fitColumns();
    void updateListButtons();
    // The records of the selected rows, or of every row, in the table's order.
    std::vector<std::uint32_t> selectedOrdinals() const;
    std::vector<std::uint32_t> allOrdinals() const;
    void copyCitations();
    void addSelectedToPrintList();
    void addAllToPrintList();

    PersonFinder& m_finder;
    RegisterBrowser& m_browser;
    FindResultsModel* m_model = nullptr;
    QLineEdit* m_surname = nullptr;
    QComboBox* m_match = nullptr;
    QLineEdit* m_given = nullptr;
    QCheckBox* m_variants = nullptr;
    QLineEdit* m_fromYear = nullptr;
    QLineEdit* m_toYear = nullptr;
    QLineEdit* m_fromAge = nullptr;
    QLineEdit* m_toAge = nullptr;
    QComboBox* m_sex = nullptr; // any, female, male
    QLineEdit* m_place = nullptr;
    QLineEdit* m_interment = nullptr;
    QLineEdit* m_parent = nullptr;
    QLineEdit* m_cause = nullptr;
    QLineEdit* m_anywhere = nullptr;
    QComboBox* m_marks = nullptr; // any record, or which of the marked ones
    MarkedRecords m_marked;
    QPushButton* m_findButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QPushButton* m_addSelected = nullptr;
    QPushButton* m_addAll = nullptr;
    QLabel* m_count = nullptr;
    QTableView* m_table = nullptr;
    // The message of a problem beside its field, by Criterion; Criterion::None's by the buttons.
    std::array<QLabel*, CriterionCount> m_problems{};
    // The columns have been fitted to rows once: from then on they only widen.
    bool m_columnsFitted = false;
    // True while the program moves the current row: only the user's moves show a record.
    bool m_moving = false;
    // The main window was sorted and has not shown its first record yet.
    bool m_reordered = false;
    // True while the table handles a key press.
    bool m_keyMove = false;
};
