#include "FindResultsModel.h"

#include "Collation.h"
#include "Cp1252.h"
#include "MemoryGuard.h"
#include "Readings.h"
#include "RecordTable.h"
#include "TextRoutines.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <numeric>

// The columns are the record tables' own, in their order.
static_assert(static_cast<int>(recordtexts::ListColumn::BookPageLine) == FindResultsModel::BookPageLine &&
              static_cast<int>(recordtexts::ListColumn::Father) == FindResultsModel::Father);

namespace {

// A number as a text of fixed width, so that byte order is number order.
std::string digits(long long value, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, std::max(0LL, value));
    return buffer;
}

// An age in hours (a number alone is years), the stillborn first, ages that cannot be read after the
// ages that can, in their own order, and ages not given last.
std::string ageKey(std::string_view age, const Collation& collation) {
    const readings::AgeReading reading = readings::readAge(age);
    switch (reading.kind) {
    case readings::AgeReading::Kind::Stillborn: return "0";
    case readings::AgeReading::Kind::NotGiven: return "3";
    case readings::AgeReading::Kind::NotReadable: {
        std::string key = "2";
        collation.appendSortKey(age, key);
        return key;
    }
    case readings::AgeReading::Kind::Read: break;
    }
    const auto part = [](int n) { return static_cast<long long>(std::max(n, 0)); };
    const long long hours = part(reading.years) * 365 * 24 + part(reading.months) * 30 * 24 +
                            part(reading.weeks) * 7 * 24 + part(reading.days) * 24 + part(reading.hours);
    // Appended, not "1" + digits(...): g++ 12 at -O3 warns, wrongly, of an overlap in the latter.
    std::string key = "1";
    key += digits(hours, 12);
    return key;
}

// The views of the list keep a few words a row of their own (the header's sections, the selection), made
// inside the toolkit while the model resets, where memory running out cannot be caught. The room for them
// is asked for here first, while std::bad_alloc can still leave the list as it was.
void makeRoomForTheViews(std::size_t rows) {
    constexpr std::size_t BytesPerRow = 64;
    void* room = std::malloc(BytesPerRow * (rows + 1));
    if (!room)
        throw std::bad_alloc();
    asm volatile("" : : "r"(room) : "memory"); // taken and given back, not optimised away
    std::free(room);
}

} // namespace

FindResultsModel::FindResultsModel(const PersonFinder& finder, const Collation& collation, QObject* parent)
    : QAbstractTableModel(parent), m_finder(finder), m_collation(collation) {}

void FindResultsModel::reload() {
    // The copy and its order first: when they cannot be made, the model stays as it was.
    std::vector<PersonFinder::Match> matches = m_finder.matches();
    std::vector<int> rows = ordered(matches);
    makeRoomForTheViews(matches.size());
    beginResetModel();
    m_matches.swap(matches);
    m_rows.swap(rows);
    endResetModel();
}

void FindResultsModel::clear() {
    beginResetModel();
    m_matches = {};
    m_rows = {};
    endResetModel();
}

std::optional<PersonFinder::Match> FindResultsModel::matchAt(int row) const {
    const int index = finderRowAt(row);
    if (index < 0)
        return std::nullopt;
    return m_matches[static_cast<std::size_t>(index)];
}

int FindResultsModel::finderRowAt(int row) const {
    if (row < 0 || row >= rowCount())
        return -1;
    return m_rows[static_cast<std::size_t>(row)];
}

int FindResultsModel::rowOf(std::uint32_t ordinal) const {
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        if (m_matches[static_cast<std::size_t>(m_rows[row])].ordinal == ordinal)
            return static_cast<int>(row);
    return -1;
}

int FindResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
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
    const std::optional<PersonFinder::Match> match = index.isValid() ? matchAt(index.row()) : std::nullopt;
    if (!match)
        return {};
    if (role == Qt::TextAlignmentRole) {
        const bool number = index.column() == RecordNumber || index.column() == Age;
        return number ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const PDeathRecord rec = m_finder.record(*match);
    if (!rec)
        return {};
    return recordtexts::listColumnText(static_cast<recordtexts::ListColumn>(index.column()), *rec,
                                       match->position);
}

