// The person search's later criteria, worked out by hand: surnames by their letters and digits alone,
// nicknames and abbreviations in the parents' names, years with unknown digits as bounds, the age at
// death and the sex.
#include "CaseName.h"
#include "Messages.h"
#include "PersonSearchFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace person_fixture;
using C = PersonCriteria;
using S = SurnameMatch;

// In file order (surname; given names; sex; age; father / mother; year of death):
//  0 O'Brien; Hattie; F; 62?; Meyer, Wm. / Smith, Harriet; 1900
//  1 O Brien; Harriet Ann; female; stillborn; Meyer, William; 1800-1899 ("18??")
//  2 Obrien; Fanny; M; 3 mos; Meyer, Bill / Frances Hall; 1895
//  3 Van Buren; Nellie; " m "; abt 45; Meyer, Wm, Jr. / Helen Brown; 1910
//  4 Vanburen; Helen; (empty); 151; Meyerson, William; 1920
//  5 Mc Kay; Frank; Male; 1 yr 6 mos; Francis Kay; 1905
//  6 Œhler; Søren; m; 150; (none); 1880
//  7 -; (none); Unknown; old; (none); 1800
const Register& names() {
    // Built at the first call and shared by every case, since nothing changes it afterwards. Texts
    // are Windows-1252 bytes, while the criteria are typed in UTF-8, so Œ is 8C here and C5 92 in
    // a case. A field that a record does not name stays empty. The order of the records matters:
    // the expected sets name them by position.
    static const Register reg({
        record({{Surname, "O'Brien"},
                {GivenNames, "Hattie"},
                {Sex, "F"},
                {Age, "62?"},
                {Father, "Meyer, Wm."},
                {Mother, "Smith, Harriet"},
                {DeathKey, "19000105"},
                {DateOfDeath, "Jan 5 1900"}}),
        record({{Surname, "O Brien"},
                {GivenNames, "Harriet Ann"},
                {Sex, "female"},
                {Age, "stillborn"},
                {Father, "Meyer, William"},
                {DeathKey, "00180000"},
                {DateOfDeath, "18??"}}),
        record({{Surname, "Obrien"},
                {GivenNames, "Fanny"},
                {Sex, "M"},
                {Age, "3 mos"},
                {Father, "Meyer, Bill"},
                {Mother, "Frances Hall"},
                {DeathKey, "18950301"},
                {DateOfDeath, "Mar 1 1895"}}),
        record({{Surname, "Van Buren"},
                {GivenNames, "Nellie"},
                {Sex, " m "},
                {Age, "abt 45"},
                {Father, "Meyer, Wm, Jr."},
                {Mother, "Helen Brown"},
                {DeathKey, "19101010"},
                {DateOfDeath, "Oct 10 1910"}}),
        record({{Surname, "Vanburen"},
                {GivenNames, "Helen"},
                {Age, "151"},
                {Father, "Meyerson, William"},
                {DeathKey, "19200101"},
                {DateOfDeath, "Jan 1 1920"}}),
        record({{Surname, "Mc Kay"},
                {GivenNames, "Frank"},
                {Sex, "Male"},
                {Age, "1 yr 6 mos"},
                {Father, "Francis Kay"},
                {DeathKey, "19050505"},
                {DateOfDeath, "May 5 1905"}}),
        record({{Surname, "\x8C"
                          "hler"},
                {GivenNames, "S\xF8ren"},
                {Sex, "m"},
                {Age, "150"},
                {DeathKey, "18800101"},
                {DateOfDeath, "Jan 1 1880"}}),
        record(
            {{Surname, "-"}, {Sex, "Unknown"}, {Age, "old"}, {DeathKey, "18000000"}, {DateOfDeath, "1800"}}),
    });
    return reg;
}

// Sets the way of matching together with the text, as the same text can find different records:
// "obri" begins three surnames but is exactly none.
C surname(const char* text, S match) {
    C c;
    c.surname = QString::fromUtf8(text);
    c.surnameMatch = match;
    return c;
}

// The caller chooses the variants, so that one text can be tried both ways: "william meyer" finds
// four records with them and only record 1 without.
C parent(const char* text, bool variants) {
    C c;
    c.parent = QString::fromUtf8(text);
    c.givenVariants = variants;
    return c;
}

// Variants are always on here, because these cases are about which given names belong to one
// group.
C given(const char* text) {
    C c;
    c.given = QString::fromUtf8(text);
    c.givenVariants = true;
    return c;
}

// An empty bound leaves that side open. The values are passed on unchecked, so that the validation
// cases can also use -1 or 151.
C ages(std::optional<int> from, std::optional<int> to) {
    C c;
    c.fromAge = from;
    c.toAge = to;
    return c;
}

