// The tabs' sort keys, the tab change and the green highlight of the key field.
#include "BrowserFixture.h"
#include "RecordDraft.h"
#include "RecordStore.h"

#include "CaseName.h"
#include "SortKeys.h"

#include <set>

namespace {

// Checks what choosing a tab does to the window and how the sort key behind each tab is spelt.
// Each window test builds a fresh Window on a fixture register, which comes up sorted by name,
// then calls the browser or chooseTab and reads labels, colours and boxes back from the view.
// Whole orders are read by stepping through the positions, so they depend on the sort and on the
// record display together. The key tests leave the window out: they fill a RecordDraft, add it to
// a RecordStore and compare what keyText returns.
struct HighlightCase {
    int index;
    std::set<std::string> green;
};
void PrintTo(const HighlightCase& c, std::ostream* os) { *os << "tab " << c.index; }

class HighlightKeyFieldTest : public testing::TestWithParam<HighlightCase> {};

TEST_P(HighlightKeyFieldTest, TurnsExactlyTheKeyPairGreen) {
    Window w(fixture("browser_register.mrv"));
    // The key labels all start out green, so a black one afterwards shows that HighlightKeyField
    // painted it back. A label the call left alone would stay green and fail.
    for (const std::string& label : KeyLabels)
        w.view.setLabelColor(label.c_str(), RegisterBrowser::Green);
    // The indices -1 and 7 match no key pair, and their empty sets mean that all key labels must
    // come out black.
    w.browser.HighlightKeyField(GetParam().index);
    for (const std::string& label : KeyLabels) {
        const bool green = GetParam().green.count(label) > 0;
        EXPECT_EQ(w.view.color(label), green ? RegisterBrowser::Green : RegisterBrowser::Black) << label;
    }
    // Labels outside the pair table are never recoloured.
    EXPECT_EQ(w.view.color("lblSex"), RegisterBrowser::Black);
}

INSTANTIATE_TEST_SUITE_P(
    Indices, HighlightKeyFieldTest,
    testing::Values(HighlightCase{-1, {}}, HighlightCase{0, {"lblName", "Label2"}},
                    HighlightCase{1, {"lblDOD", "Label11"}},
                    HighlightCase{2, {"lblPage", "Label0", "lblLine", "Label1"}}, // the book stays black
                    HighlightCase{3, {"lblFather", "Label6"}}, HighlightCase{4, {"lblMother", "Label7"}},
                    HighlightCase{5, {"lblPOD", "Label12"}}, HighlightCase{6, {"lblPoI", "Label15"}},
                    HighlightCase{7, {}}),
    [](const testing::TestParamInfo<HighlightCase>& info) {
        // GoogleTest takes only letters, digits and underscores in a test name, so -1 cannot be
        // written with its sign; index 2 becomes Tab2.
        return info.param.index < 0 ? std::string("Minus1") : "Tab" + std::to_string(info.param.index);
    });

// One tab and what must be seen after choosing it. A single label of the green pair is enough
// here, because HighlightKeyFieldTest checks the whole pairs.
struct TabCase {
    int tab;
    QString first;        // lblName of the first record in the tab's order
    const char* keyLabel; // a value label that turns green
};
void PrintTo(const TabCase& c, std::ostream* os) { *os << "tab " << c.tab; }

class TabChange : public testing::TestWithParam<TabCase> {};

TEST_P(TabChange, ShowsTheFirstRecordOfTheNewOrderWithItsKeyGreen) {
    Window w(fixture("browser_register.mrv"));
    // Start away from position 0 and, below, from book index 0, so that the resets checked later
    // are the work of the tab change.
    w.browser.showPosition(7);
    w.view.setBookIndex(1);
    // Opening the window may already have run event passes, so the tab change is measured as a
    // difference.
    const int passesBefore = w.view.eventPasses;
    w.chooseTab(GetParam().tab);

    EXPECT_EQ(w.browser.curIndex(), 0);
    EXPECT_EQ(w.browser.curRecord(), w.browser.records()[0]);
    EXPECT_EQ(w.view.label("Label35"), "1");
    EXPECT_EQ(w.view.label("lblName"), GetParam().first);
    EXPECT_EQ(w.view.color(GetParam().keyLabel), RegisterBrowser::Green);
    // On the Name tab lblName is itself the key label and has just been checked as green.
    if (GetParam().tab != TabName) {
        EXPECT_EQ(w.view.color("lblName"), RegisterBrowser::Black);
    }
    // The wait cursor is on while the tab is drawn and the sort runs, and off afterwards.
    EXPECT_EQ(w.view.eventPasses, passesBefore + 1);
    EXPECT_EQ(w.view.waitCursorDuringEvents, std::vector<bool>{true});
    EXPECT_FALSE(w.view.waitCursor());
    // Choosing the Page tab puts the book box back to index 0; the other tabs leave the 1 set
    // above.
    EXPECT_EQ(w.view.bookIndex(), GetParam().tab == TabPage ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Register, TabChange,
                         testing::Values(TabCase{TabName, ", Zoe", "lblName"},
                                         TabCase{TabDeath, "Klein, Otto", "lblDOD"},
                                         TabCase{TabPage, QStringLiteral("Pe\u00f1a, Jos\u00e9"), "lblLine"},
                                         TabCase{TabFather, "Hughes, Ida", "lblFather"}, // empty father
                                         TabCase{TabMother, "Baker, Ann", "lblMother"},  // empty mother
                                         TabCase{TabPlace, "[Carter, Alice", "lblPOD"},
                                         // The key is the place as read: Brown's " Hill Cemetery"
                                         // begins with a blank, which sorts before "Abbey Yard".
                                         TabCase{TabInterment, "Brown, ", "lblPoI"}),
                         [](const testing::TestParamInfo<TabCase>& info) {
                             return "Tab" + std::to_string(info.param.tab);
                         });

// Reads the order through the window: showPosition for each index, then the text of lblName. It
// leaves the window on the last record, so a caller that cares about the current position must set
// it again. An empty register gives an empty list.
QStringList shownOrder(Window& w) {
    QStringList names;
    for (int p = 0; p < static_cast<int>(w.browser.records().size()); ++p) {
        w.browser.showPosition(p);
        names << w.view.label("lblName");
    }
    return names;
}

TEST(TabChange, SortsTheWholeRegisterByTheTabsKey) {
    const QString pena = QStringLiteral("Pe\u00f1a, Jos\u00e9");
    struct Case {
        int tab;
        QStringList order;
    };
    const Case cases[] = {
        {TabDeath,
         {"Klein, Otto", "Brown, ", "[Carter, Alice", "smith, Paul", ", Zoe", "Evans, Mary", "Hughes, Ida",
          "Baker, Ann", "Young, Edna", "Adams, John", "Miller, Frank", pena, "Stone, Lucy", "Garcia, Rosa",
          "(Oakes, Henry"}},
        // Book, page right-aligned in three, line as text: line 14 before 5, line 12 before 3.
        {TabPage,
         {pena, "Baker, Ann", "Adams, John", "Brown, ", "Evans, Mary", "smith, Paul", "Miller, Frank",
          "Klein, Otto", ", Zoe", "[Carter, Alice", "Young, Edna", "Hughes, Ida", "Garcia, Rosa",
          "Stone, Lucy", "(Oakes, Henry"}},
        {TabMother,
         {"Baker, Ann", "[Carter, Alice", "Brown, ", "Garcia, Rosa", "Evans, Mary", "Hughes, Ida",
          "Klein, Otto", "Miller, Frank", "(Oakes, Henry", ", Zoe", "smith, Paul", "Stone, Lucy",
          "Adams, John", pena, "Young, Edna"}},
        {TabName, RegisterNameOrder},
    };
    for (const Case& c : cases) {
        // A new window for each tab, since records with equal keys land according to the order
        // they had before the sort. A window reused from the previous case could list them
        // differently.
        Window w(fixture("browser_register.mrv"));
        w.chooseTab(c.tab);
        EXPECT_EQ(shownOrder(w), c.order) << "tab " << c.tab;
    }
}

TEST(TabChange, LeavesTheDateSearchWhereItWas) {
    Window w(fixture("browser_register.mrv"));
    w.view.typeBoxText("cbYear", "1893");
    w.browser.cbMonthChange();
    w.browser.btnDeathDateClick(); // Brown, position 4 in name order
    ASSERT_EQ(w.browser.curIndex(), 4);
    ASSERT_EQ(w.view.buttonCaption("btnDeathDate"), "Find next");

    w.chooseTab(TabMother);
    // One past the hit at 4. The tab change shows position 0 but keeps this start, the caption and
    // the typed year.
    EXPECT_EQ(w.browser.searchStart(), 5);
    EXPECT_EQ(w.view.buttonCaption("btnDeathDate"), "Find next");
    EXPECT_EQ(w.view.box("cbYear").text, "1893");
    EXPECT_EQ(w.view.box("cbMonth").index, 0);

    // Find next goes on at index 5 of the mother order: the 1893 records there stand at 1, 2 and 10.
    w.browser.btnDeathDateClick();
    // In name order "[Carter, Alice" stood at 5 and would have been the next hit. In mother order
    // that record is at 1, before the start, so the search passes it by and stops at 10.
    EXPECT_EQ(w.browser.curIndex(), 10);
    EXPECT_EQ(w.view.label("lblName"), "smith, Paul");
    EXPECT_TRUE(w.view.messages().empty());
}

TEST(TabChange, EqualNameKeysTradePlacesAsTheQuicksortMovesThem) {
    // Three records whose name keys are equal ("[" dropped, case ignored). Three equal items end with
    // the first two exchanged (the unconditional swap of a three-item range).
    Window w(fixture("browser_equal_names.mrv"));
    EXPECT_EQ(shownOrder(w), (QStringList{"smith, John", "Smith, John", "[Smith, John"}));
    // By death year (1901, 1900, 1899 in that order): C(1,2) > 0 swaps, C(1,0) < 0, C(0,2) > 0 swaps,
    // then S(0,1): 1899, 1900, 1901.
    w.chooseTab(TabDeath);
    EXPECT_EQ(shownOrder(w), (QStringList{"[Smith, John", "Smith, John", "smith, John"}));
    // Back on the Name tab the three equal keys are exchanged once more from their new places.
    w.chooseTab(TabName);
    // A stable sort would keep the death order here. Exchanging the first two of "[Smith",
    // "Smith", "smith" gives "Smith", "[Smith", "smith", so replacing the quicksort would change
    // this expectation.
    EXPECT_EQ(shownOrder(w), (QStringList{"Smith, John", "[Smith, John", "smith, John"}));
}

struct KeyCase {
    const char* name;
    int tab;
    // Sets the fields that matter to the case; the rest stay as clear() left them.
    std::function<void(RecordDraft&)> fill;
    std::string key;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyTextTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTextTest, BuildsTheTabsKey) {
    RecordDraft draft;
    draft.clear();
    GetParam().fill(draft);
    RecordStore store;
    // keyText reads a stored record, not the draft, so the draft goes through the store first. The
    // comparison is exact, blanks and letter case included.
    EXPECT_EQ(keyText(*store.add(draft, 0), GetParam().tab), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTextTest,
    testing::Values(
        KeyCase{"NameJoinsWithOneBlank", TabName,
                [](RecordDraft& r) {
                    // The key has a lone blank where lblName shows a comma and a blank: "Smith
                    // John" against "Smith, John".
                    r.Surname = "Smith";
                    r.GivenNames = "John";
                },
                "Smith John"},
        KeyCase{"NameDropsOneLeadingBracket", TabName,
                [](RecordDraft& r) {
                    // This gives the same key as a plain "Smith", so a bracketed surname sorts
                    // among the unbracketed ones.
                    r.Surname = "[Smith";
                    r.GivenNames = "John";
                },
                "Smith John"},
        KeyCase{"NameDropsOnlyOneBracket", TabName,
                [](RecordDraft& r) {
                    r.Surname = "[[Smith";
                    r.GivenNames = "John";
                },
                "[Smith John"},
        KeyCase{"NameKeepsOtherLeadingMarks", TabName,
                [](RecordDraft& r) {
                    // A parenthesis is not dropped as "[" is; it stays in the key and takes part
                    // in the sort.
                    r.Surname = "(Oakes";
                    r.GivenNames = "Henry";
                },
                "(Oakes Henry"},
        KeyCase{"EmptySurnameLeavesTheBlank", TabName, [](RecordDraft& r) { r.GivenNames = "[Ann"; },
                " [Ann"},
        KeyCase{"EmptyGivenNamesLeaveTheBlank", TabName, [](RecordDraft& r) { r.Surname = "Brown"; },
                "Brown "},
        KeyCase{"DeathKey", TabDeath, [](RecordDraft& r) { r.DeathKey = "19040229"; }, "19040229"},
        KeyCase{"PagePaddedLineAsStored", TabPage,
                [](RecordDraft& r) {
                    // The page is padded on the left to three characters: "1", a blank, "  7", a
                    // blank and "12". The padding puts page 7 before page 12, which plain text
                    // order would not do.
                    r.Book = "1";
                    r.Page = "7";
                    r.Line = "12";
                },
                "1   7 12"},
        KeyCase{"PageOfThreeUnchanged", TabPage,
                [](RecordDraft& r) {
                    // The page has three characters already, so nothing is added, and its small
                    // letter stays as it is.
                    r.Book = "2";
                    r.Page = "12a";
                    r.Line = "4";
                },
                "2 12a 4"},
        KeyCase{"Father", TabFather, [](RecordDraft& r) { r.Father = "Smith, John"; }, "Smith, John"},
        KeyCase{"Mother", TabMother, [](RecordDraft& r) { r.Mother = "Cole, Mary"; }, "Cole, Mary"},
        KeyCase{"PlaceOfDeathAsStored", TabPlace, [](RecordDraft& r) { r.PlaceOfDeath = "near Oak Grove"; },
                "near Oak Grove"},
        KeyCase{"IntermentAsStored", TabInterment,
                [](RecordDraft& r) { r.PlaceOfInterment = " Oak---Grove "; }, " Oak---Grove "}),
    caseName<KeyCase>);

} // namespace
