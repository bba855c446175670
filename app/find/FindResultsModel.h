#pragma once

#include "PersonFinder.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Collation;

// The matches of the last person search as the Find window lists them: the record number in the
// main window's order, the name, the age, the date and place of death, the parents, and where the
// entry stands in the register. It shows the matches as they were at the last reload(), so a repaint
// in the middle of a sort still shows each record with the number it had.
//
// A click on a column's header orders the list by that column (sort()): an order of the list alone,
// the main window's order and its record numbers stay as they are. Equal values follow the name, the
// date of death and the place in the books (ascending), then the record number. The order lasts through
// reloads until another column is chosen.
class FindResultsModel : public QAbstractTableModel {
public:
    enum Column {
        RecordNumber,
        Name,
        Age,
        DateOfDeath,
        PlaceOfDeath,
        Father,
        Mother,
        BookPageLine,
        ColumnCount
    };

    FindResultsModel(const PersonFinder& finder, const Collation& collation, QObject* parent);

    // Takes the finder's matches as they stand now, in the list's order; when memory runs out
    // (std::bad_alloc) the model stays as it was.
    void reload();
    // Lists nothing.
    void clear();
    // The match shown in a row, and the row of the finder's matches() it is; none outside the list.
    std::optional<PersonFinder::Match> matchAt(int row) const;
    int finderRowAt(int row) const;
    // The record (its Ordinal) of a row, and the row of a record (-1 for none).
    std::optional<std::uint32_t> ordinalAt(int row) const {
        return matchAt(row) ? std::optional(matchAt(row)->ordinal) : std::nullopt;
    }
    int rowOf(std::uint32_t ordinal) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

private:
    // The rows in the list's order (indices into m_matches).
    std::vector<int> ordered(const std::vector<PersonFinder::Match>& matches) const;
    // A text whose byte order is the column's order of the record.
    std::string sortKey(const PersonFinder::Match& match, int column) const;
    QVariant cell(const QModelIndex& index, int role) const;

    const PersonFinder& m_finder;
    const Collation& m_collation;
    std::vector<PersonFinder::Match> m_matches; // in the main window's order
    std::vector<int> m_rows;                    // row of the list -> index into m_matches
    int m_sortColumn = RecordNumber;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
