#include "CaseName.h"
#include "PersonCriteria.h"
#include "PersonIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Field positions in record order.
enum Field : std::size_t {
    Book = 0,
    Surname = 3,
    GivenNames = 4,
    Race = 5,
    Sex = 6,
    Father = 8,
    Mother = 9,
    DeathKey = 13,
    PlaceOfDeath = 15,
    CauseOfDeath = 16,
    PlaceOfInterment = 18,
    Notes = 21
};

using Record = std::array<std::string, PersonFieldCount>;

Record record(std::initializer_list<std::pair<Field, std::string>> fields) {
    Record r;
    for (const auto& [f, text] : fields)
        r[f] = text;
    return r;
}

// A small register in Windows-1252 bytes. Years of death: 1893, 1901, 1901, 1902, none ("ca. "),
// none (key too short), none ("0000"), 9999, 1.
const std::vector<Record>& sampleRegister() {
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
    static const PersonIndex index =
        PersonIndex::build(sampleRegister().size() * Copies, [](std::size_t ordinal) {
            const Record& r = sampleRegister()[ordinal % sampleRegister().size()];
            std::array<std::string_view, PersonFieldCount> fields;
            for (std::size_t f = 0; f < PersonFieldCount; ++f)
                fields[f] = r[f];
            return fields;
        });
    return index;
}

PersonCriteria surname(const char* text, SurnameMatch match) {
    PersonCriteria c;
    c.surname = QString::fromUtf8(text);
    c.surnameMatch = match;
    return c;
}

PersonCriteria text(std::optional<QString> PersonCriteria::*member, const char* utf8) {
    PersonCriteria c;
    c.*member = QString::fromUtf8(utf8);
    return c;
}

PersonCriteria years(std::optional<int> from, std::optional<int> to) {
    PersonCriteria c;
    c.fromYear = from;
    c.toYear = to;
    return c;
}

struct SearchCase {
    const char* name;
    PersonCriteria criteria;
    std::set<std::uint32_t> expected; // ordinals in sampleRegister()
};
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class PersonSearchTest : public testing::TestWithParam<SearchCase> {};

bool expectedToMatch(const std::set<std::uint32_t>& expected, std::uint32_t ordinal) {
    return ordinal < sampleIndex().size() && expected.count(ordinal % sampleRegister().size()) > 0;
}

// Each record on its own, the whole register in a shuffled order and a few records must all give
// the expected records. (An ordinal beyond the register never matches.)
TEST_P(PersonSearchTest, FindsExpectedRecords) {
    const PersonIndex& index = sampleIndex();
    const PersonIndex::Prepared prepared = PersonIndex::prepare(GetParam().criteria);

    std::set<std::uint32_t> found;
    for (std::uint32_t ordinal = 0; ordinal < sampleRegister().size(); ++ordinal)
        if (index.matches(prepared, ordinal))
            found.insert(ordinal);
    EXPECT_EQ(found, GetParam().expected);

    std::vector<std::uint32_t> shuffled(index.size());
    for (std::uint32_t i = 0; i < shuffled.size(); ++i)
        shuffled[i] = (i * 7919u) % static_cast<std::uint32_t>(shuffled.size()); // 7919 is prime to 180
    shuffled.push_back(100000);
    for (const std::vector<std::uint32_t>& order :
         {shuffled, std::vector<std::uint32_t>{100000, 6, 1, 170}}) {
        std::vector<int> expected;
        for (std::size_t p = 0; p < order.size(); ++p) {
            if (expectedToMatch(GetParam().expected, order[p]))
                expected.push_back(static_cast<int>(p));
            EXPECT_EQ(index.matches(prepared, order[p]), expectedToMatch(GetParam().expected, order[p]));
        }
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
        SearchCase{"SurnameOELigatureIsNotOE", surname("oe", S::Begins), {}},
        SearchCase{"SurnameExactSharpS", surname("Strau\xC3\x9F", S::Exact), {2}},
        SearchCase{"SurnameExactWholeOnly", surname("strau", S::Exact), {}},
        SearchCase{"SurnameSounds", surname("M\xC3\xBCller", S::Sounds), {1, 6}},
        SearchCase{"SurnameSoundsRobert", surname("Robert", S::Sounds), {3}},
        SearchCase{"SurnameSoundsApostrophe", surname("obrien", S::Sounds), {7}},
        SearchCase{"PatternStar", surname("m*ller", S::Pattern), {1, 6}},
        SearchCase{"PatternQuestionMark", surname("M?LLER", S::Pattern), {1, 6}},
        SearchCase{"PatternQuestionMarkIsOneCodePoint", surname("m??ller", S::Pattern), {}},
        SearchCase{"PatternLeadingStar", surname("*er", S::Pattern), {1, 5, 6}},
        SearchCase{"PatternQuestionMarkTakesOELigature", surname("?hler", S::Pattern), {5}},
        SearchCase{"PatternTwoQuestionMarksTooMany", surname("??hler", S::Pattern), {}},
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
                       C c = surname("m", S::Begins);
                       c.given = "ann";
                       return c;
                   }(),
                   {1, 6}},
        SearchCase{"AllCriteriaWithYear",
                   [] {
                       C c = surname("m", S::Begins);
                       c.given = "ann";
                       c.fromYear = 1900;
                       return c;
                   }(),
                   {1}},
        SearchCase{"ParentAndPlace",
                   [] {
                       C c = text(&C::parent, "strauss");
                       c.place = "brenholm";
                       return c;
                   }(),
                   {2}},
        SearchCase{"AnywhereAndCause",
                   [] {
                       C c = text(&C::anywhere, "oak");
                       c.cause = "old";
                       return c;
                   }(),
                   {2}}),
    caseName<SearchCase>);

