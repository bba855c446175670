#include "ColumnReader.h"

#include "TextRoutines.h"

#include <cstring>

namespace {

using text::isBlank;

// What ends an unquoted column: a comma or a blank.
bool endsColumn(char c) { return c == ',' || isBlank(c); }

// Walks the columns of a line; onColumn(raw, doubled) gets each column's text as it stands between
// its quotes (doubled: it holds doubled quotes still to be undone) and returns false to stop.
template <class OnColumn> void walkColumns(std::string_view line, OnColumn onColumn) {
    const char* p = line.data();
    const char* const end = p + line.size();
    const auto skipBlanks = [&] {
        while (p < end && isBlank(*p))
            ++p;
    };
    skipBlanks();
    while (p < end) {
        std::string_view raw;
        bool doubled = false;
        if (*p == '"') {
            const char* const start = ++p;
            const char* close = end;
            // The column runs to the first quote that is not one of a doubled pair.
            for (;;) {
                const void* q = std::memchr(p, '"', static_cast<std::size_t>(end - p));
                if (!q) {
                    p = end;
                    break;
                }
                p = static_cast<const char*>(q);
                if (p + 1 < end && p[1] == '"') {
                    doubled = true;
                    p += 2;
                    continue;
                }
                close = p++;
                break;
            }
            raw = std::string_view(start, static_cast<std::size_t>(close - start));
        } else {
            const char* const start = p;
            while (p < end && !endsColumn(*p))
                ++p;
            raw = std::string_view(start, static_cast<std::size_t>(p - start));
        }
        if (!onColumn(raw, doubled))
            return;
        skipBlanks();
        if (p < end && *p == ',') {
            ++p;
            skipBlanks();
        }
    }
}

// Undoes doubled quotes, writing at most `limit` bytes to out; returns how many were written.
std::size_t undoubleQuotes(std::string_view raw, char* out, std::size_t limit) {
    std::size_t written = 0;
    for (std::size_t k = 0; k < raw.size() && written < limit; ++k) {
        out[written++] = raw[k];
        if (raw[k] == '"')
            ++k; // the second quote of a pair
    }
    return written;
}

} // namespace

void ColumnReader::read(std::string_view line) {
    m_count = 0;
    walkColumns(line, [this](std::string_view raw, bool doubled) {
        char* room = m_unquoted.data() + m_count * MaxColumnBytes;
        m_columns[m_count] = doubled ? std::string_view(room, undoubleQuotes(raw, room, MaxColumnBytes))
                                     : raw.substr(0, MaxColumnBytes);
        return ++m_count < MaxColumns;
    });
}

std::vector<std::string> splitColumns(std::string_view line) {
    std::vector<std::string> columns;
    std::string text;
    walkColumns(line, [&](std::string_view raw, bool doubled) {
        text.resize(raw.size());
        columns.emplace_back(doubled ? text.substr(0, undoubleQuotes(raw, text.data(), raw.size())) : raw);
        return true;
    });
    return columns;
}
