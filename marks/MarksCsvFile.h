#pragma once

#include "CsvWriter.h"
#include "Mark.h"
#include "MarksCsv.h"
#include "SafeSave.h"
#include "TDeathRecord.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// A mark file (see MarksCsv.h) as a writer for saveFile (SafeSave.h), which writes it whole or not at
// all and never over a protected file. The writer holds the marks by reference: they must outlive it.
SaveWriter marksCsvWriter(const std::vector<Mark>& marks);

// The record export (CsvWriter, with formulas protected or not) of records with three more columns, their
// marks' star, status and note (markOf gives a record's mark by Ordinal, or null), as a writer for
// saveFile. The writer holds the list by reference.
SaveWriter recordsWithMarksCsvWriter(const RecordList& records,
                                     std::function<const Mark*(std::uint32_t)> markOf,
                                     CsvWriter::Formulas formulas);

// A mark file bigger than this is refused rather than read.
inline constexpr qint64 MaxMarksFileBytes = qint64(256) << 20;

// Reads a mark file; errors say why it cannot be used.
MarksCsvRead loadMarksCsv(const QString& path);
