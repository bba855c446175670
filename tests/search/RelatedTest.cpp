// The related records of each record of a small register, worked out by hand from its lines.
#include "Collation.h"
#include "Import.h"
#include "RegisterFile.h"
#include "RelatedIndex.h"

#include "CaseName.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Ordinals = std::vector<std::uint32_t>;
using YR = readings::YearRange;

// related.mrv in file order (ordinal: surname given, age, father / mother as written, death, place):
//  0 Smith Anna 4, John Smith / Mary Ann Brown, Jan 10 1893, Oak Grove
//  1 Smith Carl 6, JOHN SMITH / MARY  ANN BROWN (two blanks), Jan 20 1893, oak grove
//  2 Smith Infant 2 mos, John Smith / Ellen White, Dec 15 1893, Kettle Creek
//  3 Jones Lucy 30, Peter Jones / Mary Ann Brown, Feb 2 1894, Brenholm
//  4 Smith Walter 40, Unknown / ---, Mar 11 1893 (60 days after Jan 10), Oak Grove
//  5 Smith Hans 50, (empty) / Unknown, Mar 12 1893 (61 days after Jan 10), OAK  GROVE (two blanks)
//  6 Smith Rose 20, Unknown / Unknown, Feb 1893 without a day, Oak Grove
//  7 Smith Otto 22, Not given / Not given, Feb 1? 1893, Oak Grove
//  8 SMITH Anna 5, Unknown / Unknown, Jan 11 1893, Brenholm (book 2)
//  9 Peña José 52, See page 3 / See page 3, Oct 20 1900, Santa Fe
// 10 PENA Jose 52, See page 3 / See page 3, Oct 22 1900, Brenholm (book 2)
// 11 Pena Jose 53, (empty) / (empty), Jan 3 1901, Santa Fe (75 days after Oct 20 1900)
// 12, 13 Pena Jose, no age, no date
// 14 Smith Baby 3 days, John Smith / Ellen White, Jan 5 1894, Kettle Creek
// 15 White (no given name) stillborn, Tom White / Ellen Smith, Jun 1 1895, Brenholm
// 16 Green Baby 10 days, Tom Green / Ida Green, Jan 4 1894, Brenholm
// 17 Hart Lily 3, Adam Hart / Zoë Lane, Aug 1 1896, Brenholm
// 18 Hart Ben 1 yr 6 mos, ADAM HART / Zoe Lane, Aug 2 1897, Brenholm
// 19 Smith Walter 40, Unknown / Unknown, March 10 1893, Oak Grove (book 2)
// 20 Smith Rose 20, Unknown / Unknown, 1893 alone, Brenholm (book 2)
//
// related_generations.mrv in file order:
//  0 Klein Otto 70, Hans Klein / Greta Vogel, Jan 5 1905, Dover
//  1 Klein Emma 1 mos, HANS KLEIN / Greta Vogel, Feb 10 1905, Dover (36 days after 0)
//  2 Klein Paul 30, Hans Klein / (empty), Mar 1 1906, Brenholm
//  3 Klein Anna (no age), Hans Klein / Greta Vogel, Jun 1 1907, Brenholm
//  4 Vogel Rosa 1 day, Jan 3 1908, Dover; 5 Vogel Rosa 51, Jul 1 1908, Hope; 6 VOGEL Rosa abt 2, Sep 1
//    1908, Hope (62 days after 5); 7 Vogel Rosa (no age), Dec 1 1908, Hope; 8 Vogel Rosa stillborn,
//    Dec 20 1908, Dover; none of them with parents
//  9 Lind Karl 60, Oct 1 1909, "Pellham Twp., Tolvane Co."; 10 Lind Eva 58, Oct 20 1909, "pellham
//    township"; 11 Lind Ole 30, Oct 25 1909, "---"; 12 Lind Ida 2, Oct 26 1909, "---"; no parents
// 13 Moss Ruth 10, See  page 40 / See  page 40 (two blanks), Nov 1 1910, Hope
// 14 Moss Dan 12, See  page 40 / See  page 40, Nov 3 1910, Dover
// 15 Moss Eli 8, Not stated / none, Dec 1 1910, Brenholm; 16 Moss Amy 6, the same parents, Dec 5 1910,
//    Santa Fe
struct RelatedCase {
    const char* name;
    const char* fixture;
    std::uint32_t ordinal;
    std::optional<YR> born;
    Ordinals parents, father, mother, household, duplicate;
};

void PrintTo(const RelatedCase& c, std::ostream* os) { *os << c.name; }

constexpr const char* Related = "related.mrv";
constexpr const char* Generations = "related_generations.mrv";

// A fixture register and its index, made once.
struct Fixture {
    std::unique_ptr<LoadedRegister> reg;
    RelatedIndex index;
};

