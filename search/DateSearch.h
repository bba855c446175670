#pragma once

#include <string>
#include <string_view>

// The date-of-death search rules: validation of the three boxes, the wildcard pattern and the
// match against a record's eight-digit death key.
// The month box counts by its selected item; the day and year boxes by their texts (register bytes).
struct DateBoxes {
    int monthIndex = 0; // selected item of the month box, -1 when the text was typed
    std::string dayText;
    std::string yearText;
};

// True when the three boxes form a valid search date. (The rejected date's message repeats the box
// texts as they stand, which only the window knows.)
bool ValidateSearchDate(const DateBoxes& boxes, int firstYear, int lastYear);

// The eight-character pattern for a valid date: year digits or "****", month "**" or two digits
// from the month item, day "**" for "Any" or two digits.
std::string DatePattern(const DateBoxes& boxes);

bool MatchDateKey(std::string_view pattern, std::string_view key);

bool IsLeapYear(int year);
