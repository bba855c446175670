#pragma once

#include "CsvWriter.h"
#include "SafeSave.h"
#include "TDeathRecord.h"

// The CSV export of records as a writer for saveFile (see SafeSave.h): the column titles, then one line
// per record (see CsvWriter). The writer holds the list by reference: it must outlive the save.
SaveWriter csvFileWriter(const RecordList& records, CsvWriter::Formulas formulas);
