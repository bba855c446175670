// Windows that follow the browser: every one connected hears of re-sorts, register swaps and the record
// shown, in the order they connected, for as long as it exists.
#include "BrowserFixture.h"

#include "CaseName.h"
#include "Tabs.h"

#include <QFile>

namespace {

// What one follower heard, as letters: o order changed, s register swapped, r record shown; with the
// record on view (its "Record #") at each r and s, and the register's file name at each s.
struct Follower : QObject {
    explicit Follower(RegisterBrowser& browser) {
        connect(&browser, &RegisterBrowser::orderChanged, this, [this] { heard += "o"; });
        connect(&browser, &RegisterBrowser::registerSwapped, this, [this, &browser] {
            heard += "s";
            swappedTo << browser.fileName();
            shown.push_back(browser.curIndex() + 1);
        });
        connect(&browser, &RegisterBrowser::recordShown, this, [this, &browser] {
            heard += "r";
            shown.push_back(browser.curIndex() + 1);
        });
    }

    // Forgets what was heard so far.
    void clear() {
        heard.clear();
        shown.clear();
        swappedTo.clear();
    }

    std::string heard;
    std::vector<int> shown;
    QStringList swappedTo;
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
                        "ASortAloneShowsNothing", [](Window& w) { w.browser.sortBy(TabFather); }, "o", {}},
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
                                       w.browser.showPosition(position);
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
    ASSERT_TRUE(w.browser.openRegister(bytesOf(fixture("browser_second.mrv")), "second.mrv").ok());
    // Nothing while it is put in place, sorted and shown; then the swap alone, the whole window on it.
    EXPECT_EQ(follower.heard, "s");
    EXPECT_EQ(follower.shown, std::vector<int>{1});
    EXPECT_EQ(follower.swappedTo, QStringList{"second.mrv"});

    // A register that cannot be read swaps nothing.
    follower.clear();
    EXPECT_FALSE(w.browser.openRegister(bytesOf(fixture("no such register.mrv")), "gone.mrv").ok());
    EXPECT_EQ(follower.heard, "");

    // Closing the window leaves no register.
    w.browser.FormClose();
    EXPECT_EQ(follower.heard, "s");
    EXPECT_FALSE(w.browser.hasRecords());
}

TEST(Followers, AreToldInTheOrderTheyConnectedForAsLongAsTheyExist) {
    Window w(fixture("browser_register.mrv"));
    std::string order;
    auto first = std::make_unique<QObject>();
    QObject second;
    QObject::connect(&w.browser, &RegisterBrowser::recordShown, first.get(), [&] { order += "1"; });
    QObject::connect(&w.browser, &RegisterBrowser::recordShown, &second, [&] { order += "2"; });
    QObject::connect(&w.browser, &RegisterBrowser::orderChanged, &second, [&] { order += "o"; });
    w.browser.btnNextClick();
    EXPECT_EQ(order, "12");
    first.reset(); // a window closed for good
    w.browser.btnNextClick();
    EXPECT_EQ(order, "122");
}

} // namespace
