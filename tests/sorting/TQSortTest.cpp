#include "TQSort.h"
#include "CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Index = TQSort::Index;

// A plain collection behind the two handlers. Item k starts at index k and is named 'A' + k, so
// the final order of names shows where items with equal keys went.
struct Collection {
    enum class SelfSwap { Exchange, Ignore };

    explicit Collection(std::vector<int> k, bool logEvents = true)
        : keys(std::move(k)), origin(keys.size()), logEvents(logEvents) {
        std::iota(origin.begin(), origin.end(), Index{0});
    }

    TQSort sorter(SelfSwap selfSwap = SelfSwap::Exchange) {
        TQSort qs;
        qs.Compare = [this](void* sender, Index e1, Index e2, std::int32_t& action) {
            checkCall(sender, e1, e2);
            if (e1 == e2)
                faults.push_back("Compare with equal indices " + std::to_string(e1));
            seen += sign(action);
            if (!inRange(e1) || !inRange(e2))
                return;
            action = keys[e1] < keys[e2] ? -1 : keys[e1] > keys[e2] ? 1 : 0;
            log("C", e1, e2);
        };
        qs.Swap = [this, selfSwap](void* sender, Index e1, Index e2) {
            checkCall(sender, e1, e2);
            if (!inRange(e1) || !inRange(e2))
                return;
            log("S", e1, e2);
            if (e1 == e2 && selfSwap == SelfSwap::Ignore)
                return;
            std::swap(keys[e1], keys[e2]);
            std::swap(origin[e1], origin[e2]);
        };
        return qs;
    }

    void sort(SelfSwap selfSwap = SelfSwap::Exchange) { sorter(selfSwap).Sort(this, Index(keys.size())); }

    std::string names() const {
        std::string s;
        for (Index o : origin)
            s += char('A' + o);
        return s;
    }

    static char sign(std::int32_t v) { return v < 0 ? '-' : v > 0 ? '+' : '0'; }
    bool inRange(Index e) const { return e < keys.size(); }

    void checkCall(void* sender, Index e1, Index e2) {
        if (sender != this)
            faults.push_back("Sender not passed through");
        if (!inRange(e1) || !inRange(e2))
            faults.push_back("index out of range: " + std::to_string(e1) + "," + std::to_string(e2));
    }

    void log(const char* what, Index e1, Index e2) {
        if (logEvents)
            events.push_back(std::string(what) + "(" + std::to_string(e1) + "," + std::to_string(e2) + ")");
    }

    std::vector<int> keys;
    std::vector<Index> origin;
    bool logEvents;
    std::vector<std::string> events;
    std::string seen; // the Action value each Compare found on entry, as its sign
    std::vector<std::string> faults;
};

struct TraceCase {
    const char* name;
    std::vector<int> keys;
    std::vector<std::string> events;
    std::string order;
    std::string seen;
};

void PrintTo(const TraceCase& c, std::ostream* os) { *os << c.name; }

class TQSortTrace : public ::testing::TestWithParam<TraceCase> {};

// Owners reorder real data in the handlers, so the whole event sequence is the behaviour, including
// where items with equal keys land and which Action value a handler finds when it is called.
TEST_P(TQSortTrace, ProducesExactEventSequence) {
    const TraceCase& c = GetParam();
    Collection coll(c.keys);
    coll.sort();
    EXPECT_EQ(coll.events, c.events);
    EXPECT_EQ(coll.names(), c.order);
    EXPECT_EQ(coll.seen, c.seen);
    EXPECT_TRUE(coll.faults.empty()) << coll.faults.front();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TQSortTrace,
    ::testing::Values(
        TraceCase{"TwoAscending", {1, 2}, {"C(0,1)"}, "AB", "0"},
        TraceCase{"TwoDescending", {2, 1}, {"C(0,1)", "S(0,1)"}, "BA", "0"},
        TraceCase{"TwoEqual", {1, 1}, {"C(0,1)"}, "AB", "0"},
        TraceCase{"Three312", {3, 1, 2}, {"C(1,2)", "C(1,0)", "C(0,2)", "S(0,2)", "S(0,1)"}, "BCA", "0--"},
        TraceCase{"ThreeEqual", {5, 5, 5}, {"C(1,2)", "C(1,0)", "C(0,2)", "S(0,1)"}, "BAC", "000"},
        TraceCase{"FourEqual",
                  {7, 7, 7, 7},
                  {"C(2,3)", "C(2,0)", "C(0,3)", "C(1,0)", "S(1,1)", "C(2,0)", "S(2,2)", "C(3,0)", "S(3,3)",
                   "C(3,0)"},
                  "ABCD",
                  "0000000"},
        TraceCase{"Keys2211",
                  {2, 2, 1, 1},
                  {"C(2,3)", "C(2,0)", "C(0,3)", "S(0,3)", "C(1,0)", "C(0,3)", "C(0,2)", "S(1,2)", "C(1,0)",
                   "S(1,1)", "C(2,0)", "C(2,0)", "C(2,3)"},
                  "DCBA",
                  // The last Compare is the continuation on the right part: it still sees this
                  // activation's previous result.
                  "00-++-00++"},
        // The left part recurses (its first Compare sees a fresh 0, and it ends on '-'); the right
        // part continues the outer activation and finds that activation's '+' again.
        TraceCase{"RecursesLeftThenContinues",
                  {2, 1, 5, 9, 8, 7, 6},
                  {"C(3,6)", "S(3,6)", "C(3,0)", "S(3,0)", "C(1,0)", "C(2,0)", "C(3,0)",
                   "C(4,0)", "C(0,6)", "C(0,5)", "C(4,0)", "S(0,3)", "C(1,2)", "C(1,0)",
                   "C(0,2)", "S(0,1)", "C(5,6)", "C(5,4)", "C(4,6)", "S(4,5)"},
                  "BACGFED",
                  "0++---+--0--+--"}),
    caseName<TraceCase>);

