#pragma once

#include "RecordTexts.h"

#include <QString>

#include <cstddef>

class QTableView;

// A table that lists records one line each, as the Find and Related Records windows show them: whole
// rows chosen one at a time, nothing edited, Tab leaving the table, every row one line high (so that
// long lists need no measuring), the last column taking the width that is left.
void setUpRecordTable(QTableView& table);
// Widens each column of table's model that is narrower than its title, so that no title is cut (the
// titles of a translation are often longer than the English ones).
void widenToTitles(QTableView& table);
// Lets table be as low as its title row and rows lines of records, and no lower: a window that holds
// it can be small where the screen leaves little room, and still show what the list is.
void keepRowsInSight(QTableView& table, int rows);

// How many records: "1 record", "1,234 records" (grouped in thousands as the window's language does).
QString recordCountText(std::size_t count);

// A record list's column title: "Record #", "Name", "Age", "Date of Death", "Place of Death", "Father",
// "Mother", "Book/Page/Line". A record's text in a column is recordtexts::listColumnText's.
QString recordColumnTitle(recordtexts::ListColumn column);
