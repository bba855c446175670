// The date-of-death search: validation, pattern, key match and the Find / Find next walk.
#include "BrowserFixture.h"

#include "CaseName.h"
#include "DateSearch.h"

namespace {

using Kind = RegisterView::MessageKind;

// The death years of browser_register.mrv run from 1892 to 1915. In name order (RegisterNameOrder):
// 1893 at 4, 5 and 12; February 1904 at 2 (the 29th) and 14 (the 14th, the last record); the only key
// without a day (Dec 1900) at 3; 1892 at 9; 1915 at 1.
struct DateCase {
    const char* name;
    // Item 0 is "Any", so for the others the item number is also the month's number, as in 2 for
    // February.
    int monthItem;         // item selected in the month box; -1: monthText is typed
    const char* monthText; // for a typed month
    const char* day;
    const char* year;
    const char* rejected; // the date the error message repeats; nullptr when valid
    // It also sets how many messages are expected, so a row with a rejected date must carry -1
    // too; a position of 0 or more would make the test expect no message at all.
    int hit;              // position shown by a valid date; -1: "Date not found"
};
// GoogleTest finds this overload by argument type and prints the row's name in a failure; without
// it the struct would appear as raw bytes.
void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }

// Fills the three date boxes and reports the change. monthText is read only when monthItem is
// negative, which is why callers that select an item pass an empty text.
void setBoxes(Window& w, int monthItem, const QString& monthText, const QString& day, const QString& year) {
    if (monthItem >= 0)
        w.view.selectBoxItem("cbMonth", monthItem);
    else
        w.view.typeBoxText("cbMonth", monthText);
    w.view.typeBoxText("cbDay", day);
    w.view.typeBoxText("cbYear", year);
    // Setting the boxes through the view runs no handler, so the change is reported by hand. It
    // puts the search start back to 0; without it the next press would go on from where the
    // previous search stopped.
    w.browser.cbMonthChange();
}

class DateValidation : public testing::TestWithParam<DateCase> {};

TEST_P(DateValidation, RejectsOrSearches) {
    const DateCase& c = GetParam();
    Window w(fixture("browser_register.mrv"));
    // No row expects position 6 as its hit, so a record that stayed put cannot be mistaken for a
    // found one. It also shows that the first search starts at record 0 and not at the shown
    // record: a year of "abc" finds 0.
    w.browser.showPosition(6);
    setBoxes(w, c.monthItem, c.monthText, c.day, c.year);
    w.browser.btnDeathDateClick();
    // This has to be an ASSERT: the branches below read messages()[0], which does not exist when
    // the list is empty.
    ASSERT_EQ(w.view.messages().size(), c.hit >= 0 ? 0u : 1u);
    if (c.rejected) {
        EXPECT_EQ(w.view.messages()[0].kind, Kind::Error);
        // The message repeats the boxes' texts as they stand, month, day, comma, year, so a day of
        // 32 with the other boxes on "Any" reads "Any 32, Any".
        EXPECT_EQ(
            w.view.messages()[0].text,
            QStringLiteral("Date \"%1\" is not valid.  Please check it.").arg(QString::fromUtf8(c.rejected)));
        EXPECT_EQ(w.browser.curIndex(), 6);
        EXPECT_EQ(w.view.buttonCaption("btnDeathDate"), "Find");
    } else if (c.hit < 0) {
        // A valid date that no record has is reported as information, not as an error, and leaves
        // the shown record alone.
        EXPECT_EQ(w.view.messages()[0].kind, Kind::Information);
        EXPECT_EQ(w.view.messages()[0].text, "Date not found");
        EXPECT_EQ(w.browser.curIndex(), 6);
    } else {
        EXPECT_EQ(w.browser.curIndex(), c.hit);
        EXPECT_EQ(w.view.label("lblName"), RegisterNameOrder[c.hit]);
    }
}

