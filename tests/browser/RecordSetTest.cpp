// Record sets: the records stay the same through re-sorts and stand where the current order puts them,
// a listed set keeps its order and repeats, a set of another register finds nothing; and the sources
// the commands offer them from.
#include "BrowserFixture.h"

#include "RecordTexts.h"
#include "Tabs.h"

#include <QFile>

namespace {

QStringList names(const RecordList& records) {
    QStringList n;
    for (PDeathRecord rec : records)
        n << recordtexts::valueTexts(*rec)[RowName];
    return n;
}

// The records at these positions of the current order, as a set of the given order.
RecordSet setAt(const RegisterBrowser& browser, const std::vector<int>& positions,
                RecordSet::Order order = RecordSet::Order::InCurrentOrder) {
    std::vector<std::uint32_t> ordinals;
    for (int p : positions)
        ordinals.push_back(browser.records()[static_cast<std::size_t>(p)]->Ordinal);
    return browser.recordSet(std::move(ordinals), order);
}

// In name order Klein stands at 9, Adams at 2, Young at 14. By date of death (worked out from the
// fixture's dates): Klein 1892 at 0, Young 1904-02-14 at 8, Adams 1904-02-29 at 9.
const std::vector<int> InNameOrder = {9, 2, 14};

TEST(RecordSets, StandInTheCurrentOrderThroughReSorts) {
    Window w(fixture("browser_register.mrv"));
    const RecordSet set = setAt(w.browser, InNameOrder);
    EXPECT_EQ(w.browser.positionsOf(set), (std::vector<int>{2, 9, 14}));
    EXPECT_EQ(names(w.browser.recordsOf(set)), (QStringList{"Adams, John", "Klein, Otto", "Young, Edna"}));
    w.chooseTab(TabDeath);
    EXPECT_EQ(w.browser.positionsOf(set), (std::vector<int>{0, 8, 9}));
    EXPECT_EQ(names(w.browser.recordsOf(set)), (QStringList{"Klein, Otto", "Young, Edna", "Adams, John"}));
}

TEST(RecordSets, AListedSetKeepsItsOrderAndRepeats) {
    Window w(fixture("browser_register.mrv"));
    const RecordSet set = setAt(w.browser, {9, 2, 14, 2}, RecordSet::Order::AsListed);
    w.chooseTab(TabDeath);
    EXPECT_EQ(w.browser.positionsOf(set), (std::vector<int>{0, 9, 8, 9}));
    EXPECT_EQ(names(w.browser.recordsOf(set)),
              (QStringList{"Klein, Otto", "Adams, John", "Young, Edna", "Adams, John"}));
}

TEST(RecordSets, OfTheBrowsersOwnState) {
    Window w(fixture("browser_register.mrv"));
    EXPECT_EQ(names(w.browser.recordsOf(w.browser.wholeRegister())), RegisterNameOrder);
    w.chooseTab(TabDeath);
    EXPECT_EQ(w.browser.recordsOf(w.browser.wholeRegister()), w.browser.records());

    // The print list as it was filled, in any order since.
    w.chooseTab(TabName);
    for (int position : {9, 2, 9}) {
        w.browser.showPosition(position);
        w.browser.btnAddToPLClick();
    }
    w.chooseTab(TabDeath);
    EXPECT_EQ(names(w.browser.recordsOf(w.browser.printListSet())),
              (QStringList{"Klein, Otto", "Adams, John", "Klein, Otto"}));

    w.browser.btnLastClick();
    ASSERT_TRUE(w.browser.recordOnView());
    EXPECT_EQ(names(w.browser.recordsOf(*w.browser.recordOnView())), QStringList{"(Oakes, Henry"});
}

TEST(RecordSets, OfAnotherRegisterFindNothing) {
    Window w(fixture("browser_register.mrv"));
    const RecordSet set = setAt(w.browser, InNameOrder);
    const RecordSet whole = w.browser.wholeRegister();
    ASSERT_TRUE(w.browser
                    .openRegister(QFile::encodeName(fixture("browser_second.mrv")).toStdString(),
                                  QStringLiteral("browser_second.mrv"))
                    .ok());
    // The second register has records at those ordinals, but they are other people.
    EXPECT_TRUE(w.browser.positionsOf(set).empty());
    EXPECT_TRUE(w.browser.recordsOf(whole).empty());
    EXPECT_TRUE(w.browser.sheetsOf(set).empty());
    EXPECT_EQ(w.browser.recordsOf(w.browser.wholeRegister()).size(), w.browser.records().size());
}

TEST(RecordSets, NoneWithoutRecords) {
    Window w(fixture("browser_empty.mrv"));
    EXPECT_FALSE(w.browser.recordOnView());
    EXPECT_TRUE(w.browser.wholeRegister().empty());
    EXPECT_TRUE(w.browser.recordsOf(w.browser.recordSet({0, 1})).empty());
}

// ---- the sources the commands offer ------------------------------------------------------------------

struct Offered {
    QStringList names;
    std::vector<int> sizes; // -1: offered, but nothing to take now
};

Offered offered(const RegisterBrowser& browser, RecordSetSources::Use use) {
    Offered o;
    for (const RecordSetSources::Offer& offer : browser.recordSetSources().offers(use)) {
        o.names << offer.name;
        o.sizes.push_back(offer.set ? static_cast<int>(offer.set->size()) : -1);
    }
    return o;
}

TEST(RecordSetSources, TheBrowsersOwnForEachUse) {
    Window w(fixture("browser_register.mrv"));
    Offered exports = offered(w.browser, RecordSetSources::Export);
    EXPECT_EQ(exports.names, (QStringList{"Whole Register", "Print List"}));
    EXPECT_EQ(exports.sizes, (std::vector<int>{RegisterCount, -1}));
    Offered prints = offered(w.browser, RecordSetSources::Print);
    EXPECT_EQ(prints.names, (QStringList{"Record on View", "Print List"}));
    EXPECT_EQ(prints.sizes, (std::vector<int>{1, -1}));

    w.browser.btnAddToPLClick();
    w.browser.btnAddToPLClick();
    EXPECT_EQ(offered(w.browser, RecordSetSources::Export).sizes, (std::vector<int>{RegisterCount, 2}));
    EXPECT_EQ(offered(w.browser, RecordSetSources::Print).sizes, (std::vector<int>{1, 2}));
    w.browser.btnClearPLClick();
    EXPECT_EQ(offered(w.browser, RecordSetSources::Export).sizes, (std::vector<int>{RegisterCount, -1}));

    Window empty(fixture("browser_empty.mrv"));
    EXPECT_EQ(offered(empty.browser, RecordSetSources::Export).sizes, (std::vector<int>{-1, -1}));
    EXPECT_EQ(offered(empty.browser, RecordSetSources::Print).sizes, (std::vector<int>{-1, -1}));
}

TEST(RecordSetSources, AWindowsSourceIsOfferedWhileTheWindowLastsOrUntilItIsRemoved) {
    Window w(fixture("browser_register.mrv"));
    std::optional<RecordSet> found;
    QObject findWindow;
    w.browser.recordSetSources().add(&findWindow, QStringLiteral("Find Results"), RecordSetSources::Export,
                                     [&] { return found; });
    {
        QObject relatedWindow;
        w.browser.recordSetSources().add(&relatedWindow, QStringLiteral("Related Records"),
                                         RecordSetSources::Export | RecordSetSources::Print, [&] {
                                             return setAt(w.browser, {1, 2});
                                         });
        EXPECT_EQ(offered(w.browser, RecordSetSources::Export).names,
                  (QStringList{"Whole Register", "Print List", "Find Results", "Related Records"}));
        EXPECT_EQ(offered(w.browser, RecordSetSources::Export).sizes,
                  (std::vector<int>{RegisterCount, -1, -1, 2}));
        EXPECT_EQ(offered(w.browser, RecordSetSources::Print).names,
                  (QStringList{"Record on View", "Print List", "Related Records"}));
    }
    found = setAt(w.browser, {4});
    EXPECT_EQ(offered(w.browser, RecordSetSources::Export).names,
              (QStringList{"Whole Register", "Print List", "Find Results"}));
    EXPECT_EQ(offered(w.browser, RecordSetSources::Export).sizes, (std::vector<int>{RegisterCount, -1, 1}));
    w.browser.recordSetSources().remove(&findWindow);
    EXPECT_EQ(offered(w.browser, RecordSetSources::Export).names,
              (QStringList{"Whole Register", "Print List"}));
}

} // namespace