struct ProblemCase {
    const char* name;
    PersonCriteria criteria;
    std::optional<Criterion> expected; // nothing: the criteria are fine
    const char* mentions;              // a word the message must hold
};
void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }

class ValidationTest : public testing::TestWithParam<ProblemCase> {};

TEST_P(ValidationTest, NamesFirstProblem) {
    const std::optional<CriteriaProblem> problem = validateCriteria(GetParam().criteria);
    ASSERT_EQ(problem.has_value(), GetParam().expected.has_value());
    if (problem) {
        EXPECT_EQ(problem->criterion, *GetParam().expected);
        EXPECT_TRUE(problem->message.contains(QLatin1String(GetParam().mentions), Qt::CaseInsensitive))
            << problem->message.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Problems, ValidationTest,
    testing::Values(ProblemCase{"NoCriterion", C{}, Criterion::None, "criterion"},
                    ProblemCase{"EmptySurname", surname("", S::Exact), Criterion::Surname, "surname"},
                    ProblemCase{"EmptyGiven", text(&C::given, ""), Criterion::Given, "given"},
                    ProblemCase{"GivenOnlyBlanks", text(&C::given, " \t "), Criterion::Given, "given"},
                    ProblemCase{"EmptyParent", text(&C::parent, ""), Criterion::Parent, "parent"},
                    ProblemCase{"EmptyPlace", text(&C::place, ""), Criterion::Place, "place of death"},
                    ProblemCase{"EmptyInterment", text(&C::interment, ""), Criterion::Interment, "interment"},
                    ProblemCase{"EmptyCause", text(&C::cause, ""), Criterion::Cause, "cause"},
                    ProblemCase{"EmptyAnywhere", text(&C::anywhere, ""), Criterion::Anywhere, "anywhere"},
                    ProblemCase{"BlankSurnameIsNotEmpty", surname(" ", S::Begins), std::nullopt, ""},
                    ProblemCase{"SoundsWithoutLetter", surname("12 '-", S::Sounds), Criterion::Surname,
                                "letter"},
                    ProblemCase{"PatternWithoutLetterIsFine", surname("*", S::Pattern), std::nullopt, ""},
                    ProblemCase{"FromYearZero", years(0, std::nullopt), Criterion::FromYear, "from"},
                    ProblemCase{"FromYearNegative", years(-5, 1900), Criterion::FromYear, "from"},
                    ProblemCase{"ToYearTooLarge", years(std::nullopt, 10000), Criterion::ToYear, "to"},
                    ProblemCase{"FromAfterTo", years(1902, 1901), Criterion::ToYear, "from"},
                    ProblemCase{"EqualYearsAreFine", years(1901, 1901), std::nullopt, ""},
                    ProblemCase{"LimitYearsAreFine", years(1, 9999), std::nullopt, ""},
                    ProblemCase{"FirstProblemWins",
                                [] {
                                    C c = surname("", S::Begins);
                                    c.fromYear = 0;
                                    return c;
                                }(),
                                Criterion::Surname, "surname"}),
    caseName<ProblemCase>);

TEST(ParseYear, AcceptsOnlyPlainNumbersFrom1To9999) {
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
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(parseYear(QString::fromUtf8(input)), expected) << input;
}

TEST(ParseSurnameMatch, KnowsTheFourWordsExactly) {
    const std::pair<const char*, std::optional<SurnameMatch>> cases[] = {
        {"begins", S::Begins},    {"exact", S::Exact},     {"sounds", S::Sounds},    {"pattern", S::Pattern},
        {"Begins", std::nullopt}, {"sound", std::nullopt}, {"exact ", std::nullopt}, {"", std::nullopt}};
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(parseSurnameMatch(QString::fromUtf8(input)), expected) << input;
}

} // namespace