// Rows with nullptr and -1 pass validation but match no record. February 29 is accepted for 1904
// and for any year, but not for 1900, which divides by 100 and not by 400; February 28, 1900
// passes, so it is the day that is refused there. A year without digits, or 0, counts as any year,
// while a day without digits counts as day 0, which matches only a key that has no day, here
// position 3.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateValidation,
    testing::Values(
        DateCase{"Feb29InLeapYear1904", 2, "", "29", "1904", nullptr, 2},
        DateCase{"Feb29WithYearAny", 2, "", "29", "Any", nullptr, 2},
        DateCase{"Feb29In1900IsNoLeapYear", 2, "", "29", "1900", "February 29, 1900", -1},
        DateCase{"Feb28In1900", 2, "", "28", "1900", nullptr, -1},
        DateCase{"Feb30In1900", 2, "", "30", "1900", "February 30, 1900", -1},
        DateCase{"Feb30WithYearAny", 2, "", "30", "Any", "February 30, Any", -1},
        DateCase{"Day31InApril", 4, "", "31", "Any", "April 31, Any", -1},
        DateCase{"Day31InJune", 6, "", "31", "Any", "June 31, Any", -1},
        DateCase{"Day31InSeptember", 9, "", "31", "Any", "September 31, Any", -1},
        DateCase{"Day31InNovember", 11, "", "31", "Any", "November 31, Any", -1},
        DateCase{"Day31InMarch", 3, "", "31", "Any", nullptr, -1},
        DateCase{"Day31WithMonthAny", 0, "", "31", "Any", nullptr, -1},
        DateCase{"Day32WithMonthAny", 0, "", "32", "Any", "Any 32, Any", -1},
        DateCase{"Day32InJanuary", 1, "", "32", "1900", "January 32, 1900", -1},
        DateCase{"NegativeDay", 0, "", "-1", "Any", "Any -1, Any", -1},
        DateCase{"TypedMonthSelectsNoItem", -1, "Febuary", "Any", "1904", "Febuary Any, 1904", -1},
        DateCase{"TypedMonthEvenIfItLooksValid", -1, "february", "1", "Any", "february 1, Any", -1},
        DateCase{"YearBelowFirstYear", 0, "", "Any", "1891", "Any Any, 1891", -1},
        DateCase{"YearAboveLastYear", 0, "", "Any", "1916", "Any Any, 1916", -1},
        DateCase{"FirstYear", 0, "", "Any", "1892", nullptr, 9},
        DateCase{"LastYear", 0, "", "Any", "1915", nullptr, 1},
        DateCase{"YearWithoutDigitsIsAny", 0, "", "Any", "abc", nullptr, 0},
        DateCase{"EmptyYearIsAny", 0, "", "Any", "", nullptr, 0},
        DateCase{"YearZeroIsAny", 0, "", "Any", "0", nullptr, 0},
        DateCase{"YearWithBlanksReadAsNumber", 0, "", "Any", " 1904 ", nullptr, 2},
        DateCase{"DayZeroFindsAKeyWithoutDay", 0, "", "0", "Any", nullptr, 3},
        DateCase{"DayWithoutDigitsIsDayZero", 0, "", "x", "Any", nullptr, 3},
        DateCase{"FebruaryWithoutDayIn1904", 2, "", "Any", "1904", nullptr, 2}),
    caseName<DateCase>);

struct PatternCase {
    const char* name;
    // 0 leaves the month part as two asterisks; 1 to 12 are written as two digits.
    int monthIndex;
    const char* monthText; // the item's text, for the reader: the pattern takes the month from the index
    const char* day;
    const char* year;
    // Eight characters, year, month and day as yyyymmdd, with an asterisk at each position that
    // may hold anything.
    const char* pattern;
};
void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.name; }

class DatePatternTest : public testing::TestWithParam<PatternCase> {};

// Calls datePattern directly with filled boxes, so no window or register is needed and even texts
// that validation would refuse can be tried.
TEST_P(DatePatternTest, YearMonthAndDayParts) {
    const PatternCase& c = GetParam();
    DateBoxes boxes;
    boxes.monthIndex = c.monthIndex;
    // The comparison is exact, so "any" in small letters does not set the flag; its text is then
    // read as a number, has no digits and gives day 00.
    boxes.anyDay = std::string_view(c.day) == "Any"; // the day box's first item
    // Filled in even when anyDay is set. The flag decides: the text "Any" alone would give 00, but
    // the pattern ends in two asterisks.
    boxes.dayText = c.day;
    boxes.yearText = c.year;
    EXPECT_EQ(datePattern(boxes), c.pattern);
}

