#pragma once

#include "TDeathRecord.h"

#include <functional>
#include <string>
#include <string_view>

// Writes records as CSV: UTF-8 without a byte-order mark, CRLF after every line, every field in double
// quotes with inner quotes doubled and nothing else escaped (a CR or LF in a field stays inside its
// quotes). Each line goes to the sink in one call as soon as it is built, so a whole register is never
// held as one string.
class CsvWriter {
public:
    // The sink returns false when it could not write; the writer passes that on.
    explicit CsvWriter(std::function<bool(std::string_view)> write);

    // The line of the 22 column titles.
    bool header();
    bool record(const RecordFields& fields);

private:
    std::function<bool(std::string_view)> m_write;
    std::string m_line; // reused, so a long export does not allocate per line
};
