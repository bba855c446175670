#include "TextRoutines.h"
#include "CaseName.h"
#include "ShortString.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string_view>

using namespace text;

namespace {

struct TextCase {
    const char* name;
    std::function<std::string()> run;
    std::string expected;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TextRoutineTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextRoutineTest, GivesExpectedText) { EXPECT_EQ(GetParam().run(), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Routines, TextRoutineTest,
    testing::Values(TextCase{"RTrimKeepsLeadingBlank", [] { return RTrim(" a b \t "); }, " a b"},
                    TextCase{"LTrim", [] { return LTrim(" a b"); }, "a b"},
                    TextCase{"TrimBoth", [] { return TrimBoth(" a b \t "); }, "a b"},
                    TextCase{"TrimBothKeepsCarriageReturn", [] { return TrimBoth(" a\r"); }, "a\r"},
                    TextCase{"TrimBothOnlyBlanks", [] { return TrimBoth(" \t\t "); }, ""},
                    TextCase{"PadLeftShort", [] { return PadLeft("7", 3); }, "  7"},
                    TextCase{"PadLeftLongKeepsLeftPart", [] { return PadLeft("1234", 3); }, "123"},
                    TextCase{"PadLeftEmpty", [] { return PadLeft("", 3); }, "   "},
                    TextCase{"PadLeftZeroWidth", [] { return PadLeft("ab", 0); }, ""},
                    TextCase{"PadLeftCountsOwnBlanks", [] { return PadLeft(" 7", 3); }, "  7"},
                    TextCase{"LeftCharsTrimsFirst", [] { return LeftChars("  near Rock", 5); }, "near "},
                    TextCase{"LeftCharsShort", [] { return LeftChars("ab", 5); }, "ab"},
                    TextCase{"ZeroPad7", [] { return ZeroPad(7, 2); }, "07"},
                    TextCase{"ZeroPad12", [] { return ZeroPad(12, 2); }, "12"},
                    TextCase{"ZeroPadKeepsLastDigits", [] { return ZeroPad(1893, 2); }, "93"},
                    TextCase{"ZeroPadZero", [] { return ZeroPad(0, 4); }, "0000"},
                    TextCase{"ZeroPadNegative", [] { return ZeroPad(-5, 4); }, "00-5"},
                    TextCase{"ZeroPadZeroWidth", [] { return ZeroPad(5, 0); }, ""},
                    TextCase{"ZeroPadThree", [] { return ZeroPad(7, 3); }, "007"},
                    TextCase{"LongArgumentCutTo255", [] { return RTrim(std::string(300, 'x')); },
                             std::string(255, 'x')},
                    TextCase{"BlankBeyond255IsCutBeforeTrim",
                             [] { return RTrim(std::string(254, 'x') + "  y"); }, std::string(254, 'x')}),
    caseName<TextCase>);

struct IntCase {
    const char* text;
    std::int32_t expected;
};
void PrintTo(const IntCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class TextToIntTest : public testing::TestWithParam<IntCase> {};

TEST_P(TextToIntTest, ParsesLikeTheRegister) { EXPECT_EQ(TextToInt(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Values, TextToIntTest,
    testing::Values(IntCase{"", 0}, IntCase{"Any", 0}, IntCase{" 1893 ", 1893}, IntCase{"0093", 93},
                    IntCase{"-5", -5}, IntCase{"+5", 5}, IntCase{"1893?", 1893}, IntCase{"18-93", 18},
                    IntCase{"-18-93", 18}, IntCase{"-", 0}, IntCase{"+", 0}, IntCase{"--5", 0},
                    IntCase{"5+", 5}, IntCase{"1 893", 1893}, IntCase{"1.5", 15}, IntCase{"12th", 12},
                    IntCase{"99999999999", 999999999}, IntCase{"2147483647", 2147483647},
                    IntCase{"2147483648", 214748364}, IntCase{"2147483649", 214748364},
                    IntCase{"-2147483647", -2147483647}, IntCase{"-2147483648", 214748364}),
    [](const testing::TestParamInfo<IntCase>& info) {
        // The text spelled out: "-18-93" is Minus18Minus93, "1.5" is 1_5.
        std::string name;
        for (const char c : std::string_view(info.param.text))
            name += std::isalnum(static_cast<unsigned char>(c)) ? std::string(1, c)
                    : c == '-'                                  ? std::string("Minus")
                    : c == '+'                                  ? std::string("Plus")
                                                                : std::string("_");
        return name.empty() ? std::string("Empty") : name;
    });

TEST(RPosChar, FindsLastOccurrence) {
    EXPECT_EQ(RPosChar(' ', "John Henry Smith"), 11);
    EXPECT_EQ(RPosChar(' ', "Smith"), 0);
    EXPECT_EQ(RPosChar(' ', ""), 0);
}

TEST(ShortString, CutsOnAssignment) {
    ShortString<40> surname(std::string(45, 'S'));
    EXPECT_EQ(surname.size(), 40u);
    ShortString<1> sex("Male");
    EXPECT_EQ(sex.view(), "M");
    sex = "";
    EXPECT_TRUE(sex.empty());
}

} // namespace
