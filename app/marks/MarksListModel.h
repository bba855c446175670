#pragma once

#include "BrowserMarks.h"

#include <QAbstractTableModel>

#include <optional>

// The Marks window's list as a table: the marked records in the main window's order, then the marks that
// fit no record ("moved or changed"). It holds the listing (four bytes a marked record), not the marks:
// a row's mark is read when the view asks for the row, so a million marks list at once.
class MarksListModel : public QAbstractTableModel {
public:
    // The columns: where the record stands now, its place in the register, the mark.
    enum Column { Position, Book, Page, Line, Name, Star, Status, Note, ColumnCount };

    explicit MarksListModel(BrowserMarks& marks, QObject* parent = nullptr);

    // Lists the marks afresh.
    void refill();
    // Brings the list up to date after the mark kept under key changed (BrowserMarks::markChanged).
    void update(const MarkKey& key);
    // Row i as the marks give it now.
    BrowserMarks::Row row(int i) const;
    // How many rows are marked records, and how many moved or changed marks.
    int markedRecords() const { return static_cast<int>(m_listing.records.size()); }
    int movedOrChanged() const { return static_cast<int>(m_listing.moved.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    BrowserMarks& m_marks;
    BrowserMarks::Listing m_listing;
    // The row the view asked for last: it asks for each of its columns in turn.
    mutable std::optional<std::pair<int, BrowserMarks::Row>> m_last;
};
