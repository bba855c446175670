/*
 * Runs the person search on two small registers whose answers were worked out by hand, then checks
 * the validation of criteria and the parsing of typed years and match words. A row of a table
 * holds criteria and the ordinals they must find. The criteria are prepared once, and the index is
 * then asked both record by record and for a whole list, and the two answers have to agree. The
 * first register is repeated many times over and searched in several orders; the second is
 * searched once, in file order. The registers are built at first use and only read after that, so
 * cases can run in any order.
 */
#include "CaseName.h"
#include "PersonSearchFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace person_fixture;

// A small register in Windows-1252 bytes. Years of death: 1893, 1901, 1901, 1902, none ("ca. "),
// none (key too short), none ("0000"), 9999, 1.
const std::vector<Record>& sampleRegister() {
    // The expected sets below name these records by position, so a new one belongs at the end, and
    // its effect on every row has to be worked out. Some values are there for one rule each. The
    // key "1901" is short but still holds a year, while "189" does not. Record 7 ends in "end" and
    // record 8 begins with the book "1", to show that a text is not found across two records. The
    // no-break space in record 8 must part Lou from Ann like a blank.
    static const std::vector<Record> records = {
        record({{Surname, "Pe\xF1"
                          "a"},
                {GivenNames, "Mary Ann"},
                {Race, "W"},
                {Sex, "F"},
                {Father, "Jos\xE9 Pe\xF1"
                         "a"},
                {Mother, "Ana Ruiz"},
                {DeathKey, "18930412"},
                {PlaceOfDeath, "Brenholm"},
                {CauseOfDeath, "Pneumonia"},
                {PlaceOfInterment, "Oak Hill"}}),
        record({{Surname, "M\xFCller"},
                {GivenNames, "Annie"},
                {Race, "W"},
                {Sex, "M"},
                {Father, "Hans M\xFCller"},
                {Mother, "Grete Strau\xDF"},
                {DeathKey, "19010101"},
                {PlaceOfDeath, "Tolvane"},
                {CauseOfDeath, "Consumption"},
                {PlaceOfInterment, "St. Mary's"}}),
        record({{Surname, "STRAUSS"},
                {GivenNames, "Hannah"},
                {Father, "Karl Strauss"},
                {DeathKey, "1901"},
                {PlaceOfDeath, "Brenholm Township"},
                {CauseOfDeath, "Old age"},
                {PlaceOfInterment, "Oak Hill"}}),
        record({{Surname, "Rupert"},
                {GivenNames, "Joann"},
                {Mother, "Mary Pena"},
                {DeathKey, "19020315"},
                {PlaceOfDeath, "tolvane"},
                {CauseOfDeath, "pneumonia"}}),
        record({{Surname, "\x8Aimek"},
                {GivenNames, " Anna\t  Marie "},
                {DeathKey, "ca. 1895"},
                {CauseOfDeath, "Fever"}}),
        record({{Surname, "\x8C"
                          "hler"},
                {DeathKey, "189"}}),
        record({{Surname, "Miller"}, {GivenNames, "Ann Marie"}, {DeathKey, "00001231"}}),
        record({{Surname, "O'Brien"}, {Race, "W"}, {Sex, "M"}, {DeathKey, "99991231"}, {Notes, "end"}}),
        record({{Book, "1"},
                {GivenNames, "Lou\xA0"
                             "Ann"},
                {DeathKey, "0001xxxx"}}),
    };
    return records;
}

// The sample register twenty times over, so that a search can ask for a few records as well as for
// most of them: record `ordinal` is sample record ordinal % 9.
constexpr std::uint32_t Copies = 20;

const PersonIndex& sampleIndex() {
    // 9 records times 20 copies make 180. The register is static because the returned index lives
    // inside it and has to outlast the call; it also spares each case the building of a new one.
    static const Register reg(sampleRegister(), Copies);
    return reg.index();
}

PersonCriteria surname(const char* text, SurnameMatch match) {
    PersonCriteria c;
    c.surname = QString::fromUtf8(text);
    c.surnameMatch = match;
    return c;
}

// The member pointer says which text criterion to set, so one helper serves given, parent, place,
// interment, cause and anywhere. The others stay unset, which is not the same as empty: an empty
// text is a problem that validation reports.
PersonCriteria text(std::optional<QString> PersonCriteria::*member, const char* utf8) {
    PersonCriteria c;
    c.*member = QString::fromUtf8(utf8);
    return c;
}

