#include "Readings.h"

#include "Folding.h"
#include "Import.h"
#include "PersonRules.h"
#include "TextRoutines.h"

#include <unicode/uchar.h>

#include <array>
#include <vector>

namespace readings {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return c >= 'a' && c <= 'z'; }

bool dashesOnly(std::string_view s) { return s.find_first_not_of('-') == std::string_view::npos; }

// Which unit a word names: 0 years, 1 months, 2 weeks, 3 days, 4 hours; -1 for none.
int unitOf(std::string_view word) {
    static const std::array<std::vector<std::string_view>, 5> names = {{
        {"y", "yr", "yrs", "year", "years"},
        {"m", "mo", "mos", "month", "months"},
        {"w", "wk", "wks", "week", "weeks"},
        {"d", "dy", "dys", "day", "days"},
        {"h", "hr", "hrs", "hour", "hours"},
    }};
    for (std::size_t unit = 0; unit < names.size(); ++unit)
        for (std::string_view name : names[unit])
            if (word == name)
                return static_cast<int>(unit);
    return -1;
}

// The age cut into tokens at blanks and between a digit and a letter, each without one final "." or
// ",", leaving out tokens that are then empty or only commas.
std::vector<std::string_view> ageTokens(std::string_view s) {
    std::vector<std::string_view> tokens;
    auto push = [&tokens](std::string_view t) {
        if (!t.empty() && (t.back() == '.' || t.back() == ','))
            t.remove_suffix(1);
        if (t.find_first_not_of(',') != std::string_view::npos)
            tokens.push_back(t);
    };
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        const bool end = i == s.size();
        if (end || text::isBlank(s[i])) {
            push(s.substr(start, i - start));
            start = i + 1;
        } else if (i > start && ((isDigit(s[i - 1]) && isAsciiLetter(s[i])) ||
                                 (isAsciiLetter(s[i - 1]) && isDigit(s[i])))) {
            push(s.substr(start, i - start));
            start = i;
        }
    }
    return tokens;
}

constexpr std::array<std::string_view, 6> AboutPrefixes = {"abt ", "about ", "ca. ", "ca ", "c. ", "~"};

} // namespace

