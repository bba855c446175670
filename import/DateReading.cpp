/*
 * Turns the text of one cell into month, day and year strings, and judges whether a text is a date
 * at all. Both entry points trim the text, cut it at single blanks and ask asWritten first, so
 * that text already in the register's three parts skips the parsing. Other text goes to read,
 * which takes off a leading qualifier, and on to readForms, which chooses a form by the number of
 * words. The helpers keep no state and return nothing when a form does not fit. The views they
 * pass along point into the caller's text, so the results copy what they keep.
 */
#include "DateReading.h"

#include "CsvCursor.h"

#include <array>
#include <optional>
#include <vector>

namespace transcription {

namespace {

// Lower case, because monthOf compares them with lowered text. The index plus one is the month's
// number, and Short must keep the same order.
constexpr std::array<std::string_view, 12> MonthNames = {"january",   "february", "march",    "april",
                                                         "may",       "june",     "july",     "august",
                                                         "september", "october",  "november", "december"};
constexpr std::array<std::string_view, 12> Short = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isDateBlank(char c) { return c == ' ' || c == '\t'; }

// Changes ASCII letters only, so the bytes of other characters pass through whatever the locale.
std::string lower(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

bool allDigits(std::string_view s) {
    if (s.empty())
        return false;
    for (const char c : s)
        if (!isDigit(c))
            return false;
    return true;
}

bool holdsDigit(std::string_view s) {
    for (const char c : s)
        if (isDigit(c))
            return true;
    return false;
}

bool onlyDashesOrQuestionMarks(std::string_view s) {
    if (s.empty())
        return false;
    for (const char c : s)
        if (c != '-' && c != '?')
            return false;
    return true;
}

// The month a name stands for (1 to 12).
std::optional<int> monthOf(std::string_view word) {
    // One final period is dropped, so "Jan." is looked up as "jan".
    if (!word.empty() && word.back() == '.')
        word.remove_suffix(1);
    const std::string w = lower(word);
    // Four letters long, so neither the full name nor the three-letter test below would accept it.
    if (w == "sept")
        return 9;
    for (std::size_t m = 0; m < MonthNames.size(); ++m)
        if (w == MonthNames[m] || w == MonthNames[m].substr(0, 3))
            return static_cast<int>(m) + 1;
    return std::nullopt;
}

// A number of one or two digits from low to high.
std::optional<int> smallNumber(std::string_view s, int low, int high) {
    // Two digits at most keep the sum below 100, so it cannot overflow: "05" gives 5, "005" gives
    // nothing.
    if (s.empty() || s.size() > 2 || !allDigits(s))
        return std::nullopt;
    int v = 0;
    for (const char c : s)
        v = v * 10 + (c - '0');
    if (v < low || v > high)
        return std::nullopt;
    return v;
}

// A day of the month, also with its ordinal ending ("3rd").
std::optional<int> dayOf(std::string_view s) {
    // More than two characters, so that something is left before the ending: "3rd" becomes "3".
    // The ending is not matched to the number, so "3th" also gives 3.
    if (s.size() > 2) {
        const std::string end = lower(s.substr(s.size() - 2));
        if (end == "st" || end == "nd" || end == "rd" || end == "th")
            s.remove_suffix(2);
    }
    return smallNumber(s, 1, 31);
}

bool isYear(std::string_view s) {
    // The sizes count the question mark: "93?" has three characters, "1893?" has five.
    if (!s.empty() && s.back() == '?' && (s.size() == 3 || s.size() == 5) &&
        allDigits(s.substr(0, s.size() - 1)))
        return true;
    if ((s.size() == 2 || s.size() == 4) && allDigits(s))
        return true;
    // Unknown digits at the end: two digits, then digits, then one or more of ? - _ x X.
    if (s.size() != 4 || !isDigit(s[0]) || !isDigit(s[1]))
        return false;
    std::size_t i = 2;
    // For "189-" this stops at 3 and the dash is accepted below. For "18x5" it stops at 2, and the
    // 5 after the x makes the text no year.
    while (i < 4 && isDigit(s[i]))
        ++i;
    if (i == 4)
        return false;
    for (; i < 4; ++i)
        if (s[i] != '?' && s[i] != '-' && s[i] != '_' && s[i] != 'x' && s[i] != 'X')
            return false;
    return true;
}

// A month of 0 means none and leaves that part empty. The day passes through a number, so "05"
// comes out as "5", while the year is copied as written.
DeathDate date(int month, std::optional<int> day, std::string_view year) {
    DeathDate d;
    if (month > 0)
        d.month = Short[static_cast<std::size_t>(month - 1)];
    if (day)
        d.day = std::to_string(*day);
    d.year = year;
    return d;
}

std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> w;
    std::size_t i = 0;
    while (i < s.size()) {
        // A run of blanks separates two words only once here, whereas parts keeps an empty part
        // between two blanks.
        while (i < s.size() && isDateBlank(s[i]))
            ++i;
        std::size_t e = i;
        while (e < s.size() && !isDateBlank(s[e]))
            ++e;
        if (e > i)
            w.push_back(s.substr(i, e - i));
        i = e;
    }
    return w;
}

// M/D/Y, M-D-Y, M.D.Y (D first with dayFirst) and Y-M-D.
std::optional<DeathDate> numericDate(std::string_view s, bool dayFirst) {
    const std::size_t first = s.find_first_of("/-.");
    if (first == std::string_view::npos || first == 0)
        return std::nullopt;
    // The first separator found must also be the second: "1/5-1893" has no second slash and is not
    // read.
    const char sep = s[first];
    const std::size_t second = s.find(sep, first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const std::string_view a = s.substr(0, first);
    const std::string_view b = s.substr(first + 1, second - first - 1);
    // Everything after the second separator is the year, so in "1-5-189-" the last dash stays with
    // it as an unknown digit.
    const std::string_view c = s.substr(second + 1);
    // "1893-01-05" gives month 1 and day 5 whatever dayFirst says. With a month of 13 nothing is
    // returned, and no other order is tried.
    if (sep == '-' && a.size() == 4 && allDigits(a)) {
        const std::optional<int> m = smallNumber(b, 1, 12);
        const std::optional<int> d = smallNumber(c, 1, 31);
        if (m && d)
            return date(*m, d, a);
        return std::nullopt;
    }
    // "5/1/1893" is May 1, or January 5 with dayFirst. The order is never swapped to make a date
    // fit, so "13/1/1893" reads only with dayFirst.
    const std::optional<int> m = smallNumber(dayFirst ? b : a, 1, 12);
    const std::optional<int> d = smallNumber(dayFirst ? a : b, 1, 31);
    if (m && d && isYear(c))
        return date(*m, d, c);
    return std::nullopt;
}

// A day written with a comma after it ("5,"), as "Mon D, Y" has it.
std::optional<int> dayWithComma(std::string_view s) {
    if (s.size() < 2 || s.back() != ',')
        return std::nullopt;
    return dayOf(s.substr(0, s.size() - 1));
}

std::optional<DeathDate> readForms(std::string_view s, bool dayFirst) {
    const std::vector<std::string_view> w = words(s);
    if (w.size() == 1) {
        // The year is tried first because "18--" holds two separators that numericDate would cut
        // at.
        if (isYear(w[0]))
            return date(0, std::nullopt, w[0]);
        return numericDate(w[0], dayFirst);
    }
    if (w.size() == 2) {
        if (const std::optional<int> m = monthOf(w[0]); m && isYear(w[1]))
            return date(*m, std::nullopt, w[1]);
        return std::nullopt;
    }
    if (w.size() == 3 && isYear(w[2])) {
        if (const std::optional<int> d = dayOf(w[0]))
            if (const std::optional<int> m = monthOf(w[1]))
                return date(*m, d, w[2]);
        // "Jan 5 1893" with single blanks is taken by asWritten before it gets here. This form
        // arrives after a qualifier ("abt Jan 5 1893") or with extra blanks.
        if (const std::optional<int> m = monthOf(w[0])) {
            if (const std::optional<int> d = dayOf(w[1]))
                return date(*m, d, w[2]);
            if (const std::optional<int> d = dayWithComma(w[1]))
                return date(*m, d, w[2]);
        }
    }
    return std::nullopt;
}

// Must be lower case, since only the text compared with them is lowered.
constexpr std::array<std::string_view, 6> Qualifiers = {"about", "abt.", "abt", "circa", "ca.", "c."};

bool isQualifier(std::string_view word) {
    const std::string w = lower(word);
    for (const std::string_view q : Qualifiers)
        if (w == q)
            return true;
    return false;
}

// "abt", "about", "c.", "ca." or "circa" before the date: what follows it, or nothing.
std::optional<std::string_view> afterQualifier(std::string_view s) {
    for (const std::string_view q : Qualifiers) {
        // The text has to be longer than the qualifier, or rest.front() below would read from an
        // empty view. "abt" alone is therefore no qualifier.
        if (s.size() <= q.size() || lower(s.substr(0, q.size())) != q)
            continue;
        const std::string_view rest = s.substr(q.size());
        // A word of its own; after a "." the date may follow at once ("c.1890").
        if (isDateBlank(rest.front()) || q.back() == '.')
            return trimBlanks(rest);
    }
    return std::nullopt;
}

std::optional<DeathDate> read(std::string_view s, bool dayFirst) {
    if (const std::optional<std::string_view> rest = afterQualifier(s)) {
        std::optional<DeathDate> d = readForms(*rest, dayFirst);
        if (d && !d->year.empty() && d->year.back() != '?')
            d->year += '?';
        return d;
    }
    return readForms(s, dayFirst);
}

// The parts of a text cut at every single blank.
std::vector<std::string_view> parts(std::string_view s) {
    std::vector<std::string_view> p;
    std::size_t from = 0;
    // Runs one step past the last character so that the final part is added too. "Jan  1893" gives
    // "Jan", an empty part and "1893", which keeps the empty day in its place.
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || isDateBlank(s[i])) {
            p.push_back(s.substr(from, i - from));
            from = i + 1;
        }
    return p;
}

// Looks at the shape and not at whether the first part is a month. That is why looksLikeDate tests
// the first part again, while readDeathDate takes the three parts as they are.
bool asWritten(const std::vector<std::string_view>& p) {
    if (p.size() != 3 || !(holdsDigit(p[2]) || onlyDashesOrQuestionMarks(p[2])))
        return false;
    // A day before a month name, a day with a comma after a month name, or "about" and the like before
    // a date, make a date to read.
    if (isQualifier(p[0]))
        return false;
    if (dayOf(p[0]) && monthOf(p[1]))
        return false;
    if (monthOf(p[0]) && dayWithComma(p[1]))
        return false;
    return true;
}

} // namespace

DeathDate readDeathDate(std::string_view text, bool dayFirst) {
    const std::string_view s = trimBlanks(text);
    if (s.empty())
        return {};
    // Must come before read: "Jan 05 1893" keeps its "05" this way, and "--- 5 1903" would not be
    // read as a date at all.
    const std::vector<std::string_view> p = parts(s);
    if (asWritten(p))
        return {std::string(p[0]), std::string(p[1]), std::string(p[2]), true};
    if (std::optional<DeathDate> d = read(s, dayFirst))
        return *d;
    // Nothing is lost when no form fits: the whole trimmed text goes into the month, and read
    // tells the caller so.
    DeathDate unread;
    unread.month = s;
    unread.read = false;
    return unread;
}

bool looksLikeDate(std::string_view text, bool dayFirst) {
    const std::string_view s = trimBlanks(text);
    // isYear accepts two digits, so without this test a column of ages such as "93" would pass for
    // dates. "1893" goes on to be read.
    if (s.empty() || (s.size() < 4 && allDigits(s)))
        return false;
    const std::vector<std::string_view> p = parts(s);
    if (asWritten(p)) {
        // Three words ending in a number are a date when the first is a month, or stands for one.
        const std::string_view first = p[0];
        // Searching for the tail of the word accepts different spellings of its beginning.
        return monthOf(first) || onlyDashesOrQuestionMarks(first) || allDigits(first) ||
               lower(first).find("anksgiving") != std::string::npos;
    }
    return read(s, dayFirst).has_value();
}

} // namespace transcription
