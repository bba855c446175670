#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Splits one register line into its columns. Blanks are the bytes 1..32; a column is either
// quoted with double quotes (a doubled quote inside stands for one; an unclosed quote runs to
// the end of the line) or runs up to the next blank or comma.
std::vector<std::string> splitColumns(std::string_view line);

// What the import needs of a line: its first 24 columns (a record has no more), each cut to the
// 255 bytes every rule works on. Columns are views into the line, or into a small buffer of the
// reader's own for quoted columns whose doubled quotes had to be undone.
class ColumnReader {
public:
    static constexpr std::size_t MaxColumns = 24;
    static constexpr std::size_t MaxColumnBytes = 255;

    // Reads the line; the views stay valid until the next call.
    void read(std::string_view line);
    std::size_t size() const { return m_count; }
    std::string_view operator[](std::size_t i) const { return m_columns[i]; }

private:
    std::array<std::string_view, MaxColumns> m_columns;
    std::size_t m_count = 0;
    std::array<char, MaxColumns * MaxColumnBytes> m_unquoted;
};
