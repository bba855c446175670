/*
 * Checks the text rules behind the figures: how a place is folded to its key, which group a cause
 * of death falls into, how cause rules are parsed, and how the kinds of figures are named. Places
 * and causes run as tables of named cases, each through one parameterized test, so a rule is
 * pinned by adding a row. Accented letters are single Windows-1252 bytes, as in the register, not
 * UTF-8. The parser gets a small text of its own, and of the compiled-in table only the first and
 * last entries are looked at.
 */
#include "CaseName.h"
#include "CauseGroups.h"
#include "Figures.h"
#include "PlaceKey.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PlaceCase {
    const char* name;
    std::string place; // register bytes
    std::string key;
};
// googletest finds this by the type's namespace, so it has to stay beside the struct; without it a
// failing case would be shown as raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class PlaceKeyTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceKeyTest, MergesTheWaysAPlaceIsWritten) { EXPECT_EQ(placeKey(GetParam().place), GetParam().key); }

// The steps add up: "  Kettle Creek,Twp. " loses its comma, dot and outer blanks and ends as
// "kettle creek twp". A question mark hides a county from the rule that drops it: "Oak Grove,
// Tolvane Co.?" loses the mark but keeps "tolvane co". The literals are split after \xF1 because a
// hex escape takes in every hex digit that follows, and the next letter is an "a".
INSTANTIATE_TEST_SUITE_P(
    Places, PlaceKeyTest,
    testing::Values(PlaceCase{"Plain", "Brenholm", "brenholm"},
                    PlaceCase{"TownshipAbbreviated", "Kettle Creek Township", "kettle creek twp"},
                    PlaceCase{"DotsAndCommasAreBlanks", "  Kettle Creek,Twp. ", "kettle creek twp"},
                    PlaceCase{"OneQuestionDropped", "Dover Township?", "dover twp"},
                    PlaceCase{"OnlyOneQuestionDropped", "Dover??", "dover?"},
                    PlaceCase{"QuestionAfterBlank", "Dover ?", "dover"},
                    PlaceCase{"CountyDroppedCemeteryShortened", "Hill Cemetery, Tolvane County", "hill cem"},
                    PlaceCase{"OnlyWholeWords", "Townships End, Countyline", "townships end countyline"},
                    PlaceCase{"ApostropheBelongsToTheWord", "Township's End", "township's end"},
                    PlaceCase{"WordInParentheses", "Dover (township)", "dover (twp)"},
                    PlaceCase{"AccentsFolded",
                              "Pe\xF1"
                              "a Cemetery",
                              "pena cem"},
                    PlaceCase{"QuestionAlone", "?", ""}, PlaceCase{"Dashes", "---", "---"},
                    // A last part that names a county is dropped when a part with a letter stands before it.
                    PlaceCase{"CountyDropped", "Pellham Twp., Tolvane Co.", "pellham twp"},
                    PlaceCase{"CountyWordDropped", "Oak Grove,Tolvane  County", "oak grove"},
                    PlaceCase{"CountyAloneDropped", "Brenholm, Co", "brenholm"},
                    PlaceCase{"AccentedPlaceBeforeCounty",
                              "Pe\xF1"
                              "a, Tolvane Co.",
                              "pena"},
                    PlaceCase{"CountyWithoutCommaKept", "Tolvane Co.", "tolvane co"},
                    PlaceCase{"NoLetterBeforeTheComma", "12, Tolvane Co.", "12 tolvane co"},
                    PlaceCase{"NothingBeforeTheComma", ", Tolvane Co.", "tolvane co"},
                    PlaceCase{"OnlyTheLastPartCounts", "Kettle Creek, Tolvane Co., Ohio",
                              "kettle creek tolvane co ohio"},
                    PlaceCase{"CountyMustBeTheLastWord", "Dover, county line", "dover co line"},
                    PlaceCase{"QuestionedCountyKept", "Oak Grove, Tolvane Co.?", "oak grove tolvane co"}),
    caseName<PlaceCase>);

