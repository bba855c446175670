#include "GedcomValues.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

using readings::Date;

template <class Case> std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// ---- register texts ------------------------------------------------------------------------------

struct TextCase {
    const char* name;
    std::string bytes;
    bool given;
    std::string text;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
class CleanText : public testing::TestWithParam<TextCase> {};

TEST_P(CleanText, DecodesTrimsAndCollapsesBlanks) {
    const TextCase& c = GetParam();
    std::string scratch = "left over";
    const std::string_view text = gedcom::cleanText(c.bytes, scratch);
    EXPECT_EQ(!text.empty(), c.given);
    EXPECT_EQ(text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CleanText,
    testing::Values(TextCase{"Plain", "Brenholm", true, "Brenholm"},
                    TextCase{"BlanksTrimmedAndCollapsed", "  a  \t b  ", true, "a b"},
                    TextCase{"ControlBytesAreBlanks",
                             "A\x01"
                             "B\x1f\rC\n",
                             true, "A B C"},
                    TextCase{"CodePageDecoded",
                             "Pe\xf1"
                             "a \x80 \x93q\x94",
                             true,
                             "Pe\xc3\xb1"
                             "a \xe2\x82\xac \xe2\x80\x9cq\xe2\x80\x9d"},
                    // DEL and the bytes the code page leaves undefined are control characters: blanks.
                    TextCase{"UndefinedBytesAreBlanks", "\x81\x9d", false, ""},
                    TextCase{"ControlsBetweenWords", "Dell\x7fman \x81\x8d\x8f\x90\x9d end\x7f", true,
                             "Dell man end"},
                    TextCase{"DashesInsideAText", "-a-", true, "-a-"}, TextCase{"Empty", "", false, ""},
                    TextCase{"BlanksOnly", " \t ", false, ""}, TextCase{"DashesOnly", "---", false, ""},
                    TextCase{"DashesAndBlanks", " - - ", false, ""}),
    caseName<TextCase>);

// ---- written dates -------------------------------------------------------------------------------

struct DateCase {
    const char* name;
    std::string text;
    std::optional<Date> full;  // readDate
    std::optional<Date> parts; // readDateParts
};
void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }
class WrittenDate : public testing::TestWithParam<DateCase> {};

void expectDate(const std::optional<Date>& got, const std::optional<Date>& expected) {
    ASSERT_EQ(got.has_value(), expected.has_value());
    if (got) {
        EXPECT_EQ(got->year, expected->year);
        EXPECT_EQ(got->month, expected->month);
        EXPECT_EQ(got->day, expected->day);
    }
}

TEST_P(WrittenDate, ReadsTheListedForms) {
    const DateCase& c = GetParam();
    expectDate(gedcom::readDate(c.text), c.full);
    expectDate(gedcom::readDateParts(c.text), c.parts);
}

constexpr Date Jan5{1893, 1, 5};
constexpr Date Sep3{1893, 9, 3};

INSTANTIATE_TEST_SUITE_P(
    Dates, WrittenDate,
    testing::Values(DateCase{"MonthFirst", "Jan 5 1893", Jan5, Jan5},
                    DateCase{"MonthDotDayComma", "Jan. 26, 1892", Date{1892, 1, 26}, Date{1892, 1, 26}},
                    DateCase{"LongMonthName", "June 3, 1901", Date{1901, 6, 3}, Date{1901, 6, 3}},
                    DateCase{"DayFirst", "5 Jan 1893", Jan5, Jan5},
                    DateCase{"DayFirstWithCommaAndDot", "5, Jan. 1893", Jan5, Jan5},
                    DateCase{"AnyLetterCase", "jAN 5 1893", Jan5, Jan5},
                    DateCase{"Sept", "Sept. 3, 1893", Sep3, Sep3},
                    DateCase{"SeptemberInCapitals", "SEPTEMBER 3 1893", Sep3, Sep3},
                    DateCase{"DayWithLeadingZero", "Jan 05 1893", Jan5, Jan5},
                    DateCase{"LeapDay", "Feb 29 1904", Date{1904, 2, 29}, Date{1904, 2, 29}},
                    DateCase{"LeapDayOf2000", "29 Feb 2000", Date{2000, 2, 29}, Date{2000, 2, 29}},
                    DateCase{"NoLeapDayIn1900", "Feb 29 1900", std::nullopt, std::nullopt},
                    DateCase{"DayTheMonthLacks", "Apr 31 1894", std::nullopt, std::nullopt},
                    DateCase{"DayZero", "Jan 0 1893", std::nullopt, std::nullopt},
                    DateCase{"ThreeDigitDay", "Jan 005 1893", std::nullopt, std::nullopt},
                    DateCase{"OrdinalDay", "Jan 5th 1893", std::nullopt, std::nullopt},
                    DateCase{"DotAfterTheDay", "Jan 5. 1893", std::nullopt, std::nullopt},
                    DateCase{"CommaAfterTheMonth", "Jan, 5 1893", std::nullopt, std::nullopt},
                    DateCase{"FourLetterMonth", "Janu 5 1893", std::nullopt, std::nullopt},
                    DateCase{"YearBefore1000", "Jan 5 0999", std::nullopt, std::nullopt},
                    DateCase{"Year1000", "Jan 5 1000", Date{1000, 1, 5}, Date{1000, 1, 5}},
                    DateCase{"ThreeDigitYear", "Jan 5 999", std::nullopt, std::nullopt},
                    DateCase{"YearWithComma", "Jan 5 1893,", std::nullopt, std::nullopt},
                    DateCase{"Numeric", "2/13/1892", std::nullopt, std::nullopt},
                    DateCase{"MoreWords", "Jan 5 1893 noon", std::nullopt, std::nullopt},
                    DateCase{"MonthAndYear", "Jan 1893", std::nullopt, Date{1893, 1, 0}},
                    DateCase{"YearAlone", "1893", std::nullopt, Date{1893, 0, 0}},
                    DateCase{"WordAndYear", "Thanksgiving 1895", std::nullopt, std::nullopt},
                    DateCase{"Empty", "", std::nullopt, std::nullopt}),
    caseName<DateCase>);

TEST(DateValue, WritesDayMonthYear) {
    EXPECT_EQ(gedcom::dateValue({1893, 1, 5}), "5 JAN 1893");
    EXPECT_EQ(gedcom::dateValue({1901, 12, 31}), "31 DEC 1901");
    EXPECT_EQ(gedcom::dateValue({1893, 9, 0}), "SEP 1893");
    EXPECT_EQ(gedcom::dateValue({1893, 0, 0}), "1893");
}

// ---- the date of death ---------------------------------------------------------------------------

struct DeathCase {
    const char* name;
    std::string key;
    std::string written; // DateOfDeath, cleaned
    std::string value;
    bool shown;            // showsWrittenDate
    int exportYear = 2024; // no DATE for a death after it
};
void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.name; }
class DeathDateValue : public testing::TestWithParam<DeathCase> {};

