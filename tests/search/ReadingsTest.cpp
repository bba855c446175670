/*
 * Checks how register text and the digits of a death key are read into ages, estimated birth
 * years, known parents, folded keys, words, death dates, year spans and day numbers. The larger
 * subjects are table-driven: a struct holds one row of input and expected result, a TEST_P body
 * runs the row through the readings functions, and the INSTANTIATE_TEST_SUITE_P list supplies the
 * rows. Rows are filled by position, so the field order of a struct is part of its table. Small
 * rules are checked in plain TEST blocks. The YR and D aliases stand beside the first table that
 * needs them, and YR serves the year spans further down as well.
 */
#include "Readings.h"
#include "CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using readings::AgeReading;
using Kind = AgeReading::Kind;

// ---- the Age field -------------------------------------------------------------------------------

struct AgeCase {
    const char* name;
    std::string age; // register bytes
    Kind kind;
    // -1 stands for a unit the text did not give, which keeps it apart from a written zero: "0"
    // reads as years 0 with the other units still at -1.
    int years = -1, months = -1, weeks = -1, days = -1, hours = -1;
    // Years after the smaller units are carried up: 1 yr 13 mos gives 2, and 52 weeks 2 days is 52
    // * 7 + 2 = 366 days and gives 1, while 364 days give 0.
    int wholeYears = 0;
    // Set once a prefix has come off, even if the rest then cannot be read, as in "abt abt 60". A
    // word prefix needs a blank after it, so "abt" alone leaves this false; the tilde needs none.
    bool prefixDropped = false;
    bool questionDropped = false;
};
// gtest finds this through the argument's namespace, so it has to stay in the same one as AgeCase.
// Without it a failure would print the row as raw bytes instead of its name.
void PrintTo(const AgeCase& c, std::ostream* os) { *os << c.name; }

class AgeReadingTest : public testing::TestWithParam<AgeCase> {};

// The kind and the two dropped flags are compared for every row, because a mark can come off a
// text that ends up stillborn, not given or not readable.
TEST_P(AgeReadingTest, ReadsTheAge) {
    const AgeCase& c = GetParam();
    const AgeReading r = readings::readAge(c.age);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.prefixDropped, c.prefixDropped);
    EXPECT_EQ(r.questionDropped, c.questionDropped);
    // Rows of the other kinds leave the units at their defaults, so what readAge puts into them
    // there is not pinned by this test.
    if (c.kind != Kind::Read)
        return;
    EXPECT_EQ(r.years, c.years);
    EXPECT_EQ(r.months, c.months);
    EXPECT_EQ(r.weeks, c.weeks);
    EXPECT_EQ(r.days, c.days);
    EXPECT_EQ(r.hours, c.hours);
    EXPECT_EQ(r.wholeYears(), c.wholeYears);
}