// Day and year treat zero differently: day "0" becomes 00, while year "0" becomes four asterisks.
// Short numbers are padded on the left, so day 7 gives 07 and year 904 gives 0904. Blanks around a
// year and a mark after its digits are ignored.
INSTANTIATE_TEST_SUITE_P(
    Patterns, DatePatternTest,
    testing::Values(PatternCase{"AllAny", 0, "Any", "Any", "Any", "********"},
                    PatternCase{"FullDate", 2, "February", "29", "1904", "19040229"},
                    PatternCase{"OneDigitDayPadded", 1, "January", "7", "1893", "18930107"},
                    PatternCase{"DecemberAnyDay", 12, "December", "Any", "1900", "190012**"},
                    PatternCase{"DayZero", 0, "Any", "0", "Any", "******00"},
                    PatternCase{"EmptyDayIsZero", 0, "Any", "", "Any", "******00"},
                    PatternCase{"OnlyExactAnyIsAWildcardDay", 0, "Any", "any", "Any", "******00"},
                    PatternCase{"YearZero", 0, "Any", "Any", "0", "********"},
                    PatternCase{"EmptyYear", 0, "Any", "Any", "", "********"},
                    PatternCase{"YearWithoutDigits", 0, "Any", "Any", "abc", "********"},
                    PatternCase{"YearWithBlanks", 0, "Any", "Any", " 1904 ", "1904****"},
                    PatternCase{"YearWithTrailingMark", 0, "Any", "Any", "1904?", "1904****"},
                    PatternCase{"ShortYearZeroPadded", 0, "Any", "Any", "904", "0904****"},
                    // The month part comes from the selected item, whatever the locale calls it.
                    PatternCase{"GermanMarch", 3, "M\xe4rz", "5", "1900", "19000305"},
                    PatternCase{"FrenchMay", 5, "mai", "Any", "Any", "****05**"},
                    PatternCase{"ItemZeroWhateverItsText", 0, "Jan", "Any", "Any", "********"}),
    caseName<PatternCase>);

struct MatchCase {
    const char* name;
    const char* pattern;
    const char* key;
    bool match;
};
void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

class MatchDateKeyTest : public testing::TestWithParam<MatchCase> {};

TEST_P(MatchDateKeyTest, ComparesPositionByPosition) {
    EXPECT_EQ(MatchDateKey(GetParam().pattern, GetParam().key), GetParam().match);
}

// The pattern's length decides how far the comparison goes, so "1904" matches any key that begins
// with it. Where the key ends first, an asterisk still matches but a digit does not: "1904****"
// accepts the key "1904", and "19040229" refuses it.
INSTANTIATE_TEST_SUITE_P(Keys, MatchDateKeyTest,
                         testing::Values(MatchCase{"Equal", "19040229", "19040229", true},
                                         MatchCase{"OneDigitDiffers", "19040229", "19040228", false},
                                         MatchCase{"WildcardYear", "****0229", "18960229", true},
                                         MatchCase{"WildcardYearOtherDay", "****0229", "18960228", false},
                                         MatchCase{"AllWildcards", "********", "18920120", true},
                                         MatchCase{"WildcardsMatchAnEmptyKey", "********", "", true},
                                         MatchCase{"DayZero", "******00", "19001200", true},
                                         MatchCase{"DayZeroAgainstDay", "******00", "19001201", false},
                                         MatchCase{"ShortPatternMatchesAPrefix", "1904", "19040229", true},
                                         MatchCase{"ShortPatternOtherPrefix", "1905", "19040229", false},
                                         MatchCase{"KeyShorterThanDigits", "19040229", "1904", false},
                                         MatchCase{"KeyShorterThanWildcards", "1904****", "1904", true}),
                         caseName<MatchCase>);

// Checks the shown record and the state of the walk together. shown counts from 0 and must be a
// valid index into RegisterNameOrder, while Label35 counts from 1. start is the position at which
// the next press begins to look.
void expectState(const Window& w, int shown, int start, const char* caption) {
    EXPECT_EQ(w.browser.curIndex(), shown);
    EXPECT_EQ(w.view.label("lblName"), RegisterNameOrder[shown]);
    EXPECT_EQ(w.view.label("Label35"), QString::number(shown + 1));
    EXPECT_EQ(w.browser.searchStart(), start);
    EXPECT_EQ(w.view.buttonCaption("btnDeathDate"), caption);
}

TEST(DateSearchWalk, AllAnyVisitsEveryRecordThenStartsAgain) {
    Window w(fixture("browser_register.mrv"));
    for (int press = 0; press < RegisterCount; ++press) {
        // expectState fails at its own lines whichever press called it, so the trace adds the
        // press number.
        SCOPED_TRACE(press);
        w.browser.btnDeathDateClick();
        const bool last = press == RegisterCount - 1;
        // Each hit sets the start to the position after it: press 3 shows record 3 and leaves 4.
        // Press 14 shows the last record, after which nothing is left to search, so the start
        // returns to 0 and the caption to "Find".
        expectState(w, press, last ? 0 : press + 1, last ? "Find" : "Find next");
    }
    w.browser.btnDeathDateClick();
    expectState(w, 0, 1, "Find next");
    // The walk wraps on the hit at the last record, so the "Date not found" message never comes
    // up.
    EXPECT_TRUE(w.view.messages().empty());
}

