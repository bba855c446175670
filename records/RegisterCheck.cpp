#include "RegisterCheck.h"

#include "ColumnReader.h"
#include "RegisterFile.h"

#include <algorithm>

RegisterCheck::RegisterCheck(std::string_view text) {
    if (text.size() <= WholeTextBytes) {
        lookAtLines(text, text.size());
        return;
    }
    m_sampled = true;
    // Each stretch starts on the first whole line at or after its evenly spaced place in the text.
    for (std::size_t i = 0; i < Stretches; ++i) {
        std::size_t from = text.size() / Stretches * i;
        if (from > 0) {
            const std::size_t brk = text.find_first_of("\r\n", from - 1);
            if (brk == std::string_view::npos)
                break;
            from = brk + 1;
            if (text[brk] == '\r' && from < text.size() && text[from] == '\n')
                ++from;
        }
        lookAtLines(text.substr(from), StretchLines);
    }
}

void RegisterCheck::lookAtLines(std::string_view text, std::size_t count) {
    LineCursor cursor(text);
    ColumnReader columns;
    std::string_view line;
    for (std::size_t n = 0; n < count && cursor.next(line);)
        // Empty lines are no records, and neither is the DOS end-of-file mark on a line of its own.
        if (!line.empty() && line != "\x1a") {
            lookAt(line, columns);
            ++n;
        }
}

void RegisterCheck::lookAt(std::string_view line, ColumnReader& columns) {
    ++m_lines;
    const auto control = std::find_if(line.begin(), line.end(),
                                      [](char c) { return isControlByte(static_cast<unsigned char>(c)); });
    if (control != line.end()) {
        ++m_controlLines;
        if (m_firstControlByte < 0)
            m_firstControlByte = static_cast<unsigned char>(*control);
    }
    columns.read(line);
    if (columns.size() < ColumnReader::MaxColumns)
        ++m_shortLines;
}