struct CauseCase {
    const char* name;
    std::string cause; // register bytes
    std::string group;
};
void PrintTo(const CauseCase& c, std::ostream* os) { *os << c.name; }

class CauseGroupTest : public testing::TestWithParam<CauseCase> {};

TEST_P(CauseGroupTest, TakesTheFirstRuleWhoseTermOccurs) {
    EXPECT_EQ(figures::causeGroupLabel(GetParam().cause), GetParam().group);
}

// Several texts hold the terms of more than one rule, so these rows fail if the rules are
// reordered: "Sunstroke" also contains "stroke", and "Membranous Croup" also contains "croup". A
// text that no rule matches goes to "Other", which is kept apart from "Unknown" and from "not
// given" for dashes.
INSTANTIATE_TEST_SUITE_P(
    Causes, CauseGroupTest,
    testing::Values(CauseCase{"OldName", "Consumption", "Tuberculosis"},
                    CauseCase{"InsideAText", "La Grippe", "Influenza"},
                    // Listed before "croup" and "cholera", so the longer names win.
                    CauseCase{"MembranousCroupIsDiphtheria", "Membranous Croup", "Diphtheria"},
                    CauseCase{"CroupAlone", "croup", "Croup"},
                    CauseCase{"CholeraInfantum", "Cholera Infantum", "Infant diarrhoea"},
                    CauseCase{"Cholera", "Asiatic cholera", "Cholera"},
                    CauseCase{"StillbornByPrefix", "Stillborn", "Stillbirth"},
                    CauseCase{"AccentFolded",
                              "Pneumon\xEF"
                              "a",
                              "Pneumonia"},
                    CauseCase{"FirstRuleWins", "Heart failure after a fall from a wagon", "Heart disease"},
                    CauseCase{"NoRule", "Fits", "Other"},
                    // The folded form: runs of blanks are one space.
                    CauseCase{"RunOfBlanks", "Lung  fever", "Pneumonia"},
                    CauseCase{"TabBetweenWords", "heat\tstroke", "Heat stroke"},
                    CauseCase{"SunstrokeBeforeStroke", "Sunstroke", "Heat stroke"},
                    CauseCase{"UnknownCause", "Unknown", "Unknown"},
                    CauseCase{"DashesNotGiven", " --- ", "not given"}),
    caseName<CauseCase>);

TEST(CauseRulesTest, ReadTermsAndGroupsSkippingCommentsAndBadLines) {
    // Six lines, of which two are rules: the comment, the empty line, the line without a tab and
    // the one with nothing before its tab are skipped. Line ends are mixed and the last line has
    // none, so a group must come back without a trailing CR.
    const std::vector<CauseRule> rules = parseCauseRules(
        "# comment\r\nconsumption\tTuberculosis\r\n\nno tab here\n\tNo term\ngrippe\tInfluenza");
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].term, "consumption");
    EXPECT_EQ(rules[0].group, "Tuberculosis");
    EXPECT_EQ(rules[1].term, "grippe");
    EXPECT_EQ(rules[1].group, "Influenza");
    // The compiled-in table reads the same way, in the file's order.
    ASSERT_FALSE(causeRules().empty());
    // These two checks tie the test to the table's ends: a rule put before the first or after the
    // last needs them changed.
    EXPECT_EQ(causeRules().front().term, "stillb");
    EXPECT_EQ(causeRules().back().group, "Diabetes");
}

TEST(KindTest, NamesReadBack) {
    // The names are what a user types, so each must parse to a kind that prints as the same name.
    for (const char* name : {"year", "month", "year-month", "age", "cause", "cause-group", "place"}) {
        const std::optional<figures::Kind> kind = figures::parseKind(name);
        ASSERT_TRUE(kind) << name;
        EXPECT_EQ(figures::kindName(*kind), name);
    }
    // Names are matched with their letter case, and an empty name is no kind.
    EXPECT_FALSE(figures::parseKind("Year"));
    EXPECT_FALSE(figures::parseKind(""));
}

} // namespace
