// The Related Records window's logic without a window: what it lists for the record on view and when,
// what its header says of the record, the wait cursor of the first question, and the record set it
// offers.
#include "RecordTexts.h"
#include "RelatedFollowerFixture.h"
#include "Tabs.h"

#include <QFile>

namespace {

// A listing as kinds and the record ordinals of each.
using Groups = std::vector<std::pair<RelatedKind, std::vector<std::uint32_t>>>;
Groups groupsOf(const RelatedListing& listing) {
    Groups groups;
    for (const RelatedListing::Group& g : listing.groups)
        groups.push_back({g.kind, g.records.ordinals()});
    return groups;
}

constexpr RelatedKind Parents = RelatedKind::Parents, Father = RelatedKind::Father,
                      Mother = RelatedKind::Mother, Household = RelatedKind::Household,
                      Duplicate = RelatedKind::Duplicate;
using Note = RelatedListing::Note;
using YR = readings::YearRange;

// related.mrv (see tests/search/RelatedTest.cpp for why each record relates): by ordinal.
struct ListingCase {
    const char* name;
    std::uint32_t ordinal;
    QString listedName;
    std::optional<YR> born;
    std::string age;
    Groups groups;
    Note note;
};

void PrintTo(const ListingCase& c, std::ostream* os) { *os << c.name; }

class WhatTheWindowLists : public testing::TestWithParam<ListingCase> {};

TEST_P(WhatTheWindowLists, ForTheRecordOnView) {
    const ListingCase& c = GetParam();
    Opened o;
    o.follower.setActive(true);
    o.show(c.ordinal);
    ASSERT_FALSE(o.view.shown.empty());
    const RelatedListing& l = o.view.shown.back();
    EXPECT_EQ(l.name, c.listedName);
    EXPECT_EQ(l.born, c.born);
    EXPECT_EQ(l.age, c.age);
    EXPECT_EQ(groupsOf(l), c.groups);
    EXPECT_EQ(l.note, c.note);
}

INSTANTIATE_TEST_SUITE_P(
    RelatedFollower, WhatTheWindowLists,
    testing::Values(
        // Anna, 4, died Jan 10 1893: born 1893 - 4 - 1 or 1893 - 4.
        ListingCase{
            "every kind",
            0,
            "Smith, Anna",
            YR{1888, 1889},
            "4",
            {{Parents, {1}}, {Father, {2, 14}}, {Mother, {3}}, {Household, {4, 19}}, {Duplicate, {8}}},
            Note::None},
        // "2 mos" on Dec 15 1893: 60 days lived, fewer than the 348 days of the year gone before.
        ListingCase{"an age in months, one birth year",
                    2,
                    "Smith, Infant",
                    YR{1893, 1893},
                    "2 mos",
                    {{Parents, {14}}, {Father, {0, 1}}},
                    Note::None},
        ListingCase{"years and months, parents written in other letters",
                    18,
                    "Hart, Ben",
                    YR{1895, 1896},
                    "1 yr 6 mos",
                    {{Parents, {17}}},
                    Note::None},
        ListingCase{
            "stillborn, no given name", 15, "White", YR{1895, 1895}, "stillborn", {}, Note::NoRelated},
        // "10 days" on Jan 4 1894: more days than the year had gone, so the year before too.
        ListingCase{"nothing related", 16, "Green, Baby", YR{1893, 1894}, "10 days", {}, Note::NoRelated},
        ListingCase{
            "no age and no date: no estimate", 12, "Pena, Jose", std::nullopt, "", {}, Note::NoRelated}));

TEST(RelatedFollower, FollowsOnlyWhileOpen) {
    Opened o;
    o.show(0);
    EXPECT_EQ(o.view.told, "");
    EXPECT_FALSE(o.follower.isIndexBuilt());
    EXPECT_FALSE(o.follower.relatedRecords());

    o.follower.setActive(true);
    ASSERT_EQ(o.view.shown.size(), 1u);
    EXPECT_EQ(o.view.shown.back().name, QStringLiteral("Smith, Anna"));
    o.follower.setActive(false);
    o.show(16);
    EXPECT_EQ(o.view.shown.size(), 1u);
    EXPECT_FALSE(o.follower.relatedRecords());
    // Opened again, it lists the record on view now.
    o.follower.setActive(true);
    ASSERT_EQ(o.view.shown.size(), 2u);
    EXPECT_EQ(o.view.shown.back().name, QStringLiteral("Green, Baby"));
}

TEST(RelatedFollower, FollowsNavigationReSortsAndAnotherRegister) {
    Opened o;
    o.follower.setActive(true);
    o.show(0);
    o.view.told.clear();

    // A re-sort keeps the record on view: the same records, numbered again.
    o.w.browser.sortBy(TabDeath);
    EXPECT_EQ(o.view.told, "n");
    EXPECT_EQ(o.w.browser.curRecord()->Ordinal, 0u);

    // A navigation step lists the next record's relatives; a step to the same record lists nothing new.
    o.view.told.clear();
    o.w.browser.btnNextClick();
    EXPECT_EQ(o.view.told, "l");
    EXPECT_EQ(o.view.shown.back().name, recordtexts::listedName(*o.w.browser.curRecord()));
    o.w.browser.goToPosition(o.w.browser.curIndex());
    EXPECT_EQ(o.view.told, "l");

    // Another register: asked afresh (a new index, so the wait cursor again), its first record listed.
    // tool_search.mrv's first record in name order is Abbott ..., related to none.
    o.view.told.clear();
    const QString other = fixture("tool_search.mrv");
    ASSERT_TRUE(o.w.browser.openRegister(QFile::encodeName(other).toStdString(), other).ok());
    ASSERT_FALSE(o.view.shown.empty());
    EXPECT_EQ(o.view.told, "Wwl");
    EXPECT_EQ(o.view.shown.back().name, recordtexts::listedName(*o.w.browser.curRecord()));
    // tool_search.mrv's record 0 (Smith, Mary Ann) and 7 (Smith, Baby) share father and mother.
    o.show(0);
    EXPECT_EQ(groupsOf(o.view.shown.back()), (Groups{{Parents, {7}}}));
}

TEST(RelatedFollower, ChoosingAListedRecordShowsItAndFollowsIt) {
    Opened o;
    o.follower.setActive(true);
    o.show(0);
    o.follower.choose(o.w.browser.positionOf(8));
    EXPECT_EQ(o.w.browser.curRecord()->Ordinal, 8u);
    const RelatedListing& l = o.view.shown.back();
    EXPECT_EQ(l.name, QStringLiteral("SMITH, Anna"));
    EXPECT_EQ(groupsOf(l), (Groups{{Duplicate, {0}}}));
    // The record it came from is the one to stand on.
    EXPECT_EQ(l.current, std::optional<std::uint32_t>(0));
    // Nothing for a position outside the records.
    const std::size_t listed = o.view.shown.size();
    o.follower.choose(-1);
    o.follower.choose(static_cast<int>(o.w.browser.records().size()));
    EXPECT_EQ(o.view.shown.size(), listed);
    EXPECT_EQ(o.w.browser.curRecord()->Ordinal, 8u);
}

TEST(RelatedFollower, WaitCursorOnlyWhileTheIndexIsBuilt) {
    Opened o;
    o.follower.setActive(true);
    EXPECT_EQ(o.view.told, "Wwl");
    EXPECT_TRUE(o.follower.isIndexBuilt());
    o.show(0);
    o.show(16);
    EXPECT_EQ(o.view.told, "Wwlll");
}

TEST(RelatedFollower, OffersTheRecordAndItsRelativesAsARecordSet) {
    Opened o;
    int changes = 0;
    QObject counting;
    QObject::connect(&o.w.browser, &RegisterBrowser::recordSetsChanged, &counting, [&] { ++changes; });
    const auto offered = [&o]() -> std::optional<RecordSet> {
        for (RecordSetSources::Use use : {RecordSetSources::Export, RecordSetSources::Print}) {
            std::optional<RecordSet> found;
            bool named = false;
            for (const RecordSetSources::Offer& offer : o.w.browser.recordSetSources().offers(use))
                if (offer.name == QStringLiteral("Related Records")) {
                    named = true;
                    found = offer.set;
                }
            EXPECT_TRUE(named) << use;
            if (use == RecordSetSources::Print)
                return found;
        }
        return std::nullopt;
    };
    EXPECT_FALSE(offered());
    o.follower.setActive(true);
    o.show(0);
    EXPECT_GE(changes, 1);
    const std::optional<RecordSet> set = offered();
    ASSERT_TRUE(set);
    o.w.chooseTab(TabPage);
    // In page order: book 1 pages 001 to 003 hold 0, 1, 2, 14, 3, 4, (5, 6, 7 unrelated); book 2 holds 8
    // and 19 later on.
    std::vector<std::uint32_t> ordinals;
    for (PDeathRecord rec : o.w.browser.recordsOf(*set))
        ordinals.push_back(rec->Ordinal);
    EXPECT_EQ(ordinals, (std::vector<std::uint32_t>{0, 1, 2, 14, 3, 4, 8, 19}));

    // A record related to nothing offers nothing; the change is told.
    changes = 0;
    o.show(16);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(offered());
}

} // namespace
