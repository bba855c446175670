// Print, the print list and the clipboard copy.
#include "BrowserFixture.h"
#include "CaseName.h"
#include "SheetLayout.h"

#include <QFile>

namespace {

using Event = RecordingView::PrintEvent;
using Kind = RegisterView::MessageKind;

constexpr int NameRow = 3; // the row of lblName in the sheet texts

// The log reduced to its sequence of calls, so that one comparison covers the number, the kinds
// and the order of the events together.
std::vector<Event::Kind> kinds(const RecordingView& v) {
    std::vector<Event::Kind> r;
    for (const Event& e : v.printed())
        r.push_back(e.kind);
    return r;
}

// Takes the names from the texts handed to the drawing, not from the window's labels. Sheets drawn
// outside a print, as a preview does, are in the same log and are counted too.
QStringList sheetNames(const RecordingView& v) {
    QStringList r;
    for (const Event& e : v.printed())
        if (e.kind == Event::Sheet)
            r << e.texts.values[NameRow];
    return r;
}

// One flag for each sheet in drawing order, true for the upper half of the page; begin, new page
// and end give no entry.
std::vector<bool> sheetHalves(const RecordingView& v) {
    std::vector<bool> r;
    for (const Event& e : v.printed())
        if (e.kind == Event::Sheet)
            r.push_back(e.topHalf);
    return r;
}

// With no sheet recorded the loops check nothing, so the callers also compare the sheets that were
// drawn.
void expectAllSheetsDrawnBlack(const ProbeView& v) {
    for (const auto& colours : v.sheetColours)
        for (const auto& [label, colour] : colours)
            EXPECT_EQ(colour, RegisterBrowser::Black) << label;
}

// Goes through the cursor and the button, as a user would. The positions count in the sort order
// of the tab chosen at that moment, and the cursor is left on the last one, so tests that need it
// elsewhere move it afterwards.
void addPositions(Window& w, const std::vector<int>& positions) {
    for (int p : positions) {
        w.browser.showPosition(p);
        w.browser.btnAddToPLClick();
    }
}

// The dialog comes before everything else: on a refusal there is not even a Begin in the log, no
// event pass has run and the key label is still green.
TEST(Print, CancelledDialogChangesNothing) {
    Window w(fixture("browser_register.mrv"));
    w.browser.showPosition(3);
    w.view.printDialogAnswer = false;
    w.browser.btnPrintClick();
    EXPECT_EQ(w.view.dialogs, 1);
    EXPECT_TRUE(w.view.printed().empty());
    EXPECT_EQ(w.view.eventPasses, 0);
    EXPECT_EQ(w.view.color("lblName"), RegisterBrowser::Green);
    EXPECT_TRUE(w.view.messages().empty());
}

TEST(Print, DrawsTheShownRecordAsOneTopSheetInBlackThenRestoresTheHighlight) {
    Window w(fixture("browser_register.mrv"));
    // On this tab the highlight lies on the page and line labels instead of the name, which shows
    // that the print restores the labels of the current sort and not a fixed one.
    w.chooseTab(TabPage);
    w.browser.showPosition(3);
    const SheetTexts shown = w.browser.shownTexts();
    // Taken just before the click, so that the difference below counts the passes of the print
    // alone.
    const int passes = w.view.eventPasses;
    w.browser.btnPrintClick();

    EXPECT_EQ(kinds(w.view), (std::vector<Event::Kind>{Event::Begin, Event::Sheet, Event::End}));
    // Has to stop the test on a mismatch, because the lines below index the second event.
    ASSERT_EQ(w.view.printed().size(), 3u);
    EXPECT_TRUE(w.view.printed()[1].topHalf);
    EXPECT_EQ(w.view.printed()[1].texts.caption, RegisterCaption);
    EXPECT_EQ(w.view.printed()[1].texts.values, shown.values);
    EXPECT_EQ(w.view.printed()[1].texts.captions[NameRow], "Name:");
    EXPECT_EQ(w.view.eventPasses, passes + 1);
    expectAllSheetsDrawnBlack(w.view);
    for (const char* label : {"lblPage", "Label0", "lblLine", "Label1"})
        EXPECT_EQ(w.view.color(label), RegisterBrowser::Green) << label;
    // Labels outside the sort key must still be black: restoring the highlight may not turn others
    // green.
    for (const char* label : {"lblBook", "Label20", "lblName"})
        EXPECT_EQ(w.view.color(label), RegisterBrowser::Black) << label;
    EXPECT_EQ(w.browser.curIndex(), 3);
    EXPECT_TRUE(w.browser.printList().empty());
    EXPECT_TRUE(w.view.messages().empty());
}

// The positions are those of the name order, which the window has when no tab is chosen. The flags
// in topHalves match the Sheet events one to one, so there are as many of them as positions.
struct PagingCase {
    const char* name;
    std::vector<int> positions; // added in this order
    std::vector<Event::Kind> events;
    std::vector<bool> topHalves;
};
void PrintTo(const PagingCase& c, std::ostream* os) { *os << c.name; }

// Two tests share this table, the print and the preview, so a case added to it runs through both.
class PrintListPaging : public testing::TestWithParam<PagingCase> {};

TEST_P(PrintListPaging, TwoSheetsToAPageInTheOrderOfAdding) {
    const PagingCase& c = GetParam();
    Window w(fixture("browser_register.mrv"));
    addPositions(w, c.positions);
    EXPECT_EQ(w.view.label("lblPLCount"), QString::number(c.positions.size()));
    w.browser.btnPrintPLClick();

    EXPECT_EQ(w.view.dialogs, 1);
    EXPECT_EQ(kinds(w.view), c.events);
    EXPECT_EQ(sheetHalves(w.view), c.topHalves);
    QStringList expectedNames;
    // The expected names follow the order of adding, not the sorted order: for positions 9, 2 and
    // 14 the name at 9 comes first.
    for (int p : c.positions)
        expectedNames << RegisterNameOrder[p];
    EXPECT_EQ(sheetNames(w.view), expectedNames);
    expectAllSheetsDrawnBlack(w.view);
    // No tab was chosen in this test, so the name is the sort key and gets its green back after
    // the last sheet.
    EXPECT_EQ(w.view.color("lblName"), RegisterBrowser::Green);
    // Printing neither empties the list nor changes its count.
    EXPECT_EQ(static_cast<int>(w.browser.printList().size()), static_cast<int>(c.positions.size()));
    EXPECT_EQ(w.view.label("lblPLCount"), QString::number(c.positions.size()));
    EXPECT_TRUE(w.view.messages().empty());
}

// Short forms that let a sequence be read at a glance: B, S, S, N, S, E is three sheets on two
// pages.
const Event::Kind B = Event::Begin, S = Event::Sheet, N = Event::NewPage, E = Event::End;

// Sheets alternate between top and bottom, and a new page starts only when another sheet follows a
// full one. Three entries give top, bottom, new page, top; four give two full pages with no new
// page before the end. Repeated positions count as separate entries.
INSTANTIATE_TEST_SUITE_P(
    Lists, PrintListPaging,
    testing::Values(
        PagingCase{"OneEntryOneTopSheet", {9}, {B, S, E}, {true}},
        PagingCase{"TwoEntriesOnePage", {9, 2}, {B, S, S, E}, {true, false}},
        PagingCase{"ThreeEntriesSecondPageTopOnly", {9, 2, 14}, {B, S, S, N, S, E}, {true, false, true}},
        PagingCase{
            "FourEntriesNoEmptyLastPage", {0, 1, 2, 3}, {B, S, S, N, S, S, E}, {true, false, true, false}},
        PagingCase{"SameRecordThreeTimes", {10, 10, 10}, {B, S, S, N, S, E}, {true, false, true}}),
    caseName<PagingCase>);

// The preview draws the sheets a print of the list draws, the same texts, with the window as a print
// has it while it draws (the key labels black); it asks nothing, shows none of them in the window and
// leaves the window as it was.
TEST_P(PrintListPaging, ThePreviewDrawsTheSameSheetsWithoutShowingThem) {
    const PagingCase& c = GetParam();
    Window w(fixture("browser_register.mrv"));
    addPositions(w, c.positions);
    // Position 6 is in none of the cases' lists, so a preview that put one of its records into the
    // window would change the texts, the record or the index compared below.
    w.browser.showPosition(6);
    const SheetTexts shown = w.browser.shownTexts();
    const PDeathRecord current = w.browser.curRecord();

    const RecordList records = w.browser.recordsOf(w.browser.printListSet());
    // The callback runs while the key labels are black, and the highlight is back when the call
    // returns. Even indexes go to the upper half, as in a print, but nothing here asks for a new
    // page.
    w.browser.drawAsPrinted([&] {
        for (std::size_t i = 0; i < records.size(); ++i)
            w.view.drawRecordSheet(w.browser.sheetOf(*records[i]), i % 2 == 0);
    });
    QStringList expectedNames;
    for (int p : c.positions)
        expectedNames << RegisterNameOrder[p];
    EXPECT_EQ(sheetNames(w.view), expectedNames);
    expectAllSheetsDrawnBlack(w.view);
    EXPECT_EQ(w.view.dialogs, 0);
    EXPECT_EQ(w.view.eventPasses, 0);
    EXPECT_EQ(w.browser.shownTexts().values, shown.values);
    EXPECT_EQ(w.browser.curRecord(), current);
    EXPECT_EQ(w.browser.curIndex(), 6);
    EXPECT_EQ(w.view.color("lblName"), RegisterBrowser::Green);
    EXPECT_EQ(w.view.color("lblPage"), RegisterBrowser::Black);
    EXPECT_TRUE(w.view.messages().empty());

    // Printed, the same sheets.
    const std::vector<Event> previewed = w.view.printed();
    EXPECT_TRUE(w.browser.printSet(w.browser.printListSet()));
    std::vector<Event> printed;
    for (const Event& e : w.view.printed())
        if (e.kind == Event::Sheet)
            printed.push_back(e);
    // The log goes on growing, so the preview's sheets stand before the printed ones. With three
    // entries there are six sheets by now, and dropping the first three leaves those of the print.
    printed.erase(printed.begin(), printed.begin() + static_cast<std::ptrdiff_t>(previewed.size()));
    ASSERT_EQ(printed.size(), previewed.size());
    for (std::size_t i = 0; i < printed.size(); ++i) {
        EXPECT_EQ(printed[i].texts.values, previewed[i].texts.values) << i;
        EXPECT_EQ(printed[i].texts.caption, previewed[i].texts.caption) << i;
        EXPECT_EQ(printed[i].texts.captions, previewed[i].texts.captions) << i;
    }
}

TEST(Print, ThePreviewOfTheShownRecordIsThePrintedSheet) {
    Window w(fixture("browser_register.mrv"));
    w.chooseTab(TabFather);
    w.browser.showPosition(4);
    w.browser.btnPrintClick();
    // Confirms that the event at index 1, copied next, is the sheet between begin and end.
    ASSERT_EQ(kinds(w.view), (std::vector<Event::Kind>{Event::Begin, Event::Sheet, Event::End}));
    const Event printed = w.view.printed()[1];
    SheetTexts previewed;
    w.browser.drawAsPrinted([&] {
        const RecordList records = w.browser.recordsOf(*w.browser.recordOnView());
        // A failed ASSERT leaves only the lambda, not the test; previewed then stays empty and the
        // comparisons after the call run against it.
        ASSERT_EQ(records.size(), 1u);
        previewed = w.browser.sheetOf(*records[0]);
        EXPECT_EQ(w.view.color("lblFather"), RegisterBrowser::Black);
    });
    EXPECT_EQ(previewed.values, printed.texts.values);
    EXPECT_EQ(previewed.caption, printed.texts.caption);
    EXPECT_EQ(previewed.captions, printed.texts.captions);
    EXPECT_EQ(w.view.color("lblFather"), RegisterBrowser::Green);
    EXPECT_EQ(w.view.dialogs, 1); // Print's own, none for the preview
}

// The preview repaints while its own print shows its progress: the sheets printed after it are still
// drawn black, and the window's highlight comes back once, when the print is done.
TEST(Print, APreviewRepaintedDuringItsPrintLeavesThePrintAsItIs) {
    Window w(fixture("browser_register.mrv"));
    addPositions(w, {9, 2, 14, 5, 7});
    w.browser.showPosition(6);
    int repaints = 0;
    // The repaint is nested inside the running print. When the inner call returns it must not
    // restore the green, since sheets are still to be drawn; the check after it sees the label at
    // just that moment.
    w.view.onPrintProgress = [&] {
        w.browser.drawAsPrinted([&] { ++repaints; });
        EXPECT_EQ(w.view.color("lblName"), RegisterBrowser::Black);
    };
    EXPECT_TRUE(w.browser.printSet(w.browser.printListSet()));
    // Five sheets take three pages, two, two and one, and the progress is expected as many times.
    EXPECT_EQ(repaints, 3);
    EXPECT_EQ(sheetNames(w.view).size(), 5);
    expectAllSheetsDrawnBlack(w.view);
    EXPECT_EQ(w.view.color("lblName"), RegisterBrowser::Green);
}

// The preview's print button prints the set the preview shows, after the print dialog, and leaves the
// window as it was.
TEST(Print, ThePreviewsPrintButtonPrintsWhatThePreviewShows) {
    Window w(fixture("browser_register.mrv"));
    addPositions(w, {9, 2, 14});
    w.browser.showPosition(6);
    const SheetTexts shown = w.browser.shownTexts();
    // A refused dialog makes printSet return false with nothing logged, and the list stays as it
    // was for the second attempt.
    w.view.printDialogAnswer = false;
    EXPECT_FALSE(w.browser.printSet(w.browser.printListSet()));
    EXPECT_TRUE(w.view.printed().empty());

    w.view.printDialogAnswer = true;
    EXPECT_TRUE(w.browser.printSet(w.browser.printListSet()));
    // One dialog for the refused call and one for the accepted call.
    EXPECT_EQ(w.view.dialogs, 2);
    EXPECT_EQ(kinds(w.view), (std::vector<Event::Kind>{B, S, S, N, S, E}));
    EXPECT_EQ(sheetNames(w.view),
              (QStringList{RegisterNameOrder[9], RegisterNameOrder[2], RegisterNameOrder[14]}));
    expectAllSheetsDrawnBlack(w.view);
    EXPECT_EQ(w.browser.shownTexts().values, shown.values);
    EXPECT_EQ(w.browser.curIndex(), 6);
    EXPECT_EQ(w.view.color("lblName"), RegisterBrowser::Green);
    EXPECT_TRUE(w.view.messages().empty());
}

TEST(PrintList, KeepsTheOrderOfAddingAcrossATabChange) {
    Window w(fixture("browser_register.mrv"));
    addPositions(w, {2, 14, 0});
    // The new sort moves the records to other positions. The list holds the records themselves, so
    // the names printed are still those found at 2, 14 and 0 of the name order; the record without
    // a surname had sorted first.
    w.chooseTab(TabDeath);
    w.browser.btnPrintPLClick();
    EXPECT_EQ(sheetNames(w.view), (QStringList{"Adams, John", "Young, Edna", ", Zoe"}));
}

// The empty list is noticed before the dialog is opened, so the user is not asked about a print
// that has no sheets.
TEST(PrintList, EmptyListSaysSoWithoutADialog) {
    Window w(fixture("browser_register.mrv"));
    w.browser.btnPrintPLClick();
    ASSERT_EQ(w.view.messages().size(), 1u);
    EXPECT_EQ(w.view.messages()[0].kind, Kind::Information);
    EXPECT_EQ(w.view.messages()[0].text, "The Print List is empty.");
    EXPECT_EQ(w.view.dialogs, 0);
    EXPECT_TRUE(w.view.printed().empty());
}

TEST(PrintList, ClearListEmptiesItAndShowsZero) {
    Window w(fixture("browser_register.mrv"));
    addPositions(w, {4, 4});
    EXPECT_EQ(w.view.label("lblPLCount"), "2");
    w.browser.btnClearPLClick();
    EXPECT_EQ(w.view.label("lblPLCount"), "0");
    EXPECT_TRUE(w.browser.printList().empty());
    // Clearing drops the entries of the list, while the records of the register stay.
    EXPECT_EQ(w.browser.records().size(), static_cast<std::size_t>(RegisterCount));
    w.browser.btnPrintPLClick();
    ASSERT_EQ(w.view.messages().size(), 1u);
    EXPECT_EQ(w.view.messages()[0].text, "The Print List is empty.");
}

// Entries taken off by their places in the list: the others keep their order, the same record twice
// is two entries, places past the end are passed over, and the count follows.
TEST(PrintList, RemovingEntriesKeepsTheOthersInOrder) {
    Window w(fixture("browser_register.mrv"));
    addPositions(w, {2, 14, 2, 0, 5});
    const RecordList before = w.browser.printList();
    // Places refer to the list as it stands before the call. Of five entries, 3 and 0 go, the
    // second 3 takes nothing more, and 9 is past the end. The entry at 2 holds the same record as
    // the one at 0 and still stays, because removal goes by place and not by record.
    w.browser.removeFromPrintList({3, 0, 9, 3});
    EXPECT_EQ(w.browser.printList(), (RecordList{before[1], before[2], before[4]}));
    EXPECT_EQ(w.view.label("lblPLCount"), "3");
    w.browser.removeFromPrintList({7});
    EXPECT_EQ(w.browser.printList().size(), 3u);
    w.browser.removeFromPrintList({0, 1, 2});
    EXPECT_TRUE(w.browser.printList().empty());
    EXPECT_EQ(w.view.label("lblPLCount"), "0");
}

TEST(PrintList, AddsTheRecordAtTheCursor) {
    Window w(fixture("browser_register.mrv"));
    addPositions(w, {7, 12});
    ASSERT_EQ(w.browser.printList().size(), 2u);
    EXPECT_EQ(w.browser.printList()[0], w.browser.records()[7]);
    EXPECT_EQ(w.browser.printList()[1], w.browser.records()[12]);
}

TEST(PrintList, CancelledDialogLeavesTheWindowAsItWas) {
    Window w(fixture("browser_register.mrv"));
    addPositions(w, {2, 10});
    w.browser.showPosition(6);
    w.view.printDialogAnswer = false;
    w.browser.btnPrintPLClick();
    EXPECT_TRUE(w.view.printed().empty());
    EXPECT_EQ(w.view.label("lblName"), "Evans, Mary");
    EXPECT_EQ(w.browser.curRecord(), w.browser.records()[6]);
    EXPECT_EQ(w.view.color("lblName"), RegisterBrowser::Green);
    EXPECT_EQ(w.browser.printList().size(), 2u);
}

TEST(PrintList, WindowReturnsToTheRecordAtTheCursorAfterPrinting) {
    Window w(fixture("browser_register.mrv"));
    addPositions(w, {2, 10});
    w.browser.showPosition(6);
    w.browser.btnPrintPLClick();
    EXPECT_EQ(sheetNames(w.view), (QStringList{"Adams, John", "Miller, Frank"}));
    EXPECT_EQ(w.browser.curIndex(), 6);
    EXPECT_EQ(w.browser.curRecord(), w.browser.records()[6]);
    EXPECT_EQ(w.view.label("lblName"), "Evans, Mary");
    // This label counts from one, so index 6 reads 7.
    EXPECT_EQ(w.view.label("Label35"), "7");
    EXPECT_EQ(w.view.label("lblPage"), "012");
    EXPECT_EQ(w.view.box("cbPage").text, "012");
    // The copy, the next step and Add to List all start from that record.
    w.browser.mnuCopy2CBClick();
    ASSERT_EQ(w.view.clipboard().size(), 1u);
    EXPECT_TRUE(w.view.clipboard()[0].contains("\r\nName:  Evans, Mary\r\n"));
    w.browser.btnAddToPLClick();
    EXPECT_EQ(w.browser.printList().back(), w.browser.records()[6]);
    w.browser.btnNextClick();
    EXPECT_EQ(w.view.label("lblName"), "Garcia, Rosa");
}

// The calls of a three-entry list are begin 0, sheets 1 and 2, new page 3, sheet 4, end 5; those
// of a single print are begin 0, sheet 1, end 2.
struct FailureCase {
    const char* name;
    bool printList;  // Print List of three entries; otherwise Print
    int failingCall; // 0-based among begin, sheet, new page, end
    std::vector<Event::Kind> events;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class PrinterFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(PrinterFailure, AbortsRestoresTheWindowAndReportsOnce) {
    const FailureCase& c = GetParam();
    Window w(fixture("browser_register.mrv"));
    // The tab is chosen before the list is filled, so all positions in this test are those of the
    // mother order, and the highlight to be restored is on the mother labels.
    w.chooseTab(TabMother);
    addPositions(w, {2, 10, 14});
    w.browser.showPosition(6);
    const SheetTexts before = w.browser.shownTexts();
    w.view.failAt = c.failingCall;
    if (c.printList)
        w.browser.btnPrintPLClick();
    else
        w.browser.btnPrintClick();

    // The call that fails leaves no event of its own; the abort stands in its place. Failing at 3
    // gives B, S, S, A, without the N.
    EXPECT_EQ(kinds(w.view), c.events);
    ASSERT_EQ(w.view.messages().size(), 1u);
    EXPECT_EQ(w.view.messages()[0].kind, Kind::Error);
    EXPECT_EQ(w.view.messages()[0].text, "Printer failure");
    EXPECT_EQ(w.view.color("lblMother"), RegisterBrowser::Green);
    EXPECT_EQ(w.view.color("Label7"), RegisterBrowser::Green);
    EXPECT_EQ(w.browser.curIndex(), 6);
    EXPECT_EQ(w.browser.curRecord(), w.browser.records()[6]);
    EXPECT_EQ(w.browser.shownTexts().values, before.values);
    EXPECT_EQ(w.view.label("lblName"), "Klein, Otto"); // position 6 of the mother order
    EXPECT_EQ(w.view.label("Label35"), "7");
    // A failed print keeps the list, so its entries need not be gathered again.
    EXPECT_EQ(w.browser.printList().size(), 3u);
    EXPECT_EQ(w.view.label("lblPLCount"), "3");
}

const Event::Kind A = Event::Abort;

INSTANTIATE_TEST_SUITE_P(Calls, PrinterFailure,
                         testing::Values(FailureCase{"ListSecondSheet", true, 2, {B, S, A}},
                                         FailureCase{"ListNewPage", true, 3, {B, S, S, A}},
                                         FailureCase{"ListLastSheet", true, 4, {B, S, S, N, A}},
                                         FailureCase{"ListEnd", true, 5, {B, S, S, N, S, A}},
                                         FailureCase{"PrintSheet", false, 1, {B, A}},
                                         FailureCase{"PrintEnd", false, 2, {B, S, A}}),
                         caseName<FailureCase>);

TEST(Clipboard, CopiesTheShownRecordAsTwentyTwoLines) {
    Window w(fixture("browser_register.mrv"));
    w.browser.showPosition(11);
    w.browser.mnuCopy2CBClick();
    ASSERT_EQ(w.view.clipboard().size(), 1u);
    QFile golden(QStringLiteral(TEST_GOLDEN_DIR "/clipboard_pena.txt"));
    // Opened without text mode, so the line ends are compared byte for byte and are not translated
    // on any platform.
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(w.view.clipboard()[0].toUtf8(), golden.readAll());
}

TEST(Clipboard, TakesTheCaptionAndLabelsAsShown) {
    Window w(fixture("browser_register.mrv"));
    w.browser.showPosition(4);
    w.browser.mnuCopy2CBClick();
    ASSERT_EQ(w.view.clipboard().size(), 1u);
    const QStringList lines = w.view.clipboard()[0].split("\r\n");
    ASSERT_EQ(lines.size(), 23); // 22 lines, each ended, so the split leaves one empty tail
    EXPECT_EQ(lines[0], RegisterCaption);
    EXPECT_EQ(lines[1], "");
    // Caption, two spaces, then the value untrimmed: the space at the end belongs to the name. An
    // empty occupation still has its line, and the third space before Hill Cemetery is part of the
    // value.
    EXPECT_EQ(lines[5], "Name:  Brown, ");
    EXPECT_EQ(lines[13], "Occupation:  ");
    EXPECT_EQ(lines[18], "Place of Interment:   Hill Cemetery ");
    EXPECT_EQ(lines[22], "");
}

} // namespace
