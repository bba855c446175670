#pragma once

#include "CsvWriter.h"
#include "Mark.h"
#include "MarkProblem.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringList>

#include <array>
#include <string>
#include <vector>

class QIODevice;

// A mark file: the marks of a register as CSV, to share with another researcher or keep elsewhere.
// Written like the record export (UTF-8 without a byte-order mark, CRLF after every line, every field
// in double quotes with inner quotes doubled): "Book","Page","Line","Surname","Given Names","Star",
// "Status","Note"; Star is "yes" or empty, Status one of "", "to do", "confirmed", "not mine", and a
// note's line breaks stay inside its quotes. With Formulas::Protected a field a spreadsheet would run as
// a formula gets an apostrophe in front (see CsvWriter); reading takes it off the book, page, line and
// names again, so that such a file still finds its records (a note keeps it, as a spreadsheet shows it).
// For that a key field that begins with an apostrophe reading would take off ("'=x") is written with
// one more in front; any other ("'t Hooft") as it is.
std::string marksCsvHeader();
std::string marksCsvLine(const Mark& mark, CsvWriter::Formulas formulas = CsvWriter::Formulas::AsTheyAre);

// The record export's line with the mark's columns after its own: the titles ,"Star","Status","Note"
// and for a record its mark's fields as above (all empty for a record without a mark), the line's CRLF
// kept at its end. With Formulas::Protected a note a spreadsheet would run as a formula gets an
// apostrophe in front, as the record's own fields do (see CsvWriter).
std::string withMarkColumns(std::string csvLine, const Mark* mark,
                            CsvWriter::Formulas formulas = CsvWriter::Formulas::AsTheyAre);
std::string markColumnTitles(std::string csvHeader);

// Reads a mark file as written above, and as a spreadsheet may save it again: a byte-order mark, LF
// line ends, fields without quotes, the columns in any order and others beside them (ignored), blank
// lines. The five key columns must be there; Star, Status and Note may be missing. A star is "yes",
// "y", "x", "*", "1" or "true" (or empty, "no", "n", "0", "false"); a status as parseStatus reads it;
// notes are cleaned as cleanNote does.
//
// The file is read as a stream, a block at a time, and only the columns it needs are kept of a line:
// whatever its size, it takes the memory of one line. A line longer than MaxLineBytes, a file that is
// no UTF-8 text, or a device that fails ends the reading; so does the hundredth line that cannot be read
// (the rest is only counted).
class MarksCsvReader {
public:
    static constexpr qint64 MaxLineBytes = qint64(MaxNoteLength) * 4 + 65536;
    static constexpr int MaxErrors = 100;

    // One line of marks: its mark, or why it cannot be taken.
    struct Row {
        int line = 0; // where it starts in the file, from 1
        Mark mark;
        bool readable = true; // false when the mark cannot be taken (said by errors())
    };

    explicit MarksCsvReader(QIODevice& in);

    // The next line of marks; false at the end of the file, or when the reading stopped.
    bool next(Row& row);
    // What ends the reading or makes the whole file unusable (not UTF-8 text, no column "Line"), then
    // each problem of a line that cannot be read (whose next() row is not readable), at most MaxErrors
    // of them and a count of the others (MoreLines); empty when the file is good so far.
    std::vector<MarkFileProblem> errors() const;
    bool ok() const { return m_fileErrors.empty() && m_lineErrors.empty(); }

private:
    static constexpr int Columns = 8; // Book, Page, Line, Surname, Given Names, Star, Status, Note
    bool fill();
    bool more();
    bool nextFields();
    bool readHeader();
    void fail(const MarkFileProblem& error);
    void addLineError(const MarkFileProblem& error);

    QIODevice& m_in;
    QStringDecoder m_decode{QStringConverter::Utf8};
    QString m_text;     // decoded and not yet parsed
    qsizetype m_at = 0; // where parsing stands in m_text
    bool m_end = false;
    bool m_started = false;
    bool m_stopped = false;
    int m_line = 1;
    std::array<int, Columns> m_columnAt{};
    std::array<QString, Columns> m_fields;
    std::array<bool, Columns> m_tooLong{};
    QStringList m_header;
    int m_rowLine = 0;
    bool m_headerRead = false;
    std::vector<MarkFileProblem> m_fileErrors;
    std::vector<MarkFileProblem> m_lineErrors;
    int m_moreErrors = 0;
};

struct MarksCsvRead {
    std::vector<Mark> marks;
    std::vector<MarkFileProblem> errors; // as MarksCsvReader::errors() gives them

    bool ok() const { return errors.empty(); }
};

// A mark file held in memory, read whole (for small ones; a file is read with MarksCsvReader).
MarksCsvRead readMarksCsv(QByteArrayView bytes);
