/*
 * Feeds a table view from a private copy of the finder's matches. reload() and clear() replace
 * that copy inside a model reset, and rows, ordinals and cell texts are then looked up in it. Only
 * the matches are copied: a cell's text is fetched through the finder's record each time the view
 * asks.
 */
#include "FindResultsModel.h"

#include "Cp1252.h"
#include "MemoryGuard.h"

FindResultsModel::FindResultsModel(const PersonFinder& finder, QObject* parent)
    : QAbstractTableModel(parent), m_finder(finder) {}

void FindResultsModel::reload() {
    // The copy first: when it cannot be made, the model stays as it was.
    std::vector<PersonFinder::Match> matches = m_finder.matches();
    beginResetModel();
    // Swapping cannot fail, so a reset once begun is also ended.
    m_matches.swap(matches);
    endResetModel();
}

void FindResultsModel::clear() {
    beginResetModel();
    // An empty list needs no storage, so this still works after reload() has run out of memory.
    m_matches = {};
    endResetModel();
}

std::optional<std::uint32_t> FindResultsModel::ordinalAt(int row) const {
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    return m_matches[static_cast<std::size_t>(row)].ordinal;
}

// Searches from the top, so the time grows with the list; -1 means the record is not among the
// matches.
int FindResultsModel::rowOf(std::uint32_t ordinal) const {
    for (std::size_t row = 0; row < m_matches.size(); ++row)
        if (m_matches[row].ordinal == ordinal)
            return static_cast<int>(row);
    return -1;
}

// A table's cells have no children, so a valid parent has no rows.
int FindResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_matches.size());
}

int FindResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FindResultsModel::data(const QModelIndex& index, int role) const {
    // The view asks from inside the toolkit, which must not see an exception: a text that cannot be
    // made is shown empty.
    QVariant value;
    runWithinMemory([&] { value = cell(index, role); });
    return value;
}

QVariant FindResultsModel::cell(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() == RecordNumber ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    // The tooltip repeats the cell's text, which lets a text cut short by its column be read in
    // full.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const PersonFinder::Match& match = m_matches[static_cast<std::size_t>(index.row())];
    const PDeathRecord rec = m_finder.record(match);
    if (!rec)
        return {};
    const auto d = [](std::string_view s) { return cp1252::Decode(s); };
    switch (index.column()) {
    // Positions count from 0: position 0 is shown as record 1.
    case RecordNumber: return QString::number(match.position + 1);
    case Name: return d(rec->Surname()) + QStringLiteral(", ") + d(rec->GivenNames());
    case DateOfDeath: return d(rec->DateOfDeath());
    case PlaceOfDeath: return d(rec->PlaceOfDeath());
    case BookPageLine:
        return d(rec->Book()) + QStringLiteral(" / ") + d(rec->Page()) + QStringLiteral(" / ") +
               d(rec->Line());
    default: return {};
    }
}

QVariant FindResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The base class answers for row headers and for the other roles.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case RecordNumber: return QStringLiteral("Record #");
    case Name: return QStringLiteral("Name");
    case DateOfDeath: return QStringLiteral("Date of Death");
    case PlaceOfDeath: return QStringLiteral("Place of Death");
    case BookPageLine: return QStringLiteral("Book/Page/Line");
    default: return {};
    }
}
