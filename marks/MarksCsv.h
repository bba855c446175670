#pragma once

#include "CsvWriter.h"
#include "Mark.h"

#include <QByteArrayView>
#include <QStringList>

#include <string>
#include <vector>

// A mark file: the marks of a register as CSV, to share with another researcher or keep elsewhere.
// Written like the record export (UTF-8 without a byte-order mark, CRLF after every line, every field
// in double quotes with inner quotes doubled): "Book","Page","Line","Surname","Given Names","Star",
// "Status","Note"; Star is "yes" or empty, Status one of "", "to do", "confirmed", "not mine", and a
// note's line breaks stay inside its quotes.
std::string marksCsvHeader();
std::string marksCsvLine(const Mark& mark);

// The record export's line with the mark's columns after its own: the titles ,"Star","Status","Note"
// and for a record its mark's fields as above (all empty for a record without a mark), the line's CRLF
// kept at its end. With Formulas::Protected a note a spreadsheet would run as a formula gets an
// apostrophe in front, as the record's own fields do (see CsvWriter).
std::string withMarkColumns(std::string csvLine, const Mark* mark,
                            CsvWriter::Formulas formulas = CsvWriter::Formulas::AsTheyAre);
std::string markColumnTitles(std::string csvHeader);

// Why a mark file, or one of its lines, cannot be taken; worded by the window and mrv-tool
// (messages::markFileProblem).
struct MarkFileProblem {
    enum class What {
        CannotRead,     // text: the system's words
        TooLarge,       // number: the bound in MB
        NotUtf8,        //
        Empty,          //
        QuoteNotClosed, // line: where the quoted field began its line
        NoColumn,       // line 1; text: the column's title
        BadStar,        // text: the star as written
        BadStatus,      // text: the status as written
        NoteTooLong,    //
        SameRecord,     // number: the line of the same record before
    };
    What what = What::CannotRead;
    int line = 0; // the line of the file, or 0 for the whole file
    QString text = {};
    long long number = 0;

    bool operator==(const MarkFileProblem&) const = default;
};

struct MarksCsvRead {
    std::vector<Mark> marks;
    std::vector<MarkFileProblem> errors; // one for each line that cannot be taken

    bool ok() const { return errors.empty(); }
};

// Reads a mark file as written above, and as a spreadsheet may save it again: a byte-order mark, LF
// line ends, fields without quotes, the columns in any order and others beside them (ignored), blank
// lines. The five key columns must be there; Star, Status and Note may be missing. A star is "yes",
// "y", "x", "*", "1" or "true" (or empty, "no", "n", "0", "false"); a status as parseStatus reads it;
// notes are cleaned as cleanNote does. Two lines for the same record, or anything else unreadable,
// are errors.
MarksCsvRead readMarksCsv(QByteArrayView bytes);