int numberOf(std::string_view s, std::size_t maxDigits) {
    if (s.empty() || s.size() > maxDigits)
        return -1;
    int n = 0;
    for (char c : s) {
        if (!isDigit(c))
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

char32_t decodeUtf8(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80)
        return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t c = lead & (0x3F >> extra);
    while (extra-- > 0 && at < text.size())
        c = (c << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    return c;
}

bool isWordCodePoint(char32_t c) {
    return c == U'\'' || u_isalpha(static_cast<UChar32>(c)) || u_isdigit(static_cast<UChar32>(c));
}

std::string foldedKey(std::string_view bytes) {
    std::string key;
    appendFoldedKey(key, bytes);
    return key;
}

void appendFoldedKey(std::string& out, std::string_view bytes) {
    // A buffer of its own each time: a thread_local one would end the program when memory has run out
    // at the thread's first use of it (its destructor cannot be registered).
    std::string folded;
    folding::appendFoldedRegister(folded, bytes);
    person::appendCollapsedBlanks(out, folded);
}

bool foldEqual(std::string_view a, std::string_view b) { return foldedKey(a) == foldedKey(b); }

bool isKnownParent(std::string_view bytes) { return isKnownParentKey(foldedKey(bytes)); }

bool isKnownParentKey(std::string_view key) {
    bool letter = false;
    for (char c : key)
        letter = letter || isAsciiLetter(c);
    if (!letter)
        return false;
    for (std::string_view unwanted : {"unknown", "see page", "illegible", "?"})
        if (key.find(unwanted) != std::string_view::npos)
            return false;
    if (isNoParentName(key))
        return false;
    // Most names hold no "given" at all, and need not be cut into words.
    if (key.find("given") == std::string::npos)
        return true;
    bool given = false;
    forEachWord(key, [&given](std::string_view word) { given = given || word == "given"; });
    return !given;
}

bool namesAMonth(std::string_view dateOfDeath) {
    // Asked of every record the figures count: looked at in place, nothing copied.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    const std::string_view t = text::trimBlanks(dateOfDeath);
    std::size_t end = 0;
    while (end < t.size() && !text::isBlank(t[end]))
        ++end;
    const std::string_view word = t.substr(0, end);
    if (word.size() >= 3) {
        const char first[3] = {lower(word[0]), lower(word[1]), lower(word[2])};
        if (std::string_view("janfebmaraprmayjunjulaugsepoctnovdec").find(std::string_view(first, 3)) !=
            std::string_view::npos)
            return true;
    }
    constexpr std::string_view Thanksgiving = "anksgiving";
    for (std::size_t at = 0; at + Thanksgiving.size() <= word.size(); ++at) {
        std::size_t i = 0;
        while (i < Thanksgiving.size() && lower(word[at + i]) == Thanksgiving[i])
            ++i;
        if (i == Thanksgiving.size())
            return true;
    }
    return false;
}

Date deathParts(std::string_view deathKey, std::string_view dateOfDeath) {
    Date d;
    d.year = person::yearOfDeath(deathKey);
    if (deathKey.size() < 6 || !namesAMonth(dateOfDeath))
        return d;
    const int month = numberOf(deathKey.substr(4, 2), 2);
    if (month < 1 || month > 12)
        return d;
    d.month = month;
    const int day = deathKey.size() < 8 ? 0 : numberOf(deathKey.substr(6, 2), 2);
    d.day = day >= 1 && day <= 31 ? day : 0;
    return d;
}

std::optional<Date> fullDeathDate(std::string_view deathKey, std::string_view dateOfDeath) {
    if (dateOfDeath.find('?') != std::string_view::npos)
        return std::nullopt;
    const Date d = deathParts(deathKey, dateOfDeath);
    if (d.year < 1000 || d.month == 0 || d.day == 0)
        return std::nullopt;
    return d;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

std::int64_t dayNumber(const Date& date) {
    // Days from the civil calendar (March-based years, so the leap day ends a year).
    const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
    const std::int64_t dayOfYearFromMarch = (153 * monthFromMarch + 2) / 5;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYearFromMarch;
    return era * 146097 + dayOfEra - 719468 + (date.day - 1);
}

int dayOfYear(const Date& date) {
    int days = date.day;
    for (int m = 1; m < date.month; ++m)
        days += daysInMonth(date.year, m);
    return days;
}

int AgeReading::wholeYears() const {
    auto given = [](int n) { return n < 0 ? 0 : n; };
    return given(years) + given(months) / 12 + (7 * given(weeks) + given(days)) / 365;
}

AgeReading readAge(std::string_view ageBytes) {
    AgeReading r;
    const std::string folded = foldedKey(ageBytes);
    std::string_view s = folded;
    for (std::string_view prefix : AboutPrefixes) {
        if (s.starts_with(prefix)) {
            s.remove_prefix(prefix.size());
            r.prefixDropped = true;
            break;
        }
    }
    if (s.ends_with('?')) {
        s.remove_suffix(1);
        r.questionDropped = true;
    }
    s = text::trimBlanks(s);
    if (s == "stillborn" || s == "still born" || s == "s.b.") {
        r.kind = AgeReading::Kind::Stillborn;
        return r;
    }
    if (dashesOnly(s)) {
        r.kind = AgeReading::Kind::NotGiven;
        return r;
    }

    r.kind = AgeReading::Kind::NotReadable;
    const std::vector<std::string_view> tokens = ageTokens(s);
    if (tokens.size() == 1) {
        r.years = numberOf(tokens[0], 3);
        if (r.years >= 0)
            r.kind = AgeReading::Kind::Read;
        return r;
    }
    if (tokens.empty() || tokens.size() % 2 != 0)
        return r;
    std::array<int, 5> values = {-1, -1, -1, -1, -1};
    int lastUnit = -1;
    for (std::size_t i = 0; i < tokens.size(); i += 2) {
        const int number = numberOf(tokens[i], 3);
        const int unit = unitOf(tokens[i + 1]);
        if (number < 0 || unit <= lastUnit)
            return r;
        values[static_cast<std::size_t>(unit)] = number;
        lastUnit = unit;
    }
    r.years = values[0];
    r.months = values[1];
    r.weeks = values[2];
    r.days = values[3];
    r.hours = values[4];
    r.kind = AgeReading::Kind::Read;
    return r;
}

namespace {

bool isUnknownDigit(char c) { return c == '?' || c == '-' || c == '_' || c == 'x' || c == 'X'; }

// The last blank-separated word of the date as written, when it is a year with unknown last digits:
// two digits, maybe more, then one or more unknown marks.
std::optional<YearRange> writtenSpan(std::string_view date) {
    const std::string_view t = text::trimBlanks(date);
    std::size_t start = t.size();
    while (start > 0 && !text::isBlank(t[start - 1]))
        --start;
    const std::string_view word = t.substr(start);
    if (word.size() != 4 || !isDigit(word[0]) || !isDigit(word[1]))
        return std::nullopt;
    std::size_t digits = 2;
    while (digits < 4 && isDigit(word[digits]))
        ++digits;
    if (digits == 4)
        return std::nullopt;
    for (std::size_t i = digits; i < 4; ++i)
        if (!isUnknownDigit(word[i]))
            return std::nullopt;
    int first = 0;
    int last = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const int d = i < digits ? word[i] - '0' : -1;
        first = first * 10 + (d < 0 ? 0 : d);
        last = last * 10 + (d < 0 ? 9 : d);
    }
    return YearRange{first, last};
}

} // namespace

bool isUncertainYear(std::string_view dateOfDeath) { return writtenSpan(dateOfDeath).has_value(); }

std::optional<YearRange> yearSpan(std::string_view deathKey, std::string_view dateOfDeath) {
    if (const std::optional<YearRange> span = writtenSpan(dateOfDeath))
        return span;
    const int y = person::yearOfDeath(deathKey);
    if (y == 0)
        return std::nullopt;
    return YearRange{y, y};
}

std::optional<YearRange> birthEstimate(const AgeReading& age, std::string_view deathKey,
                                       std::string_view dateOfDeath) {
    const int y = person::yearOfDeath(deathKey);
    if (y < 1000)
        return std::nullopt;
    if (age.kind == AgeReading::Kind::Stillborn)
        return YearRange{y, y};
    if (age.kind != AgeReading::Kind::Read)
        return std::nullopt;
    const int a = age.wholeYears();
    if (a >= 1)
        return YearRange{y - a - 1, y - a};
    auto given = [](int n) { return n < 0 ? 0 : n; };
    const int livedDays = 30 * given(age.months) + 7 * given(age.weeks) + given(age.days);
    if (const std::optional<Date> death = fullDeathDate(deathKey, dateOfDeath))
        if (livedDays < dayOfYear(*death) - 1)
            return YearRange{y, y};
    return YearRange{y - 1, y};
}

} // namespace readings
