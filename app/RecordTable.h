#pragma once

#include <QString>

class QTableView;
class TDeathRecord;

// A table that lists records one line each, as the Find and Related Records windows show them: whole
// rows chosen one at a time, nothing edited, Tab leaving the table, every row one line high (so that
// long lists need no measuring), the last column taking the width that is left.
void setUpRecordTable(QTableView& table);

// Where a record stands in the books, as the record tables show it: "2 / 002 / 2".
QString bookPageLineText(const TDeathRecord& record);
