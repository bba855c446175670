/*
 * Runs yearSpan over a table of written dates and their keys, and compares the first and last year
 * it returns. The rows expect a last word of four characters ending in one or two unknown-digit
 * marks to give a decade or a century. Other dates fall back to the year in the key, and a key
 * without a usable year gives no span.
 */
#include "YearSpan.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

struct SpanCase {
    const char* name;
    std::string dateOfDeath;
    // The first four digits are the year: "19000105" gives 1900, "00180000" gives 18. A key of
    // three characters gives none.
    std::string deathKey;
    std::optional<YearSpan> expected;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of SpanCase.
void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.name; }

class YearSpanTest : public testing::TestWithParam<SpanCase> {};

TEST_P(YearSpanTest, ReadsTheYearAsWritten) {
    const SpanCase& c = GetParam();
    const std::optional<YearSpan> span = yearSpan(c.dateOfDeath, c.deathKey);
    // ASSERT ends the test here on a mismatch, so the block below never reads an empty expected
    // value.
    ASSERT_EQ(span.has_value(), c.expected.has_value());
    if (span) {
        EXPECT_EQ(span->first, c.expected->first);
        EXPECT_EQ(span->last, c.expected->last);
    }
}

// The keys are what the import makes of such dates: "19--" gives 1900, "18??" keeps only "18".
INSTANTIATE_TEST_SUITE_P(
    Dates, YearSpanTest,
    testing::Values(SpanCase{"FullDateIsItsKeysYear", "Jan 5 1893", "18930105", YearSpan{1893, 1893}},
                    SpanCase{"TwoDashesAreACentury", "Jan 5 19--", "19000105", YearSpan{1900, 1999}},
                    SpanCase{"QuestionMarksAreACentury", "18??", "00180000", YearSpan{1800, 1899}},
                    SpanCase{"OneDashIsADecade", "Mar 189-", "18900300", YearSpan{1890, 1899}},
                    SpanCase{"UnderscoresCount", "18__", "00180000", YearSpan{1800, 1899}},
                    SpanCase{"LowerX", "May 3 185x", "18500503", YearSpan{1850, 1859}},
                    SpanCase{"UpperXAfterDigits", "190X", "01900000", YearSpan{1900, 1909}},
                    SpanCase{"MarksOfAnyKindMixed", "18-?", "00180000", YearSpan{1800, 1899}},
                    SpanCase{"LastWordAfterTrailingBlanks", "Jan\t19--  \x01", "19000000",
                             YearSpan{1900, 1999}},
                    SpanCase{"ZeroCenturyIsASpan", "00??", "00000000", YearSpan{0, 99}},
                    // Not a year with unknown last digits: the key's year.
                    SpanCase{"UnknownDigitInTheMiddle", "18?5", "00180000", YearSpan{18, 18}},
                    SpanCase{"UnknownSecondDigit", "1???", "00010000", YearSpan{1, 1}},
                    SpanCase{"FiveCharacters", "19---", "19000000", YearSpan{1900, 1900}},
                    SpanCase{"ThreeCharacters", "19-", "19000000", YearSpan{1900, 1900}},
                    SpanCase{"OtherMark", "19**", "00190000", YearSpan{19, 19}},
                    SpanCase{"NotTheLastWord", "19-- Jan", "19000100", YearSpan{1900, 1900}},
                    SpanCase{"NoDateUsesTheKey", "", "18921231", YearSpan{1892, 1892}},
                    SpanCase{"KeyYearZeroIsNoYear", "Jan 5 ----", "00000105", std::nullopt},
                    SpanCase{"KeyNotDigitsIsNoYear", "ca. 1895", "ca. 1895", std::nullopt},
                    SpanCase{"ShortKeyIsNoYear", "", "189", std::nullopt}),
    [](const testing::TestParamInfo<SpanCase>& info) { return std::string(info.param.name); });

} // namespace
