#pragma once

#include <QString>

#include <cstddef>

class QTableView;
class TDeathRecord;

// A table that lists records one line each, as the Find and Related Records windows show them: whole
// rows chosen one at a time, nothing edited, Tab leaving the table, every row one line high (so that
// long lists need no measuring), the last column taking the width that is left.
void setUpRecordTable(QTableView& table);

// Where a record stands in the books, as the record tables show it: "2 / 002 / 2".
QString bookPageLineText(const TDeathRecord& record);

// How many records: "1 record", "1,234 records" (grouped in thousands as the window's English is).
QString recordCountText(std::size_t count);

// The columns the record tables choose from.
enum class RecordColumn { RecordNumber, Name, Age, DateOfDeath, PlaceOfDeath, Father, Mother, BookPageLine };
// A column's title: "Record #", "Name", "Age", "Date of Death", "Place of Death", "Father", "Mother",
// "Book/Page/Line".
QString recordColumnTitle(RecordColumn column);
// A record's text in a column of its own fields; the record's number and name are each table's to word,
// and give nothing here.
QString recordColumnText(RecordColumn column, const TDeathRecord& record);
