#include "DateSearch.h"

#include "TextRoutines.h"

namespace {
constexpr int DaysPerMonth[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool ValidateSearchDate(const DateBoxes& boxes, int firstYear, int lastYear) {
    const int y = text::TextToInt(boxes.yearText);
    const bool yearOk = y == 0 || (firstYear <= y && y <= lastYear);
    const int m = boxes.monthIndex;
    const bool monthOk = m >= 0 && m <= 12;
    const int d = text::TextToInt(boxes.dayText);
    bool dayOk = false;
    if (monthOk) {
        if (m == 0)
            dayOk = d >= 0 && d <= 31;
        else if (m == 2)
            dayOk = (d >= 0 && d <= 28) || (d == 29 && (y == 0 || IsLeapYear(y)));
        else
            dayOk = d >= 0 && d <= DaysPerMonth[m];
    }
    return yearOk && monthOk && dayOk;
}

std::string DatePattern(const DateBoxes& boxes) {
    const int y = text::TextToInt(boxes.yearText);
    std::string pattern = y == 0 ? "****" : text::ZeroPad(y, 4);
    pattern += boxes.monthIndex <= 0 ? std::string("**") : text::ZeroPad(boxes.monthIndex, 2);
    pattern += boxes.dayText == "Any" ? std::string("**") : text::ZeroPad(text::TextToInt(boxes.dayText), 2);
    return pattern;
}

bool MatchDateKey(std::string_view pattern, std::string_view key) {
    if (pattern == key)
        return true;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '*')
            continue;
        if (i >= key.size() || pattern[i] != key[i])
            return false;
    }
    return true;
}
