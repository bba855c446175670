#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <optional>

// What the user asks the person search for. Every criterion is optional; a record is found when
// it meets all that are given.
// In the order the Find window offers them.
enum class SurnameMatch { Begins, Exact, Sounds, DaitchMokotoff, Pattern };

// The sex asked for: the first letter of the Sex as written, in either case.
enum class SexCriterion : char { Female = 'f', Male = 'm' };

struct PersonCriteria {
    std::optional<QString> surname;
    SurnameMatch surnameMatch = SurnameMatch::Begins;
    std::optional<QString> given;
    // Abbreviations and nicknames of the given names count too, in the given names and in the parent.
    bool givenVariants = false;
    std::optional<QString> parent; // father or mother
    std::optional<QString> place;  // place of death
    std::optional<QString> interment;
    std::optional<QString> cause;
    std::optional<QString> anywhere; // any one field
    std::optional<int> fromYear;     // inclusive
    std::optional<int> toYear;       // inclusive
    std::optional<int> fromAge;      // whole years at death, inclusive
    std::optional<int> toAge;        // inclusive
    std::optional<SexCriterion> sex;
};

// The criterion a problem belongs to, so a window can show it beside that field; None when the
// problem is with the criteria as a whole.
enum class Criterion {
    None,
    Surname,
    Given,
    Parent,
    Place,
    Interment,
    Cause,
    Anywhere,
    FromYear,
    ToYear,
    FromAge,
    ToAge
};
inline constexpr std::size_t CriterionCount = 12;

// What keeps criteria from being searched, and in which criterion (the window and mrv-tool word it:
// messages::criteriaProblem).
struct CriteriaProblem {
    enum class Why {
        NoCriterion,       // none given at all (criterion None)
        Empty,             // a text criterion that is empty or only blanks
        NoLetterToSound,   // a surname to sound like without a letter a to z
        NoLetterInPattern, // a surname pattern without a letter, a digit, * or ?
        NoLetterOrDigit,   // a surname to begin with or equal without a letter or a digit
        NotAYear,          // a year that is no whole number from 1 to 9999
        NotAnAge,          // an age that is no whole number from 0 to MaxAge
        ToBeforeFrom,      // the to year before the from year, the to age below the from age
    };
    Criterion criterion = Criterion::None;
    Why why = Why::NoCriterion;
    bool operator==(const CriteriaProblem&) const = default;
};

// The first problem that keeps the criteria from being searched, or nothing when they are fine. The
// texts are checked in the order of the members above, then the years; a from year after the to
// year is put on ToYear. A text counts as it is without blanks (codes 1 to 32) at either end.
std::optional<CriteriaProblem> validateCriteria(const PersonCriteria& criteria);

// A criterion's text as the search takes it: blanks (codes 1 to 32) at both ends dropped.
QString trimBlanks(const QString& text);

// "begins", "exact", "sounds", "dm" or "pattern", exactly; anything else gives nothing.
std::optional<SurnameMatch> parseSurnameMatch(QStringView text);

// A whole number from 1 to 9999 written in decimal digits only (no sign, no blanks).
std::optional<int> parseYear(QStringView text);
// A bound of the years of death: a year as parseYear takes it, or a year written with unknown last
// digits ("18??", "189-", "19xx": two digits, maybe more, then "?", "-", "_", "x" or "X" to four
// characters), which stands for the first year of its span as a From bound and the last as a To bound.
// Nothing when the text is neither, or its year is not from 1 to 9999.
enum class YearBound { From, To };
std::optional<int> parseYearBound(QStringView text, YearBound bound);

// An age at death in whole years: a whole number from 0 to 150 in decimal digits only.
std::optional<int> parseAge(QStringView text);
inline constexpr int MaxAge = 150;