// Passes the bounds on unchecked, so that the validation cases can use years such as 0 or 10000.
// An empty bound leaves that side open.
PersonCriteria years(std::optional<int> from, std::optional<int> to) {
    PersonCriteria c;
    c.fromYear = from;
    c.toYear = to;
    return c;
}

struct SearchCase {
    const char* name;
    PersonCriteria criteria;
    // The second register's cases use this type too, and their ordinals are then positions in
    // spellingsRegister().
    std::set<std::uint32_t> expected; // ordinals in sampleRegister()
};
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class PersonSearchTest : public testing::TestWithParam<SearchCase> {};

// The size has to be tested before the remainder is taken: 100000 % 9 is 1, so without the test an
// ordinal far beyond the register would be expected to match whenever record 1 does.
bool expectedToMatch(const std::set<std::uint32_t>& expected, std::uint32_t ordinal) {
    return ordinal < sampleIndex().size() && expected.count(ordinal % sampleRegister().size()) > 0;
}

// Each record on its own, the whole register in a shuffled order and a few records must all give
// the expected records. (An ordinal beyond the register never matches.)
TEST_P(PersonSearchTest, FindsExpectedRecords) {
    const PersonIndex& index = sampleIndex();
    // Prepared once and used for every question below, so the case also shows that a search leaves
    // it fit for use again.
    const PersonIndex::Prepared prepared = PersonIndex::prepare(GetParam().criteria);

    std::set<std::uint32_t> found;
    // Only the first copy is asked here. Its ordinals are those of the sample itself, so the set
    // can be compared with the expected one directly.
    for (std::uint32_t ordinal = 0; ordinal < sampleRegister().size(); ++ordinal)
        if (index.matches(prepared, ordinal))
            found.insert(ordinal);
    EXPECT_EQ(found, GetParam().expected);

    std::vector<std::uint32_t> shuffled(index.size());
    // As 7919 and 180 have no common factor, each ordinal comes up exactly once: i = 0, 1, 2 gives
    // 0, 179, 178. The largest product, 179 * 7919, is about 1.4 million and does not overflow 32
    // bits.
    for (std::uint32_t i = 0; i < shuffled.size(); ++i)
        shuffled[i] = (i * 7919u) % static_cast<std::uint32_t>(shuffled.size()); // 7919 is prime to 180
    // An ordinal that no record has, put last: the search must pass over it and not read beyond
    // the register.
    shuffled.push_back(100000);
    // One list asks for all 180 records and one for only three, each with the ordinal that does
    // not exist. In the short list 170 stands for sample record 8, since 170 % 9 is 8.
    for (const std::vector<std::uint32_t>& order :
         {shuffled, std::vector<std::uint32_t>{100000, 6, 1, 170}}) {
        std::vector<int> expected;
        for (std::size_t p = 0; p < order.size(); ++p) {
            // The search answers with positions in the list it was given, not with ordinals. For
            // the expected records 1 and 6 the short list 100000, 6, 1, 170 must give the
            // positions 1 and 2.
            if (expectedToMatch(GetParam().expected, order[p]))
                expected.push_back(static_cast<int>(p));
            EXPECT_EQ(index.matches(prepared, order[p]), expectedToMatch(GetParam().expected, order[p]));
        }
        // Compared as vectors and not as sets, so the positions must also come in rising order and
        // without repeats.
        EXPECT_EQ(index.search(prepared, order), expected) << order.size() << " records asked for";
    }
}

using C = PersonCriteria;
using S = SurnameMatch;

