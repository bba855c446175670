#pragma once

#include "CsvWriter.h"
#include "SafeSave.h"
#include "TDeathRecord.h"

// The CSV export of records as a writer for saveFile (see SafeSave.h): the column titles, then one line
// per record (see CsvWriter). The writer holds the list by reference: it must outlive the save.
// With a byte-order mark the file begins with the three bytes EF BB BF, by which spreadsheets such as
// Excel know the text is UTF-8; the bytes after it are the same.
enum class ByteOrderMark { Without, With };
SaveWriter csvFileWriter(const RecordList& records, CsvWriter::Formulas formulas,
                         ByteOrderMark mark = ByteOrderMark::Without);