const Fixture& fixture(const char* name = Related) {
    static const Collation collation(QStringLiteral("en_US"));
    static std::map<std::string, Fixture> loaded;
    auto it = loaded.find(name);
    if (it == loaded.end()) {
        RegisterReadResult read =
            readRegisterFile(QStringLiteral(TEST_DATA_DIR "/") + QString::fromUtf8(name));
        Fixture f{read.text ? LoadRecords(read.text->view(), collation) : std::make_unique<LoadedRegister>(),
                  {}};
        f.index = RelatedIndex::build(*f.reg);
        it = loaded.emplace(name, std::move(f)).first;
    }
    return it->second;
}

const RelatedIndex& index() { return fixture().index; }

class RelatedTest : public testing::TestWithParam<RelatedCase> {};

TEST_P(RelatedTest, GroupsAndBirthYears) {
    const RelatedCase& c = GetParam();
    ASSERT_EQ(fixture(c.fixture).reg->fileOrder.size(), c.fixture == Related ? 21u : 17u);
    const RelatedRecords r = fixture(c.fixture).index.find(c.ordinal);
    EXPECT_EQ(r.born, c.born);
    const Ordinals* expected[] = {&c.parents, &c.father, &c.mother, &c.household, &c.duplicate};
    for (RelatedKind kind : RelatedKinds)
        EXPECT_EQ(r.group(kind), *expected[static_cast<std::size_t>(kind)]) << relatedKindName(kind);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, RelatedTest,
    testing::Values(
        // Parents in another letter case and with a double blank are the same parents; 1 is a brother
        // (and of the household too, but the first group keeps him); 4 is the household's at exactly
        // 60 days, 5 at 61 days is not; 6 (no day) and 7 ("1?") have no full date; 8 is the same name
        // in the same year.
        RelatedCase{"SiblingsHalfSiblingsHouseholdAndDouble",
                    Related,
                    0,
                    YR{1888, 1889},
                    {1},
                    {2, 14},
                    {3},
                    {4, 19},
                    {8}},
        RelatedCase{
            "BrotherSeesTheSameFamily", Related, 1, YR{1886, 1887}, {0}, {2, 14}, {3}, {4, 5, 19}, {}},
        // 14 has the same father and mother: only in parents, neither in mother nor in household.
        RelatedCase{"InfantBornLateInTheYear", Related, 2, YR{1893, 1893}, {14}, {0, 1}, {}, {}, {}},
        RelatedCase{"SameMotherOnly", Related, 3, YR{1863, 1864}, {}, {}, {0, 1}, {}, {}},
        // Unknown and "---" parents relate nobody; the household reaches back exactly 60 days.
        RelatedCase{
            "UnknownParentsHouseholdAtSixtyDays", Related, 4, YR{1852, 1853}, {}, {}, {}, {0, 1, 5, 19}, {}},
        RelatedCase{"HouseholdNotAtSixtyOneDays", Related, 5, YR{1842, 1843}, {}, {}, {}, {1, 4, 19}, {}},
        // A date without a day is no full date, but its year still finds the double entry.
        RelatedCase{"DateWithoutDay", Related, 6, YR{1872, 1873}, {}, {}, {}, {}, {20}},
        RelatedCase{"QuestionedDayAndNotGivenParents", Related, 7, YR{1870, 1871}, {}, {}, {}, {}, {}},
        RelatedCase{"DoubleEntryInCapitals", Related, 8, YR{1887, 1888}, {}, {}, {}, {}, {0}},
        // "See page" parents are not known: 10 is found as a double entry, not by its parents.
        RelatedCase{"SeePageAndAccents", Related, 9, YR{1847, 1848}, {}, {}, {}, {}, {10}},
        RelatedCase{"AccentsTheOtherWay", Related, 10, YR{1847, 1848}, {}, {}, {}, {}, {9}},
        RelatedCase{
            "SameNameNextYearAndAfterSeventyFiveDays", Related, 11, YR{1847, 1848}, {}, {}, {}, {}, {}},
        RelatedCase{"NoYearNoDouble", Related, 12, std::nullopt, {}, {}, {}, {}, {}},
        RelatedCase{"InfantJustAfterNewYear", Related, 14, YR{1894, 1894}, {2}, {0, 1}, {}, {}, {}},
        RelatedCase{"StillbornWithoutGivenNames", Related, 15, YR{1895, 1895}, {}, {}, {}, {}, {}},
        RelatedCase{"InfantAcrossNewYear", Related, 16, YR{1893, 1894}, {}, {}, {}, {}, {}},
        RelatedCase{"MotherWithAndWithoutAccent", Related, 17, YR{1892, 1893}, {18}, {}, {}, {}, {}},
        RelatedCase{"MonthsAddNoYear", Related, 18, YR{1895, 1896}, {17}, {}, {}, {}, {}},
        // 4 is the same name and year, but the household takes it first.
        RelatedCase{"HouseholdBeforeDouble", Related, 19, YR{1852, 1853}, {}, {}, {}, {0, 1, 4, 5}, {}},
        RelatedCase{"YearAloneFindsTheDouble", Related, 20, YR{1872, 1873}, {}, {}, {}, {}, {6}},
        // Children of one father born more than 40 years apart are not his: 1 (born 1905) is no child
        // of 0's parents (born 1834-1835), only of the household; 2 (1875-1876) is, at exactly 40 years;
        // 3 has no birth estimate, so nothing keeps it out.
        RelatedCase{
            "SeventyYearsApartIsAnotherGeneration", Generations, 0, YR{1834, 1835}, {3}, {2}, {}, {1}, {}},
        RelatedCase{
            "ABabyIsNoChildOfTheOldMansParents", Generations, 1, YR{1905, 1905}, {3}, {2}, {}, {0}, {}},
        RelatedCase{
            "FortyYearsApartIsOneGeneration", Generations, 2, YR{1875, 1876}, {}, {0, 1, 3}, {}, {}, {}},
        RelatedCase{"NoEstimateKeepsEveryone", Generations, 3, std::nullopt, {0, 1}, {2}, {}, {}, {}},
        // The same name and year at ages more than 2 years apart are two people; a stillbirth is 0 years,
        // an age not read keeps everyone.
        RelatedCase{"DayOldIsNoDoubleOfTheFiftyOneYearOld",
                    Generations,
                    4,
                    YR{1908, 1908},
                    {},
                    {},
                    {},
                    {},
                    {6, 7, 8}},
        RelatedCase{"FiftyOneOnlyWithTheAgeNotGiven", Generations, 5, YR{1856, 1857}, {}, {}, {}, {}, {7}},
        RelatedCase{"AboutTwoWithinTwoYears", Generations, 6, YR{1905, 1906}, {}, {}, {}, {}, {4, 7, 8}},
        RelatedCase{"AgeNotGivenKeepsEveryone", Generations, 7, std::nullopt, {}, {}, {}, {}, {4, 5, 6, 8}},
        RelatedCase{"StillbornIsZeroYears", Generations, 8, YR{1908, 1908}, {}, {}, {}, {}, {4, 6, 7}},
        // Places of one key: the county dropped, "township" written "twp"; a place of dashes is none.
        RelatedCase{"HouseholdByPlaceKey", Generations, 9, YR{1848, 1849}, {}, {}, {}, {10}, {}},
        RelatedCase{"HouseholdByPlaceKeyBack", Generations, 10, YR{1850, 1851}, {}, {}, {}, {9}, {}},
        RelatedCase{"DashesAreNoPlace", Generations, 11, YR{1878, 1879}, {}, {}, {}, {}, {}},
        // "See  page 40" with two blanks, "Not stated" and "none" are no parents.
        RelatedCase{"SeePageWithTwoBlanksRelatesNobody", Generations, 13, YR{1899, 1900}, {}, {}, {}, {}, {}},
        RelatedCase{"NotStatedAndNoneRelateNobody", Generations, 15, YR{1901, 1902}, {}, {}, {}, {}, {}}),
    caseName<RelatedCase>);

