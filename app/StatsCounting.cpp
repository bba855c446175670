// The Statistics window's figures: the record set counted, the count, the table and the chart that show
// it, and the records of a chosen bar or row.
#include "StatsWindow.h"

#include "Cp1252.h"
#include "FigureChart.h"
#include "FigureChartView.h"
#include "MemoryGuard.h"
#include "RecordSetModel.h"
#include "RegisterBrowser.h"
#include "StatsChoices.h"
#include "StatsFiguresModel.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

using namespace statschoices;

// Rebuilds the "Records" box from what the browser offers now and keeps the user's choice by name,
// since its index may have moved.
void StatsWindow::fillRecordSources() {
    const QString current = m_source->currentText();
    auto* model = new QStandardItemModel(m_source);
    for (const RecordSetSources::Offer& offer :
         m_browser.recordSetSources().offers(RecordSetSources::Export)) {
        // Its own selection is counted already.
        if (offer.name == ownSource())
            continue;
        auto* item = new QStandardItem(offer.name);
        // An offer without a set stays visible but greyed, so it cannot be picked.
        item->setEnabled(offer.set.has_value());
        model->appendRow(item);
    }
    // Refilling says nothing to listeners; the callers decide themselves whether to count again.
    const QSignalBlocker quiet(m_source);
    m_source->setModel(model);
    int index = m_source->findText(current);
    // A choice that has gone, or has no set any more, falls back to the first entry.
    if (index < 0 || !model->item(index)->isEnabled())
        index = 0;
    m_source->setCurrentIndex(index);
}

// Looks the chosen name up among fresh offers, so the set is the present one. The result is empty
// both when the name is no longer offered and when its offer has no set.
std::optional<RecordSet> StatsWindow::sourceSet() const {
    const QString name = m_source->currentText();
    for (const RecordSetSources::Offer& offer : m_browser.recordSetSources().offers(RecordSetSources::Export))
        if (offer.name == name)
            return offer.set;
    return std::nullopt;
}

RecordList StatsWindow::countedRecords(const RecordSet& set) const {
    RecordList records;
    // Ordinals mean something only in the register they were taken from, so a set of another
    // register gives no records.
    if (!set.isOf(m_browser.currentRegister()) || !m_browser.hasRecords())
        return records;
    std::vector<std::uint32_t> ordinals = set.ordinals();
    // Counted in file order (groups are labelled by the form met first), each record once.
    std::sort(ordinals.begin(), ordinals.end());
    // unique() drops only neighbouring repeats and so relies on the sort above: 7, 3, 7 becomes 3,
    // 7, 7 and then 3, 7.
    ordinals.erase(std::unique(ordinals.begin(), ordinals.end()), ordinals.end());
    const RecordList& fileOrder = m_browser.currentRegister().fileOrder();
    // Index 0 is "All causes" and -1 an empty box; neither filters.
    const bool allCauses = m_causeGroup->currentIndex() <= 0;
    const std::string group = cp1252::encode(m_causeGroup->currentText());
    records.reserve(ordinals.size());
    for (const std::uint32_t ordinal : ordinals) {
        if (ordinal >= fileOrder.size())
            continue;
        const PDeathRecord rec = fileOrder[ordinal];
        if (allCauses || figures::causeGroupLabel(rec->CauseOfDeath()) == group)
            records.push_back(rec);
    }
    return records;
}

// The new set, table and total text are all made in locals before the members take them over. When
// memory runs out anywhere on the way, the set and the table are emptied together, so that they
// still agree.
void StatsWindow::count() {
    const figures::Kind kind = currentKind(*m_kind).kind;
    const bool counted = runWithinMemory([&] {
        std::optional<RecordSet> set = sourceSet();
        const RecordList records = set ? countedRecords(*set) : RecordList();
        figures::Table table = figures::count(kind, records);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        // Two wordings: with 1,200 records of which 1,150 could be counted, the label reads "1,150
        // of 1,200 records counted" and gives the reason.
        const QString total =
            table.total == records.size()
                ? QStringLiteral("%1 records counted").arg(english.toString(qulonglong(table.total)))
                : QStringLiteral("%1 of %2 records counted (the others give no month and year)")
                      .arg(english.toString(qulonglong(table.total)),
                           english.toString(qulonglong(records.size())));
        m_counted = std::move(set);
        m_table = std::move(table);
        showTable();
        m_total->setText(total);
    });
    if (!counted) {
        // Nothing half shown: an empty table, which needs next to no memory.
        m_counted.reset();
        // The kind is kept because showTable() picks the column headings by it.
        m_table = figures::Table{kind, {}, 0};
        runWithinMemory([this] {
            m_total->clear();
            showTable();
        });
        showError(outOfMemoryMessage(QStringLiteral("count these records")));
    }
}

