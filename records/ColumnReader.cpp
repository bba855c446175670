#include "ColumnReader.h"

namespace {
bool isBlank(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}
} // namespace

void SplitColumns(std::string_view line, std::vector<std::string_view>& columns, std::string& scratch) {
    columns.clear();
    scratch.clear();
    // Undoing doubled quotes never makes a text longer than the line, so scratch never moves
    // and the views into it stay valid.
    scratch.reserve(line.size());
    const std::size_t n = line.size();
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < n && isBlank(line[i]))
            ++i;
    };
    skipBlanks();
    while (i < n) {
        if (line[i] == '"') {
            const std::size_t start = ++i;
            bool doubled = false;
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
            const std::string_view raw = line.substr(start, end - start);
            if (!doubled) {
                columns.push_back(raw);
            } else {
                const std::size_t from = scratch.size();
                for (std::size_t k = 0; k < raw.size(); ++k) {
                    scratch.push_back(raw[k]);
                    if (raw[k] == '"')
                        ++k; // the second quote of a pair
                }
                columns.push_back(std::string_view(scratch).substr(from));
            }
        } else {
            const std::size_t start = i;
            while (i < n && line[i] != ',' && !isBlank(line[i]))
                ++i;
            columns.push_back(line.substr(start, i - start));
        }
        skipBlanks();
        if (i < n && line[i] == ',') {
            ++i;
            skipBlanks();
        }
    }
}

std::vector<std::string> SplitColumns(std::string_view line) {
    std::vector<std::string_view> views;
    std::string scratch;
    SplitColumns(line, views, scratch);
    return {views.begin(), views.end()};
}
