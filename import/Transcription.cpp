/*
 * Opens a transcription by settling its text, delimiter and header, then counting its columns. The
 * constructor keeps the place where the data begins, and later readings start a new cursor there,
 * so they do not disturb each other.
 */
#include "Transcription.h"

#include <algorithm>

namespace transcription {

namespace {

// Rows looked at for the number of columns, beyond the header.
constexpr std::size_t ColumnSample = 200;

} // namespace

Transcription::Transcription(std::string raw, const ReadingOptions& options)
    : Transcription(std::make_shared<const std::string>(std::move(raw)), options) {}

Transcription::Transcription(std::shared_ptr<const std::string> raw, const ReadingOptions& options)
    : m_text(prepareText(std::move(raw), options.encoding)) {
    // The delimiter is looked for in the prepared text, so m_text has to be ready first.
    m_delimiter = options.delimiter ? *options.delimiter : detectDelimiter(m_text.text);
    m_header = options.header.value_or(true);
    m_dayFirst = options.dayFirst.value_or(false);
    if (m_header) {
        CsvCursor cursor(m_text.text, m_delimiter);
        CsvRow row;
        while (cursor.next(row)) {
            if (row.blank())
                continue;
            for (std::string_view cell : row.cells)
                m_columns.headers << decode(trimBlanks(cell), m_text.encoding);
            break;
        }
        // The cursor now stands just past the header, or at the end when no row had anything in
        // it, which leaves no data rows.
        m_dataStart = cursor.position();
        m_firstDataRow = cursor.nextRowNumber();
    }
    // A row may be wider than the header: 5 names and a sampled row of 7 cells give 7 columns.
    // This needs the data start set above.
    int count = static_cast<int>(m_columns.headers.size());
    for (const std::vector<std::string>& r : firstRows(ColumnSample))
        count = std::max(count, static_cast<int>(r.size()));
    m_columns.count = count;
}

std::vector<std::vector<std::string>> Transcription::firstRows(std::size_t count) const {
    std::vector<std::vector<std::string>> rows;
    if (count == 0)
        return rows;
    CsvCursor cursor(m_text.text, m_delimiter, m_dataStart, m_firstDataRow);
    CsvRow row;
    while (rows.size() < count && cursor.next(row)) {
        if (row.blank())
            continue;
        std::vector<std::string>& r = rows.emplace_back();
        for (std::string_view cell : row.cells)
            r.emplace_back(trimBlanks(cell));
    }
    return rows;
}

} // namespace transcription
