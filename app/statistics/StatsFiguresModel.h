#pragma once

#include "Figures.h"

#include <QAbstractTableModel>
#include <QStringList>

// The Statistics window's table of figures: one row a label and its count (and, for the months of each
// year, whether the month was unusual), every figure of the count, also those the chart folds together.
class StatsFiguresModel : public QAbstractTableModel {
public:
    explicit StatsFiguresModel(QObject* parent) : QAbstractTableModel(parent) {}

    // Shows table under the column titles (a label's, "Deaths", and for the months "Unusual").
    void setTable(const figures::Table* table, QStringList titles);
    const QStringList& titles() const { return m_titles; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const figures::Table* m_table = nullptr;
    QStringList m_titles;
};