TEST(TQSort, CallsNoHandlerWhenThereIsNothingToDo) {
    struct Case {
        const char* name;
        Index count;
        bool withCompare;
        bool withSwap;
    };
    const Case cases[] = {
        {"count 0", 0, true, true},
        {"count 1", 1, true, true},
        {"no Compare", 5, false, true},
        {"no Swap", 5, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Collection coll({3, 1, 2, 5, 4});
        TQSort qs = coll.sorter();
        if (!c.withCompare)
            qs.Compare = nullptr;
        if (!c.withSwap)
            qs.Swap = nullptr;
        qs.Sort(&coll, c.count);
        EXPECT_TRUE(coll.events.empty());
        EXPECT_TRUE(coll.seen.empty());
        EXPECT_EQ(coll.names(), "ABCDE");
    }
}

class TQSortEqualKeys : public ::testing::TestWithParam<int> {};

// Gathering equal items keeps a register of one repeated key cheap and leaves it untouched.
TEST_P(TQSortEqualKeys, TakeTwoEventsPerItemAndKeepOrder) {
    const int n = GetParam();
    Collection coll(std::vector<int>(n, 42));
    coll.sort();
    EXPECT_EQ(coll.events.size(), std::size_t(2 * n + 2));
    std::vector<Index> identity(n);
    std::iota(identity.begin(), identity.end(), Index{0});
    EXPECT_EQ(coll.origin, identity);
}

INSTANTIATE_TEST_SUITE_P(Counts, TQSortEqualKeys, ::testing::Values(4, 5, 6, 7, 64, 1001),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Items" + std::to_string(info.param);
                         });

std::vector<int> randomKeys(std::size_t count, int distinct, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> dist(0, distinct - 1);
    std::vector<int> keys(count);
    for (int& k : keys)
        k = dist(gen);
    return keys;
}

// Swap is also called with equal indices; a handler that skips those must not change anything.
TEST(TQSort, SwapIgnoringEqualIndicesGivesSameResult) {
    const std::vector<int> inputs[] = {
        {5, 5, 5}, {7, 7, 7, 7}, {2, 2, 1, 1}, randomKeys(300, 4, 11), randomKeys(300, 300, 12),
    };
    for (const std::vector<int>& keys : inputs) {
        SCOPED_TRACE(::testing::PrintToString(keys.size()) + " items");
        Collection exchanging(keys);
        Collection ignoring(keys);
        exchanging.sort(Collection::SelfSwap::Exchange);
        ignoring.sort(Collection::SelfSwap::Ignore);
        EXPECT_EQ(ignoring.origin, exchanging.origin);
        EXPECT_EQ(ignoring.events, exchanging.events);
    }
}

struct RandomCase {
    Index count;
    int distinct;
    unsigned seed;
};

void PrintTo(const RandomCase& c, std::ostream* os) {
    *os << c.count << " items, " << c.distinct << " distinct keys";
}

class TQSortRandom : public ::testing::TestWithParam<RandomCase> {};

TEST_P(TQSortRandom, SortsLikeStdSortWithValidCalls) {
    const RandomCase& c = GetParam();
    const std::vector<int> input = randomKeys(c.count, c.distinct, c.seed);
    Collection coll(input, false);
    coll.sort();

    std::vector<int> expected = input;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(coll.keys, expected);
    EXPECT_TRUE(coll.faults.empty()) << coll.faults.size() << " bad calls, first: " << coll.faults.front();

    // Only swaps moved data, so every item must still be there exactly once, carrying its own key.
    std::vector<Index> seen = coll.origin;
    std::sort(seen.begin(), seen.end());
    std::vector<Index> identity(c.count);
    std::iota(identity.begin(), identity.end(), Index{0});
    EXPECT_EQ(seen, identity);
    for (Index e = 0; e < c.count; ++e)
        ASSERT_EQ(coll.keys[e], input[coll.origin[e]]) << "at " << e;
}

INSTANTIATE_TEST_SUITE_P(Inputs, TQSortRandom,
                         ::testing::Values(RandomCase{5, 3, 1}, RandomCase{17, 2, 2}, RandomCase{50, 1000, 3},
                                           RandomCase{257, 10, 4}, RandomCase{1000, 1000000, 5},
                                           RandomCase{65535, 100, 6}, RandomCase{65535, 1000000, 7},
                                           RandomCase{70000, 50, 8}),
                         [](const ::testing::TestParamInfo<RandomCase>& info) {
                             return "n" + std::to_string(info.param.count) + "_keys" +
                                    std::to_string(info.param.distinct);
                         });

// A handler's exception is not swallowed: the sort stops at that event and the swaps made so far stand.
TEST(TQSort, HandlerExceptionStopsTheSort) {
    Collection coll({2, 2, 1, 1});
    TQSort qs = coll.sorter();
    const TQSort::TCompareEvent compare = qs.Compare;
    int calls = 0;
    qs.Compare = [&](void* sender, Index e1, Index e2, std::int32_t& action) {
        if (++calls == 4)
            throw std::runtime_error("record vanished");
        compare(sender, e1, e2, action);
    };
    EXPECT_THROW(qs.Sort(&coll, 4), std::runtime_error);
    const std::vector<std::string> before = {"C(2,3)", "C(2,0)", "C(0,3)", "S(0,3)"};
    EXPECT_EQ(coll.events, before);
    EXPECT_EQ(coll.names(), "DBCA");
}

} // namespace
