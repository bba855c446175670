/*
 * Presents sections of records as a flat table. setRecords(), setSections() and reload() turn the
 * sections into rows through rowsOf(), and the view's queries then read those stored rows instead
 * of asking the browser for positions again. A row without a record is a heading, and that test
 * decides its flags, its texts and what the lookups return. The browser is held by reference and
 * must outlive the model.
 */
#include "RecordSetModel.h"

#include "MemoryGuard.h"
#include "RecordTable.h"
#include "RegisterBrowser.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace {

// The record tables' columns in this table's order.
using recordtexts::ListColumn;
constexpr ListColumn TableColumns[] = {ListColumn::RecordNumber, ListColumn::Name,
                                       ListColumn::Age,          ListColumn::DateOfDeath,
                                       ListColumn::PlaceOfDeath, ListColumn::BookPageLine};
// Checks the number of columns alone. The order has to be kept in step with the Column enum by
// hand, since a column number indexes this array.
static_assert(std::size(TableColumns) == RecordSetModel::ColumnCount);

} // namespace

RecordSetModel::RecordSetModel(const RegisterBrowser& browser, QObject* parent)
    : QAbstractTableModel(parent), m_browser(browser) {}

void RecordSetModel::setRecords(RecordSet set) {
    std::vector<Section> sections;
    sections.push_back({QString(), std::move(set)});
    setSections(std::move(sections));
}

void RecordSetModel::setSections(std::vector<Section> sections) {
    // Worked out aside first, so that a failure leaves the model as it was.
    std::vector<Row> rows = rowsOf(sections);
    // The swaps sit between the reset calls so that views let go of their old indexes. Rows name
    // their section by index, not by address, so they stay right once the sections are swapped in.
    beginResetModel();
    m_sections.swap(sections);
    m_rows.swap(rows);
    endResetModel();
}

void RecordSetModel::reload() {
    // The sections stay as they are; asking for their positions again is what picks up the new
    // order. The swap comes after the part that can run out of memory.
    std::vector<Row> rows = rowsOf(m_sections);
    beginResetModel();
    m_rows.swap(rows);
    endResetModel();
}

// A heading adds a row before its records: a headed section of two records followed by an unheaded
// one of one record gives four rows. Headings carry position -1 and no record.
std::vector<RecordSetModel::Row> RecordSetModel::rowsOf(const std::vector<Section>& sections) const {
    std::vector<Row> rows;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        if (!sections[s].heading.isEmpty())
            rows.push_back({s, -1, nullptr});
        for (const int p : m_browser.positionsOf(sections[s].records))
            rows.push_back({s, p, m_browser.records()[static_cast<std::size_t>(p)]});
    }
    return rows;
}

int RecordSetModel::positionAt(int row) const {
    return row >= 0 && row < rowCount() ? m_rows[static_cast<std::size_t>(row)].position : -1;
}

int RecordSetModel::rowOfPosition(int position) const {
    // Heading rows hold -1 too, so without this check a search for -1 would find the first
    // heading.
    if (position < 0)
        return -1;
    const auto it =
        std::find_if(m_rows.begin(), m_rows.end(), [&](const Row& r) { return r.position == position; });
    return it == m_rows.end() ? -1 : static_cast<int>(it - m_rows.begin());
}

// The Ordinal is read from the record itself, so it still names the same record after a sort, when
// its position may have changed.
std::optional<std::uint32_t> RecordSetModel::ordinalAt(int row) const {
    if (row < 0 || row >= rowCount() || !m_rows[static_cast<std::size_t>(row)].record)
        return std::nullopt;
    return m_rows[static_cast<std::size_t>(row)].record->Ordinal;
}

int RecordSetModel::rowOfOrdinal(std::uint32_t ordinal) const {
    const auto it = std::find_if(m_rows.begin(), m_rows.end(),
                                 [&](const Row& r) { return r.record && r.record->Ordinal == ordinal; });
    return it == m_rows.end() ? -1 : static_cast<int>(it - m_rows.begin());
}

bool RecordSetModel::isHeading(int row) const {
    return row >= 0 && row < rowCount() && !m_rows[static_cast<std::size_t>(row)].record;
}

int RecordSetModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int RecordSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

Qt::ItemFlags RecordSetModel::flags(const QModelIndex& index) const {
    // A heading is passed over by the keys and cannot be chosen.
    if (isHeading(index.row()))
        return Qt::NoItemFlags;
    return QAbstractTableModel::flags(index);
}

QVariant RecordSetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = m_rows[static_cast<std::size_t>(index.row())];
    if (!row.record) {
        // The heading's text stands in the first column; its other cells stay empty.
        if (index.column() != 0)
            return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole: return m_sections[row.section].heading;
        case Qt::FontRole: {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        // Drawn as text, not greyed out as a row that cannot be chosen would be.
        case Qt::ForegroundRole:
            return QGuiApplication::palette().brush(QPalette::Active, QPalette::WindowText);
        default: return {};
        }
    }
    if (role == Qt::TextAlignmentRole)
        return index.column() == RecordNumber ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    // The tooltip repeats the cell's text, which helps where a column is too narrow to show it.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    QVariant text;
    // Asked for while the list is painted: a text that cannot be made is left out.
    runWithinMemory(
        [&] { text = recordtexts::listColumnText(TableColumns[index.column()], *row.record, row.position); });
    return text;
}

QVariant RecordSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers and other roles keep Qt's defaults. The range check after this guards the index
    // into TableColumns.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 0 || section >= ColumnCount)
        return {};
    return recordColumnTitle(TableColumns[section]);
}
