/*
 * Checks how register bytes and typed text are brought to one comparable form, and two matchers
 * that work on that form. Bytes and typed text enter through separate functions, foldRegister and
 * foldText, and a table of cases fixes what each must give. A further test runs both over the same
 * bytes, so that a stored name and a typed one cannot drift apart. Soundex codes are taken from
 * text folded first, while the wildcard cases are written already folded. Each table drives one
 * parameterized test, and a failing row is shown by its name.
 */
#include "Folding.h"
#include "CaseName.h"
#include "Cp1252.h"
#include "PersonRules.h"
#include "Soundex.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Register bytes (Windows-1252) and typed texts, each with its folded UTF-8.
struct FoldCase {
    const char* name;
    bool registerBytes; // else a typed text, given as UTF-8
    // A std::string and not a char pointer, because one case holds a zero byte, where a C string
    // would end.
    std::string input;
    std::string expected;
};
void PrintTo(const FoldCase& c, std::ostream* os) { *os << c.name; }

// Picks the entry point by the kind of input. Typed bytes are decoded as UTF-8 first, while
// register bytes go in undecoded: ü is the single byte FC in the register but C3 BC when typed,
// and both must come out as u.
std::string fold(const FoldCase& c) {
    return c.registerBytes ? folding::foldRegister(c.input) : folding::foldText(QString::fromUtf8(c.input));
}

class FoldingTest : public testing::TestWithParam<FoldCase> {};

TEST_P(FoldingTest, GivesFoldedText) { EXPECT_EQ(fold(GetParam()), GetParam().expected); }

// Some literals are split because a hex escape takes every hex digit that follows it: "\xF1a"
// would be one escape, not ñ and a. The control byte case passes its length, 4, since the literal
// would otherwise be cut at its zero byte.
INSTANTIATE_TEST_SUITE_P(
    Texts, FoldingTest,
    testing::Values(
        FoldCase{"RegisterAccent", true,
                 "Pe\xF1"
                 "a",
                 "pena"},
        FoldCase{"RegisterUpperCaseAndUmlaut", true, "M\xDCLLER", "muller"},
        FoldCase{"RegisterSharpS", true,
                 "Stra\xDF"
                 "e",
                 "strasse"},
        FoldCase{"RegisterHighByteSCaron", true,
                 "\x9A"
                 "imek",
                 "simek"},
        // Letters NFKD leaves whole are written out after case folding.
        FoldCase{"RegisterOELigatureWrittenOut", true,
                 "\x8C"
                 "hler",
                 "oehler"},
        FoldCase{"RegisterLettersWrittenOut", true, "\xC6\xE6 \xD8\xF8 \xD0\xF0 \xDE\xFE \x9C",
                 "aeae oo dd thth oe"},
        FoldCase{"RegisterSoren", true,
                 "S\xF8"
                 "ren",
                 "soren"},
        FoldCase{"RegisterEllipsisDecomposes", true, "a\x85", "a..."},
        // Case folding comes first, so the letters NFKD gives the trade mark sign stay upper case.
        FoldCase{"RegisterTradeMarkAfterFolding", true, "\x99", "TM"},
        FoldCase{"RegisterHalfKeepsFractionSlash", true, "\xBD",
                 "1\xE2\x81\x84"
                 "2"},
        FoldCase{"RegisterMicroSignBecomesMu", true, "\xB5", "\xCE\xBC"},
        FoldCase{"RegisterYDiaeresis", true, "\x9F", "y"},
        FoldCase{"RegisterUndefinedByteKept", true, "\x81", "\xC2\x81"},
        FoldCase{"RegisterNoBreakSpaceBecomesSpace", true,
                 "a\xA0"
                 "b",
                 "a b"},
        FoldCase{"RegisterControlBytesKept", true, std::string("a\0\tb", 4), std::string("a\0\tb", 4)},
        FoldCase{"TypedUpperCaseUmlaut", false, "M\xC3\x9CLLER", "muller"},
        FoldCase{"TypedSharpS", false, "STRAU\xC3\x9F", "strauss"},
        FoldCase{"TypedCapitalSharpS", false, "\xE1\xBA\x9E", "ss"},
        FoldCase{"TypedCombiningTildeDropped", false,
                 "Pen\xCC\x83"
                 "a",
                 "pena"},
        FoldCase{"TypedDottedCapitalI", false, "\xC4\xB0", "i"},
        FoldCase{"TypedLigatureFi", false, "\xEF\xAC\x81", "fi"},
        // Not mapped to the code page: characters it lacks still fold (ł is written out as l).
        FoldCase{"TypedOutsideCodePage", false,
                 "\xC5\x81\xC3\xB3"
                 "d\xC5\xBA",
                 "lodz"},
        FoldCase{"TypedDotlessIAndDWithStroke", false, "\xC4\xB1\xC4\x90\xC4\x91", "idd"},
        // Also where decomposing another letter leaves one: ǽ is æ and an acute, ǿ is ø and an acute.
        FoldCase{"TypedLetterFromADecomposition", false, "\xC7\xBD\xC7\xBE", "aeo"},
        FoldCase{"TypedEmpty", false, "", ""}),
    caseName<FoldCase>);