// The rows fix the grammar: either a bare number, taken as years, or number and unit pairs running
// from years down to hours, with no unit twice and no bare number after a pair. Digits and letters
// need no blank between them, so "3y6m" is two pairs. A four-digit number is refused. A row that
// expects only questionDropped still has to write out the five -1 units, the 0 and the false
// before it.
INSTANTIATE_TEST_SUITE_P(
    Ages, AgeReadingTest,
    testing::Values(
        AgeCase{"NumberAloneIsYears", "48", Kind::Read, 48, -1, -1, -1, -1, 48},
        AgeCase{"BlanksAround", "  48\t", Kind::Read, 48, -1, -1, -1, -1, 48},
        AgeCase{"DigitThenLetterSplits", "4mos", Kind::Read, -1, 4, -1, -1, -1, 0},
        AgeCase{"AllUnitsInOrder", "1 yr 13 mos 2 wks 3 days 5 hrs", Kind::Read, 1, 13, 2, 3, 5, 2},
        AgeCase{"UnitsWithDotOrComma", "2 Yrs, 6 Mos.", Kind::Read, 2, 6, -1, -1, -1, 2},
        // Only one mark comes off a token: "yrs.," keeps its dot.
        AgeCase{"UnitWithDotAndComma", "2 Yrs., 6 Mos.", Kind::NotReadable},
        AgeCase{"LetterThenDigitSplits", "3y6m", Kind::Read, 3, 6, -1, -1, -1, 3},
        AgeCase{"WeeksAndDaysMakeAYear", "52 weeks 2 days", Kind::Read, -1, -1, 52, 2, -1, 1},
        AgeCase{"DaysShortOfAYear", "364 d", Kind::Read, -1, -1, -1, 364, -1, 0},
        AgeCase{"HoursAlone", "10 hours", Kind::Read, -1, -1, -1, -1, 10, 0},
        AgeCase{"LoneCommaTokenDropped", "5 , days", Kind::Read, -1, -1, -1, 5, -1, 0},
        AgeCase{"ZeroYears", "0", Kind::Read, 0, -1, -1, -1, -1, 0},
        AgeCase{"AboutDropped", "abt 60", Kind::Read, 60, -1, -1, -1, -1, 60, true},
        AgeCase{"AboutWordDropped", "About 60 years", Kind::Read, 60, -1, -1, -1, -1, 60, true},
        AgeCase{"CaDotDropped", "ca. 7", Kind::Read, 7, -1, -1, -1, -1, 7, true},
        AgeCase{"TildeDropped", "~7", Kind::Read, 7, -1, -1, -1, -1, 7, true},
        AgeCase{"QuestionDropped", "60?", Kind::Read, 60, -1, -1, -1, -1, 60, false, true},
        AgeCase{"BothDropped", "c. 60 ?", Kind::Read, 60, -1, -1, -1, -1, 60, true, true},
        AgeCase{"OnlyOnePrefixDropped", "abt abt 60", Kind::NotReadable, -1, -1, -1, -1, -1, 0, true},
        AgeCase{"OnlyOneQuestionDropped", "60??", Kind::NotReadable, -1, -1, -1, -1, -1, 0, false, true},
        AgeCase{"Stillborn", "Stillborn", Kind::Stillborn},
        AgeCase{"StillBornTwoWords", "still born", Kind::Stillborn},
        AgeCase{"StillbornSb", "S.B.", Kind::Stillborn},
        AgeCase{"StillbornQuestioned", "stillborn?", Kind::Stillborn, -1, -1, -1, -1, -1, 0, false, true},
        AgeCase{"Empty", "", Kind::NotGiven}, AgeCase{"Blanks", "   ", Kind::NotGiven},
        AgeCase{"Dashes", "---", Kind::NotGiven},
        AgeCase{"QuestionAlone", "?", Kind::NotGiven, -1, -1, -1, -1, -1, 0, false, true},
        AgeCase{"FourDigits", "1000", Kind::NotReadable},
        AgeCase{"UnitsOutOfOrder", "3 mos 2 yrs", Kind::NotReadable},
        AgeCase{"UnitTwice", "3 days 2 days", Kind::NotReadable},
        AgeCase{"NumberAfterPairs", "1 y 6", Kind::NotReadable},
        AgeCase{"UnknownUnit", "6 moons", Kind::NotReadable}, AgeCase{"Words", "Infant", Kind::NotReadable},
        AgeCase{"Fraction", "1/2", Kind::NotReadable},
        AgeCase{"PrefixNeedsItsBlank", "abt", Kind::NotReadable},
        // The folded form: every run of blanks is one space.
        AgeCase{"AboutBeforeATab", "abt\t60", Kind::Read, 60, -1, -1, -1, -1, 60, true},
        AgeCase{"StillBornTwoBlanks", "Still  born", Kind::Stillborn}),
    caseName<AgeCase>);

// ---- birth estimate ------------------------------------------------------------------------------

struct BirthCase {
    const char* name;
    // The key is year, month and day as digits, with zeros where a part is missing: "18931200" is
    // December 1893 without a day. The written date goes along because it can weaken the key, by a
    // question mark or by having no month.
    std::string age, deathKey, dateOfDeath;
    // Both ends are included. Empty means no estimate: the age was not given or not readable, or
    // the year of death is missing or below 1000.
    std::optional<readings::YearRange> expected;
};
void PrintTo(const BirthCase& c, std::ostream* os) { *os << c.name; }

class BirthEstimateTest : public testing::TestWithParam<BirthCase> {};

// The age is read by readAge first, as its own table checks it, so a wrong reading there shows up
// here as a wrong estimate too.
TEST_P(BirthEstimateTest, EstimatesTheYears) {
    const BirthCase& c = GetParam();
    EXPECT_EQ(readings::birthEstimate(readings::readAge(c.age), c.deathKey, c.dateOfDeath), c.expected);
}

