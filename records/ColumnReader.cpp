#include "ColumnReader.h"

namespace {

bool isBlank(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}

// Walks the columns of a line; onColumn(raw, doubled) gets each column's text as it stands between
// its quotes (doubled: it holds doubled quotes still to be undone) and returns false to stop.
template <class OnColumn> void walkColumns(std::string_view line, OnColumn onColumn) {
    const std::size_t n = line.size();
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < n && isBlank(line[i]))
            ++i;
    };
    skipBlanks();
    while (i < n) {
        std::string_view raw;
        bool doubled = false;
        if (line[i] == '"') {
            const std::size_t start = ++i;
            std::size_t end = n;
            while (i < n) {
                if (line[i] == '"') {
                    if (i + 1 < n && line[i + 1] == '"') {
                        doubled = true;
                        i += 2;
                        continue;
                    }
                    end = i++; // the closing quote
                    break;
                }
                ++i;
            }
            raw = line.substr(start, end - start);
        } else {
            const std::size_t start = i;
            while (i < n && line[i] != ',' && !isBlank(line[i]))
                ++i;
            raw = line.substr(start, i - start);
        }
        if (!onColumn(raw, doubled))
            return;
        skipBlanks();
        if (i < n && line[i] == ',') {
            ++i;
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

std::vector<std::string> SplitColumns(std::string_view line) {
    std::vector<std::string> columns;
    std::string text;
    walkColumns(line, [&](std::string_view raw, bool doubled) {
        text.resize(raw.size());
        columns.emplace_back(doubled ? text.substr(0, undoubleQuotes(raw, text.data(), raw.size())) : raw);
        return true;
    });
    return columns;
}
