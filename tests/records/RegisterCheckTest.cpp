#include "RegisterCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A register line of 24 columns; quoted texts with commas and blanks count as one column each.
const std::string Entry =
    "1,012,3,Smith,John,W,M,45,\"Smith, William\",\"Jones, Mary\",M,Ohio,Farmer,Jan,5,"
    "1893,Brenholm,\"Fever, typhoid\",\"2 wks\",\"Oak Hill\",\"Jan 7 1893\",\"Jan 9 1893\","
    "none,none";
// A line of prose: a handful of columns.
const std::string Prose = "It was a dark and stormy night, and the rain fell in torrents.";

std::string lines(std::initializer_list<std::string> parts, const char* brk = "\n") {
    std::string text;
    for (const std::string& p : parts)
        text += p + brk;
    return text;
}

struct CheckCase {
    const char* name;
    std::string text;
    std::size_t looked;
    std::size_t shortLines;
    std::size_t controlLines;
    int firstControl;
    bool looksLikeRegister;
};

class RegisterCheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(RegisterCheckTest, CountsWhatDoesNotReadAsARegister) {
    const CheckCase& c = GetParam();
    const RegisterCheck check(c.text);
    EXPECT_FALSE(check.sampled());
    EXPECT_EQ(check.linesLookedAt(), c.looked);
    EXPECT_EQ(check.shortLines(), c.shortLines);
    EXPECT_EQ(check.controlLines(), c.controlLines);
    EXPECT_EQ(check.firstControlByte(), c.firstControl);
    EXPECT_EQ(check.looksLikeRegister(), c.looksLikeRegister);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RegisterCheckTest,
    testing::Values(CheckCase{"Register", lines({Entry, Entry, Entry}), 3, 0, 0, -1, true},
                    CheckCase{"RegisterWithCrLf", lines({Entry, Entry}, "\r\n"), 2, 0, 0, -1, true},
                    CheckCase{"Prose", lines({Prose, Prose, "", Prose}), 3, 3, 0, -1, false},
                    // "Most" is more than half: two short lines of four are not most, three of five are.
                    CheckCase{"HalfShort", lines({Entry, Prose, Entry, Prose}), 4, 2, 0, -1, true},
                    CheckCase{"MostShort", lines({Entry, Prose, Prose, Entry, Prose}), 5, 3, 0, -1, false},
                    CheckCase{"TwentyThreeColumns", lines({Entry.substr(0, Entry.rfind(','))}), 1, 1, 0, -1,
                              false},
                    // Blanks around the commas are no columns; a column may hold a tab or byte 26 as blanks.
                    CheckCase{"TabsAndByte26",
                              lines({"1 ,\t012,3,Smith\x1a,John,W,M,45,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p"}), 1,
                              0, 0, -1, true},
                    CheckCase{"FormFeed", lines({Entry, Entry + "\f", Entry}), 3, 0, 1, 12, false},
                    CheckCase{"Escape", lines({"\x1b[1m" + Entry, Entry + "\x01"}), 2, 0, 2, 27, false},
                    CheckCase{"PictureHeader", std::string("\x89PNG\r\n\x1a\n"), 1, 1, 0, -1, false},
                    CheckCase{"Empty", "", 0, 0, 0, -1, false},
                    CheckCase{"EmptyLinesOnly", lines({"", "", "\x1a"}, "\r\n"), 0, 0, 0, -1, false},
                    // The DOS end-of-file mark and empty lines are no records.
                    CheckCase{"EndOfFileMark", lines({Entry, "", "\x1a"}, "\r\n"), 1, 0, 0, -1, true}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// A text far beyond what is looked at whole: the stretches it looks at start on whole lines.
std::string large(const std::string& line, std::size_t bytes, const char* brk) {
    std::string text;
    while (text.size() <= bytes)
        text += line + brk;
    return text;
}

TEST(RegisterCheckSample, LooksAtWholeLinesOfALargeRegister) {
    for (const char* brk : {"\n", "\r\n", "\r"}) {
        const RegisterCheck check(large(Entry, 4 * RegisterCheck::WholeTextBytes, brk));
        EXPECT_TRUE(check.sampled());
        EXPECT_EQ(check.linesLookedAt(), RegisterCheck::Stretches * RegisterCheck::StretchLines);
        EXPECT_EQ(check.shortLines(), 0u) << "a stretch began inside a line";
        EXPECT_TRUE(check.looksLikeRegister());
    }
}

TEST(RegisterCheckSample, FindsALargeTextThatIsNoRegister) {
    const RegisterCheck check(large(Prose, 3 * RegisterCheck::WholeTextBytes, "\n"));
    EXPECT_TRUE(check.sampled());
    EXPECT_EQ(check.shortLines(), check.linesLookedAt());
    EXPECT_FALSE(check.looksLikeRegister());
}

TEST(RegisterCheckSample, SpreadsOverTheWholeText) {
    // A register whose second half is something else: the stretches reach it.
    std::string text = large(Entry, 2 * RegisterCheck::WholeTextBytes, "\n");
    text += large(Entry + "\x07", 2 * RegisterCheck::WholeTextBytes, "\n");
    const RegisterCheck check(text);
    EXPECT_GT(check.controlLines(), check.linesLookedAt() / 3);
    EXPECT_LT(check.controlLines(), check.linesLookedAt() * 2 / 3);
    EXPECT_EQ(check.firstControlByte(), 7);
}

} // namespace