using YR = readings::YearRange;
// An age of 48 at a death in 1893 gives 1845 if the birthday had passed and 1844 if not. Months
// are carried up first: 1 yr 14 mos is 26 months, so 2 whole years and 1890 to 1891. Under a year,
// a full death date can settle the matter: December 15 is day 349, far more than 2 months, so the
// birth was in 1893. On January 5 only 4 days have gone, fewer than the 10 lived, so both years
// remain. Without a full date both remain as well. A stillbirth takes the year of death alone.
INSTANTIATE_TEST_SUITE_P(
    Estimates, BirthEstimateTest,
    testing::Values(BirthCase{"Years", "48", "18930105", "Jan 5 1893", YR{1844, 1845}},
                    BirthCase{"MonthsMakeYears", "1 yr 14 mos", "18930105", "Jan 5 1893", YR{1890, 1891}},
                    BirthCase{"Stillborn", "stillborn", "18930105", "Jan 5 1893", YR{1893, 1893}},
                    // Under a year: born this year only when the age is shorter than the days gone.
                    BirthCase{"InfantLateInYear", "2 mos", "18931215", "Dec 15 1893", YR{1893, 1893}},
                    BirthCase{"InfantAroundNewYear", "10 days", "18930105", "Jan 5 1893", YR{1892, 1893}},
                    // Day of year 11: 9 days lived is less than 10, 10 days is not.
                    BirthCase{"NineDaysByJanEleventh", "9 days", "18930111", "Jan 11 1893", YR{1893, 1893}},
                    BirthCase{"TenDaysByJanEleventh", "10 days", "18930111", "Jan 11 1893", YR{1892, 1893}},
                    BirthCase{"InfantWithoutDay", "2 mos", "18931200", "Dec 1893", YR{1892, 1893}},
                    BirthCase{"InfantQuestionedDate", "2 mos", "18931215", "Dec 15? 1893", YR{1892, 1893}},
                    BirthCase{"HoursOnly", "5 hours", "18930601", "June 1 1893", YR{1893, 1893}},
                    BirthCase{"NoYear", "48", "00000105", "Jan 5", std::nullopt},
                    BirthCase{"YearBefore1000", "48", "09990105", "Jan 5 999", std::nullopt},
                    BirthCase{"AgeNotGiven", "---", "18930105", "Jan 5 1893", std::nullopt},
                    BirthCase{"AgeNotReadable", "old", "18930105", "Jan 5 1893", std::nullopt},
                    // No month written: the key's digits are no month and day, the date is not full.
                    BirthCase{"InfantWithoutAMonthWritten", "2 mos", "18930310", "3 10 1893",
                              YR{1892, 1893}}),
    caseName<BirthCase>);

// ---- parents, equality, dates --------------------------------------------------------------------

struct ParentCase {
    const char* name;
    std::string text;
    bool known;
};
void PrintTo(const ParentCase& c, std::ostream* os) { *os << c.name; }

class KnownParentTest : public testing::TestWithParam<ParentCase> {};

// Each text is asked twice, as written and as its folded key, and both must agree. Whatever rules
// a name out therefore has to survive foldedKey, such as the question mark in "Smith, J?".
TEST_P(KnownParentTest, TellsKnownParents) {
    EXPECT_EQ(readings::isKnownParent(GetParam().text), GetParam().known);
    // An index of parents by key asks the key the same.
    EXPECT_EQ(readings::isKnownParentKey(readings::foldedKey(GetParam().text)), GetParam().known);
}

