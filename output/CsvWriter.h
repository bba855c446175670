#pragma once

#include "SafeSave.h"
#include "TDeathRecord.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

// Writes records as CSV: UTF-8 without a byte-order mark, CRLF after every line, every field in double
// quotes with inner quotes doubled and nothing else escaped (a CR or LF in a field stays inside its
// quotes). Each line goes to the sink in one call as soon as it is built, so a whole register is never
// held as one string.
//
// A spreadsheet opening the file runs a field as a formula when it begins with "=", "+", "@", a TAB or a
// CR, or with "-" followed by anything but another "-" or a blank. With Formulas::Protected such a field
// gets an apostrophe in front, which spreadsheets take as "text, not a formula"; with Formulas::AsTheyAre
// (mrv-tool's export without --protect-formulas) every field keeps its bytes.
class CsvWriter {
public:
    enum class Formulas { AsTheyAre, Protected };

    // The sink returns false when it could not write; the writer passes that on.
    explicit CsvWriter(std::function<bool(std::string_view)> write, Formulas formulas = Formulas::AsTheyAre);

    // The line of the 22 column titles.
    bool header();
    bool record(const RecordFields& fields);
    // A line of other fields (register bytes, or plain ASCII), written as a record's are.
    bool line(std::span<const std::string_view> fields);

    // True when a spreadsheet would take the field's bytes for a formula.
    static bool looksLikeFormula(std::string_view bytes);

private:
    std::function<bool(std::string_view)> m_write;
    Formulas m_formulas;
    std::string m_line; // reused, so a long export does not allocate per line
};

// The CSV export of records as a writer for saveFile (see SafeSave.h): the column titles, then one line
// per record (see CsvWriter). The writer holds the list by reference: it must outlive the save.
// With a byte-order mark the file begins with the three bytes EF BB BF, by which spreadsheets such as
// Excel know the text is UTF-8; the bytes after it are the same.
enum class ByteOrderMark { Without, With };
SaveWriter csvFileWriter(const RecordList& records, CsvWriter::Formulas formulas,
                         ByteOrderMark mark = ByteOrderMark::Without);
