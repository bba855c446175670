#include "ColumnReader.h"

namespace {
bool isBlank(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}
} // namespace

void SplitColumns(std::string_view line, std::vector<std::string>& columns) {
    columns.clear();
    const std::size_t n = line.size();
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < n && isBlank(line[i]))
            ++i;
    };
    skipBlanks();
    while (i < n) {
        std::string column;
        if (line[i] == '"') {
            ++i;
            while (i < n) {
                if (line[i] == '"') {
                    if (i + 1 < n && line[i + 1] == '"') {
                        column.push_back('"');
                        i += 2;
                        continue;
                    }
                    ++i; // closing quote
                    break;
                }
                column.push_back(line[i]);
                ++i;
            }
        } else {
            const std::size_t start = i;
            while (i < n && line[i] != ',' && !isBlank(line[i]))
                ++i;
            column.assign(line.substr(start, i - start));
        }
        columns.push_back(std::move(column));
        skipBlanks();
        if (i < n && line[i] == ',') {
            ++i;
            skipBlanks();
        }
    }
}

std::vector<std::string> SplitColumns(std::string_view line) {
    std::vector<std::string> columns;
    SplitColumns(line, columns);
    return columns;
}