// Two kinds of matching are kept apart here. "Unknown" and "given" rule a text out as whole words
// within it, so "given, Not" is no parent while "Givens, Mary" is one. "None" counts only when it
// is the whole text, brackets aside, so "Smith, None" stays known. A text without letters, such as
// "12" or "---", is no parent either.
INSTANTIATE_TEST_SUITE_P(
    Parents, KnownParentTest,
    testing::Values(ParentCase{"SurnameFirst", "Smith, John", true},
                    ParentCase{"Accented",
                               "Pe\xF1"
                               "a, Jos\xE9",
                               true},
                    ParentCase{"Empty", "", false}, ParentCase{"Dashes", "---", false},
                    ParentCase{"DigitsOnly", "12", false}, ParentCase{"Unknown", "Unknown", false},
                    ParentCase{"UnknownAsWritten", "Unknown (not given)", false},
                    ParentCase{"NotGivenAsStored", "given, Not", false},
                    ParentCase{"GivenInsideAWordIsFine", "Givens, Mary", true},
                    ParentCase{"SeePage", "See Page 12", false}, ParentCase{"Illegible", "ILLEGIBLE", false},
                    ParentCase{"Question", "Smith, J?", false},
                    // Runs of blanks are one space.
                    ParentCase{"SeePageTwoBlanks", "See  page 40", false},
                    ParentCase{"SeePageAcrossATab", "see\tpage 7", false},
                    // The texts the import keeps as written, as no name.
                    ParentCase{"NotGiven", "Not given", false}, ParentCase{"NotKnown", "not  known", false},
                    ParentCase{"NotStatedInParentheses", "(Not stated)", false},
                    ParentCase{"None", "None", false}, ParentCase{"NoneInBrackets", "[ none ]", false},
                    // Only the whole text is such a text.
                    ParentCase{"NoneBesideAName", "Smith, None", true},
                    ParentCase{"NoneInsideAWord", "Nonesuch, John", true}),
    caseName<ParentCase>);

TEST(FoldEqualTest, IgnoresCaseAccentsAndBlankRuns) {
    EXPECT_TRUE(readings::foldEqual("  Smith,   John ", "SMITH, JOHN"));
    // The literal is split because "a" is a hex digit: written in one piece, the escape would take
    // it in as well. The accented letter is a single byte here, not UTF-8.
    EXPECT_TRUE(readings::foldEqual("Pe\xF1"
                                    "a",
                                    "pena"));
    // A run of blanks shrinks to one space but never to nothing, and no space is added after a
    // comma, so these two stay different.
    EXPECT_FALSE(readings::foldEqual("Smith, John", "Smith,John"));
    // Tab and carriage return count as blanks and are trimmed at the ends like spaces.
    EXPECT_EQ(readings::foldedKey("\tKettle  Creek\r"), "kettle creek");
    std::string keys = "oak grove|";
    // The folded text goes behind what the string already holds, and no separator is added, so the
    // caller writes the "|" itself. The leading blank is dropped although the string is not empty.
    readings::appendFoldedKey(keys, " M\xDCLLER  Hans ");
    EXPECT_EQ(keys, "oak grove|muller hans");
}

TEST(WordsTest, AreRunsOfLettersDigitsAndApostrophes) {
    std::vector<std::string> words;
    // Comma, blank and hyphen end a word, while the apostrophe stays inside it. The last word
    // starts with a two-byte UTF-8 letter, whose bytes must count as letters or the word would be
    // cut to "ster".
    readings::forEachWord("o'brien, john-2nd \xC3\xB8ster",
                          [&words](std::string_view w) { words.emplace_back(w); });
    EXPECT_EQ(words, (std::vector<std::string>{"o'brien", "john", "2nd", "\xC3\xB8ster"}));
}

struct PartsCase {
    const char* name;
    std::string deathKey, dateOfDeath;
    // A part that was not read is 0. The year stands on its own: it is kept when month and day are
    // 0, and the other way round.
    readings::Date parts;
    // Kept apart from the parts because a date can have all three and still not be full: "Jan 5?
    // 1903" reads as 1903, 1, 5, but the question mark makes it not full.
    bool full;
};
void PrintTo(const PartsCase& c, std::ostream* os) { *os << c.name; }

class DeathPartsTest : public testing::TestWithParam<PartsCase> {};

// The numbers come from the key; the written date only decides whether the key's month and day
// digits may be believed.
TEST_P(DeathPartsTest, ReadsMonthAndDayOnlyWhereAMonthIsWritten) {
    const PartsCase& c = GetParam();
    const readings::Date d = readings::deathParts(c.deathKey, c.dateOfDeath);
    EXPECT_EQ(d.year, c.parts.year);
    EXPECT_EQ(d.month, c.parts.month);
    EXPECT_EQ(d.day, c.parts.day);
    EXPECT_EQ(readings::fullDeathDate(c.deathKey, c.dateOfDeath).has_value(), c.full);
}

