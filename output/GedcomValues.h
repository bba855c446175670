#pragma once

#include "Readings.h"

#include <optional>
#include <string>
#include <string_view>

// The values of a family-tree export: how a register text becomes a GEDCOM text, which written dates
// read as dates, and how death dates, ages, birth estimates and names are put.
namespace gedcom {

// The register's bytes as the export writes them: decoded as Windows-1252 into UTF-8, blanks (bytes 1 to
// 32, and DEL and the five bytes the code page leaves undefined, which would be control characters)
// trimmed at both ends and every run of them made one space. Empty for a text that is empty or only
// dashes and blanks: it counts as not given and writes nothing. The result is a part of bytes when that
// is the text already (plain ASCII with single blanks, as most are), else it is built in scratch; either
// way it is valid while both are.
std::string_view cleanText(std::string_view bytes, std::string& scratch);

// A written date, from a text as cleanText gives it: month first ("Jan 5 1893", "Jan. 26, 1892",
// "June 3, 1901") or day first ("5 Jan 1893"). The month is its English name, its first three letters
// or "Sept", in any letter case, with an optional "."; the day is one the month has in that year, with
// an optional ","; the year has four digits and is 1000 or later.
std::optional<readings::Date> readDate(std::string_view text);
// The same, also taking a month and year ("Jan 1893") or a year alone ("1893"); a part not written is 0.
std::optional<readings::Date> readDateParts(std::string_view text);

// SEX from the first character of the Sex (either case): "M", "F", else "U".
std::string_view sexValue(std::string_view sex);

// "D MON Y", "MON Y" without a day, "Y" without a month.
std::string dateValue(const readings::Date& date);

// The date of death as the DEAT event gives it.
struct DeathDate {
    std::string value;      // empty: no DATE
    readings::Date shown;   // the parts value gives (0 where it gives none); all 0 for a span
    bool qualified = false; // "ABT" or "BET ... AND ..."
};
// From the death key, read as readings::deathParts reads it: "D MON Y" when it gives a day the month has in
// that year, "MON Y" without one, "Y" without a month (also where the key's month digits hold a day); "ABT "
// first when the date as written holds "?". A year written with unknown digits ("18??") is "BET 1800 AND
// 1899" and never "ABT". No year of 1000 or later: no DATE.
// No DATE either for a death after latestYear (the export's own year): a garbled year ("8364") is no date.
DeathDate deathDate(std::string_view deathKey, std::string_view dateOfDeath, int latestYear);
// Whether the year of death (the first of a span) comes after a year.
bool diesAfter(std::string_view deathKey, std::string_view dateOfDeath, int year);

// True when the DATE shows the date of death as written (cleaned) and no more: the written words, leaving
// out those of dashes only, read as exactly the parts the DATE gives, and the DATE is not qualified.
bool showsWrittenDate(const DeathDate& date, std::string_view writtenDate);

// The AGE of a read age: "48y", "1y 3m", "17d" (weeks count as days), "0d" for hours alone (hours beside
// other units are left out), "STILLBORN"; empty when the age did not read.
std::string ageValue(const readings::AgeReading& age);
// True when reading the age dropped an "about" or a "?": the death then has no AGE, and the birth estimate
// is a year wider on each side.
bool isUncertainAge(const readings::AgeReading& age);
// True when the Age as written must be kept beside AGE: it did not read, or reading it dropped an "about"
// or a "?".
bool keepsWrittenAge(const readings::AgeReading& age);

// "BET Y1 AND Y2", or "Y" for an estimate of one year.
std::string birthDateValue(const readings::YearRange& years);

// Given names that name nobody: "Infant", "Infant dau.", "Baby boy", "Stillborn", "Unnamed", "Child of
// ...", "not named", "no name", "still born" (folded, blanks collapsed; the first word counts).
bool isPlaceholderGivenNames(std::string_view givenBytes);

// A personal name in parts (each cleaned, possibly empty) and its NAME value "GIVEN /SURNAME/ SUFFIX".
struct PersonalName {
    std::string given;
    std::string surname;
    std::string suffix;

    bool empty() const { return given.empty() && surname.empty() && suffix.empty(); }
    // "/" is the surname's delimiter in NAME, so one inside a part becomes a blank there.
    std::string value() const;
};

// A parent's name as the register stores it, surname first: the text before the first comma is the
// surname, the next non-empty comma-separated part the given names, the remaining non-empty parts the
// suffix ("Smith, John, Jr."). A name without a comma is given names only.
PersonalName parentName(std::string_view bytes);

} // namespace gedcom
