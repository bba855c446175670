#pragma once

#include "RecordSet.h"
#include "TDeathRecord.h"

#include <QAbstractTableModel>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class RegisterBrowser;

// Some records of the register as a window lists them: each with its number in the main window's order,
// the name, age, date and place of death, and where the entry stands in the register, in the current
// order. The records may come in sections, each under a heading row of its own (the Related Records
// window's groups); a heading row is no record and cannot be chosen. It shows the records as they stood
// at the last reload(), so a repaint in the middle of a sort still shows each record with the number it
// had; a window reloads it when the order changes.
class RecordSetModel : public QAbstractTableModel {
public:
    enum Column { RecordNumber, Name, Age, DateOfDeath, PlaceOfDeath, BookPageLine, ColumnCount };

    // Records under a heading; without one, the records stand alone.
    struct Section {
        QString heading;
        RecordSet records;
    };

    RecordSetModel(const RegisterBrowser& browser, QObject* parent);

    // One set of records, without a heading.
    void setRecords(RecordSet set);
    void setSections(std::vector<Section> sections);
    // Numbers the records again after a sort. When memory runs out the model stays as it was.
    void reload();
    // Where the record of a row stands in the current order (as of the last reload), -1 for none (a
    // heading).
    int positionAt(int row) const;
    // The row of a position of the current order, -1 for none.
    int rowOfPosition(int position) const;
    // The record (its Ordinal) of a row; nothing for a heading or no row.
    std::optional<std::uint32_t> ordinalAt(int row) const;
    // The row of a record (by Ordinal), -1 for none.
    int rowOfOrdinal(std::uint32_t ordinal) const;
    bool isHeading(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // A row: a section's heading (no record), or a record and where it stood at the last reload.
    struct Row {
        std::size_t section;
        int position;
        PDeathRecord record; // so a sort cannot mix the rows up
    };
    std::vector<Row> rowsOf(const std::vector<Section>& sections) const;

    const RegisterBrowser& m_browser;
    std::vector<Section> m_sections;
    std::vector<Row> m_rows;
};