using D = readings::Date;
// For "--- 5 1903" the key is 19030500, and taking its digits at face value would turn the 5th of
// an unknown month into May. Month and day both become 0 instead. Thanksgiving counts as a written
// month, in any case of letters, with the key giving the 11 and the day. In the "ebm" row the
// letters join the end of Feb to the start of Mar, and the month is still the key's 02.
INSTANTIATE_TEST_SUITE_P(
    Dates, DeathPartsTest,
    testing::Values(
        PartsCase{"MonthWritten", "19030105", "Jan 5 1903", D{1903, 1, 5}, true},
        PartsCase{"MonthInCapitals", "19030105", "JANUARY 5 1903", D{1903, 1, 5}, true},
        // The import moves a day up into the month's digits when no month is written.
        PartsCase{"DayWithoutMonth", "19030500", "--- 5 1903", D{1903, 0, 0}, false},
        PartsCase{"DayAboveTwelveWithoutMonth", "19031500", "--- 15 1903", D{1903, 0, 0}, false},
        PartsCase{"MonthWithoutDay", "19031200", "Dec  1903", D{1903, 12, 0}, false},
        PartsCase{"YearAlone", "19030000", "1903", D{1903, 0, 0}, false},
        PartsCase{"Thanksgiving", "18991130", "Thanksgiving  1899", D{1899, 11, 30}, true},
        PartsCase{"ThanksgivingInCapitals", "19001129", "THANKSGIVING 1900", D{1900, 11, 29}, true},
        PartsCase{"ThanksgivingAsTheDay", "18931130", "Nov Thanksgiving 1893", D{1893, 11, 30}, true},
        // Three letters found across two month names count, as in the import.
        PartsCase{"AcrossTwoMonthNames", "19000201", "ebm 1 1900", D{1900, 2, 1}, true},
        // Three letters are needed: "Ja" gives the import a January, not this reading.
        PartsCase{"TwoLettersAreNoMonth", "19000100", "Ja  1900", D{1900, 0, 0}, false},
        PartsCase{"NoYear", "00000105", "Jan 5", D{0, 1, 5}, false},
        PartsCase{"Questioned", "19030105", "Jan 5? 1903", D{1903, 1, 5}, false}),
    caseName<PartsCase>);

TEST(DeathDateTest, IsFullOnlyWithYearMonthDayAndNoQuestion) {
    const auto full = readings::fullDeathDate("18930105", "Jan 5 1893");
    // ASSERT rather than EXPECT, since the lines below dereference the result and must not run on
    // an empty one.
    ASSERT_TRUE(full);
    EXPECT_EQ(full->year, 1893);
    EXPECT_EQ(full->month, 1);
    EXPECT_EQ(full->day, 5);
    EXPECT_FALSE(readings::fullDeathDate("18930100", "Jan 1893"));
    EXPECT_FALSE(readings::fullDeathDate("18930005", "5 1893"));
    EXPECT_FALSE(readings::fullDeathDate("18931305", "5 1893"));
    // The day is held to 31 whatever the month, so 32 is refused here while February 31 passes
    // below.
    EXPECT_FALSE(readings::fullDeathDate("18930132", "Jan 32 1893"));
    EXPECT_FALSE(readings::fullDeathDate("09990105", "Jan 5 999"));
    EXPECT_FALSE(readings::fullDeathDate("18930105", "Jan 5? 1893"));
    EXPECT_TRUE(readings::fullDeathDate("18930231", "Feb 31 1893")); // a day the month lacks still counts
}

struct SpanCase {
    const char* name;
    std::string deathKey, dateOfDeath;
    // Both ends are included, and a plain year is a span of one. Unlike the birth estimate, years
    // below 1000 are accepted, such as {19, 19}.
    std::optional<readings::YearRange> expected;
};
void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.name; }

class YearSpanTest : public testing::TestWithParam<SpanCase> {};

