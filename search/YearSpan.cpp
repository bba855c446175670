#include "YearSpan.h"

#include "PersonRules.h"

namespace {

bool isBlank(char c) { return c >= 1 && c <= 32; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isUnknownDigit(char c) { return c == '?' || c == '-' || c == '_' || c == 'x' || c == 'X'; }

std::string_view lastWord(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    std::size_t start = end;
    while (start > 0 && !isBlank(text[start - 1]))
        --start;
    return text.substr(start, end - start);
}

// The span a year with unknown last digits stands for, or nothing when the year is not written so.
std::optional<YearSpan> openYear(std::string_view year) {
    if (year.size() != 4 || !isDigit(year[0]) || !isDigit(year[1]))
        return std::nullopt;
    std::size_t known = 2;
    while (known < 4 && isDigit(year[known]))
        ++known;
    if (known == 4)
        return std::nullopt; // every digit is known
    for (std::size_t i = known; i < 4; ++i)
        if (!isUnknownDigit(year[i]))
            return std::nullopt;
    YearSpan span;
    for (std::size_t i = 0; i < 4; ++i) {
        const int digit = i < known ? year[i] - '0' : -1;
        span.first = span.first * 10 + (digit < 0 ? 0 : digit);
        span.last = span.last * 10 + (digit < 0 ? 9 : digit);
    }
    return span;
}

} // namespace

std::optional<YearSpan> yearSpan(std::string_view dateOfDeath, std::string_view deathKey) {
    if (const std::optional<YearSpan> open = openYear(lastWord(dateOfDeath)))
        return open;
    const int year = person::yearOfDeath(deathKey);
    if (year == 0)
        return std::nullopt;
    return YearSpan{year, year};
}
