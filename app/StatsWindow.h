#pragma once

#include "Figures.h"
#include "RecordSet.h"
#include "Subscribers.h"
#include "UserMessage.h"

#include <QDialog>

#include <optional>

class DialogSeam;
class FigureChartView;
class OutputGuard;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;
class RecordSetModel;
class RegisterBrowser;

// The Statistics window: the deaths of a set of records (the whole register, Find Person's matches, the
// print list, ...) counted by year, month, month of each year, age, cause, group of causes or place, as
// a chart and as a table of the same figures. Choosing a bar, a cell or a row of the table lists its
// records; choosing one of those shows it in the main window. The chart can be saved as PNG or SVG,
// copied and printed, the table exported as CSV. It follows the main window: another order renumbers the
// records listed, another register or other records in the counted set count again.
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
    void chooseRow(int row);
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
    void showRecord(const QModelIndex& index);
    void showError(const UserMessage& message);
    QString chartTitle() const;
    QString suggestedName(const QString& suffix) const;

    RegisterBrowser& m_browser;
    DialogSeam& m_seam;
    const OutputGuard& m_guard;
    QComboBox* m_kind = nullptr;
    QComboBox* m_source = nullptr;
    QComboBox* m_causeGroup = nullptr;
    FigureChartView* m_chart = nullptr;
    QTableWidget* m_figures = nullptr;
    QLabel* m_total = nullptr;
    QLabel* m_chosen = nullptr;
    QTableView* m_records = nullptr;
    RecordSetModel* m_recordsModel = nullptr;
    figures::Table m_table;
    std::optional<RecordSet> m_counted; // the set behind m_table
    int m_chosenRow = -1;
    Subscription m_following;
    Subscription m_selection; // the chosen bar's records, offered as "Statistics Selection"
};
