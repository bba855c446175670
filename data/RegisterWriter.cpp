// File layout: one entry per line, CRLF line ends, 24 comma-separated columns,
// Windows-1252 text. A column holding a blank, a comma or a double quote is
// written in double quotes with inner quotes doubled; a few plain columns are
// quoted as well, as the hand-made transcription files were. The last column
// is written as "" when empty, since a trailing comma alone adds no column.

#include "RegisterWriter.h"

#include <string_view>

namespace mrvgen {
namespace {

bool needsQuotes(std::string_view s) {
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 32 || c == ',' || c == '"')
            return true;
    }
    return false;
}

void putQuoted(std::string& out, std::string_view s) {
    out += '"';
    for (const char c : s) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

void putLine(std::string& out, const Columns& col, Rng& style) {
    // A handful of lines were typed with a blank after every comma.
    const bool spaced = style.odds(6);
    for (std::size_t i = 0; i < col.size(); ++i) {
        if (i > 0)
            out += spaced ? ", " : ",";
        const std::string& s = col[i];
        if (needsQuotes(s))
            putQuoted(out, s);
        else if (s.empty()) {
            // A trailing comma alone would not make a column, so the last one is always "".
            if (i + 1 == col.size() || style.odds(150))
                out += "\"\"";
        } else if (style.odds(300))
            putQuoted(out, s);
        else
            out += s;
    }
    out += "\r\n";
}

bool writeRegister(std::FILE* out, long records, std::uint64_t seed, const WriteOptions& options) {
    // Content and layout draw from separate streams, so a change in one does
    // not reshuffle the other.
    Generator gen(seed, options.pageLines);
    Rng style(seed ^ 0x5DEECE66Dull);
    Columns col;
    std::string buffer;
    buffer.reserve(1 << 20);
    bool ok = true;
    for (long i = 0; i < records && ok; ++i) {
        gen.makeEntry(i, records, col);
        if (options.onEntry && !options.onEntry(col))
            return false;
        putLine(buffer, col, style);
        if (buffer.size() >= (1u << 20) - 4096 || i + 1 == records) {
            ok = std::fwrite(buffer.data(), 1, buffer.size(), out) == buffer.size();
            buffer.clear();
        }
    }
    return ok;
}

} // namespace mrvgen
