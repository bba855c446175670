#pragma once

#include "ChartImages.h"
#include "Figures.h"
#include "Messages.h"
#include "RecordSet.h"
#include "UserMessage.h"

#include <QDialog>

#include <functional>
#include <optional>

class DialogSeam;
class FigureChartView;
class OutputGuard;
class QComboBox;
class QLabel;
class QHBoxLayout;
class QPushButton;
class QSplitter;
class QTableView;
class RecordSetModel;
class RegisterBrowser;
class StatsFiguresModel;

// The Statistics window: the deaths of a set of records (the whole register, Find Person's matches, the
// print list, ...) counted by year, month, month of each year, age, cause, group of causes or place, as
// a chart and as a table of the same figures. Choosing a bar, a cell or a row of the table lists its
// records; choosing one of those shows it in the main window. The chart can be saved as PNG or SVG,
// copied and printed, the table exported as CSV. It follows the main window: another order renumbers the
// records listed, another register or other records in the counted set count again.
//
// Memory running out in any of its commands is a message, and the window goes on as it was (or, when
// the count itself cannot be made, with an empty table).
class StatsWindow : public QDialog {
    Q_OBJECT

public:
    // guard: what the chart and table files are saved with (never over a register).
    StatsWindow(RegisterBrowser& browser, DialogSeam& seam, const OutputGuard& guard, QWidget* mainWindow);
    ~StatsWindow() override;

    // Shows the window (beside the main window the first time) and brings it to the front.
    void present();

    const figures::Table& table() const { return m_table; }
    // The records of the chosen bar, while one is chosen.
    std::optional<RecordSet> chosenRecords() const;

    // The window's commands, also for tests.
    void count();
    // A row of the table of figures (and its bar), or a bar of the chart, which may stand for many rows.
    void chooseRow(int row);
    void chooseBar(std::size_t bar);
    void saveChart();
    void copyChart();
    void printChart();
    void exportTable();

private:
    void buildControls();
    void fillRecordSources();
    // The records counted now: the chosen source's set, in file order, of the chosen cause group.
    RecordList countedRecords(const RecordSet& set) const;
    std::optional<RecordSet> sourceSet() const;
    void showTable();
    void showChosen(const figures::Row& row);
    void showRecord(const QModelIndex& index);
    void showError(const UserMessage& message);
    // Runs a command; when memory runs out in it, says "There is not enough memory to TASK." and
    // returns false.
    bool withinMemory(messages::MemoryTask task, const std::function<void()>& command);
    // The size the window takes first: room for its chart beside the table, within the screen.
    QSize firstSize() const;
    // Where the screen leaves too little room beside the main window for the choices on one line, the
    // cause group goes on a second line, with Export Table at its right; back on one line where it does.
    void fitChoicesToScreen();
    QString chartTitle() const;
    // The title, and the register, records, count and day the figures are of.
    chartimages::Captions captions() const;
    // A chart that cannot be made into a picture or a page is refused with a message: "The chart cannot
    // be VERB: ...". True when it can.
    bool drawable(const QString& cannot);
    QString suggestedName(const QString& suffix) const;

    RegisterBrowser& m_browser;
    DialogSeam& m_seam;
    const OutputGuard& m_guard;
    QComboBox* m_kind = nullptr;
    QComboBox* m_source = nullptr;
    QComboBox* m_causeGroup = nullptr;
    FigureChartView* m_chart = nullptr;
    QSplitter* m_top = nullptr;           // the chart beside the table of figures
    QHBoxLayout* m_choices = nullptr;     // the choices' line
    QHBoxLayout* m_moreChoices = nullptr; // the second line, on a small screen
    QHBoxLayout* m_buttons = nullptr;
    QLabel* m_causeGroupLabel = nullptr;
    QPushButton* m_exportTable = nullptr;
    QTableView* m_figures = nullptr;
    StatsFiguresModel* m_figuresModel = nullptr;
    QLabel* m_total = nullptr;
    QLabel* m_chosen = nullptr;
    QTableView* m_records = nullptr;
    RecordSetModel* m_recordsModel = nullptr;
    figures::Table m_table;
    std::optional<RecordSet> m_counted;   // the set behind m_table
    int m_chosenRow = -1;                 // in the table of figures
    std::optional<RecordSet> m_chosenSet; // the records of the chosen row or bar
    bool m_placed = false;
};
