#pragma once

#include "TDeathRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The date-of-death search rules: validation of the three boxes, the wildcard pattern and the
// match against a record's eight-digit death key.
// The month box counts by its selected item; the day and year boxes by their texts (register bytes),
// but for the day box's first item, which stands for any day whatever it is called.
struct DateBoxes {
    int monthIndex = 0;  // selected item of the month box, -1 when the text was typed
    bool anyDay = false; // the day box shows its first item ("Any")
    std::string dayText;
    std::string yearText;
};

// True when the three boxes form a valid search date. (The rejected date's message repeats the box
// texts as they stand, which only the window knows.)
bool ValidateSearchDate(const DateBoxes& boxes, int firstYear, int lastYear);

// The eight-character pattern for a valid date: year digits or "****", month "**" or two digits
// from the month item, day "**" for any day or two digits.
std::string datePattern(const DateBoxes& boxes);

bool MatchDateKey(std::string_view pattern, std::string_view key);

// The death keys of a list of records in list order, packed eight bytes to a key, for the walk of the
// date search: a press that finds nothing looks at every record, and this keeps that walk a matter of
// comparing numbers. Gives the answer MatchDateKey gives for every key and pattern.
class DeathKeyWalk {
public:
    void assign(const RecordList& records);
    // The first position from `from` on whose key matches the pattern; -1 when none does.
    int find(std::string_view pattern, int from) const;
    std::size_t size() const { return m_keys.size(); }

private:
    std::string keyAt(std::size_t position) const;

    std::vector<std::uint64_t> m_keys; // the key's bytes; 0xFF where a key shorter than 8 has none
};
