// Memory running out in the Related Records window's questions, at each allocation in turn: the window
// says so and offers nothing, nothing escapes to the caller, and the next record shown is listed as
// ever. Also the window failing to number its records again after a sort.
#include "FailingAllocations.h"
#include "RelatedFollowerFixture.h"
#include "Tabs.h"

namespace {

constexpr RelatedListing::Note OutOfMemory = RelatedListing::Note::OutOfMemory;

// A listing as the names of its groups' records, for comparing with one made with memory to spare.
std::vector<std::vector<std::uint32_t>> ordinalsOf(const RelatedListing& listing) {
    std::vector<std::vector<std::uint32_t>> groups;
    for (const RelatedListing::Group& g : listing.groups)
        groups.push_back(g.records.ordinals());
    return groups;
}

// The first question builds the index, a later one only looks it up.
struct QuestionCase {
    const char* name;
    bool indexBuilt;
};

void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }

class RelatedOutOfMemory : public testing::TestWithParam<QuestionCase> {};

TEST_P(RelatedOutOfMemory, SaysSoAndListsTheNextRecordAsEver) {
    Opened reference;
    reference.follower.setActive(true);
    reference.show(0);
    const RelatedListing expected = reference.view.shown.back();
    ASSERT_FALSE(expected.groups.empty());

    int failures = 0;
    for (int n = 0;; ++n) {
        Opened o;
        if (GetParam().indexBuilt) {
            o.follower.setActive(true);
            o.follower.setActive(false);
        }
        o.show(0);
        const std::size_t before = o.view.shown.size();
        bool failed = false;
        {
            // Opening the window asks about the record on view.
            const FailingAllocations failing(n);
            o.follower.setActive(true);
            failed = failing.failed();
        }
        ASSERT_GT(o.view.shown.size(), before) << "allocation " << n;
        const RelatedListing& said = o.view.shown.back();
        if (!failed) {
            EXPECT_EQ(ordinalsOf(said), ordinalsOf(expected));
            break;
        }
        ++failures;
        if (said.note == OutOfMemory) {
            EXPECT_TRUE(said.groups.empty()) << "allocation " << n;
            EXPECT_TRUE(said.name.isEmpty()) << "allocation " << n;
            EXPECT_FALSE(o.follower.relatedRecords()) << "allocation " << n;
        } else {
            // The allocation that failed was one the question could do without.
            EXPECT_EQ(ordinalsOf(said), ordinalsOf(expected)) << "allocation " << n;
        }
        // And it goes on: another record, and back, with memory to spare.
        o.show(16);
        o.show(0);
        EXPECT_EQ(o.view.shown.back().name, expected.name) << "allocation " << n;
        EXPECT_EQ(ordinalsOf(o.view.shown.back()), ordinalsOf(expected)) << "allocation " << n;
        EXPECT_TRUE(o.follower.relatedRecords()) << "allocation " << n;
    }
    EXPECT_GT(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(RelatedFollower, RelatedOutOfMemory,
                         testing::Values(QuestionCase{"the first question", false},
                                         QuestionCase{"a later question", true}),
                         [](const testing::TestParamInfo<QuestionCase>& info) {
                             return std::string(info.param.indexBuilt ? "LaterQuestion" : "FirstQuestion");
                         });

TEST(RelatedOutOfMemory, ARenumberingThatFailsEmptiesTheWindowUntilTheNextRecord) {
    Opened o;
    o.follower.setActive(true);
    o.show(0);
    o.view.renumbers = false;
    o.view.told.clear();
    o.w.browser.sortBy(TabDeath);
    EXPECT_EQ(o.view.told, "nl");
    EXPECT_EQ(o.view.shown.back().note, OutOfMemory);
    EXPECT_TRUE(o.view.shown.back().groups.empty());
    EXPECT_FALSE(o.follower.relatedRecords());
    // The record is asked about afresh the next time it is shown.
    o.view.renumbers = true;
    o.show(16);
    o.show(0);
    EXPECT_EQ(o.view.shown.back().name, QStringLiteral("Smith, Anna"));
    EXPECT_EQ(o.view.shown.back().groups.size(), 5u);
    EXPECT_TRUE(o.follower.relatedRecords());
}

} // namespace