// Folding register bytes through the table must give what ICU gives for the whole decoded text.
TEST(FoldingTable, AgreesWithWholeTextFolding) {
    std::string everyByte;
    for (int b = 0; b < 256; ++b) {
        // Built from a count and a char, so that byte 0 also gives a string of length one.
        const std::string one(1, static_cast<char>(b));
        // Each byte is tried alone first, so that a failure names the byte at fault before the
        // longer texts are compared.
        EXPECT_EQ(folding::foldRegister(one), folding::foldText(cp1252::decode(one))) << "byte " << b;
        everyByte.push_back(static_cast<char>(b));
    }
    // The same bytes backwards give each one other neighbours. A result that depended on the byte
    // before or after would differ from folding the whole text.
    const std::string reversed(everyByte.rbegin(), everyByte.rend());
    // The written texts put accents that stand alone (A8, B4, B8) next to letters and blanks. NFKD
    // turns such an accent into a space and a combining mark, so it is a place where folding byte
    // by byte could part from folding the whole text.
    for (const std::string& text : {everyByte, reversed,
                                    std::string("Stra\xDF"
                                                "e \x8C"
                                                "uvre Pe\xF1"
                                                "a \xA8\xB4\xB8 \x85\x99\xBD\xBE"),
                                    std::string("\xC0\xB4\xE9\x98\xFF\xB8\xC7\x88"
                                                "e\xAF")})
        EXPECT_EQ(folding::foldRegister(text), folding::foldText(cp1252::decode(text)));
}

struct SoundexCase {
    const char* name;
    const char* typed; // UTF-8, folded before coding
    // Empty when the text has no letter to begin a code with, which is not the same as a code
    // padded with zeros such as L000.
    std::optional<std::string> expected;
};
void PrintTo(const SoundexCase& c, std::ostream* os) { *os << c.name; }

class SoundexTest : public testing::TestWithParam<SoundexCase> {};

TEST_P(SoundexTest, GivesCode) {
    EXPECT_EQ(soundex(folding::foldText(QString::fromUtf8(GetParam().typed))), GetParam().expected);
}

// Ashcraft gives A261: s and c are both 2 with only an h between them, so they count once, then r
// is 6 and f is 1. In Tymczak a vowel stands between z and k, so 2 is written twice: T522. In
// Pfister the f has the digit of the P before it and is dropped, giving P236.
INSTANTIATE_TEST_SUITE_P(
    Names, SoundexTest,
    testing::Values(SoundexCase{"Robert", "Robert", "R163"}, SoundexCase{"Rupert", "Rupert", "R163"},
                    SoundexCase{"AshcraftHDoesNotSeparate", "Ashcraft", "A261"},
                    SoundexCase{"TymczakVowelSeparates", "Tymczak", "T522"},
                    SoundexCase{"PfisterFirstLetterCounts", "Pfister", "P236"},
                    SoundexCase{"Honeyman", "Honeyman", "H555"}, SoundexCase{"LeePadded", "Lee", "L000"},
                    SoundexCase{"MuellerFolded", "M\xC3\xBCller", "M460"},
                    SoundexCase{"OBrienApostropheSkipped", "O'Brien", "O165"},
                    SoundexCase{"BobbyVowelPartsEqualDigits", "Bobby", "B100"},
                    SoundexCase{"LeadingNonLettersSkipped", "  1-Lee", "L000"},
                    SoundexCase{"NoLetters", "12 '-", std::nullopt}, SoundexCase{"Empty", "", std::nullopt}),
    caseName<SoundexCase>);

struct WildcardCase {
    const char* name;
    const char* text; // folded UTF-8
    const char* pattern;
    bool expected;
};
void PrintTo(const WildcardCase& c, std::ostream* os) { *os << c.name; }

class WildcardTest : public testing::TestWithParam<WildcardCase> {};

TEST_P(WildcardTest, Matches) {
    EXPECT_EQ(person::wildcardMatch(GetParam().text, GetParam().pattern), GetParam().expected);
}

// In abcbc the star of "*bc" must give up its first try, the bc at the second letter, because text
// is left over, and go on to the last bc. The long row has no c to find; a matcher that tried
// every way of sharing the letters among the stars would take far too long to say so.
INSTANTIATE_TEST_SUITE_P(
    Patterns, WildcardTest,
    testing::Values(WildcardCase{"StarMustBacktrack", "abcbc", "*bc", true},
                    WildcardCase{"StarsAroundLastLetter", "mississippi", "m*iss*ppi", true},
                    WildcardCase{"QuestionMarkTakesTwoByteCodePoint", "\xC5\x93", "?", true},
                    WildcardCase{"TwoQuestionMarksNeedTwoCodePoints", "\xC5\x93", "??", false},
                    WildcardCase{"QuestionMarkTakesThreeByteCodePoint",
                                 "1\xE2\x81\x84"
                                 "2",
                                 "1?2", true},
                    WildcardCase{"EmptyTextStar", "", "*", true},
                    WildcardCase{"EmptyTextQuestionMark", "", "?", false},
                    WildcardCase{"TrailingStars", "ab", "a*b**", true},
                    WildcardCase{"LongFailureEndsQuickly", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
                                 "*a*a*a*a*a*a*a*a*a*a*a*a*c", false}),
    caseName<WildcardCase>);

} // namespace
