#pragma once

#include "PersonFinder.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <optional>
#include <vector>

// The matches of the last person search as the Find window lists them: the record number in the
// main window's order, the name, the date and place of death, and where the entry stands in the
// register. It shows the matches as they were at the last reload(), so a repaint in the middle of a
// sort still shows each record with the number it had.
class FindResultsModel : public QAbstractTableModel {
public:
    enum Column { RecordNumber, Name, DateOfDeath, PlaceOfDeath, BookPageLine, ColumnCount };

    FindResultsModel(const PersonFinder& finder, QObject* parent);

    // Takes the finder's matches as they stand now; when memory runs out (std::bad_alloc) the model
    // stays as it was.
    void reload();
    // Lists nothing.
    void clear();
    // The record (its Ordinal) of a row, and the row of a record.
    std::optional<std::uint32_t> ordinalAt(int row) const;
    int rowOf(std::uint32_t ordinal) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant cell(const QModelIndex& index, int role) const;

    const PersonFinder& m_finder;
    std::vector<PersonFinder::Match> m_matches;
};
