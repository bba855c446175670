#include "CsvWriter.h"

#include "Cp1252.h"
#include "RecordTexts.h"

#include <QIODevice>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// What each register byte becomes inside a quoted field, in three bytes of which the first `length`
// count: UTF-8, a quote doubled.
struct CsvTable {
    std::array<std::array<char, 3>, 256> bytes{};
    std::array<unsigned char, 256> length{};

    CsvTable() {
        for (int b = 0; b < 256; ++b) {
            const std::string_view text =
                b == '"' ? std::string_view("\"\"", 2) : cp1252::utf8(static_cast<unsigned char>(b));
            std::memcpy(bytes[static_cast<std::size_t>(b)].data(), text.data(), text.size());
            length[static_cast<std::size_t>(b)] = static_cast<unsigned char>(text.size());
        }
    }
};

const CsvTable& csvTable() {
    static const CsvTable table;
    return table;
}

char* putField(char* out, std::string_view bytes, CsvWriter::Formulas formulas) {
    const CsvTable& table = csvTable();
    *out++ = '"';
    if (formulas == CsvWriter::Formulas::Protected && CsvWriter::looksLikeFormula(bytes))
        *out++ = '\'';
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    // Most texts are plain ASCII without a quote: eight bytes at a time while they are.
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t high = 0x8080808080808080ull;
    while (end - p >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        const std::uint64_t quote = w ^ ('"' * ones);
        if (((w | ((quote - ones) & ~quote)) & high) != 0)
            break;
        std::memcpy(out, p, 8);
        out += 8;
        p += 8;
    }
    for (; p < end; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        // Three bytes are copied whatever the length: one store, no branch.
        std::memcpy(out, table.bytes[b].data(), 3);
        out += table.length[b];
    }
    *out++ = '"';
    return out;
}

// The line, built in `line` (which only grows, so a long export does not allocate per line).
std::string_view buildLine(std::string& line, std::span<const std::string_view> fields,
                           CsvWriter::Formulas formulas = CsvWriter::Formulas::AsTheyAre) {
    // At most three bytes for each byte, and a comma, two quotes and an apostrophe for each field.
    std::size_t most = 2;
    for (const std::string_view f : fields)
        most += 3 * f.size() + 4;
    if (line.size() < most)
        line.resize(std::max(most, 2 * line.size()));
    char* const start = line.data();
    char* p = start;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            *p++ = ',';
        p = putField(p, fields[i], formulas);
    }
    *p++ = '\r';
    *p++ = '\n';
    return std::string_view(start, static_cast<std::size_t>(p - start));
}

} // namespace

CsvWriter::CsvWriter(std::function<bool(std::string_view)> write, Formulas formulas)
    : m_write(std::move(write)), m_formulas(formulas) {}

bool CsvWriter::looksLikeFormula(std::string_view bytes) {
    if (bytes.empty())
        return false;
    switch (bytes[0]) {
    case '=':
    case '+':
    case '@':
    case '\t':
    case '\r': return true;
    case '-': {
        // "-", "---" and "- 5" are register marks and texts; "-5" or "-A1" would be computed.
        if (bytes.size() < 2)
            return false;
        // Unsigned, so that bytes from 0x80 up compare as greater than 32 even where char is
        // signed: a "-" followed by an accented letter counts as a formula.
        const auto next = static_cast<unsigned char>(bytes[1]);
        return next != '-' && next > 32;
    }
    default: return false;
    }
}

bool CsvWriter::header() { return m_write(buildLine(m_line, recordtexts::FieldTitles)); }

bool CsvWriter::record(const RecordFields& fields) { return line(fields); }

bool CsvWriter::line(std::span<const std::string_view> fields) {
    return m_write(buildLine(m_line, fields, m_formulas));
}

SaveWriter csvFileWriter(const RecordList& records, CsvWriter::Formulas formulas, ByteOrderMark mark) {
    return [&records, formulas, mark](QIODevice& out) {
        if (mark == ByteOrderMark::With && out.write("\xEF\xBB\xBF", 3) != 3)
            return false;
        CsvWriter csv(
            [&out](std::string_view line) {
                const auto size = static_cast<qint64>(line.size());
                return out.write(line.data(), size) == size;
            },
            formulas);
        bool written = csv.header();
        for (std::size_t i = 0; written && i < records.size(); ++i)
            written = csv.record(records[i]->fields());
        return written;
    };
}