TEST_P(DeathDateValue, ComesFromTheKeyAndTheWrittenDate) {
    const DeathCase& c = GetParam();
    const gedcom::DeathDate d = gedcom::deathDate(c.key, c.written, c.exportYear);
    EXPECT_EQ(d.value, c.value);
    EXPECT_EQ(gedcom::showsWrittenDate(d, c.written), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Deaths, DeathDateValue,
    testing::Values(
        DeathCase{"FullDate", "18930105", "Jan 5 1893", "5 JAN 1893", true},
        DeathCase{"WrittenOtherwise", "18930105", "january 5, 1893", "5 JAN 1893", true},
        DeathCase{"OrdinalDayNotShown", "18920130", "Jan 30th 1892", "30 JAN 1892", false},
        DeathCase{"NoDay", "18930100", "Jan 1893", "JAN 1893", true},
        DeathCase{"DashesForTheDay", "18930100", "Jan --- 1893", "JAN 1893", true},
        DeathCase{"NoMonth", "18930000", "--- --- 1893", "1893", true},
        DeathCase{"DayWithoutMonth", "18930005", "--- 5 1893", "1893", false},
        DeathCase{"DayTheMonthLacks", "19000229", "Feb 29 1900", "FEB 1900", false},
        DeathCase{"DayPastAnyMonth", "18930132", "Jan 32 1893", "JAN 1893", false},
        DeathCase{"MonthOutOfRange", "18931305", "Foo 5 1893", "1893", false},
        DeathCase{"Thanksgiving", "18951128", "Thanksgiving 1895", "28 NOV 1895", false},
        DeathCase{"QuestionMarkIsAbout", "18940305", "Mar 5? 1894", "ABT 5 MAR 1894", false},
        DeathCase{"QuestionMarkWithoutMonth", "18940000", "? 1894", "ABT 1894", false},
        DeathCase{"UnknownDigitsSpanACentury", "00180000", "18??", "BET 1800 AND 1899", false},
        DeathCase{"UnknownDigitNeverAbout", "00180000", "? ? 18??", "BET 1800 AND 1899", false},
        DeathCase{"UnknownLastDigitSpansADecade", "18900105", "Jan 5 189-", "BET 1890 AND 1899", false},
        DeathCase{"SpanBefore1000", "00090000", "09??", "", false},
        DeathCase{"YearBefore1000", "09000105", "Jan 5 0900", "", false},
        DeathCase{"YearBefore1000Questioned", "09000105", "Jan 5? 0900", "", false},
        DeathCase{"NoDate", "00000000", "", "", false},
        DeathCase{"KeyDisagreesWithWriting", "18930106", "Jan 5 1893", "6 JAN 1893", false},
        // Without a month written, the import moves the day into the key's month digits.
        DeathCase{"DayInTheMonthDigits", "19030500", "--- 5 1903", "1903", false},
        DeathCase{"DayAboveTwelveInTheMonthDigits", "19031500", "--- 15 1903", "1903", false},
        DeathCase{"TwoLettersAreNoMonth", "19000100", "Ja 1900", "1900", false},
        DeathCase{"ThanksgivingOfFiveThursdays", "18991130", "Thanksgiving  1899", "30 NOV 1899", false},
        // A year after the export's own is garbled, no date.
        DeathCase{"YearAfterTheExport", "83640105", "Jan 5 8364", "", false},
        DeathCase{"YearOfTheExport", "20240105", "Jan 5 2024", "5 JAN 2024", true},
        DeathCase{"YearJustAfterTheExport", "18940105", "Jan 5 1894", "", false, 1893},
        DeathCase{"SpanBeginningAfterTheExport", "00210000", "21??", "", false},
        DeathCase{"SpanBeginningBeforeTheExport", "00200000", "20??", "BET 2000 AND 2099", false}),
    caseName<DeathCase>);

// ---- ages and birth estimates --------------------------------------------------------------------

struct AgeCase {
    const char* name;
    std::string age;
    std::string value;
    bool keepWritten;
};
void PrintTo(const AgeCase& c, std::ostream* os) { *os << c.name; }
class AgeValue : public testing::TestWithParam<AgeCase> {};

TEST_P(AgeValue, PutsTheReadAge) {
    const AgeCase& c = GetParam();
    const readings::AgeReading age = readings::readAge(c.age);
    EXPECT_EQ(gedcom::ageValue(age), c.value);
    EXPECT_EQ(gedcom::keepsWrittenAge(age), c.keepWritten);
}

INSTANTIATE_TEST_SUITE_P(
    Ages, AgeValue,
    testing::Values(AgeCase{"Years", "48", "48y", false}, AgeCase{"ZeroYears", "0", "0y", false},
                    AgeCase{"Months", "4mos", "4m", false}, AgeCase{"Days", "17 days", "17d", false},
                    AgeCase{"WeeksAreDays", "2 wks", "14d", false},
                    AgeCase{"WeeksAndDaysAdd", "2 wks 3 days", "17d", false},
                    AgeCase{"ManyWeeks", "150 weeks", "1050d", false},
                    AgeCase{"YearsAndMonths", "1 yr 3 mos", "1y 3m", false},
                    AgeCase{"AllUnits", "1y 2m 1w 3d 5h", "1y 2m 10d", false},
                    AgeCase{"HoursAlone", "10 hours", "0d", false},
                    AgeCase{"HoursBesideDaysLeftOut", "1 day 5 hrs", "1d", false},
                    AgeCase{"Stillborn", "Stillborn", "STILLBORN", false},
                    AgeCase{"AboutKeepsTheWriting", "abt 60", "60y", true},
                    AgeCase{"QuestionKeepsTheWriting", "60?", "60y", true},
                    AgeCase{"StillbornQuestioned", "stillborn?", "STILLBORN", true},
                    AgeCase{"NotReadable", "abt 3 or 4", "", true}, AgeCase{"Fraction", "2 1/2", "", true},
                    AgeCase{"QuestionAlone", "?", "", true}),
    caseName<AgeCase>);

TEST(BirthDateValue, IsASpanOrOneYear) {
    EXPECT_EQ(gedcom::birthDateValue({1843, 1844}), "BET 1843 AND 1844");
    EXPECT_EQ(gedcom::birthDateValue({1893, 1893}), "1893");
}

// ---- names ---------------------------------------------------------------------------------------

struct NameCase {
    const char* name;
    std::string bytes;
    std::string given, surname, suffix, value;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
class ParentName : public testing::TestWithParam<NameCase> {};

TEST_P(ParentName, TakesTheSurnameFirstForm) {
    const NameCase& c = GetParam();
    const gedcom::PersonalName n = gedcom::parentName(c.bytes);
    EXPECT_EQ(n.given, c.given);
    EXPECT_EQ(n.surname, c.surname);
    EXPECT_EQ(n.suffix, c.suffix);
    EXPECT_EQ(n.value(), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Parents, ParentName,
    testing::Values(
        NameCase{"Suffix", "Smith, John, Jr.", "John", "Smith", "Jr.", "John /Smith/ Jr."},
        NameCase{"SurnameOfTwoWords", "Van Dyke, John", "John", "Van Dyke", "", "John /Van Dyke/"},
        NameCase{"NoCommaIsGivenNames", "Harriet", "Harriet", "", "", "Harriet"},
        NameCase{"SurnameAlone", "Harriet,", "", "Harriet", "", "/Harriet/"},
        NameCase{"EmptyPartsSkipped", "Smith, , John, , Jr., III", "John", "Smith", "Jr. III",
                 "John /Smith/ Jr. III"},
        NameCase{"BlanksTrimmed", "  Smith ,  John  ", "John", "Smith", "", "John /Smith/"},
        NameCase{"SlashOnlyInParts", "Jones, John / Paul", "John / Paul", "Jones", "", "John Paul /Jones/"},
        NameCase{"SlashInSurname", "a/b, c", "c", "a/b", "", "c /a b/"},
        NameCase{"Decoded", "M\xfcller, Jos\xe9", "Jos\xc3\xa9", "M\xc3\xbcller", "",
                 "Jos\xc3\xa9 /M\xc3\xbcller/"}),
    caseName<NameCase>);

TEST(PlaceholderGivenNames, AreThoseThatNameNobody) {
    for (const char* placeholder : {"Infant", "Infant dau.", "INFANT  son", "Infant, son", "Baby boy", "baby",
                                    "Stillborn", "Still  born", "Unnamed", "Child of John", "not named",
                                    "No name", "Inf\xe4nt", "(Infant)", "\"Baby\" boy", " \x01Stillborn"})
        EXPECT_TRUE(gedcom::isPlaceholderGivenNames(placeholder)) << placeholder;
    // Only the first word, or the whole text for the phrases.
    for (const char* name : {"Mary Infant", "Infantino", "Babette", "Children", "No names", "not named yet",
                             "Still", "", "---", "2 Infant", "\xc9mile"})
        EXPECT_FALSE(gedcom::isPlaceholderGivenNames(name)) << name;
}

TEST(SexValue, ComesFromTheFirstCharacter) {
    for (const char* male : {"M", "m", "Male"})
        EXPECT_EQ(gedcom::sexValue(male), "M") << male;
    for (const char* female : {"F", "f", "female"})
        EXPECT_EQ(gedcom::sexValue(female), "F") << female;
    for (const char* other : {"", "?", "U", "X", " M"})
        EXPECT_EQ(gedcom::sexValue(other), "U") << other;
}

} // namespace
