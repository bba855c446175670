#include "CsvWriter.h"

#include "Cp1252.h"
#include "RecordTexts.h"

#include <QIODevice>

#include <utility>

namespace {

void appendField(std::string& line, std::string_view bytes, CsvWriter::Formulas formulas) {
    line.push_back('"');
    if (formulas == CsvWriter::Formulas::Protected && CsvWriter::looksLikeFormula(bytes))
        line.push_back('\'');
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            line.push_back(c);
            if (c == '"')
                line.push_back('"');
        } else {
            line.append(cp1252::utf8(b));
        }
    }
    line.push_back('"');
}

void buildLine(std::string& line, std::span<const std::string_view> fields,
               CsvWriter::Formulas formulas = CsvWriter::Formulas::AsTheyAre) {
    line.clear();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line.push_back(',');
        appendField(line, fields[i], formulas);
    }
    line.append("\r\n");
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
        const auto next = static_cast<unsigned char>(bytes[1]);
        return next != '-' && next > 32;
    }
    default: return false;
    }
}

bool CsvWriter::header() {
    buildLine(m_line, recordtexts::FieldTitles);
    return m_write(m_line);
}

bool CsvWriter::record(const RecordFields& fields) { return line(fields); }

bool CsvWriter::line(std::span<const std::string_view> fields) {
    buildLine(m_line, fields, m_formulas);
    return m_write(m_line);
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
