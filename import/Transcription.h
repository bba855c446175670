#pragma once

#include "CsvCursor.h"
#include "ImportPlan.h"
#include "Profile.h"
#include "SourceText.h"

#include <cstddef>
#include <string>
#include <vector>

// A transcription as read: its text, the encoding and delimiter it is read with (found, or as given),
// whether its first row names the columns, and the columns. Rows of only blanks are passed over.
namespace transcription {

class Transcription {
public:
    // raw: the file's bytes (a spreadsheet already saved as CSV), shared with the caller; options: what
    // the user gave, the rest is found.
    Transcription(std::shared_ptr<const std::string> raw, const ReadingOptions& options);
    Transcription(std::string raw, const ReadingOptions& options);

    Encoding encoding() const { return m_text.encoding; }
    char delimiter() const { return m_delimiter; }
    bool hasHeader() const { return m_header; }
    bool dayFirst() const { return m_dayFirst; }
    const Columns& columns() const { return m_columns; }
    std::string_view text() const { return m_text.text; }

    // Calls take(row) for every row of data that is not blank, in the order of the file.
    template <class Take> void eachRow(Take take) const {
        CsvCursor cursor(m_text.text, m_delimiter, m_dataStart, m_firstDataRow);
        CsvRow row;
        while (cursor.next(row))
            if (!row.blank())
                take(row);
    }
    // The first rows of data that are not blank, at most count of them, each cell trimmed.
    std::vector<std::vector<std::string>> firstRows(std::size_t count) const;
    // Where the rows of data begin in text(), and the number of the first.
    std::size_t dataStart() const { return m_dataStart; }
    int firstDataRow() const { return m_firstDataRow; }

private:
    SourceText m_text;
    char m_delimiter = ',';
    bool m_header = true;
    bool m_dayFirst = false;
    Columns m_columns;
    std::size_t m_dataStart = 0;
    int m_firstDataRow = 1;
};

} // namespace transcription
