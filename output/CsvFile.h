#pragma once

#include "SaveFile.h"
#include "TDeathRecord.h"

#include <QString>

#include <optional>

// The CSV export of records as a writer for a save (SaveFile.h): the column titles, then one line per
// record (see CsvWriter). The writer holds the list by reference: it must outlive the save.
SaveWriter csvFileWriter(const RecordList& records);

// Writes records as a CSV file under path, saved with saveWith: a failed export leaves neither a partial
// file nor a damaged older one. Returns why it failed, or nothing when it worked.
std::optional<QString> SaveCsvFile(const QString& path, const RecordList& records);
