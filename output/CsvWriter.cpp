#include "CsvWriter.h"

#include "Cp1252.h"

#include <utility>

namespace {

// One title per field, in record order.
constexpr RecordFields ColumnTitles = {"Book",
                                       "Page",
                                       "Line",
                                       "Surname",
                                       "Given Names",
                                       "Color",
                                       "Sex",
                                       "Age",
                                       "Father",
                                       "Mother",
                                       "Married/Single",
                                       "Place of Birth",
                                       "Occupation",
                                       "Death Key",
                                       "Date of Death",
                                       "Place of Death",
                                       "Cause of Death",
                                       "Duration of Illness",
                                       "Place of Interment",
                                       "Date of Interment",
                                       "Date of Record",
                                       "Notes"};

// The UTF-8 bytes of every register byte. Built once from the code page's own decoding, so export and the
// window can never disagree about a character; it saves a QString round trip per field.
struct Utf8Table {
    std::array<std::array<char, 3>, 256> bytes{};
    std::array<unsigned char, 256> length{};
};

Utf8Table buildUtf8Table() {
    Utf8Table table;
    for (int b = 0; b < 256; ++b) {
        const char16_t u = cp1252::ToUnicode(static_cast<unsigned char>(b));
        auto& out = table.bytes[b];
        if (u < 0x80) {
            out[0] = static_cast<char>(u);
            table.length[b] = 1;
        } else if (u < 0x800) {
            out[0] = static_cast<char>(0xC0 | (u >> 6));
            out[1] = static_cast<char>(0x80 | (u & 0x3F));
            table.length[b] = 2;
        } else {
            // The code page reaches no surrogate, so three bytes always suffice.
            out[0] = static_cast<char>(0xE0 | (u >> 12));
            out[1] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out[2] = static_cast<char>(0x80 | (u & 0x3F));
            table.length[b] = 3;
        }
    }
    return table;
}

const Utf8Table& utf8Table() {
    static const Utf8Table table = buildUtf8Table();
    return table;
}

void appendField(std::string& line, std::string_view bytes) {
    const Utf8Table& table = utf8Table();
    line.push_back('"');
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            line.push_back(c);
            if (c == '"')
                line.push_back('"');
        } else {
            line.append(table.bytes[b].data(), table.length[b]);
        }
    }
    line.push_back('"');
}

void buildLine(std::string& line, const RecordFields& fields) {
    line.clear();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line.push_back(',');
        appendField(line, fields[i]);
    }
    line.append("\r\n");
}

} // namespace

CsvWriter::CsvWriter(std::function<bool(std::string_view)> write) : m_write(std::move(write)) {}

bool CsvWriter::header() {
    buildLine(m_line, ColumnTitles);
    return m_write(m_line);
}

bool CsvWriter::record(const RecordFields& fields) {
    buildLine(m_line, fields);
    return m_write(m_line);
}

std::string CsvLine(const RecordFields& fields) {
    std::string line;
    buildLine(line, fields);
    return line;
}