QVariant FindResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 0 || section >= ColumnCount)
        return {};
    return recordColumnTitle(static_cast<recordtexts::ListColumn>(section));
}

std::string FindResultsModel::sortKey(const PersonFinder::Match& match, int column) const {
    const PDeathRecord rec = m_finder.record(match);
    if (!rec)
        return {};
    std::string key;
    switch (column) {
    case Name:
        m_collation.appendSortKey(rec->Surname(), key);
        key.push_back('\0'); // a surname before a longer one that begins with it
        m_collation.appendSortKey(rec->GivenNames(), key);
        return key;
    case Age: return ageKey(rec->Age(), m_collation);
    case DateOfDeath: return std::string(rec->DeathKey());
    case PlaceOfDeath: m_collation.appendSortKey(rec->PlaceOfDeath(), key); return key;
    case Father: m_collation.appendSortKey(rec->Father(), key); return key;
    case Mother: m_collation.appendSortKey(rec->Mother(), key); return key;
    case BookPageLine:
        return digits(text::TextToInt(rec->Book()), 10) + digits(text::TextToInt(rec->Page()), 10) +
               digits(text::TextToInt(rec->Line()), 10);
    default: return digits(match.position, 10);
    }
}

std::vector<int> FindResultsModel::ordered(const std::vector<PersonFinder::Match>& matches) const {
    std::vector<int> rows(matches.size());
    std::iota(rows.begin(), rows.end(), 0);
    if (m_sortColumn == RecordNumber) {
        if (m_sortOrder == Qt::DescendingOrder)
            std::reverse(rows.begin(), rows.end());
        return rows;
    }
    // Rows equal in the column follow the name, the date of death and the place in the books, always
    // ascending, as a researcher reads a list: all the John Smiths by date. The record number order
    // the matches stand in settles the rest.
    std::vector<int> tieBreakers;
    for (int column : {static_cast<int>(Name), static_cast<int>(DateOfDeath), static_cast<int>(BookPageLine)})
        if (column != m_sortColumn)
            tieBreakers.push_back(column);
    // keys[0] the column's, then the tie breakers'.
    std::vector<std::vector<std::string>> keys(1 + tieBreakers.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const int column = k == 0 ? m_sortColumn : tieBreakers[k - 1];
        keys[k].reserve(matches.size());
        for (const PersonFinder::Match& match : matches)
            keys[k].push_back(sortKey(match, column));
    }
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const auto ia = static_cast<std::size_t>(a);
        const auto ib = static_cast<std::size_t>(b);
        if (keys[0][ia] != keys[0][ib])
            return descending ? keys[0][ib] < keys[0][ia] : keys[0][ia] < keys[0][ib];
        for (std::size_t k = 1; k < keys.size(); ++k)
            if (keys[k][ia] != keys[k][ib])
                return keys[k][ia] < keys[k][ib];
        return false;
    });
    return rows;
}

void FindResultsModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount)
        return;
    // The new order first: when memory runs out the list stays in the order it has.
    const int oldColumn = m_sortColumn;
    const Qt::SortOrder oldOrder = m_sortOrder;
    m_sortColumn = column;
    m_sortOrder = order;
    std::vector<int> rows;
    if (!runWithinMemory([&] { rows = ordered(m_matches); })) {
        m_sortColumn = oldColumn;
        m_sortOrder = oldOrder;
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The selection and the current row stay with their records.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> matchOf;
    for (const QModelIndex& index : before)
        matchOf.push_back(finderRowAt(index.row()));
    m_rows.swap(rows);
    std::vector<int> rowOfMatch(m_matches.size(), -1);
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        rowOfMatch[static_cast<std::size_t>(m_rows[row])] = static_cast<int>(row);
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i) {
        const int m = matchOf[static_cast<std::size_t>(i)];
        after << (m < 0 ? QModelIndex() : index(rowOfMatch[static_cast<std::size_t>(m)], before[i].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
