#include "DaitchMokotoff.h"
#include "Folding.h"

#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct CodeCase {
    const char* name;
    const char* text; // UTF-8, folded before coding
    std::vector<std::string> codes;
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> codesOf(const char* utf8) {
    std::vector<std::string> texts;
    for (const std::uint32_t code : dm::codes(folding::foldText(QString::fromUtf8(utf8))))
        texts.push_back(dm::codeText(code));
    return texts;
}

class DaitchMokotoffTest : public testing::TestWithParam<CodeCase> {};

TEST_P(DaitchMokotoffTest, CodesAsTheChartSays) { EXPECT_EQ(codesOf(GetParam().text), GetParam().codes); }

// The examples Gary Mokotoff gives for the rules of the system ("Soundexing and Genealogy") and the
// examples usually quoted beside them, every code of each name in ascending order.
INSTANTIATE_TEST_SUITE_P(
    PublishedExamples, DaitchMokotoffTest,
    testing::Values(
        // A vowel is coded at the start of a name only; a pair of them before a vowel is coded too.
        CodeCase{"Augsburg", "Augsburg", {"054795"}}, CodeCase{"Breuer", "Breuer", {"791900"}},
        CodeCase{"Freud", "Freud", {"793000"}},
        // H at the start or before a vowel (RS may also sound as 4, so 587433 besides the published 587943).
        CodeCase{"Halberstadt", "Halberstadt", {"587433", "587943"}},
        CodeCase{"Mannheim", "Mannheim", {"665600"}},
        // The larger sound of adjacent letters.
        CodeCase{"Mintz", "Mintz", {"664000"}}, CodeCase{"Chernowitz", "Chernowitz", {"496740", "596740"}},
        // Adjacent letters of the same code are one sound, except MN and NM.
        CodeCase{"Topf", "Topf", {"370000"}}, CodeCase{"Cherkassy", "Cherkassy", {"495400", "595400"}},
        CodeCase{"Kleinman", "Kleinman", {"586660"}},
        // Several words are coded as one.
        CodeCase{"NowyTarg", "Nowy Targ", {"673950"}},
        // Padded with zeros.
        CodeCase{"Berlin", "Berlin", {"798600"}},
        // Letters with two sounds are coded both ways.
        CodeCase{"Ceniow", "Ceniow", {"467000", "567000"}}, CodeCase{"Tsenyuv", "Tsenyuv", {"467000"}},
        CodeCase{"Holubica", "Holubica", {"587400", "587500"}},
        CodeCase{"Golubitsa", "Golubitsa", {"587400"}},
        CodeCase{"Przemysl", "Przemysl", {"746480", "794648"}},
        CodeCase{"Pshemeshil", "Pshemeshil", {"746480"}},
        CodeCase{"Rosochowaciec",
                 "Rosochowaciec",
                 {"944744", "944745", "944754", "944755", "945744", "945745", "945754", "945755"}},
        CodeCase{"Rosokhovatsets", "Rosokhovatsets", {"945744"}},
        CodeCase{"Peters", "Peters", {"734000", "739400"}},
        CodeCase{"Peterson", "Peterson", {"734600", "739460"}},
        CodeCase{"Moskowitz", "Moskowitz", {"645740"}}, CodeCase{"Moskovitz", "Moskovitz", {"645740"}},
        CodeCase{"Auerbach", "Auerbach", {"097400", "097500"}},
        CodeCase{"Uhrbach", "Uhrbach", {"097400", "097500"}},
        CodeCase{"Jackson", "Jackson", {"145460", "154600", "445460", "454600"}}),
    [](const testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

// What the register's spellings make of the rules: folding first, letters a to z only.
INSTANTIATE_TEST_SUITE_P(
    Spellings, DaitchMokotoffTest,
    testing::Values(
        // Spellings American Soundex tells apart share a code here.
        CodeCase{"Kowalczyk", "Kowalczyk", {"578450"}},
        CodeCase{"Kovalchik", "Kovalchik", {"578450", "578550"}},
        CodeCase{"Schwarz", "Schwarz", {"474000", "479400"}}, CodeCase{"Shvarts", "Shvarts", {"479400"}},
        // UE as the chart gives it: not coded after the start, like U, even before a vowel.
        CodeCase{"UeBeforeAVowel", "Buea", {"700000"}}, CodeCase{"UeAtTheStart", "Ueberall", {"079800"}},
        CodeCase{"FoldedFirst", "M\xC3\xBCller", {"689000"}},
        CodeCase{"SharpSFoldsToTwoS", "Strau\xC3\x9F", {"294000"}},
        CodeCase{"OnlyLettersAToZ", "O'Brien-9", {"079600"}},
        CodeCase{"LetterCaseIgnored", "SCHWARZ", {"474000", "479400"}},
        CodeCase{"CutToSixDigits", "Mandelbaumstein", {"663876"}}, CodeCase{"OneVowel", "a", {"000000"}},
        CodeCase{"NoLetterNoCode", "12 '-", {}}, CodeCase{"Empty", "", {}}),
    [](const testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

// A name made of letters that each have two sounds stays quick and gives every code once: "c" is 5 or
// 4, a repeated sound is coded once, so every run of alternating 5s and 4s up to six digits is a code.
TEST(DaitchMokotoff, ManyBranchingLettersStayBounded) {
    std::vector<std::string> codes;
    for (const std::uint32_t code : dm::codes(std::string(2000, 'c')))
        codes.push_back(dm::codeText(code));
    EXPECT_EQ(codes, (std::vector<std::string>{"400000", "450000", "454000", "454500", "454540", "454545",
                                               "500000", "540000", "545000", "545400", "545450", "545454"}));
}

} // namespace
