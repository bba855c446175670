#pragma once

#include "CsvWriter.h"
#include "Mark.h"
#include "MarkMerge.h"
#include "MarksCsv.h"
#include "SafeSave.h"
#include "TDeathRecord.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class RegisterMarks;

// A register's marks as a mark file (see MarksCsv.h), every mark once in the order given (see
// RegisterMarks::forEachMark), as a writer for saveFile (SafeSave.h), which writes it whole or not at
// all and never over a protected file. Each line is written as it is made. The writer holds the marks
// and the order by reference: they must outlive it.
SaveWriter marksCsvWriter(const RegisterMarks& marks, const RecordList& order,
                          CsvWriter::Formulas formulas = CsvWriter::Formulas::AsTheyAre);

// The record export (CsvWriter, with formulas protected or not) of records with three more columns, their
// marks' star, status and note (markOf gives a record's mark by Ordinal, or nothing), as a writer for
// saveFile. The writer holds the list by reference.
SaveWriter recordsWithMarksCsvWriter(const RecordList& records,
                                     std::function<std::optional<Mark>(std::uint32_t)> markOf,
                                     CsvWriter::Formulas formulas);

// What reading a mark file through once found (it keeps none of its marks).
struct MarkFileCheck {
    std::vector<MarkFileProblem> errors; // as MarksCsvReader::errors() gives them, or why it cannot be opened
    qint64 marks = 0;                    // the lines of marks it holds

    bool ok() const { return errors.empty(); }
};

// Reads the mark file at path through, as importMarkFile will, so that a file with a line that cannot
// be read is refused before anything is written. A FIFO or a device, which cannot be read twice, is not
// read here (importMarkFile reads it once, and takes it all back at a bad line).
MarkFileCheck checkMarkFile(const QString& path);
// Merges the mark file at path into marks (RegisterMarks::importMarks), reading it as a stream.
MergeReport importMarkFile(const QString& path, RegisterMarks& marks, MergePreference prefer,
                           const MergeSink& sink = {});
