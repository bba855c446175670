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

void appendField(std::string& line, std::string_view bytes) {
    line.push_back('"');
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
