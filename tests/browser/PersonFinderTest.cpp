// The person search as the browser runs it: matches in the current order, kept across a re-sort,
// Find Next / Previous, showing a match as a navigation step, and a fresh start for another register.
#include "BrowserFixture.h"

#include "CaseName.h"
#include "PersonFinder.h"

namespace {

std::vector<int> positions(const PersonFinder& finder) {
    std::vector<int> p;
    for (const PersonFinder::Match& m : finder.matches())
        p.push_back(m.position);
    return p;
}

QStringList shownNames(const PersonFinder& finder) {
    QStringList names;
    for (const PersonFinder::Match& m : finder.matches())
        names << QString::fromLatin1(finder.record(m)->Surname()) + "/" +
                     QString::fromLatin1(finder.record(m)->GivenNames());
    return names;
}

PersonCriteria parent(const char* text) {
    PersonCriteria c;
    c.parent = QString::fromLatin1(text);
    return c;
}

// A date search in mid-walk (its first 1893 record is Brown at 4), then the record at `position`.
void dateSearchInProgressAt(Window& w, int position) {
    w.view.typeBoxText("cbYear", "1893");
    w.browser.btnDeathDateClick();
    ASSERT_EQ(w.browser.searchStart(), 5);
    w.browser.showPosition(position);
}

// The parents of browser_register.mrv holding "smith" in any letter case: Brown's father John Smith,
// Zoe's father JOHN SMITH and mother Lena Smith, smith Paul's father Paul Smith and mother Rose Smith.
// In name order they stand at 0 (", Zoe"), 4 ("Brown, ") and 12 ("smith, Paul").
const std::vector<int> SmithParentsInNameOrder = {0, 4, 12};

TEST(PersonFinder, FindsInTheCurrentOrder) {
    Window w(fixture("browser_register.mrv"));
    PersonFinder finder(w.browser);
    EXPECT_FALSE(finder.hasSearched());
    EXPECT_FALSE(finder.search(parent("SMITH")));
    EXPECT_TRUE(finder.hasSearched());
    EXPECT_EQ(positions(finder), SmithParentsInNameOrder);
    EXPECT_EQ(shownNames(finder), (QStringList{"/Zoe", "Brown/", "smith/Paul"}));
    EXPECT_EQ(finder.rowAt(4), 1);
    EXPECT_EQ(finder.rowAt(5), -1);
}

TEST(PersonFinder, ATabChangeKeepsTheRecordsWithTheirNewPositions) {
    Window w(fixture("browser_register.mrv"));
    PersonFinder finder(w.browser);
    // Whoever shows the matches hears of the new order from the finder, the matches renumbered by then.
    std::vector<std::vector<int>> heard;
    QObject::connect(&finder, &PersonFinder::reordered, &finder, [&] { heard.push_back(positions(finder)); });
    ASSERT_FALSE(finder.search(parent("smith")));
    // Date of death order: Klein 1892-01-20, Brown 1893-01-05, [Carter 1893-07-04, smith 1893-11-11,
    // Zoe 1895-05-01, Evans 1898, ...
    w.chooseTab(1);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(positions(finder), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(shownNames(finder), (QStringList{"Brown/", "smith/Paul", "/Zoe"}));
    finder.showMatch(2);
    EXPECT_EQ(w.view.label("lblName"), ", Zoe");
    EXPECT_EQ(w.view.label("Label35"), "5");
}

struct StepCase {
    const char* name;
    int start;
    bool forward;
    int expected;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class FindStep : public testing::TestWithParam<StepCase> {};

TEST_P(FindStep, MovesToTheNeighbouringMatchAndWrapsAround) {
    const StepCase& c = GetParam();
    Window w(fixture("browser_register.mrv"));
    PersonFinder finder(w.browser);
    ASSERT_FALSE(finder.search(parent("smith")));
    w.browser.showPosition(c.start);
    EXPECT_EQ(c.forward ? finder.findNext() : finder.findPrevious(), PersonFinder::Step::Shown);
    EXPECT_EQ(w.browser.curIndex(), c.expected);
    EXPECT_EQ(w.view.label("lblName"), RegisterNameOrder[c.expected]);
}

// Matches at 0, 4 and 12 of 15.
INSTANTIATE_TEST_SUITE_P(SmithParents, FindStep,
                         testing::Values(StepCase{"NextFromAMatch", 0, true, 4},
                                         StepCase{"NextBetweenMatches", 5, true, 12},
                                         StepCase{"NextFromTheLastMatchWraps", 12, true, 0},
                                         StepCase{"NextBehindTheLastMatchWraps", 14, true, 0},
                                         StepCase{"PreviousFromAMatch", 12, false, 4},
                                         StepCase{"PreviousBetweenMatches", 5, false, 4},
                                         StepCase{"PreviousFromTheFirstMatchWraps", 0, false, 12}),
                         caseName<StepCase>);

TEST(PersonFinder, ShowingAMatchIsANavigationStep) {
    // The same position reached by the Next button and by the finder leaves the same state behind.
    Window byButton(fixture("browser_register.mrv"));
    dateSearchInProgressAt(byButton, 0);
    for (int i = 0; i < 4; ++i)
        byButton.browser.btnNextClick();

    Window byFinder(fixture("browser_register.mrv"));
    dateSearchInProgressAt(byFinder, 0);
    PersonFinder finder(byFinder.browser);
    ASSERT_FALSE(finder.search(parent("smith")));
    ASSERT_EQ(finder.findNext(), PersonFinder::Step::Shown);

    EXPECT_EQ(byFinder.browser.curIndex(), 4);
    EXPECT_EQ(byFinder.view.label("Label35"), "5");
    EXPECT_EQ(byFinder.view.label("lblName"), "Brown, ");
    for (const char* label : {"Label35", "lblName", "lblPage", "lblDOD"})
        EXPECT_EQ(byFinder.view.label(label), byButton.view.label(label)) << label;
    for (const char* box : {"cbPage", "cbMonth", "cbDay", "cbYear"}) {
        EXPECT_EQ(byFinder.view.box(box).index, byButton.view.box(box).index) << box;
        EXPECT_EQ(byFinder.view.box(box).text, byButton.view.box(box).text) << box;
    }
    EXPECT_EQ(byFinder.view.box("cbYear").text, "Any");
    EXPECT_EQ(byFinder.view.buttonCaption("btnDeathDate"), "Find");
    EXPECT_EQ(byFinder.browser.searchStart(), 0);
}

TEST(PersonFinder, BadCriteriaSearchNothing) {
    Window w(fixture("browser_register.mrv"));
    PersonFinder finder(w.browser);
    EXPECT_EQ(finder.search(PersonCriteria{})->criterion, Criterion::None);
    EXPECT_FALSE(finder.hasSearched());
    EXPECT_EQ(finder.findNext(), PersonFinder::Step::NoSearch);
    EXPECT_EQ(w.browser.curIndex(), 0);

    ASSERT_FALSE(finder.search(parent("smith")));
    PersonCriteria backwards;
    backwards.fromYear = 1900;
    backwards.toYear = 1899;
    const std::optional<CriteriaProblem> problem = finder.search(backwards);
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem, (CriteriaProblem{Criterion::ToYear, CriteriaProblem::Why::ToBeforeFrom}));
    // The last search stands.
    EXPECT_EQ(positions(finder), SmithParentsInNameOrder);
    EXPECT_EQ(finder.criteria().parent, QStringLiteral("smith"));
}

// The window forgets a search whose criteria it could not search: nothing is left to step through,
// and the matches are no longer offered as a record set.
TEST(PersonFinder, ClearForgetsTheSearch) {
    Window w(fixture("browser_register.mrv"));
    PersonFinder finder(w.browser);
    ASSERT_FALSE(finder.search(parent("smith")));
    int told = 0;
    QObject::connect(&w.browser, &RegisterBrowser::recordSetsChanged, &finder, [&] { ++told; });
    finder.clear();
    EXPECT_FALSE(finder.hasSearched());
    EXPECT_TRUE(finder.matches().empty());
    EXPECT_EQ(finder.findNext(), PersonFinder::Step::NoSearch);
    EXPECT_EQ(told, 1);
    finder.clear(); // nothing more to forget
    EXPECT_EQ(told, 1);
    // The index stays: the next search finds as before.
    ASSERT_FALSE(finder.search(parent("smith")));
    EXPECT_EQ(positions(finder), SmithParentsInNameOrder);
}

// The Find window's list commands: records of a set appended to the print list in the set's order,
// their citations copied one a line.
TEST(PersonFinder, MatchesToThePrintListAndTheClipboard) {
    Window w(fixture("browser_register.mrv"));
    PersonFinder finder(w.browser);
    ASSERT_FALSE(finder.search(parent("smith")));
    std::vector<std::uint32_t> ordinals;
    for (const PersonFinder::Match& m : finder.matches())
        ordinals.insert(ordinals.begin(), m.ordinal); // last match first
    w.browser.btnAddToPLClick();                      // the record on view, position 0
    // The set adds its records once each, the one on the list already not again.
    EXPECT_EQ(w.browser.addToPrintList(w.browser.recordSet(ordinals, RecordSet::Order::AsListed)), 2u);
    ASSERT_EQ(w.browser.printList().size(), 3u);
    EXPECT_EQ(w.view.label("lblPLCount"), QStringLiteral("3"));
    EXPECT_EQ(w.browser.printList()[1], w.browser.records()[12]);
    EXPECT_EQ(w.browser.printList()[2], w.browser.records()[4]);
    std::vector<std::uint32_t> twice = ordinals;
    twice.insert(twice.end(), ordinals.begin(), ordinals.end());
    EXPECT_EQ(w.browser.addToPrintList(w.browser.recordSet(twice, RecordSet::Order::AsListed)), 0u);
    EXPECT_EQ(w.browser.printList().size(), 3u);
    // Add to List takes the record on view again, as it always has.
    w.browser.btnAddToPLClick();
    ASSERT_EQ(w.browser.printList().size(), 4u);
    EXPECT_EQ(w.browser.printList()[3], w.browser.records()[0]);
    w.browser.copyCitations(w.browser.recordSet(ordinals, RecordSet::Order::AsListed));
    ASSERT_EQ(w.view.clipboard().size(), 1u);
    w.browser.showPosition(12);
    w.browser.mnuCopyCitationClick();
    w.browser.showPosition(4);
    w.browser.mnuCopyCitationClick();
    w.browser.showPosition(0);
    w.browser.mnuCopyCitationClick();
    ASSERT_EQ(w.view.clipboard().size(), 4u);
    EXPECT_EQ(w.view.clipboard()[0],
              w.view.clipboard()[1] + "\r\n" + w.view.clipboard()[2] + "\r\n" + w.view.clipboard()[3]);
    // A set of another register adds and copies nothing.
    w.browser.addToPrintList(RecordSet(std::make_shared<Register>(), ordinals));
    EXPECT_EQ(w.browser.printList().size(), 4u);
}

TEST(PersonFinder, NoMatchLeavesTheRecordOnView) {
    Window w(fixture("browser_register.mrv"));
    PersonFinder finder(w.browser);
    w.browser.showPosition(6);
    PersonCriteria c;
    c.surname = QStringLiteral("Smyth");
    c.surnameMatch = SurnameMatch::Exact;
    ASSERT_FALSE(finder.search(c));
    EXPECT_TRUE(finder.hasSearched());
    EXPECT_TRUE(finder.matches().empty());
    EXPECT_EQ(finder.findNext(), PersonFinder::Step::NoMatch);
    EXPECT_EQ(finder.findPrevious(), PersonFinder::Step::NoMatch);
    EXPECT_EQ(w.browser.curIndex(), 6);
}

TEST(PersonFinder, AnotherRegisterStartsAfresh) {
    Window w(fixture("browser_register.mrv"));
    PersonFinder finder(w.browser);
    ASSERT_FALSE(finder.search(parent("smith")));

    // A register that cannot be read changes nothing.
    ASSERT_FALSE(
        w.browser.openRegister(fixture("no_such_register.mrv").toStdString(), "no_such_register.mrv").ok());
    EXPECT_EQ(positions(finder), SmithParentsInNameOrder);

    ASSERT_TRUE(w.browser.openRegister(fixture("tool_search.mrv").toStdString(), "tool_search.mrv").ok());
    EXPECT_FALSE(finder.hasSearched());
    EXPECT_TRUE(finder.matches().empty());
    EXPECT_EQ(finder.findNext(), PersonFinder::Step::NoSearch);

    // The new register's own parents: fathers John Smith (Smith Mary Ann, Smith Baby) and Tom Smithers.
    // Name order: Muller, Pena, Schmidt, Smith Baby, Smith Mary Ann, Smithers, Smyth, Snyder.
    ASSERT_FALSE(finder.search(parent("smith")));
    EXPECT_EQ(positions(finder), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(shownNames(finder), (QStringList{"Smith/Baby", "Smith/Mary Ann", "Smithers/Joann"}));
}

} // namespace
