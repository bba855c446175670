#include "GedcomValues.h"

#include "Cp1252.h"

#include <array>
#include <vector>

namespace gedcom {

namespace {

bool isBlank(char c) { return c >= 1 && c <= 32; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr std::array<std::string_view, 12> MonthTags = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<std::string_view, 12> MonthNames = {"january",   "february", "march",    "april",
                                                         "may",       "june",     "july",     "august",
                                                         "september", "october",  "november", "december"};

std::string lowerAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// The value of a run of 1 to maxDigits decimal digits, or -1.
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

// 1 to 12 for a month word, 0 for none.
int monthOf(std::string_view word) {
    if (word.ends_with('.'))
        word.remove_suffix(1);
    const std::string w = lowerAscii(word);
    if (w == "sept")
        return 9;
    for (std::size_t m = 0; m < MonthNames.size(); ++m)
        if (w == MonthNames[m] || w == MonthNames[m].substr(0, 3))
            return static_cast<int>(m) + 1;
    return 0;
}

// A day number (not yet checked against its month), 0 for none.
int dayOf(std::string_view word) {
    if (word.ends_with(','))
        word.remove_suffix(1);
    const int d = numberOf(word, 2);
    return d > 0 ? d : 0;
}

int yearOf(std::string_view word) {
    const int y = word.size() == 4 ? numberOf(word, 4) : -1;
    return y >= 1000 ? y : 0;
}

std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// Every run of blanks made one space, blanks at both ends dropped.
std::string collapsed(std::string_view text) {
    std::string r;
    for (char c : text) {
        if (isBlank(c)) {
            if (!r.empty() && r.back() != ' ')
                r.push_back(' ');
        } else {
            r.push_back(c);
        }
    }
    if (!r.empty() && r.back() == ' ')
        r.pop_back();
    return r;
}

void appendPart(std::string& out, std::string_view part) {
    if (part.empty())
        return;
    if (!out.empty())
        out.push_back(' ');
    out.append(part);
}

} // namespace

bool cleanText(std::string_view bytes, std::string& out) {
    out.clear();
    bool blankPending = false;
    bool given = false;
    for (const char c : bytes) {
        if (isBlank(c)) {
            blankPending = !out.empty();
            continue;
        }
        if (blankPending)
            out.push_back(' ');
        blankPending = false;
        given = given || c != '-';
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            out.push_back(c);
        else
            out.append(cp1252::Utf8(b));
    }
    if (!given)
        out.clear();
    return given;
}

std::optional<readings::Date> readDateParts(std::string_view text) {
    const std::vector<std::string_view> words = wordsOf(text);
    readings::Date d;
    if (words.size() == 1) {
        d.year = yearOf(words[0]);
    } else if (words.size() == 2) {
        d.month = monthOf(words[0]);
        d.year = d.month > 0 ? yearOf(words[1]) : 0;
    } else if (words.size() == 3) {
        d.year = yearOf(words[2]);
        d.month = monthOf(words[0]);
        d.day = dayOf(words[1]);
        if (d.month == 0) { // day first
            d.month = monthOf(words[1]);
            d.day = dayOf(words[0]);
        }
        if (d.month == 0 || d.day == 0 || d.day > readings::daysInMonth(d.year, d.month))
            return std::nullopt;
    }
    if (d.year == 0)
        return std::nullopt;
    return d;
}

std::optional<readings::Date> readDate(std::string_view text) {
    const std::optional<readings::Date> d = readDateParts(text);
    if (!d || d->day == 0)
        return std::nullopt;
    return d;
}

std::string_view sexValue(std::string_view sex) {
    const char first = sex.empty() ? '\0' : sex.front();
    return first == 'M' || first == 'm' ? "M" : first == 'F' || first == 'f' ? "F" : "U";
}

std::string dateValue(const readings::Date& date) {
    std::string v;
    if (date.day > 0)
        v = std::to_string(date.day) + " ";
    if (date.month > 0) {
        v += MonthTags[static_cast<std::size_t>(date.month - 1)];
        v += ' ';
    }
    return v + std::to_string(date.year);
}

DeathDate deathDate(std::string_view deathKey, std::string_view dateOfDeath) {
    DeathDate r;
    if (readings::isUncertainYear(dateOfDeath)) {
        const std::optional<readings::YearRange> span = readings::yearSpan(deathKey, dateOfDeath);
        if (span && span->first >= 1000) {
            r.value = "BET " + std::to_string(span->first) + " AND " + std::to_string(span->last);
            r.qualified = true;
        }
        return r;
    }
    const int year = deathKey.size() >= 4 ? numberOf(deathKey.substr(0, 4), 4) : -1;
    if (year < 1000)
        return r;
    r.shown.year = year;
    const int month = deathKey.size() >= 6 ? numberOf(deathKey.substr(4, 2), 2) : -1;
    if (month >= 1 && month <= 12) {
        r.shown.month = month;
        const int day = deathKey.size() >= 8 ? numberOf(deathKey.substr(6, 2), 2) : -1;
        if (day >= 1 && day <= readings::daysInMonth(year, month))
            r.shown.day = day;
    }
    r.value = dateValue(r.shown);
    if (dateOfDeath.find('?') != std::string_view::npos) {
        r.value.insert(0, "ABT ");
        r.qualified = true;
    }
    return r;
}

bool showsWrittenDate(const DeathDate& date, std::string_view writtenDate) {
    if (date.value.empty() || date.qualified)
        return false;
    std::string words;
    for (std::string_view word : wordsOf(writtenDate))
        if (word.find_first_not_of('-') != std::string_view::npos)
            appendPart(words, word);
    const std::optional<readings::Date> read = readDateParts(words);
    return read && read->year == date.shown.year && read->month == date.shown.month &&
           read->day == date.shown.day;
}

std::string ageValue(const readings::AgeReading& age) {
    using Kind = readings::AgeReading::Kind;
    if (age.kind == Kind::Stillborn)
        return "STILLBORN";
    if (age.kind != Kind::Read)
        return {};
    std::string v;
    if (age.years >= 0)
        appendPart(v, std::to_string(age.years) + "y");
    if (age.months >= 0)
        appendPart(v, std::to_string(age.months) + "m");
    if (age.weeks >= 0 || age.days >= 0)
        appendPart(v,
                   std::to_string(7 * (age.weeks > 0 ? age.weeks : 0) + (age.days > 0 ? age.days : 0)) + "d");
    return v.empty() ? "0d" : v;
}

bool keepsWrittenAge(const readings::AgeReading& age) {
    using Kind = readings::AgeReading::Kind;
    return age.kind == Kind::NotReadable || age.kind == Kind::NotGiven || age.prefixDropped ||
           age.questionDropped;
}

std::string birthDateValue(const readings::YearRange& years) {
    if (years.first == years.last)
        return std::to_string(years.first);
    return "BET " + std::to_string(years.first) + " AND " + std::to_string(years.last);
}

std::string PersonalName::value() const {
    auto withoutSlashes = [](std::string s) {
        for (char& c : s)
            if (c == '/')
                c = ' ';
        return collapsed(s);
    };
    std::string v = withoutSlashes(given);
    const std::string s = withoutSlashes(surname);
    if (!s.empty())
        appendPart(v, "/" + s + "/");
    appendPart(v, withoutSlashes(suffix));
    return v;
}

PersonalName parentName(std::string_view bytes) {
    PersonalName name;
    std::string text;
    cleanText(bytes, text);
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        name.given = text;
        return name;
    }
    name.surname = collapsed(std::string_view(text).substr(0, comma));
    std::size_t start = comma + 1;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string part = collapsed(std::string_view(text).substr(start, end - start));
        if (name.given.empty())
            name.given = part;
        else
            appendPart(name.suffix, part);
        start = end + 1;
    }
    return name;
}

} // namespace gedcom