TEST_P(YearSpanTest, ReadsTheYearOfDeath) {
    EXPECT_EQ(readings::yearSpan(GetParam().deathKey, GetParam().dateOfDeath), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Spans, YearSpanTest,
                         testing::Values(SpanCase{"KeyYear", "18930105", "Jan 5 1893", YR{1893, 1893}},
                                         SpanCase{"TwoQuestionMarks", "18000000", "18??", YR{1800, 1899}},
                                         SpanCase{"OneDash", "18900000", "Mar 189-", YR{1890, 1899}},
                                         SpanCase{"TwoDashes", "19000000", "19--", YR{1900, 1999}},
                                         SpanCase{"Underscore", "18900000", "189_", YR{1890, 1899}},
                                         SpanCase{"Xs", "18000000", "June 18xX", YR{1800, 1899}},
                                         SpanCase{"TrailingBlanks", "18000000", "18??  ", YR{1800, 1899}},
                                         SpanCase{"EarlyCentury", "09000000", "09??", YR{900, 999}},
                                         SpanCase{"UnknownInTheMiddle", "18090000", "1?9?", YR{1809, 1809}},
                                         SpanCase{"FiveCharacters", "18000000", "18???", YR{1800, 1800}},
                                         SpanCase{"OneDigitOnly", "00000000", "1???", std::nullopt},
                                         SpanCase{"NoYear", "00000105", "Jan 5", std::nullopt},
                                         SpanCase{"KeyWithoutDigits", "", "", std::nullopt},
                                         SpanCase{"MarksOfAnyKindMixed", "00180000", "18-?", YR{1800, 1899}},
                                         SpanCase{"ControlBytesAfterTheYear", "19000000", "Jan\t19--  \x01",
                                                  YR{1900, 1999}},
                                         SpanCase{"ZeroCentury", "00000000", "00??", YR{0, 99}},
                                         // Not a year with unknown last digits: the key's year.
                                         SpanCase{"UnknownSecondDigit", "00010000", "1???", YR{1, 1}},
                                         SpanCase{"ThreeCharacters", "19000000", "19-", YR{1900, 1900}},
                                         SpanCase{"OtherMark", "00190000", "19**", YR{19, 19}},
                                         SpanCase{"NotTheLastWord", "19000100", "19-- Jan", YR{1900, 1900}},
                                         SpanCase{"NoDateUsesTheKey", "18921231", "", YR{1892, 1892}},
                                         SpanCase{"KeyYearZero", "00000105", "Jan 5 ----", std::nullopt},
                                         SpanCase{"KeyNotDigits", "ca. 1895", "ca. 1895", std::nullopt},
                                         SpanCase{"ShortKey", "189", "", std::nullopt}),
                         caseName<SpanCase>);

// Mostly differences are compared, so a failure points at one border: a month's end, a leap day or
// a new year. Only the first check fixes the zero point.
TEST(DayNumberTest, CountsDaysAcrossMonthsYearsAndLeapDays) {
    using D = readings::Date;
    EXPECT_EQ(readings::dayNumber(D{1970, 1, 1}), 0);
    EXPECT_EQ(readings::dayNumber(D{1900, 3, 1}) - readings::dayNumber(D{1900, 2, 28}), 1); // no leap day
    // 1896 is a leap year, so February 29 lies between the two dates. 1900 divides by 100 but not
    // by 400 and has none.
    EXPECT_EQ(readings::dayNumber(D{1896, 3, 1}) - readings::dayNumber(D{1896, 2, 28}), 2);
    EXPECT_EQ(readings::dayNumber(D{1893, 1, 1}) - readings::dayNumber(D{1892, 12, 31}), 1);
    // A day the month lacks runs on into the next: 31 - 28 = 3, hence March 3. This matters
    // because fullDeathDate lets February 31 through.
    EXPECT_EQ(readings::dayNumber(D{1893, 2, 31}), readings::dayNumber(D{1893, 3, 3}));
    // 31 + 29 + 1 = 61 in a leap year, against 31 + 28 + 1 = 60 in the next check.
    EXPECT_EQ(readings::dayOfYear(D{1896, 3, 1}), 61);
    EXPECT_EQ(readings::dayOfYear(D{1900, 3, 1}), 60);
    EXPECT_EQ(readings::daysInMonth(1900, 2), 28);
    EXPECT_EQ(readings::daysInMonth(2000, 2), 29);
    // A month outside the calendar has 0 days, so no day number can fit into it.
    EXPECT_EQ(readings::daysInMonth(1893, 13), 0);
}

} // namespace