// Must run after each change of m_table: the figures model is handed the address of that member. A
// new table also ends the earlier choice, whose row number would point at some other figure.
void StatsWindow::showTable() {
    m_chosenRow = -1;
    m_chosenSet.reset();
    m_recordsModel->setRecords(RecordSet());
    m_chosen->setText(QStringLiteral("Choose a bar or a row to list its records."));
    m_chart->setTable(m_table);
    m_chart->setAccessibleName(chartTitle());
    const bool months = m_table.kind == figures::Kind::YearMonth;
    m_figuresModel->setTable(
        &m_table,
        months ? QStringList{QStringLiteral("Month"), QStringLiteral("Deaths"), QStringLiteral("Unusual")}
               : QStringList{QString::fromLatin1(currentKind(*m_kind).text), QStringLiteral("Deaths")});
    m_figures->resizeColumnsToContents();
}

void StatsWindow::chooseRow(int row) {
    if (row < 0 || row >= static_cast<int>(m_table.rows.size()))
        return;
    withinMemory("list the records", [&] {
        const figures::Row& r = m_table.rows[static_cast<std::size_t>(row)];
        m_chosenRow = row;
        // Rows past the last bar of their own share the folded one: if folding starts at 20, row 5
        // marks bar 5 and row 33 marks bar 20.
        m_chart->setCurrentRow(std::min(static_cast<std::size_t>(row), FigureChart::foldedFrom(m_table)));
        {
            const QSignalBlocker quiet(m_figures->selectionModel());
            m_figures->selectRow(row);
        }
        showChosen(r);
    });
}

// Below the folding point a bar and its table row have the same number, so chooseRow() does the
// work. The folded bar exists only in the chart's own table and is read from there.
void StatsWindow::chooseBar(std::size_t bar) {
    const std::size_t folded = FigureChart::foldedFrom(m_table);
    if (bar < folded) {
        chooseRow(static_cast<int>(bar));
        return;
    }
    const FigureChart* chart = m_chart->chart();
    if (!chart || bar >= chart->table().rows.size())
        return;
    // The bar of all the figures folded together: their records, no one row of the table.
    withinMemory("list the records", [&] {
        m_chosenRow = -1;
        m_chart->setCurrentRow(bar);
        {
            const QSignalBlocker quiet(m_figures->selectionModel());
            m_figures->clearSelection();
        }
        showChosen(chart->table().rows[bar]);
    });
}

void StatsWindow::showChosen(const figures::Row& row) {
    RecordSet set = m_browser.recordSet(row.ordinals);
    m_recordsModel->setRecords(set);
    m_chosenSet = std::move(set);
    m_records->resizeColumnsToContents();
    m_chosen->setText(
        QStringLiteral("Records of \"%1\": %2").arg(FigureChart::labelText(row)).arg(row.count));
    // Comes last for two reasons. Listeners, this window among them, may ask for the chosen
    // records at once, so m_chosenSet must be in place; and a recount started from here would
    // replace m_table, which row may refer to.
    emit m_browser.recordSetsChanged();
}

// Without a counted set there is nothing the choice could be part of, so none is offered.
std::optional<RecordSet> StatsWindow::chosenRecords() const {
    if (!m_counted)
        return std::nullopt;
    return m_chosenSet;
}

void StatsWindow::showRecord(const QModelIndex& index) {
    const int position = m_recordsModel->positionAt(index.row());
    // A click on another row arrives twice, as a change of row and as a click; this comparison
    // spares a second move. A click on the row already current still brings the main window back
    // to it.
    if (position >= 0 && position != m_browser.curIndex())
        m_browser.goToPosition(position);
}
