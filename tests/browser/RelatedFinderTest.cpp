// The related records as the browser gives them: numbered by the current order, renumbered by a
// re-sort, worked out afresh for another register, and the index built only when first asked.
#include "BrowserFixture.h"

#include "RelatedFinder.h"

#include <QFile>

#include <algorithm>

namespace {

using YR = readings::YearRange;
using Positions = std::vector<int>;

struct Expected {
    std::optional<YR> born;
    Positions parents, father, mother, household, duplicate;
};

void expectGroups(const RelatedFinder::Related& r, const Expected& e) {
    EXPECT_EQ(r.born, e.born);
    const Positions* expected[] = {&e.parents, &e.father, &e.mother, &e.household, &e.duplicate};
    for (RelatedKind kind : RelatedKinds)
        EXPECT_EQ(r.group(kind), *expected[static_cast<std::size_t>(kind)]) << relatedKindName(kind);
}

// related.mrv's record 0 (Smith Anna) is related to 1 (parents), 2 and 14 (father), 3 (mother), 4 and
// 19 (household) and 8 (double entry); see tests/search/RelatedTest.cpp. Its birth years: 1888-1889.
//
// Death order: 12 and 13 (no date, the only equal death keys) first, then 20, 0, 8, 1, 6, 7, 19, 4, 5, 2,
// 16, 14, 3, ... so 0 at 3 and its relatives at 5, 11, 13, 14, 8, 9, 4.
// Page order (book, page, line): book 1 pages 001 to 007 hold 0, 1, 2, 14, 3, 4, 5, 6, 7, 9, 12, 13, 15,
// 16, 17, 18; book 2 holds 8, 10, 11, 19, 20. So 0 at 0 and its relatives at 1, 2, 3, 4, 5, 19, 16.
TEST(RelatedFinder, NumbersTheGroupsByTheCurrentOrder) {
    Window w(fixture("related.mrv"));
    const RelatedFinder finder(w.browser);
    w.chooseTab(TabDeath);
    ASSERT_EQ(w.browser.records()[3]->Ordinal, 0u);
    // Household 19 died a day before 4, so the death order puts it first.
    expectGroups(finder.relatedAt(3), {YR{1888, 1889}, {5}, {11, 13}, {14}, {8, 9}, {4}});

    w.chooseTab(TabPage);
    ASSERT_EQ(w.browser.records()[0]->Ordinal, 0u);
    expectGroups(finder.relatedAt(0), {YR{1888, 1889}, {1}, {2, 3}, {4}, {5, 19}, {16}});
}

TEST(RelatedFinder, GivesOrdinalsThatOutliveAReSort) {
    Window w(fixture("related.mrv"));
    const RelatedFinder finder(w.browser);
    const RelatedRecords byOrdinal = finder.relatedTo(0);
    EXPECT_EQ(byOrdinal.group(RelatedKind::Household), (std::vector<std::uint32_t>{4, 19}));
    // Whatever the order, the positions name the same records.
    for (int tab : {TabName, TabMother, TabInterment}) {
        w.chooseTab(tab);
        const RelatedFinder::Related r = finder.relatedAt(w.browser.positionOf(0));
        for (RelatedKind kind : RelatedKinds) {
            std::vector<std::uint32_t> ordinals;
            for (int p : r.group(kind))
                ordinals.push_back(w.browser.records()[static_cast<std::size_t>(p)]->Ordinal);
            std::sort(ordinals.begin(), ordinals.end());
            EXPECT_EQ(ordinals, byOrdinal.group(kind)) << "tab " << tab;
            EXPECT_TRUE(std::is_sorted(r.group(kind).begin(), r.group(kind).end()));
        }
    }
}

TEST(RelatedFinder, BuildsItsIndexOnTheFirstQuestionAndDropsItWithTheRegister) {
    Window w(fixture("related.mrv"));
    const RelatedFinder finder(w.browser);
    EXPECT_FALSE(finder.isBuilt());
    EXPECT_EQ(finder.memoryBytes(), 0u);
    EXPECT_FALSE(finder.relatedAt(w.browser.positionOf(0)).empty());
    EXPECT_TRUE(finder.isBuilt());
    EXPECT_GT(finder.memoryBytes(), 0u);

    // tool_search.mrv in name order: 5 4 2 7 0 3 1 6. Its record 0, Smith Mary Ann (30, Jan 5 1890), and
    // 7, Smith Baby, have the same father and mother.
    ASSERT_TRUE(w.browser
                    .openRegister(QFile::encodeName(fixture("tool_search.mrv")).toStdString(),
                                  fixture("tool_search.mrv"))
                    .ok());
    EXPECT_FALSE(finder.isBuilt());
    expectGroups(finder.relatedAt(4), {YR{1859, 1860}, {3}, {}, {}, {}, {}});
}

TEST(RelatedFinder, NothingOutsideTheRecords) {
    Window w(fixture("related.mrv"));
    const RelatedFinder finder(w.browser);
    for (int position : {-1, 21}) {
        const RelatedFinder::Related r = finder.relatedAt(position);
        EXPECT_TRUE(r.empty());
        EXPECT_FALSE(r.born);
    }
    EXPECT_FALSE(finder.isBuilt());
}

} // namespace
