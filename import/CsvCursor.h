#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Rows and columns of a CSV or TSV text, quoted as RFC 4180 has it: a cell that begins with a double
// quote (blanks before it aside) runs to the next quote that is not doubled, a doubled quote inside
// stands for one, and line breaks inside quotes belong to the cell. Rows end with CR LF, LF or CR.
// Readers are lenient where files are: text after a closing quote joins the cell, a quote inside an
// unquoted cell is a quote, and a quote never closed runs to the end of the text.
namespace transcription {

// The delimiter of a text: the one of , ; TAB | that occurs most often outside quotes in its first row
// that holds more than blanks (a tie goes to the first of them in that order).
char detectDelimiter(std::string_view text);

// Blanks, as trimming takes them: the bytes 1 to 32.
constexpr bool isBlank(char c) { return c >= 1 && c <= 32; }
std::string_view trimBlanks(std::string_view s);

struct CsvRow {
    int number = 0;        // the row's number in the file, from 1, blank rows counted
    std::size_t start = 0; // where it begins in the text
    bool quoteNotClosed = false;
    bool quoted = false;                 // a cell of it was written in quotes
    std::vector<std::string_view> cells; // valid until the row is read again

    // Every cell is empty or blanks only, and none was written in quotes: a row a spreadsheet leaves
    // empty (",,,"), not a record whose every field is empty ("","","").
    bool blank() const;

private:
    friend class CsvCursor;
    struct Span {
        bool own; // in unquoted, else in the text
        std::size_t from, length;
    };
    std::vector<Span> m_spans;
    std::string m_unquoted; // cells whose quotes had to be undone
};

class CsvCursor {
public:
    // Reads text from start on, the first row there being number firstRow.
    CsvCursor(std::string_view text, char delimiter, std::size_t start = 0, int firstRow = 1)
        : m_text(text), m_delimiter(delimiter), m_pos(start), m_row(firstRow) {}

    // The next row, blank ones included; false at the end of the text.
    bool next(CsvRow& row);
    std::size_t position() const { return m_pos; }
    int nextRowNumber() const { return m_row; }

private:
    std::size_t endOfUnquoted(std::size_t from) const;

    std::string_view m_text;
    char m_delimiter;
    std::size_t m_pos;
    int m_row;
};

} // namespace transcription
