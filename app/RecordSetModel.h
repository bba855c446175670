#pragma once

#include "RecordSet.h"
#include "TDeathRecord.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <optional>
#include <vector>

class RegisterBrowser;

// Some records of the register as a window lists them: each with its number in the main window's order,
// the name, age, date and place of death, and where the entry stands in the register, in the current
// order. It shows the records as they stood at the last reload(), so a repaint in the middle of a sort
// still shows each record with the number it had; a window reloads it when the order changes.
class RecordSetModel : public QAbstractTableModel {
public:
    enum Column { RecordNumber, Name, Age, DateOfDeath, PlaceOfDeath, BookPageLine, ColumnCount };

    RecordSetModel(const RegisterBrowser& browser, QObject* parent);

    void setRecords(RecordSet set);
    // Numbers the records again after a sort.
    void reload();
    const RecordSet& records() const { return m_set; }
    // Where the record of a row stands in the current order (as of the last reload), -1 for none.
    int positionAt(int row) const;
    // The row of a position of the current order, -1 for none.
    int rowOfPosition(int position) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const RegisterBrowser& m_browser;
    RecordSet m_set;
    std::vector<int> m_positions;
    RecordList m_records; // the record at each position then, so a sort cannot mix them up
};