C sex(SexCriterion s) {
    C c;
    c.sex = s;
    return c;
}

struct Case {
    const char* name;
    PersonCriteria criteria;
    // Positions in names(), counted from 0. An empty set means that the criteria must find
    // nothing.
    std::set<std::uint32_t> expected;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class MoreCriteriaTest : public testing::TestWithParam<Case> {};

TEST_P(MoreCriteriaTest, FindsExpectedRecords) {
    // found() asks the index twice, for the whole register and record by record, and adds
    // UINT32_MAX to the set if the answers differ. No expected set holds that number, so this one
    // comparison also checks that both ways agree.
    EXPECT_EQ(found(names(), GetParam().criteria), GetParam().expected);
}

// "o?brien" finds nothing because the apostrophe is gone before matching, leaving no character for
// the question mark to take. "william meyer" finds Meyer, Wm, Jr. in spite of the extra word, but
// not Meyerson, which is another word. The age 1 yr 6 mos counts as 1, so record 5 is within "to
// 1" but not within 0 to 0. Record 4's age of 151 is above the highest that can be asked for, yet
// an open upper bound still finds it.
INSTANTIATE_TEST_SUITE_P(
    Criteria, MoreCriteriaTest,
    testing::Values(
        // Begins, exact and pattern compare letters and digits only; the sound codes are as before.
        Case{"BeginsWithoutApostrophe", surname("obrien", S::Begins), {0, 1, 2}},
        Case{"ExactWithApostropheTyped", surname("O'Brien", S::Exact), {0, 1, 2}},
        Case{"BeginsWithoutBlank", surname("vanburen", S::Begins), {3, 4}},
        Case{"BeginsWithBlankTyped", surname("van  buren", S::Begins), {3, 4}},
        Case{"ExactIsStillWhole", surname("obri", S::Exact), {}},
        Case{"PatternWithoutBlank", surname("mc*", S::Pattern), {5}},
        Case{"PatternQuestionMarkIsNoApostrophe", surname("o?brien", S::Pattern), {}},
        Case{"PatternStarTakesAnEmptySurname", surname("*", S::Pattern), {0, 1, 2, 3, 4, 5, 6, 7}},
        Case{"LigatureWrittenOut", surname("oehler", S::Begins), {6}},
        Case{"LigatureTyped", surname("\xC5\x92", S::Begins), {6}},
        Case{"SoundsAlike", surname("obrien", S::Sounds), {0, 1, 2}},
        // A parent's words may be other members of their groups of given names, with variants only; the
        // part of a name as written still counts.
        Case{"ParentAbbreviation", parent("william meyer", true), {0, 1, 2, 3}},
        Case{"ParentWithoutVariants", parent("william meyer", false), {1}},
        Case{"ParentVariantsNeedWholeWords", parent("william meyers", true), {}},
        Case{"ParentTextStillFound", parent("meyerson", true), {4}},
        Case{"MotherNickname", parent("hattie smith", true), {0}},
        Case{"MotherNicknameWithoutVariants", parent("hattie smith", false), {}},
        Case{"ParentFrankIsFrancis", parent("frank", true), {5}},
        // The new groups of given names.
        Case{"HattieIsHarriet", given("hattie"), {0, 1}}, Case{"FannyIsFrances", given("frances"), {2}},
        Case{"NellieIsHelen", given("nellie"), {3, 4}}, Case{"SorenWrittenOut", given("soren"), {6}},
        // Whole years at death; a stillbirth is 0, an age that does not read is left out.
        Case{"UnderOneYear", ages(0, 0), {1, 2}}, Case{"FromOnly", ages(45, std::nullopt), {0, 3, 4, 6}},
        Case{"ToOnly", ages(std::nullopt, 1), {1, 2, 5}}, Case{"TheHighestAge", ages(150, 150), {6}},
        Case{"EveryAgeRead", ages(0, std::nullopt), {0, 1, 2, 3, 4, 5, 6}},
        // The sex as written, trimmed, by its first letter in either case.
        Case{"Female", sex(SexCriterion::Female), {0, 1}},
        Case{"Male", sex(SexCriterion::Male), {2, 3, 5, 6}},
        Case{"AllTogether",
             [] {
                 // The surname alone finds 0, 1 and 2. Female leaves 0 and 1, and a highest age of
                 // 0 then drops record 0, aged 62, so only the stillborn record 1 is left.
                 C c = surname("o brien", S::Begins);
                 c.sex = SexCriterion::Female;
                 c.toAge = 0;
                 return c;
             }(),
             {1}}),
    caseName<Case>);

struct ProblemCase {
    const char* name;
    PersonCriteria criteria;
    // Empty when the criteria must pass; otherwise the box that the problem has to be reported
    // for.
    std::optional<Criterion> expected;
    // The whole wording, compared letter by letter. It is not looked at when no problem is
    // expected, so those rows leave it empty.
    const char* message;
};
void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }

