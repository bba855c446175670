// Memory running out in the person search, at each allocation it makes in turn: the search fails as a
// whole (std::bad_alloc, which the window turns into a message) and leaves the finder as it was, and
// the next search gives what it gives with memory to spare.
#include "BrowserFixture.h"
#include "FailingAllocations.h"

#include "PersonFinder.h"

#include <new>

namespace {

using Matches = std::vector<std::pair<int, std::uint32_t>>;

Matches matchesOf(const PersonFinder& finder) {
    Matches m;
    for (const PersonFinder::Match& match : finder.matches())
        m.emplace_back(match.position, match.ordinal);
    return m;
}

PersonCriteria anywhere(const char* text) {
    PersonCriteria c;
    c.anywhere = QString::fromLatin1(text);
    return c;
}

// What a finder holds, to compare before and after a failed step.
struct FinderState {
    bool searched;
    std::optional<QString> anywhere;
    Matches matches;
    bool operator==(const FinderState&) const = default;
};

FinderState stateOf(const PersonFinder& finder) {
    return {finder.hasSearched(), finder.criteria().anywhere, matchesOf(finder)};
}

// The first search of a register builds its index; a search after it makes its lists of matches.
struct SearchCase {
    const char* name;
    bool searchedBefore;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class SearchOutOfMemory : public testing::TestWithParam<SearchCase> {};

TEST_P(SearchOutOfMemory, FailsWholeAndThenFindsAsEver) {
    Window w(fixture("browser_register.mrv"));
    PersonFinder reference(w.browser);
    ASSERT_FALSE(reference.search(anywhere("smith")));

    int n = 0;
    for (;; ++n) {
        // A finder of its own each time, so that every allocation of the search is reached.
        PersonFinder finder(w.browser);
        if (GetParam().searchedBefore) {
            ASSERT_FALSE(finder.search(anywhere("1893")));
        }
        const FinderState before = stateOf(finder);
        bool threw = false;
        {
            const FailingAllocations failing(n);
            try {
                (void)finder.search(anywhere("smith"));
            } catch (const std::bad_alloc&) {
                threw = true;
            }
        }
        if (!threw) {
            EXPECT_EQ(matchesOf(finder), matchesOf(reference));
            break;
        }
        EXPECT_EQ(stateOf(finder), before) << "allocation " << n;
        // And it goes on: the same search with memory to spare.
        ASSERT_FALSE(finder.search(anywhere("smith")));
        EXPECT_EQ(matchesOf(finder), matchesOf(reference)) << "allocation " << n;
    }
    EXPECT_GT(n, 3); // the search did allocate, and each allocation failed once
}

INSTANTIATE_TEST_SUITE_P(Searches, SearchOutOfMemory,
                         testing::Values(SearchCase{"FirstOfTheRegister", false},
                                         SearchCase{"AfterAnother", true}),
                         [](const testing::TestParamInfo<SearchCase>& info) {
                             return std::string(info.param.name);
                         });

// After a sort the matches are renumbered when they are next asked for, which takes a table of every
// record's position: when that fails, they are renumbered the next time.
TEST(SearchOutOfMemory, RenumberingAfterASortFailsWholeAndIsDoneNextTime) {
    Window w(fixture("browser_register.mrv"));
    w.chooseTab(TabFather);
    PersonFinder reference(w.browser);
    ASSERT_FALSE(reference.search(anywhere("smith")));

    int n = 0;
    for (;; ++n) {
        w.chooseTab(TabName);
        PersonFinder finder(w.browser);
        ASSERT_FALSE(finder.search(anywhere("smith")));
        w.chooseTab(TabFather);
        bool threw = false;
        {
            const FailingAllocations failing(n);
            try {
                (void)finder.matches();
            } catch (const std::bad_alloc&) {
                threw = true;
            }
        }
        EXPECT_EQ(matchesOf(finder), matchesOf(reference)) << "allocation " << n;
        EXPECT_EQ(finder.criteria().anywhere, QStringLiteral("smith"));
        if (!threw)
            break;
    }
    EXPECT_GT(n, 0);
}

} // namespace
