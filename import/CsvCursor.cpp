/*
 * Reads delimited text one row at a time, copying a cell just when its quoting calls for it.
 * detectDelimiter chooses the separator from the first row with content; next then fills a CsvRow
 * and leaves m_pos after the row's line break. Cells are views into the text or into the row's own
 * buffer, so they last no longer than the text and end when the row is filled again.
 */
#include "CsvCursor.h"

#include <array>
#include <cstring>

namespace transcription {

namespace {

// The order settles ties in detectDelimiter: the earlier one wins.
constexpr std::array<char, 4> Candidates = {',', ';', '\t', '|'};

} // namespace

std::string_view trimBlanks(std::string_view s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

char detectDelimiter(std::string_view text) {
    std::array<std::size_t, Candidates.size()> counts{};
    bool quoted = false;
    bool filled = false; // the row so far holds more than blanks
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // A doubled quote flips this twice and so changes nothing. Separators and line breaks
            // inside quotes are not counted.
            quoted = !quoted;
        } else if (!quoted && (c == '\r' || c == '\n')) {
            if (filled)
                break;
            // Rows of blanks alone are passed over, and counting starts afresh.
            counts.fill(0);
            continue;
        } else if (!quoted) {
            for (std::size_t k = 0; k < Candidates.size(); ++k)
                if (c == Candidates[k])
                    ++counts[k];
        }
        filled = filled || !isBlank(c);
    }
    std::size_t best = 0;
    for (std::size_t k = 1; k < Candidates.size(); ++k)
        if (counts[k] > counts[best])
            best = k;
    // "a;b;c,d" has two semicolons against one comma and gives ';'. Text with no candidate gives
    // ','.
    return Candidates[best];
}

bool CsvRow::blank() const {
    // A quoted cell makes the row count as filled, even when the quotes hold nothing.
    if (quoted)
        return false;
    for (std::string_view cell : cells)
        if (!trimBlanks(cell).empty())
            return false;
    return true;
}

// Gives the place of the next delimiter or line break, or the text's length. Quotes have no
// meaning here.
std::size_t CsvCursor::endOfUnquoted(std::size_t from) const {
    const char* p = m_text.data();
    const std::size_t n = m_text.size();
    const char d = m_delimiter;
    while (from < n) {
        const char c = p[from];
        if (c == d || c == '\n' || c == '\r')
            break;
        ++from;
    }
    return from;
}

bool CsvCursor::next(CsvRow& row) {
    const std::size_t n = m_text.size();
    // A line break at the very end leaves m_pos at n, so no empty row follows it.
    if (m_pos >= n)
        return false;
    const char* text = m_text.data();
    row.number = m_row++;
    row.start = m_pos;
    row.quoteNotClosed = false;
    row.quoted = false;
    row.m_spans.clear();
    row.m_unquoted.clear();
    std::size_t p = m_pos;
    for (;;) {
        // Blanks before an opening quote do not keep the cell from being quoted.
        std::size_t q = p;
        // When tab is the delimiter it ends a cell and cannot be skipped as a blank.
        while (q < n && (text[q] == ' ' || (text[q] == '\t' && m_delimiter != '\t')))
            ++q;
        if (q < n && text[q] == '"') {
            row.quoted = true;
            p = q + 1;
            // The cell is a view into the text until a doubled quote or text after the closing quote
            // makes it a copy.
            std::size_t from = p;
            bool own = false;
            std::size_t ownFrom = 0;
            for (;;) {
                const void* found = std::memchr(text + p, '"', n - p);
                if (!found) {
                    if (own)
                        row.m_unquoted.append(text + p, n - p);
                    p = n;
                    // With no closing quote the cell runs to the end of the text, line breaks
                    // included.
                    row.quoteNotClosed = true;
                    break;
                }
                const std::size_t quote = static_cast<std::size_t>(static_cast<const char*>(found) - text);
                // Copies up to and including the first quote of the pair and skips the second:
                // "a""b" in quotes becomes a"b.
                if (quote + 1 < n && text[quote + 1] == '"') {
                    if (!own) {
                        own = true;
                        ownFrom = row.m_unquoted.size();
                        row.m_unquoted.append(text + from, quote + 1 - from);
                    } else {
                        row.m_unquoted.append(text + p, quote + 1 - p);
                    }
                    p = quote + 2;
                    continue;
                }
                if (own)
                    row.m_unquoted.append(text + p, quote - p);
                const std::size_t closed = quote;
                p = quote + 1;
                const std::size_t tail = endOfUnquoted(p);
                // Text between the closing quote and the delimiter is joined on: "ab"c reads as
                // abc.
                if (tail > p) {
                    if (!own) {
                        own = true;
                        ownFrom = row.m_unquoted.size();
                        row.m_unquoted.append(text + from, closed - from);
                    }
                    row.m_unquoted.append(text + p, tail - p);
                    p = tail;
                } else if (!own) {
                    row.m_spans.push_back({false, from, closed - from});
                }
                break;
            }
            // Each cell gets one span: a copy or an unclosed view here, a closed view above.
            if (own)
                row.m_spans.push_back({true, ownFrom, row.m_unquoted.size() - ownFrom});
            else if (row.quoteNotClosed)
                row.m_spans.push_back({false, from, n - from});
        } else {
            // Starts at p, not q, so an unquoted cell keeps its leading blanks.
            const std::size_t end = endOfUnquoted(p);
            row.m_spans.push_back({false, p, end - p});
            p = end;
        }
        // Going round again after a delimiter gives "a," two cells, the second empty.
        if (p < n && text[p] == m_delimiter) {
            ++p;
            continue;
        }
        break;
    }
    // The row's line break: CR LF, CR or LF.
    if (p < n && text[p] == '\r') {
        // CR LF is taken as one break; otherwise the LF would be read as an empty row.
        ++p;
        if (p < n && text[p] == '\n')
            ++p;
    } else if (p < n && text[p] == '\n') {
        ++p;
    }
    m_pos = p;
    row.cells.clear();
    row.cells.reserve(row.m_spans.size());
    // The views are made last because m_unquoted may move in memory as it grows; the spans hold
    // offsets, which stay valid.
    for (const CsvRow::Span& s : row.m_spans)
        row.cells.emplace_back(s.own ? row.m_unquoted.data() + s.from : text + s.from, s.length);
    return true;
}

} // namespace transcription