TEST(RelatedIndex, OrdinalOutsideTheRegisterHasNothing) {
    const RelatedRecords r = index().find(21);
    EXPECT_FALSE(r.born);
    for (const Ordinals& g : r.groups)
        EXPECT_TRUE(g.empty());
}

TEST(RelatedIndex, EveryRelationGoesBothWays) {
    // Each kind's rule is symmetric, so whenever A lists B, B lists A (maybe under another kind).
    for (const char* name : {Related, Generations}) {
        const Fixture& f = fixture(name);
        const std::uint32_t n = static_cast<std::uint32_t>(f.reg->fileOrder.size());
        for (std::uint32_t a = 0; a < n; ++a)
            for (const Ordinals& g : f.index.find(a).groups)
                for (std::uint32_t b : g) {
                    bool back = false;
                    for (const Ordinals& h : f.index.find(b).groups)
                        back = back || std::find(h.begin(), h.end(), a) != h.end();
                    EXPECT_TRUE(back) << name << ": " << a << " lists " << b;
                }
    }
}

TEST(RelatedIndex, AnEmptyRegisterHasNothing) {
    const LoadedRegister none;
    const RelatedIndex empty = RelatedIndex::build(none);
    EXPECT_EQ(empty.size(), 0u);
    EXPECT_FALSE(empty.find(0).born);
}

} // namespace