INSTANTIATE_TEST_SUITE_P(
    Criteria, PersonSearchTest,
    testing::Values(
        SearchCase{"SurnameBeginsFoldsAccent", surname("PEN", S::Begins), {0}},
        SearchCase{"SurnameBeginsUmlaut", surname("m\xC3\xBC", S::Begins), {1}},
        SearchCase{"SurnameBeginsHighByte", surname("\xC5\xA0IM", S::Begins), {4}},
        SearchCase{"SurnameBeginsOELigature", surname("\xC5\x92", S::Begins), {5}},
        SearchCase{"SurnameOEFindsOELigature", surname("oe", S::Begins), {5}},
        SearchCase{"SurnameExactSharpS", surname("Strau\xC3\x9F", S::Exact), {2}},
        SearchCase{"SurnameExactWholeOnly", surname("strau", S::Exact), {}},
        SearchCase{"SurnameSounds", surname("M\xC3\xBCller", S::Sounds), {1, 6}},
        SearchCase{"SurnameSoundsRobert", surname("Robert", S::Sounds), {3}},
        SearchCase{"SurnameSoundsApostrophe", surname("obrien", S::Sounds), {7}},
        SearchCase{"PatternStar", surname("m*ller", S::Pattern), {1, 6}},
        SearchCase{"PatternQuestionMark", surname("M?LLER", S::Pattern), {1, 6}},
        SearchCase{"PatternQuestionMarkIsOneCodePoint", surname("m??ller", S::Pattern), {}},
        SearchCase{"PatternLeadingStar", surname("*er", S::Pattern), {1, 5, 6}},
        // The ligature is written out as two letters.
        SearchCase{"PatternOELigatureIsTwoLetters", surname("??hler", S::Pattern), {5}},
        SearchCase{"PatternOneQuestionMarkTooFew", surname("?hler", S::Pattern), {}},
        SearchCase{"PatternStarAndQuestionMark", surname("r*p?rt", S::Pattern), {3}},
        SearchCase{"PatternWithoutWildcardsIsExact", surname("pena", S::Pattern), {0}},
        SearchCase{"PatternWithoutWildcardsWhole", surname("pen", S::Pattern), {}},
        SearchCase{"PatternStarTakesEmptySurname", surname("*", S::Pattern), {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        SearchCase{"GivenWordStarts", text(&C::given, "ann"), {0, 1, 4, 6, 8}},
        SearchCase{"GivenBlanksCollapsed", text(&C::given, "  ANNA \t marie "), {4}},
        SearchCase{"GivenSecondName", text(&C::given, "marie"), {4, 6}},
        SearchCase{"GivenNotInsideWord", text(&C::given, "ary"), {}},
        SearchCase{"ParentFatherOrMother",
                   text(&C::parent, "pe\xC3\xB1"
                                    "a"),
                   {0, 3}},
        SearchCase{"ParentSharpS", text(&C::parent, "STRAUSS"), {1, 2}},
        SearchCase{"Place", text(&C::place, "TOLVANE"), {1, 3}},
        SearchCase{"PlaceInside", text(&C::place, "holm"), {0, 2}},
        SearchCase{"Interment", text(&C::interment, "mary"), {1}},
        SearchCase{"Cause", text(&C::cause, "Pneumonia"), {0, 3}},
        SearchCase{"AnywhereAnyField", text(&C::anywhere, "mary"), {0, 1, 3}},
        SearchCase{"AnywhereKey", text(&C::anywhere, "1231"), {6, 7}},
        SearchCase{"AnywhereNotAcrossFields", text(&C::anywhere, "wm"), {}},
        SearchCase{"AnywhereLongerNotAcrossFields", text(&C::anywhere, "niew"), {}},
        SearchCase{"AnywhereNotAcrossRecords", text(&C::anywhere, "d1"), {}},
        SearchCase{"AnywhereLongerNotAcrossRecords", text(&C::anywhere, "end1"), {}},
        SearchCase{"AnywhereLastField", text(&C::anywhere, "end"), {7}},
        SearchCase{"FromYear", years(1901, std::nullopt), {1, 2, 3, 7}},
        SearchCase{"ToYear", years(std::nullopt, 1900), {0, 8}},
        SearchCase{"BothBoundsInclusive", years(1901, 1901), {1, 2}},
        SearchCase{"WidestBoundsNeedAYear", years(1, 9999), {0, 1, 2, 3, 7, 8}},
        SearchCase{"AllCriteriaMustHold",
                   [] {
                       // Müller and Miller begin with m, and both have a given name beginning with
                       // ann: Annie and Ann Marie. Pena's Mary Ann would pass the second test but
                       // fails the first.
                       C c = surname("m", S::Begins);
                       c.given = "ann";
                       return c;
                   }(),
                   {1, 6}},
        SearchCase{"AllCriteriaWithYear",
                   [] {
                       C c = surname("m", S::Begins);
                       c.given = "ann";
                       // Record 6 passes both names, but its key begins with 0000 and so gives no
                       // year. Any bound on the year drops it, and only record 1 is left.
                       c.fromYear = 1900;
                       return c;
                   }(),
                   {1}},
        SearchCase{"ParentAndPlace",
                   [] {
                       // The parent alone finds 1 (Grete Strauß, folded to strauss) and 2; the
                       // place alone finds 0 and 2. Only record 2 is in both.
                       C c = text(&C::parent, "strauss");
                       c.place = "brenholm";
                       return c;
                   }(),
                   {2}},
        SearchCase{"AnywhereAndCause",
                   [] {
                       // Oak Hill is the interment of records 0 and 2, and only the second has
                       // "old" in its cause of death, so a text found anywhere is still narrowed
                       // by the other criteria.
                       C c = text(&C::anywhere, "oak");
                       c.cause = "old";
                       return c;
                   }(),
                   {2}}),
    caseName<SearchCase>);

// ---- Spellings, spans of years, parents as written -----------------------------------------------

// Names spelled many ways; dates with unknown last digits. Years: 1900-1999, 1800-1899, 1893, 1890-1899,
// 1950, none, 1899, none.
const std::vector<Record>& spellingsRegister() {
    static const std::vector<Record> records = {
        record({{Surname, "Kowalczyk"},
                {GivenNames, "Wm. Henry"},
                {Father, "Smith, John"},
                {Mother, "Unknown (not given)"},
                {DateOfDeath, "Jan 5 19--"},
                {DeathKey, "19000105"}}),
        record({{Surname, "Kovalchik"},
                {GivenNames, "William"},
                {Father, "Smith, Johnny"},
                {Mother, "Ann Lee"},
                {DateOfDeath, "18??"},
                {DeathKey, "00180000"}}),
        record({{Surname, "Schwarz"},
                {GivenNames, "Bill"},
                {Father, "O'Brien, Patrick"},
                {Mother, "Mary Smith"},
                {DateOfDeath, "Mar 3 1893"},
                {DeathKey, "18930303"}}),
        record({{Surname, "Shvarts"},
                {GivenNames, "Wilhelmina"},
                {Father, "John Smith"},
                {DateOfDeath, "Apr 189-"},
                {DeathKey, "18900400"}}),
        record({{Surname, "Smith"},
                {GivenNames, "Jno.  Henry"},
                {Father, "Johnson, Peter"},
                {Mother, "Smith, Johanna"},
                {DateOfDeath, "1950"},
                {DeathKey, "19500000"}}),
        record({{Surname, "Smith"}, {GivenNames, "Jack Harold"}, {Mother, "Jones, Mary"}}),
        record({{Surname, "Smithers"},
                {GivenNames, "Wm"},
                {Father, "Brown?"},
                {DateOfDeath, "May 1 1899"},
                {DeathKey, "18990501"}}),
        record({{Surname, "Williams"}, {GivenNames, "Williamson"}}),
    };
    return records;
}

// Takes the variants as a parameter, so that the same name can be searched both ways: "william"
// finds five records with them and two without.
PersonCriteria given(const char* text, bool variants) {
    PersonCriteria c;
    c.given = QString::fromUtf8(text);
    c.givenVariants = variants;
    return c;
}

class RevisedRulesTest : public testing::TestWithParam<SearchCase> {};

TEST_P(RevisedRulesTest, FindsExpectedRecords) {
    // One register for all the cases of this test: a static in the body is built by the first case
    // that runs and kept for the others.
    static const Register reg(spellingsRegister());
    const PersonIndex::Prepared prepared = PersonIndex::prepare(GetParam().criteria);
    std::vector<std::uint32_t> fileOrder(reg.index().size());
    // Asking in file order makes position and ordinal the same number, so the positions the search
    // returns can be compared with the expected ordinals as they are.
    for (std::uint32_t i = 0; i < fileOrder.size(); ++i)
        fileOrder[i] = i;
    std::set<std::uint32_t> found;
    for (const int p : reg.index().search(prepared, fileOrder))
        found.insert(static_cast<std::uint32_t>(p));
    EXPECT_EQ(found, GetParam().expected);
    // The same question for one record at a time. The ordinal is printed on failure, as the case
    // name alone would not tell which record was judged differently.
    for (std::uint32_t ordinal = 0; ordinal < fileOrder.size(); ++ordinal)
        EXPECT_EQ(reg.index().matches(prepared, ordinal), GetParam().expected.count(ordinal) > 0) << ordinal;
}

// The range 1895 to 1899 leaves out record 3, whose "189-" may mean 1890. "william" with variants
// finds Wm. and Bill as other forms and Williamson by its beginning; "Wm." finds the same forms
// but not Williamson, which does not begin with wm. "smith, jo" is found as written in Smith,
// Johnny, while "jo smith" has to match word by word, and jo is no whole word there. In "john h"
// Jno. and Jack stand for John, and the h begins Henry and Harold.
INSTANTIATE_TEST_SUITE_P(
    Criteria, RevisedRulesTest,
    testing::Values(
        // Every text is taken without blanks at its ends.
        SearchCase{"SurnameTrimmed", surname("  smith\t", S::Begins), {4, 5, 6}},
        SearchCase{"ExactSurnameTrimmed", surname("smith ", S::Exact), {4, 5}},
        SearchCase{"PatternTrimmed", surname(" sm*s ", S::Pattern), {6}},
        SearchCase{"ParentTrimmed", text(&C::parent, "\x01brown?\n"), {6}},
        // A year range keeps a record whose whole span of years lies inside it.
        SearchCase{"CenturyInsideItsRange", years(1900, 1999), {0, 4}},
        SearchCase{"CenturyNotInsideHalfOfIt", years(1900, 1950), {4}},
        SearchCase{"NineteenthCentury", years(1800, 1899), {1, 2, 3, 6}},
        SearchCase{"UnknownDigitsAreNoSmallYear", years(1, 100), {}},
        SearchCase{"DecadeNotInsideItsEnd", years(1895, 1899), {6}},
        SearchCase{"FromOnly", years(1890, std::nullopt), {0, 2, 3, 4, 6}},
        SearchCase{"ToOnly", years(std::nullopt, 1899), {1, 2, 3, 6}},
        // A parent as the register writes it, the words in any order, each parent on its own.
        SearchCase{"ParentFirstNameFirst", text(&C::parent, "john smith"), {0, 3}},
        SearchCase{"ParentAnyOrderAnyCase", text(&C::parent, "SMITH JOHN"), {0, 3}},
        SearchCase{"ParentApostropheInWord", text(&C::parent, "patrick o'brien"), {2}},
        SearchCase{"ParentWordsOfBothParentsDoNotCombine", text(&C::parent, "john mary"), {}},
        SearchCase{"ParentUnknownAsWritten", text(&C::parent, "given unknown"), {0}},
        SearchCase{"ParentPartOfAWordOnlyAsText", text(&C::parent, "smith, jo"), {0, 1, 4}},
        SearchCase{"ParentWordsMustBeWhole", text(&C::parent, "jo smith"), {}},
        SearchCase{"ParentWithoutAWordIsText", text(&C::parent, "?"), {6}},
        // Abbreviations and nicknames of the given names.
        SearchCase{"VariantsOfWilliam", given("william", true), {0, 1, 2, 6, 7}},
        SearchCase{"WithoutVariants", given("william", false), {1, 7}},
        SearchCase{"AbbreviationTyped", given("Wm.", true), {0, 1, 2, 6}},
        SearchCase{"NicknameTyped", given("bill", true), {0, 1, 2, 6}},
        SearchCase{"VariantThenWordBeginning", given("john h", true), {4, 5}},
        SearchCase{"NameInTheMiddle", given("henry", true), {0, 4}},
        SearchCase{"VariantsAreWholeNames", given("will", true), {0, 1, 2, 6, 7}},
        // Daitch-Mokotoff Soundex: any shared code.
        SearchCase{"DaitchMokotoffSlavic", surname("kowalczyk", S::DaitchMokotoff), {0, 1}},
        SearchCase{"AmericanSoundexSplitsThem", surname("kowalczyk", S::Sounds), {0}},
        SearchCase{"DaitchMokotoffGerman", surname("Shvarts", S::DaitchMokotoff), {2, 3}},
        SearchCase{"DaitchMokotoffWithOtherCriteria",
                   [] {
                       // The sound alone finds Schwarz and Shvarts. Shvarts died in "189-", a span
                       // that ends in 1899 and so runs past 1895, which leaves Schwarz, 1893. The
                       // blank after the typed name must be trimmed.
                       C c = surname("schwarz ", S::DaitchMokotoff);
                       c.fromYear = 1890;
                       c.toYear = 1895;
                       return c;
                   }(),
                   {2}}),
    [](const testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

// Patterns of any shape answer at once: many stars are one star; a pattern longer than a surname finds
// nothing without being tried.
TEST(PersonPattern, StarsCollapseAndLongPatternsMatchNothing) {
    static const Register reg(spellingsRegister());
    const auto found = [](const std::string& pattern) {
        // The criteria are a temporary that ends with this statement, while the prepared form is
        // used in the loop below. It must therefore hold its own texts and not point into the
        // criteria.
        const PersonIndex::Prepared p = PersonIndex::prepare(surname(pattern.c_str(), S::Pattern));
        std::set<std::uint32_t> ordinals;
        for (std::uint32_t i = 0; i < reg.index().size(); ++i)
            if (reg.index().matches(p, i))
                ordinals.insert(i);
        return ordinals;
    };
    // So many stars mean the same as one, which takes every surname, and the answer has to come
    // without trying each star in turn.
    EXPECT_EQ(found(std::string(32767, '*')), (std::set<std::uint32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Equal to "s*s": Shvarts and Smithers begin and end with s, while Schwarz and Smith only
    // begin with it.
    EXPECT_EQ(found("s" + std::string(20000, '*') + "s"), (std::set<std::uint32_t>{3, 6}));
    EXPECT_EQ(found(std::string(32767, '?')), std::set<std::uint32_t>{});
    // Nine question marks take exactly nine letters. Kowalczyk and Kovalchik are the only surnames
    // of that length here, so a pattern of question marks is still tried when it is no longer than
    // the longest surname.
    EXPECT_EQ(found(std::string(9, '?')), (std::set<std::uint32_t>{0, 1}));
    // Looks into the prepared form itself. Each run of stars shrinks to one star but stays in its
    // place, so two runs with a letter between them remain two.
    EXPECT_EQ(PersonIndex::prepare(surname("a**b***", S::Pattern)).surname, "a*b*");
}

using Why = CriteriaProblem::Why;
struct ProblemCase {
    const char* name;
    PersonCriteria criteria;
    std::optional<CriteriaProblem> expected; // nothing: the criteria are fine
};
void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }

class ValidationTest : public testing::TestWithParam<ProblemCase> {};

TEST_P(ValidationTest, NamesFirstProblem) {
    const std::optional<CriteriaProblem> problem = validateCriteria(GetParam().criteria);
    // Ends the test if just one side reports a problem, since the lines below read both optionals.
    ASSERT_EQ(problem.has_value(), GetParam().expected.has_value());
    if (problem) {
        EXPECT_EQ(problem->criterion, GetParam().expected->criterion);
        EXPECT_EQ(problem->why, GetParam().expected->why);
    }
}

// A text is judged after trimming, and a control character such as 01 is trimmed like a blank, so
// "\x01 " is empty. A no-break space is not trimmed and passes as a text. "12 '-" has characters
// but no letter, so neither sound code can be made from it, while a pattern may consist of a star
// alone. For 1902 to 1901 both years are allowed by themselves, and the problem is put on the to
// year.
INSTANTIATE_TEST_SUITE_P(
    Problems, ValidationTest,
    testing::Values(
        ProblemCase{"NoCriterion", C{}, CriteriaProblem{Criterion::None, Why::NoCriterion}},
        ProblemCase{"EmptySurname", surname("", S::Exact), CriteriaProblem{Criterion::Surname, Why::Empty}},
        ProblemCase{"EmptyGiven", text(&C::given, ""), CriteriaProblem{Criterion::Given, Why::Empty}},
        ProblemCase{"GivenOnlyBlanks", text(&C::given, " \t "),
                    CriteriaProblem{Criterion::Given, Why::Empty}},
        ProblemCase{"EmptyParent", text(&C::parent, ""), CriteriaProblem{Criterion::Parent, Why::Empty}},
        ProblemCase{"EmptyPlace", text(&C::place, ""), CriteriaProblem{Criterion::Place, Why::Empty}},
        ProblemCase{"EmptyInterment", text(&C::interment, ""),
                    CriteriaProblem{Criterion::Interment, Why::Empty}},
        ProblemCase{"EmptyCause", text(&C::cause, ""), CriteriaProblem{Criterion::Cause, Why::Empty}},
        ProblemCase{"EmptyAnywhere", text(&C::anywhere, ""),
                    CriteriaProblem{Criterion::Anywhere, Why::Empty}},
        ProblemCase{"BlankSurnameIsEmpty", surname(" \t", S::Begins),
                    CriteriaProblem{Criterion::Surname, Why::Empty}},
        ProblemCase{"BlankParentIsEmpty", text(&C::parent, "\x01 "),
                    CriteriaProblem{Criterion::Parent, Why::Empty}},
        ProblemCase{"NoBreakSpaceIsNoBlank", text(&C::place, "\xC2\xA0"), std::nullopt},
        ProblemCase{"DaitchMokotoffWithoutLetter", surname(" 12 ", S::DaitchMokotoff),
                    CriteriaProblem{Criterion::Surname, Why::NoLetterToSound}},
        ProblemCase{"SoundsWithoutLetter", surname("12 '-", S::Sounds),
                    CriteriaProblem{Criterion::Surname, Why::NoLetterToSound}},
        ProblemCase{"PatternWithoutLetterIsFine", surname("*", S::Pattern), std::nullopt},
        ProblemCase{"FromYearZero", years(0, std::nullopt),
                    CriteriaProblem{Criterion::FromYear, Why::NotAYear}},
        ProblemCase{"FromYearNegative", years(-5, 1900), CriteriaProblem{Criterion::FromYear, Why::NotAYear}},
        ProblemCase{"ToYearTooLarge", years(std::nullopt, 10000),
                    CriteriaProblem{Criterion::ToYear, Why::NotAYear}},
        ProblemCase{"FromAfterTo", years(1902, 1901), CriteriaProblem{Criterion::ToYear, Why::ToBeforeFrom}},
        ProblemCase{"EqualYearsAreFine", years(1901, 1901), std::nullopt},
        ProblemCase{"LimitYearsAreFine", years(1, 9999), std::nullopt},
        ProblemCase{"FirstProblemWins",
                    [] {
                        // Two problems at once: an empty surname and the year 0. Only one is
                        // reported, and it must be the surname's.
                        C c = surname("", S::Begins);
                        c.fromYear = 0;
                        return c;
                    }(),
                    CriteriaProblem{Criterion::Surname, Why::Empty}}),
    [](const testing::TestParamInfo<ProblemCase>& info) { return std::string(info.param.name); });

TEST(ParseYear, AcceptsOnlyPlainNumbersFrom1To9999) {
    // The whole text must be the digits 0 to 9 and nothing else: unlike the text criteria, a year
    // is not trimmed, and a sign is refused even when it is a plus. Leading zeros are read over,
    // so "0042" is 42. The last row has too many digits for a 64-bit number; it must be refused
    // and not wrap round to some year.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"1901", 1901},
        {"1", 1},
        {"9999", 9999},
        {"0042", 42},
        {"0", std::nullopt},
        {"10000", std::nullopt},
        {"", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"19.0", std::nullopt},
        {"\xD9\xA1\xD9\xA9", std::nullopt}, // Arabic-Indic digits
        {"99999999999999999999", std::nullopt}};
    // The input is printed on failure because all rows share one test and would otherwise look
    // alike.
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(parseYear(QString::fromUtf8(input)), expected) << input;
}

TEST(ParseSurnameMatch, KnowsTheFourWordsExactly) {
    // The words are begins, exact, sounds, pattern and dm, in lower case and complete. "Begins",
    // "sound" and "exact " with its blank give no value at all, so a mistyped word cannot turn
    // into some other way of matching.
    const std::pair<const char*, std::optional<SurnameMatch>> cases[] = {
        {"begins", S::Begins},     {"exact", S::Exact},  {"sounds", S::Sounds},    {"pattern", S::Pattern},
        {"dm", S::DaitchMokotoff}, {"DM", std::nullopt}, {"Begins", std::nullopt}, {"sound", std::nullopt},
        {"exact ", std::nullopt},  {"", std::nullopt}};
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(parseSurnameMatch(QString::fromUtf8(input)), expected) << input;
}

} // namespace
