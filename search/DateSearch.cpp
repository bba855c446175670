#include "DateSearch.h"

#include "Readings.h"
#include "TextRoutines.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int DaysPerMonth[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}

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
            dayOk = (d >= 0 && d <= 28) || (d == 29 && (y == 0 || readings::isLeapYear(y)));
        else
            dayOk = d >= 0 && d <= DaysPerMonth[m];
    }
    return yearOk && monthOk && dayOk;
}

std::string datePattern(const DateBoxes& boxes) {
    const int y = text::TextToInt(boxes.yearText);
    std::string pattern = y == 0 ? "****" : text::ZeroPad(y, 4);
    pattern += boxes.monthIndex <= 0 ? std::string("**") : text::ZeroPad(boxes.monthIndex, 2);
    pattern += boxes.anyDay ? std::string("**") : text::ZeroPad(text::TextToInt(boxes.dayText), 2);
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

namespace {
constexpr unsigned char NoByte = 0xFF; // never a digit or "*", the only bytes a pattern holds
constexpr std::size_t KeyBytes = 8;
} // namespace

void DeathKeyWalk::assign(const RecordList& records) {
    m_keys.resize(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        unsigned char bytes[KeyBytes];
        std::memset(bytes, NoByte, KeyBytes);
        const std::string_view key = records[i]->DeathKey();
        std::memcpy(bytes, key.data(), std::min(key.size(), KeyBytes));
        std::memcpy(&m_keys[i], bytes, KeyBytes);
    }
}

std::string DeathKeyWalk::keyAt(std::size_t position) const {
    char bytes[KeyBytes];
    std::memcpy(bytes, &m_keys[position], KeyBytes);
    std::size_t n = 0;
    while (n < KeyBytes && static_cast<unsigned char>(bytes[n]) != NoByte)
        ++n;
    return std::string(bytes, n);
}

int DeathKeyWalk::find(std::string_view pattern, int from) const {
    const std::size_t count = m_keys.size();
    std::size_t i = from < 0 ? 0 : static_cast<std::size_t>(from);
    if (pattern.size() != KeyBytes) {
        for (; i < count; ++i)
            if (MatchDateKey(pattern, keyAt(i)))
                return static_cast<int>(i);
        return -1;
    }
    // A position matches when the pattern holds "*" there or the same byte; a key too short for a
    // position holds NoByte there, which only "*" matches, as the rule wants.
    unsigned char value[KeyBytes];
    unsigned char mask[KeyBytes];
    for (std::size_t k = 0; k < KeyBytes; ++k) {
        const bool wild = pattern[k] == '*';
        value[k] = wild ? 0 : static_cast<unsigned char>(pattern[k]);
        mask[k] = wild ? 0 : 0xFF;
    }
    std::uint64_t v, m;
    std::memcpy(&v, value, KeyBytes);
    std::memcpy(&m, mask, KeyBytes);
    for (; i < count; ++i)
        if ((m_keys[i] & m) == v)
            return static_cast<int>(i);
    return -1;
}