TEST(DateSearchWalk, HitOnTheLastRecordGoesBackToFind) {
    Window w(fixture("browser_register.mrv"));
    setBoxes(w, 2, "", "Any", "1904");
    w.browser.btnDeathDateClick();
    expectState(w, 2, 3, "Find next");
    w.browser.btnDeathDateClick();
    // The position after 14 would be 15, one past the last record, so the walk is over at once and
    // the next press finds 2 again.
    expectState(w, 14, 0, "Find");
    w.browser.btnDeathDateClick();
    expectState(w, 2, 3, "Find next");
    EXPECT_TRUE(w.view.messages().empty());
}

TEST(DateSearchWalk, MissReportsAndStartsOverWithTheRecordKept) {
    Window w(fixture("browser_register.mrv"));
    setBoxes(w, 0, "", "Any", "1893");
    w.browser.btnDeathDateClick();
    expectState(w, 4, 5, "Find next");
    w.browser.btnDeathDateClick();
    expectState(w, 5, 6, "Find next");
    w.browser.btnDeathDateClick();
    expectState(w, 12, 13, "Find next");
    // The search goes on from 13, and neither 13 nor 14 is from 1893. It does not wrap within the
    // same press, or it would have found 4.
    w.browser.btnDeathDateClick();
    ASSERT_EQ(w.view.messages().size(), 1u);
    EXPECT_EQ(w.view.messages()[0].kind, Kind::Information);
    EXPECT_EQ(w.view.messages()[0].text, "Date not found");
    expectState(w, 12, 0, "Find");
    w.browser.btnDeathDateClick();
    expectState(w, 4, 5, "Find next");
}

TEST(DateSearchWalk, BoxChangeRestartsTheWalkButKeepsTheCaption) {
    Window w(fixture("browser_register.mrv"));
    setBoxes(w, 0, "", "Any", "1893");
    w.browser.btnDeathDateClick();
    w.browser.btnDeathDateClick();
    expectState(w, 5, 6, "Find next");
    // The boxes keep their values here; the change handler alone resets the start, and the caption
    // stays until the next press or a new search.
    w.browser.cbMonthChange();
    expectState(w, 5, 0, "Find next");
    w.browser.btnDeathDateClick();
    expectState(w, 4, 5, "Find next");
}

TEST(DateSearchWalk, RejectedDateLeavesEveryStateAsItWas) {
    Window w(fixture("browser_register.mrv"));
    setBoxes(w, 0, "", "Any", "1893");
    w.browser.btnDeathDateClick();
    expectState(w, 4, 5, "Find next");
    // The boxes are set one by one because setBoxes would report a change and reset the start to
    // 0, hiding whether the rejected date had touched it.
    w.view.selectBoxItem("cbMonth", 2);
    w.view.typeBoxText("cbDay", "30");
    w.view.typeBoxText("cbYear", "1900"); // no change event: the start position stays 5
    w.browser.btnDeathDateClick();
    ASSERT_EQ(w.view.messages().size(), 1u);
    EXPECT_EQ(w.view.messages()[0].kind, Kind::Error);
    EXPECT_EQ(w.view.messages()[0].text, "Date \"February 30, 1900\" is not valid.  Please check it.");
    expectState(w, 4, 5, "Find next");
}

TEST(DateSearchWalk, NewSearchResetsBoxesAndCaptionButNotTheRecord) {
    Window w(fixture("browser_register.mrv"));
    // Only the last record has this date, so a single press both finds it and ends the walk.
    setBoxes(w, 2, "", "14", "1904");
    w.browser.btnDeathDateClick();
    expectState(w, 14, 0, "Find");
    setBoxes(w, 0, "", "Any", "1893");
    w.browser.btnDeathDateClick();
    expectState(w, 4, 5, "Find next");
    w.browser.btnNewSearchClick();
    // The record found last, 4, stays on screen although the search has been cleared.
    expectState(w, 4, 0, "Find");
    for (const char* box : {"cbMonth", "cbDay", "cbYear"}) {
        EXPECT_EQ(w.view.box(box).index, 0) << box;
        EXPECT_EQ(w.view.box(box).text, "Any") << box;
    }
}

} // namespace
