#include "GedcomLines.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using gedcom::GedcomLines;

std::string times(std::string_view piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += piece;
    return s;
}

// The lines a writer sent, each without its line end (which is checked on the way).
struct Collected {
    std::vector<std::string> lines;
    gedcom::LineSink sink() {
        return [this](std::string_view line) {
            EXPECT_TRUE(line.ends_with("\r\n")) << line;
            lines.emplace_back(line.substr(0, line.size() - 2));
            return true;
        };
    }
};

struct ValueCase {
    const char* name;
    int level;
    std::string tag;
    std::string value;
    std::vector<std::string> expected;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class GedcomValueLines : public testing::TestWithParam<ValueCase> {};

TEST_P(GedcomValueLines, SplitsEscapesAndContinues) {
    const ValueCase& c = GetParam();
    Collected out;
    GedcomLines lines(out.sink());
    lines.line(c.level, c.tag, c.value);
    EXPECT_TRUE(lines.ok());
    EXPECT_EQ(out.lines, c.expected);
    for (const std::string& line : out.lines)
        EXPECT_LE(line.size(), gedcom::MaxLineBytes) << line;
}

const std::string A248 = times("a", 248);

INSTANTIATE_TEST_SUITE_P(
    Values, GedcomValueLines,
    testing::Values(
        ValueCase{"Plain", 1, "NOTE", "abc", {"1 NOTE abc"}},
        ValueCase{"EveryAtSignDoubled", 2, "PLAC", "@a@@b@", {"2 PLAC @@a@@@@b@@"}},
        ValueCase{"AtSignAlone", 2, "CAUS", "@", {"2 CAUS @@"}},
        ValueCase{"EachLineBreakStartsCont",
                  1,
                  "NOTE",
                  "one\ntwo\r\nthree\rfour",
                  {"1 NOTE one", "2 CONT two", "2 CONT three", "2 CONT four"}},
        ValueCase{"EmptyLinesKept", 1, "NOTE", "a\n\nb\n", {"1 NOTE a", "2 CONT", "2 CONT b", "2 CONT"}},
        // "1 NOTE " takes 7 bytes of the 255, so 248 bytes of the value fit on the first line.
        ValueCase{"FitsExactly", 1, "NOTE", A248, {"1 NOTE " + A248}},
        ValueCase{"LongValueGoesOnInConc",
                  1,
                  "NOTE",
                  times("a", 300),
                  {"1 NOTE " + A248, "2 CONC " + times("a", 52)}},
        ValueCase{"ConcLinesAreFullToo",
                  3,
                  "NOTE",
                  times("a", 600),
                  {"3 NOTE " + A248, "4 CONC " + A248, "4 CONC " + times("a", 104)}},
        // Byte 248 would be a blank at the line's end; 247 would put it at the next line's start.
        ValueCase{"NeverCutNextToABlank",
                  1,
                  "NOTE",
                  times("a", 247) + " bbbbbbbbbb",
                  {"1 NOTE " + times("a", 246), "2 CONC a bbbbbbbbbb"}},
        ValueCase{
            "BlankRightAfterTheCut", 1, "NOTE", A248 + " bb", {"1 NOTE " + times("a", 247), "2 CONC a bb"}},
        // "1 SEX " leaves 249 bytes: 124 two-byte letters, and never half of one.
        ValueCase{"NeverCutInsideACharacter",
                  1,
                  "SEX",
                  times("\xC3\xA9", 130),
                  {"1 SEX " + times("\xC3\xA9", 124), "2 CONC " + times("\xC3\xA9", 6)}},
        // The doubled "@" would end one byte past the room: it goes to the next line whole, and with it
        // the letter before it, since no CONC line begins with "@" (a reader may take it for a pointer).
        ValueCase{"NeverCutADoubledAtSign",
                  1,
                  "NOTE",
                  times("a", 247) + "@bbbb",
                  {"1 NOTE " + times("a", 246), "2 CONC a@@bbbb"}},
        ValueCase{"NeverCutBeforeAnAtSign",
                  1,
                  "NOTE",
                  times("a", 240) + times("@", 10),
                  {"1 NOTE " + times("a", 239), "2 CONC a" + times("@", 20)}},
        ValueCase{"ContValueGoesOnInConcAtTheSameLevel",
                  1,
                  "NOTE",
                  "short\n" + times("a", 300),
                  {"1 NOTE short", "2 CONT " + A248, "2 CONC " + times("a", 52)}},
        // Only one-letter words: no place between two letters, so the line is cut where it is full.
        ValueCase{"NoPlaceBetweenLettersStillKeepsTheLimit",
                  1,
                  "NOTE",
                  times("a ", 150),
                  {"1 NOTE " + times("a ", 124), "2 CONC " + times("a ", 26)}}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

TEST(GedcomLines, WritesRecordsTagsAndPointers) {
    Collected out;
    GedcomLines lines(out.sink());
    lines.line(0, "HEAD");
    lines.record("I12", "INDI");
    lines.pointer(1, "FAMC", "F3");
    lines.line(2, "DATA");
    EXPECT_EQ(out.lines, (std::vector<std::string>{"0 HEAD", "0 @I12@ INDI", "1 FAMC @F3@", "2 DATA"}));
}

TEST(GedcomLines, StopsAtTheFirstFailedWrite) {
    int calls = 0;
    GedcomLines lines([&calls](std::string_view) { return ++calls < 2; });
    lines.line(0, "HEAD");
    EXPECT_TRUE(lines.ok());
    lines.line(1, "NOTE", times("a", 600)); // three lines; the first fails
    lines.line(0, "TRLR");
    EXPECT_FALSE(lines.ok());
    EXPECT_EQ(calls, 2);
}

} // namespace
