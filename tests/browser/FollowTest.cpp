// Windows that follow the browser: every one subscribed hears of re-sorts, register swaps and the record
// shown, in the order they came, until its subscription goes.
#include "BrowserFixture.h"

#include "CaseName.h"
#include "Tabs.h"

#include <QFile>

namespace {

// What one follower heard, as letters: o order changed, s register swapped, r record shown; with the
// record on view (its "Record #") at each r and s, and the register's file name at each s.
struct Follower {
    explicit Follower(RegisterBrowser& browser)
        : following(browser.follow({.orderChanged = [this] { heard += "o"; },
                                    .registerSwapped =
                                        [this, &browser] {
                                            heard += "s";
                                            swappedTo << browser.fileName();
                                            shown.push_back(browser.curIndex() + 1);
                                        },
                                    .recordShown =
                                        [this, &browser] {
                                            heard += "r";
                                            shown.push_back(browser.curIndex() + 1);
                                        }})) {}

    // Forgets what was heard so far.
    void clear() {
        heard.clear();
        shown.clear();
        swappedTo.clear();
    }

    std::string heard;
    std::vector<int> shown;
    QStringList swappedTo;
    Subscription following;
};

std::string bytesOf(const QString& path) { return QFile::encodeName(path).toStdString(); }

struct FollowCase {
    const char* name;
    std::function<void(Window&)> act;
    std::string heard;
    std::vector<int> shown; // "Record #" at each record shown
};

void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

class WhatFollowersHear : public testing::TestWithParam<FollowCase> {};

TEST_P(WhatFollowersHear, EachCommand) {
    Window w(fixture("browser_register.mrv"));
    Follower follower(w.browser);
    GetParam().act(w);
    EXPECT_EQ(follower.heard, GetParam().heard);
    EXPECT_EQ(follower.shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Browser, WhatFollowersHear,
    testing::Values(FollowCase{"NavigationSteps",
                               [](Window& w) {
                                   w.browser.btnNextClick();
                                   w.browser.btnJumpRightClick();
                                   w.browser.btnLastClick();
                               },
                               "rrr",
                               {2, 12, 15}},
                    // The tab change sorts, then shows the first record of the new order.
                    FollowCase{"ATabChange", [](Window& w) { w.chooseTab(TabDeath); }, "or", {1}},
                    FollowCase{
                        "ASortAloneShowsNothing", [](Window& w) { w.browser.SortBy(TabFather); }, "o", {}},
                    FollowCase{"TheFinds",
                               [](Window& w) {
                                   w.view.typeBoxText("cbYear", "1893");
                                   w.browser.btnDeathDateClick(); // Brown, "Record #" 5
                                   w.view.typeBoxText("cbFather", "Otto Klein");
                                   w.browser.btnFatherClick(); // no such father as typed: nothing shown
                               },
                               "r",
                               {5}},
                    // Print List shows each entry while it draws it; followers hear only of the record the
                    // window comes back to.
                    FollowCase{"PrintListShowsOnlyTheRecordOnView",
                               [](Window& w) {
                                   for (int position : {3, 7, 9}) {
                                       w.browser.ShowPosition(position);
                                       w.browser.btnAddToPLClick();
                                   }
                                   w.browser.btnPrevClick();
                                   w.browser.btnPrintPLClick();
                               },
                               "rrrrr",
                               {4, 8, 10, 9, 9}},
                    FollowCase{"CommandsThatShowNothing",
                               [](Window& w) {
                                   w.browser.btnAddToPLClick();
                                   w.browser.btnClearPLClick();
                                   w.browser.mnuCopy2CBClick();
                                   w.browser.btnNewSearchClick();
                                   w.browser.btnFirstClick(); // already there, but a step all the same
                               },
                               "r",
                               {1}}),
    caseName<FollowCase>);

TEST(Followers, HearOfAnotherRegisterOnceItIsOnView) {
    Window w(fixture("browser_register.mrv"));
    w.chooseTab(TabDeath);
    w.browser.btnNextClick();
    Follower follower(w.browser);
    ASSERT_TRUE(w.browser.OpenRegister(bytesOf(fixture("browser_second.mrv")), "second.mrv").ok());
    // Nothing while it is put in place, sorted and shown; then the swap alone, the whole window on it.
    EXPECT_EQ(follower.heard, "s");
    EXPECT_EQ(follower.shown, std::vector<int>{1});
    EXPECT_EQ(follower.swappedTo, QStringList{"second.mrv"});

    // A register that cannot be read swaps nothing.
    follower.clear();
    EXPECT_FALSE(w.browser.OpenRegister(bytesOf(fixture("no such register.mrv")), "gone.mrv").ok());
    EXPECT_EQ(follower.heard, "");

    // Closing the window leaves no register.
    w.browser.FormClose();
    EXPECT_EQ(follower.heard, "s");
    EXPECT_FALSE(w.browser.hasRecords());
}

TEST(Followers, AreToldInTheOrderTheyCameUntilTheyGo) {
    Window w(fixture("browser_register.mrv"));
    std::string order;
    Subscription first = w.browser.follow({.recordShown = [&] { order += "1"; }});
    Subscription second = w.browser.follow({.recordShown = [&] { order += "2"; }});
    const Subscription orderOnly = w.browser.follow({.orderChanged = [&] { order += "o"; }});
    w.browser.btnNextClick();
    EXPECT_EQ(order, "12");
    first.cancel();
    w.browser.btnNextClick();
    EXPECT_EQ(order, "122");
}

TEST(Followers, MayComeAndGoWhileOthersAreTold) {
    Window w(fixture("browser_register.mrv"));
    std::string order;
    // The second goes while the first is told, before its own turn.
    std::optional<Subscription> second;
    const Subscription first = w.browser.follow({.recordShown = [&] {
        order += "1";
        second.reset();
    }});
    second = w.browser.follow({.recordShown = [&] { order += "2"; }});
    w.browser.btnNextClick();
    EXPECT_EQ(order, "1");

    // One that comes while the others are told hears from the next event on.
    std::optional<Subscription> late;
    const Subscription third = w.browser.follow({.recordShown = [&] {
        order += "3";
        if (!late)
            late = w.browser.follow({.recordShown = [&] { order += "L"; }});
    }});
    order.clear();
    w.browser.btnNextClick();
    EXPECT_EQ(order, "13");
    w.browser.btnNextClick();
    EXPECT_EQ(order, "1313L");
}

TEST(Followers, ASubscriptionMayOutliveItsBrowser) {
    Subscription kept;
    int told = 0;
    {
        Window w(fixture("browser_register.mrv"));
        kept = w.browser.follow({.recordShown = [&] { ++told; }});
        w.browser.btnNextClick();
    }
    EXPECT_EQ(told, 1);
    kept.cancel(); // nothing left to leave; no harm
}

} // namespace