class MoreValidationTest : public testing::TestWithParam<ProblemCase> {};

TEST_P(MoreValidationTest, NamesTheProblem) {
    const std::optional<CriteriaProblem> problem = validateCriteria(GetParam().criteria);
    // An assertion and not an expectation: it ends the test when only one side holds a problem, so
    // that neither optional is read below while empty.
    ASSERT_EQ(problem.has_value(), GetParam().expected.has_value());
    if (problem) {
        EXPECT_EQ(problem->criterion, *GetParam().expected);
        // As the Find window and mrv-tool word it.
        EXPECT_EQ(messages::criteriaProblem(*problem, Translation()).toStdString(), GetParam().message);
    }
}

// A surname is judged by what is left after its punctuation is dropped: "'*" leaves a star, which
// is enough for a pattern, while "-" leaves nothing. With the ages 5 to 4 each number is allowed
// by itself, and the problem is put on the to age. Equal ages pass, since both ends of a range
// belong to it.
INSTANTIATE_TEST_SUITE_P(
    Problems, MoreValidationTest,
    testing::Values(ProblemCase{"SurnameOfPunctuationOnly", surname("'-", S::Begins), Criterion::Surname,
                                "The surname has no letter or digit."},
                    ProblemCase{"ExactOfPunctuationOnly", surname(" . ", S::Exact), Criterion::Surname,
                                "The surname has no letter or digit."},
                    ProblemCase{"PatternOfPunctuationOnly", surname("-", S::Pattern), Criterion::Surname,
                                "The surname pattern has no letter, digit, * or ?."},
                    ProblemCase{"PatternOfAStar", surname("'*", S::Pattern), std::nullopt, ""},
                    ProblemCase{"AgeAloneIsACriterion", ages(3, std::nullopt), std::nullopt, ""},
                    ProblemCase{"SexAloneIsACriterion", sex(SexCriterion::Male), std::nullopt, ""},
                    ProblemCase{"FromAgeBelowZero", ages(-1, std::nullopt), Criterion::FromAge,
                                "The from age must be a whole number from 0 to 150."},
                    ProblemCase{"ToAgeAboveTheHighest", ages(std::nullopt, 151), Criterion::ToAge,
                                "The to age must be a whole number from 0 to 150."},
                    ProblemCase{"FromAgeAfterTo", ages(5, 4), Criterion::ToAge,
                                "The to age is below the from age."},
                    ProblemCase{"EqualAgesAreFine", ages(0, 0), std::nullopt, ""}),
    caseName<ProblemCase>);

TEST(ParseYearBound, TakesAYearWithUnknownLastDigitsAsItsFirstOrLastYear) {
    struct Row {
        const char* text;
        std::optional<int> from, to;
    };
    const Row rows[] = {{"1893", 1893, 1893},
                        {"18??", 1800, 1899},
                        {"189-", 1890, 1899},
                        {"19xx", 1900, 1999},
                        {"19X_", 1900, 1999},
                        {"00??", std::nullopt, 99},
                        {"18", 18, 18},
                        {"1?99", std::nullopt, std::nullopt},
                        {"18?9", std::nullopt, std::nullopt},
                        {"18???", std::nullopt, std::nullopt},
                        {"?", std::nullopt, std::nullopt},
                        {"18 ?", std::nullopt, std::nullopt},
                        {"", std::nullopt, std::nullopt}};
    // Both bounds are read from the same text, as a text can be good for one and not for the
    // other.
    for (const Row& r : rows) {
        EXPECT_EQ(parseYearBound(QString::fromUtf8(r.text), YearBound::From), r.from) << r.text;
        EXPECT_EQ(parseYearBound(QString::fromUtf8(r.text), YearBound::To), r.to) << r.text;
    }
}

TEST(ParseAge, AcceptsWholeYearsFrom0To150) {
    // Leading zeros are read over, but a blank, a sign or a decimal point makes the whole text no
    // age. The limits 0 and 150 are those validateCriteria holds to.
    const std::pair<const char*, std::optional<int>> cases[] = {{"0", 0},
                                                                {"150", 150},
                                                                {"007", 7},
                                                                {"151", std::nullopt},
                                                                {"-1", std::nullopt},
                                                                {"", std::nullopt},
                                                                {" 5", std::nullopt},
                                                                {"4.5", std::nullopt}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseAge(QString::fromUtf8(text)), expected) << text;
}

} // namespace
