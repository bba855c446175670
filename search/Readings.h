#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How the research features read a record's texts: which texts are the same person's or place's,
// which parents are worth linking, whether a death date is complete, what an age says and when the
// deceased was born. Related records, the statistics and the family-tree export all read records
// through these rules, so they never disagree. Texts are register bytes (Windows-1252) unless a name
// says folded.
namespace readings {

// The folded text (search folding) with blanks trimmed at both ends and every run of blanks made one
// space: two texts are fold-equal when their keys are equal.
std::string foldedKey(std::string_view bytes);
// Appends foldedKey(bytes) to out: for keying many texts through one buffer.
void appendFoldedKey(std::string& out, std::string_view bytes);
bool foldEqual(std::string_view a, std::string_view b);

// The words of a folded text: its maximal runs of letters, digits and apostrophes.
template <class Visit> void forEachWord(std::string_view folded, Visit&& visit);
bool isWordCodePoint(char32_t c);

// The value of a run of 1 to maxDigits decimal digits, or -1 when the text is not one.
int numberOf(std::string_view digits, std::size_t maxDigits);

// A parent worth linking: its folded key holds a letter a to z, contains none of "unknown", "see page",
// "illegible", "?", has no word "given" (an older import stored "Not given" as "given, Not"), and is no
// text that names nobody ("not known", "none", "(not stated)": see isNoParentName of the import).
bool isKnownParent(std::string_view bytes);
// The same for a text's folded key.
bool isKnownParentKey(std::string_view key);

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Whether the date of death as written names a month: its first blank-separated word, A to Z in lower
// case, begins with three characters found in "janfebmaraprmayjunjulaugsepoctnovdec" (as the import
// finds a month) or holds "anksgiving". Where it does not, the key's month digits hold a day, or nothing.
bool namesAMonth(std::string_view dateOfDeath);
// The death as the research features read it: the year of the key's first four characters (0 when they
// are not digits); its month (1 to 12) and day (1 to 31) only when the date as written names a month and
// the key's digits give them, else 0. "--- 5 1903", key 19030500, is a death of 1903 without month or day.
Date deathParts(std::string_view deathKey, std::string_view dateOfDeath);
// The death date when it is complete: a year of 1000 or later, a month and a day (deathParts), and a date
// of death as written without "?".
std::optional<Date> fullDeathDate(std::string_view deathKey, std::string_view dateOfDeath);

// Days since 1970-01-01 in the proleptic Gregorian calendar; a day beyond the month's end counts on
// into the next month, so any two dates of the register can be subtracted.
std::int64_t dayNumber(const Date& date);
bool isLeapYear(int year);
// 1 for January 1st.
int dayOfYear(const Date& date);
// The number of days a month has in a year, 0 for a month outside 1 to 12.
int daysInMonth(int year, int month);

// What the Age field says.
struct AgeReading {
    enum class Kind { Read, Stillborn, NotGiven, NotReadable };
    Kind kind = Kind::NotGiven;
    // The numbers given for each unit, -1 where the unit was not written (Read only; a number alone is
    // years).
    int years = -1;
    int months = -1;
    int weeks = -1;
    int days = -1;
    int hours = -1;
    // An "about" before it or a "?" after it was dropped to read it.
    bool prefixDropped = false;
    bool questionDropped = false;

    // Whole years: years + months div 12 + (7 x weeks + days) div 365 (Read only).
    int wholeYears() const;
};
AgeReading readAge(std::string_view ageBytes);

// The years the deceased was born in, from the age and the year of death, both inclusive.
struct YearRange {
    int first = 0;
    int last = 0;
    bool operator==(const YearRange&) const = default;
};
// The year of death as a span: a year written with unknown last digits ("18??", "189-", "19--", "18xx" as
// the last blank-separated word of the date of death) spans every year it can be; otherwise the single
// year of the death key, none when the key gives 0.
std::optional<YearRange> yearSpan(std::string_view deathKey, std::string_view dateOfDeath);
// True when the year was written with unknown digits.
bool isUncertainYear(std::string_view dateOfDeath);

std::optional<YearRange> birthEstimate(const AgeReading& age, std::string_view deathKey,
                                       std::string_view dateOfDeath);

// ---- template ------------------------------------------------------------------------------------

char32_t decodeUtf8(std::string_view text, std::size_t& at);

template <class Visit> void forEachWord(std::string_view folded, Visit&& visit) {
    std::size_t i = 0;
    std::size_t start = std::string_view::npos;
    while (i < folded.size()) {
        const std::size_t at = i;
        const bool word = isWordCodePoint(decodeUtf8(folded, i));
        if (word && start == std::string_view::npos)
            start = at;
        if (!word && start != std::string_view::npos) {
            visit(folded.substr(start, at - start));
            start = std::string_view::npos;
        }
    }
    if (start != std::string_view::npos)
        visit(folded.substr(start));
}

} // namespace readings
