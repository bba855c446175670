/*
 * Serves the rows of a table it does not own, reading them through a pointer whenever a view asks,
 * so the owner keeps the table alive and calls setTable() again after each change to it.
 */
#include "StatsFiguresModel.h"

#include "FigureChart.h"
#include "MemoryGuard.h"

#include <QCoreApplication>

void StatsFiguresModel::setTable(const figures::Table* table, QStringList titles) {
    beginResetModel();
    m_table = table;
    m_titles = std::move(titles);
    endResetModel();
}

int StatsFiguresModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_table ? 0 : static_cast<int>(m_table->rows.size());
}

// The titles decide the columns: with two the flagged column is not shown, with three it is.
int StatsFiguresModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_titles.size());
}

QVariant StatsFiguresModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole && index.column() == 1)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const figures::Row& row = m_table->rows[static_cast<std::size_t>(index.row())];
    // Stays an invalid QVariant, an empty cell, when the text below cannot be made.
    QVariant value;
    // Asked for while the table is painted: a text that cannot be made is left out.
    runWithinMemory([&] {
        switch (index.column()) {
        case 0: value = FigureChart::labelText(row); break;
        case 1: value = QString::number(row.count); break;
        default: value = row.flagged ? QCoreApplication::translate("StatsWindow", "yes") : QString(); break;
        }
    });
    return value;
}

QVariant StatsFiguresModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // value() gives an empty string for a section beyond the titles.
    return m_titles.value(section);
}
