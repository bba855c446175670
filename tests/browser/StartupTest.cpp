// Start-up on the fixture registers: caption, boxes, the first sort and the record view.
#include "BrowserFixture.h"
#include "CaseName.h"
#include "Keys.h"

namespace {

// Opens fixture registers in a Window and checks what start-up leaves behind: caption, boxes, name
// order, labels, letter buttons and messages. Constructing the Window does the opening, the first
// sort and the first display, so a test can read the view at once or go on with showPosition and
// the button handlers. Positions count from 0 in name order, while Label35 shows the number
// counted from 1. Besides the full register there are one without years, an empty one and missing
// files; with the last two curRecord is null, and the commands have to cope with that.
const QString Pena = QStringLiteral("Pe\u00f1a, Jos\u00e9");

// The range is the lowest and highest year of the register, 1892 and 1915, which are also the ends
// of the list in the year box. The view and the browser must hold the same caption.
TEST(Startup, CaptionCarriesTheRangeOfDeathYears) {
    Window w(fixture("browser_register.mrv"));
    EXPECT_EQ(w.view.caption(), RegisterCaption);
    EXPECT_EQ(w.browser.caption(), RegisterCaption);
    EXPECT_EQ(w.browser.firstYear(), 1892);
    EXPECT_EQ(w.browser.lastYear(), 1915);
    EXPECT_TRUE(w.view.messages().empty());
}

struct BoxCase {
    const char* box;
    QStringList items;
    int selected; // after FormShow
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.box; }

class StartupBoxes : public testing::TestWithParam<BoxCase> {};

TEST_P(StartupBoxes, HoldTheirItemsInBoxOrder) {
    Window w(fixture("browser_register.mrv"));
    const RecordingView::Box& box = w.view.box(GetParam().box);
    EXPECT_EQ(box.items(), GetParam().items);
    EXPECT_EQ(box.index, GetParam().selected);
    // QStringList::value returns an empty string for an index outside the list, so a case with
    // nothing selected would expect empty text.
    EXPECT_EQ(box.text, GetParam().items.value(GetParam().selected));
}

// "Any" takes index 0, so day d stands at index d and the list has 32 entries.
QStringList dayItems() {
    QStringList days{"Any"};
    for (int d = 1; d <= 31; ++d)
        days << QString::number(d);
    return days;
}

// The year box offers "Any" and the years that occur, so 1894 is absent; the page box has no
// "Any". Places are listed in a tidied form: "near Oak Grove" becomes "Oak Grove, near", and "
// Hill Cemetery " loses its outer blanks. ShowRecordLabels checks that the labels keep the stored
// spelling.
INSTANTIATE_TEST_SUITE_P(
    Register, StartupBoxes,
    testing::Values(
        BoxCase{"cbMonth", QStringList{"Any"} + Window::englishMonths(), 0}, BoxCase{"cbDay", dayItems(), 0},
        BoxCase{"cbYear",
                {"Any", "1892", "1893", "1895", "1898", "1899", "1900", "1904", "1905", "1907", "1910",
                 "1912", "1915"},
                0},
        // "12a" of a later record is the same entry as "12A"; the first record shown has page 001.
        BoxCase{"cbPage", {"001", "007", "012", "100", "12A", "234", "250"}, 0},
        // "(Unknown)" sorts first and so moves to the end; "SMITH, JOHN" is "Smith, John".
        BoxCase{"cbFather",
                {"Adams, Peter", "Baker, John", "Evans, Thomas", "Garcia, Luis", "Klein, Otto",
                 "Miller, Frank", "Oakes, William", Pena, "Smith, John", "Smith, Paul", "Stone, George",
                 "Young, Amos", "(Unknown)"},
                0},
        // "Unknown" is not the first entry, so it stays where it sorts.
        BoxCase{"cbMother",
                {"Carter, Ann", "Cole, Mary", "Garcia, Ana", "Hill, Jane", "Hughes, Nell", "Klein, Greta",
                 "Miller, Kate", "Oakes, Eve", "Smith, Lena", "Smith, Rose", "Stone, Ida", "Stone, Ruth",
                 "Unknown", "Young, Opal"},
                0},
        BoxCase{"cbPOD",
                {"Alder Creek", "Brenholm", "Cedar Falls", "Dover", "ElmRidge", "Fairview", "Glen Park",
                 "Hope", "Oak Grove, near", "Tolvane"},
                0},
        BoxCase{"cbInter",
                {"Abbey Yard", "Cedar Falls Cemetery", "Hill Cemetery", "Lutheran Cemetery", "OakGrove",
                 "Potter's Field", "St. Mary's", "Stone Church", "Tolvane Cemetery"},
                0}),
    [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.box); });

TEST(Startup, FormShowSortsByNameAndShowsTheFirstRecordHighlighted) {
    Window w(fixture("browser_register.mrv"));
    EXPECT_EQ(w.view.activeTab(), TabName);
    EXPECT_EQ(w.browser.curIndex(), 0);
    EXPECT_EQ(w.browser.curRecord(), w.browser.records()[0]);
    EXPECT_EQ(w.view.label("Label35"), "1");
    EXPECT_EQ(w.view.label("lblName"), ", Zoe");
    EXPECT_EQ(w.view.color("lblName"), RegisterBrowser::Green);
    EXPECT_EQ(w.view.color("Label2"), RegisterBrowser::Green);
    // No search has run yet, so the first one will begin at position 0.
    EXPECT_EQ(w.browser.searchStart(), 0);

    // Going through showPosition checks both the sort and the name drawn for each record.
    for (int p = 0; p < RegisterCount; ++p) {
        w.browser.showPosition(p);
        EXPECT_EQ(w.view.label("lblName"), RegisterNameOrder[p]) << "position " << p;
    }
    w.browser.btnLastClick();
    // There are fifteen records, so the last position is 14 and its number is 15.
    EXPECT_EQ(w.view.label("Label35"), "15");
}

// One label of one record. The position depends on the name sort at start-up, so a record added to
// the fixture shifts the cases for those that sort after it.
struct LabelCase {
    const char* name;
    int position; // in name order
    const char* label;
    QString text;
};
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class ShowRecordLabels : public testing::TestWithParam<LabelCase> {};

TEST_P(ShowRecordLabels, ShowTheStoredFields) {
    Window w(fixture("browser_register.mrv"));
    w.browser.showPosition(GetParam().position);
    EXPECT_EQ(w.view.label(GetParam().label), GetParam().text);
}

// The date is month, blank, day, blank, year: a full one reads "Aug 19 1905", and a missing day
// leaves two blanks, as in "Dec  1900". In the same way an empty surname still gets its comma and
// blank, ", Zoe". A sex with no word of its own, such as "U", is shown unchanged.
INSTANTIATE_TEST_SUITE_P(
    Register, ShowRecordLabels,
    testing::Values(LabelCase{"EmptySurnameKeepsTheComma", 0, "lblName", ", Zoe"},
                    LabelCase{"EmptyGivenNamesKeepTheCommaAndBlank", 4, "lblName", "Brown, "},
                    LabelCase{"BracketStaysInTheName", 5, "lblName", "[Carter, Alice"},
                    LabelCase{"Windows1252Decoded", 11, "lblName", Pena},
                    LabelCase{"LowerFBecomesFemale", 4, "lblSex", "Female"},
                    LabelCase{"UpperFBecomesFemale", 5, "lblSex", "Female"},
                    LabelCase{"MBecomesMale", 10, "lblSex", "Male"},
                    LabelCase{"OtherSexShownAsStored", 14, "lblSex", "U"},
                    LabelCase{"EmptySexShownEmpty", 0, "lblSex", ""},
                    LabelCase{"AmpersandKept", 10, "lblOcc", "Farmer & miller"},
                    LabelCase{"NotesJoinTwoColumns", 10, "lblNotes", "Reported by son; see p. 3"},
                    LabelCase{"DateWithoutDayKeepsBothBlanks", 3, "lblDOD", "Dec  1900"},
                    LabelCase{"PlaceOfDeathAsStoredNotAsListed", 2, "lblPOD", "near Oak Grove"},
                    LabelCase{"IntermentAsReadWithBlanks", 4, "lblPoI", " Hill Cemetery "},
                    LabelCase{"UnknownFatherAsWritten", 5, "lblFather", "(Unknown)"},
                    LabelCase{"EmptyMother", 3, "lblMother", ""},
                    LabelCase{"RecordNumberCountsFromOne", 9, "Label35", "10"}),
    caseName<LabelCase>);

TEST(ShowRecord, FillsEveryValueLabelOfTheRecord) {
    Window w(fixture("browser_register.mrv"));
    w.browser.showPosition(10);
    // The record at position 10 has some text for each label listed here, so a label that
    // showPosition failed to fill would be noticed.
    const std::pair<const char*, QString> expected[] = {
        {"Label35", "11"},
        {"lblBook", "1"},
        {"lblPage", "12A"},
        {"lblLine", "8"},
        {"lblName", "Miller, Frank"},
        {"lblRace", "W"},
        {"lblSex", "Male"},
        {"lblAge", "52"},
        {"lblFather", "Miller, Frank"},
        {"lblMother", "Miller, Kate"},
        {"lblMrdSgl", "M"},
        {"lblPOB", "Tolvane"},
        {"lblOcc", "Farmer & miller"},
        {"lblDOD", "Aug 19 1905"},
        {"lblPOD", "Brenholm"},
        {"lblCOD", "Apoplexy"},
        {"lblDuration", "Sudden"},
        {"lblPoI", "Hill Cemetery"},
        {"lblDateOfInt", "Aug 21 1905"},
        {"lblDateOfRecord", "Aug 30 1905"},
        {"lblNotes", "Reported by son; see p. 3"},
    };
    for (const auto& [label, text] : expected)
        EXPECT_EQ(w.view.label(label), text) << label;
}

TEST(ShowRecord, SexLabelNeverKeepsThePreviousRecordsWord) {
    Window w(fixture("browser_register.mrv"));
    w.browser.showPosition(10);
    ASSERT_EQ(w.view.label("lblSex"), "Male");
    // The record at position 0 has an empty sex. If the label were written just for the known
    // letters, "Male" would remain from the record before, so the empty text has to be written
    // too.
    w.browser.showPosition(0);
    EXPECT_EQ(w.view.label("lblSex"), "");
}

TEST(ShowRecord, PageBoxFollowsTheShownPageIgnoringLetterCase) {
    Window w(fixture("browser_register.mrv"));
    struct Case {
        int position;
        const char* page;
        int item;
        const char* boxText;
    };
    const Case cases[] = {
        {7, "12a", 4, "12A"}, // Garcia: the list holds the "12A" met first
        {10, "12A", 4, "12A"},
        {13, "234", 5, "234"},
        {2, "007", 1, "007"},
    };
    for (const Case& c : cases) {
        // "999" is not in the list, so the index and text checked below have to be set by
        // showPosition.
        w.view.typeBoxText("cbPage", "999");
        w.browser.showPosition(c.position);
        EXPECT_EQ(w.view.label("lblPage"), c.page);
        // The items are 001, 007, 012, 100, 12A, 234 and 250, so "12a" is found at index 4 once
        // letter case is ignored.
        EXPECT_EQ(w.view.box("cbPage").index, c.item) << c.page;
        // The box takes the spelling of its item, while lblPage keeps that of the record.
        EXPECT_EQ(w.view.box("cbPage").text, c.boxText);
    }
}

TEST(FormClose, FreesTheRecordsAndClearsThePrintList) {
    Window w(fixture("browser_register.mrv"));
    w.browser.btnAddToPLClick();
    // The same record is added a second time: the print list keeps duplicates, so the count is 2.
    w.browser.btnAddToPLClick();
    ASSERT_EQ(w.view.label("lblPLCount"), "2");
    w.browser.FormClose();
    EXPECT_TRUE(w.browser.records().empty());
    EXPECT_TRUE(w.browser.printList().empty());
    EXPECT_EQ(w.view.label("lblPLCount"), "0");
    // The records have been freed, so a pointer still kept to one of them would dangle.
    EXPECT_EQ(w.browser.curRecord(), nullptr);
}

TEST(Startup, MissingFileShowsOneErrorNamingTheFileAsGiven) {
    // One relative name and one built by fixture(); the message must repeat either exactly as it
    // was passed in.
    const QString names[] = {QStringLiteral("no_such_folder/Obitra.mrv"), fixture("browser_missing.mrv")};
    for (const QString& name : names) {
        Window w(name);
        // This must be an ASSERT, because the next lines index messages()[0].
        ASSERT_EQ(w.view.messages().size(), 1u) << name.toStdString();
        EXPECT_EQ(w.view.messages()[0].kind, RegisterView::MessageKind::Error);
        EXPECT_EQ(w.view.messages()[0].text, "Cannot open file " + name + ".");
        EXPECT_EQ(w.view.caption(), BaseCaption);
        EXPECT_FALSE(w.browser.hasRecords());
        EXPECT_EQ(w.browser.curRecord(), nullptr);
        EXPECT_TRUE(w.view.label("Label35").isEmpty());
        EXPECT_TRUE(w.view.label("lblName").isEmpty());
        // The fixed entries are there even when no file was read: "Any" for the year, and "Any"
        // plus twelve months, 13 in all. The page box has no fixed entry and stays empty.
        EXPECT_EQ(w.view.box("cbYear").items(), QStringList{"Any"});
        EXPECT_TRUE(w.view.box("cbPage").items().isEmpty());
        EXPECT_EQ(w.view.box("cbMonth").items().size(), 13);
    }
}

// Unlike a missing file, an empty register opens without a message; the caption, boxes and labels
// checked here come out the same in both cases.
TEST(Startup, AnEmptyRegisterShowsTheBaseCaptionAndNoRecord) {
    Window w(fixture("browser_empty.mrv"));
    EXPECT_TRUE(w.view.messages().empty());
    EXPECT_EQ(w.view.caption(), BaseCaption);
    EXPECT_TRUE(w.browser.records().empty());
    EXPECT_FALSE(w.browser.hasRecords());
    EXPECT_EQ(w.browser.curRecord(), nullptr);
    EXPECT_TRUE(w.view.label("Label35").isEmpty());
    EXPECT_TRUE(w.view.label("lblName").isEmpty());
    EXPECT_EQ(w.view.box("cbYear").items(), QStringList{"Any"});
    EXPECT_TRUE(w.view.box("cbPage").items().isEmpty());
    // With no names to jump to, no letter button may be enabled.
    for (int letter = 0; letter < RegisterBrowser::LetterCount; ++letter)
        EXPECT_FALSE(w.view.letters()[static_cast<std::size_t>(letter)].enabled) << letter;
}

// Records without a year above 0 are a register like any other; only the caption lacks the range.
TEST(Startup, AYearlessRegisterShowsOrdersAndSearchesItsRecords) {
    Window w(fixture("browser_no_year.mrv"));
    EXPECT_TRUE(w.view.messages().empty());
    EXPECT_EQ(w.view.caption(), BaseCaption);
    // With no year found both ends are 0, and the caption then leaves the range out.
    EXPECT_EQ(w.browser.firstYear(), 0);
    EXPECT_EQ(w.browser.lastYear(), 0);
    EXPECT_EQ(w.view.box("cbYear").items(), QStringList{"Any"});
    ASSERT_TRUE(w.browser.hasRecords());
    EXPECT_EQ(w.view.label("Label35"), "1");
    EXPECT_EQ(w.view.label("lblName"), "Ames, Ruth");
    EXPECT_EQ(w.view.color("lblName"), RegisterBrowser::Green);
    // Index 0 is A and index 1 is B, for Ames and Bell. Neither name begins with C, so the third
    // button is off.
    EXPECT_TRUE(w.view.letters()[0].enabled);
    EXPECT_TRUE(w.view.letters()[1].enabled);
    EXPECT_FALSE(w.view.letters()[2].enabled);

    w.browser.btnLastClick();
    EXPECT_EQ(w.view.label("Label35"), "2");
    EXPECT_EQ(w.view.label("lblName"), "Bell, Carl");
    w.browser.SpeedButton1Click(0);
    EXPECT_EQ(w.view.label("lblName"), "Ames, Ruth");

    // Only a year worth 0 passes the date check: "Any" walks the records, any real year is rejected.
    w.browser.btnDeathDateClick();
    // The search examines its start position too, so the first hit is position 0 and not the
    // record after it.
    EXPECT_EQ(w.browser.curIndex(), 0);
    EXPECT_EQ(w.view.buttonCaption("btnDeathDate"), "Find next");
    w.browser.btnDeathDateClick();
    EXPECT_EQ(w.browser.curIndex(), 1);
    // The hit was the last record, so there is nothing left to find next and the caption goes back
    // to "Find".
    EXPECT_EQ(w.view.buttonCaption("btnDeathDate"), "Find");
    w.view.typeBoxText("cbYear", "1900");
    w.browser.btnDeathDateClick();
    ASSERT_EQ(w.view.messages().size(), 1u);
    // Month and day still stand at "Any" and appear in the message as words. The year 1900 lies
    // outside the register's range of 0 to 0.
    EXPECT_EQ(w.view.messages()[0].text, "Date \"Any Any, 1900\" is not valid.  Please check it.");

    w.view.setBookIndex(1);
    w.view.typeBoxText("cbPage", "2");
    w.browser.btnGoClick();
    EXPECT_EQ(w.view.label("lblName"), "Bell, Carl");
    w.chooseTab(TabFather);
    EXPECT_EQ(w.view.label("lblFather"), "Ames, Tom");
    EXPECT_EQ(w.view.color("lblFather"), RegisterBrowser::Green);
    w.browser.btnAddToPLClick();
    w.browser.mnuCopy2CBClick();
    EXPECT_EQ(w.browser.printList().size(), 1u);
    ASSERT_EQ(w.view.clipboard().size(), 1u);
    // The copied text begins with the window's caption, here without years, then an empty line and
    // the fields. Lines end with CR LF.
    EXPECT_TRUE(w.view.clipboard()[0].startsWith(BaseCaption + "\r\n\r\nBook:  1\r\n"));
}

// With nothing to show, the commands that need a record leave the window exactly as it was.
struct IdleCommand {
    // Becomes part of the test name, so it may hold only letters, digits and underscores.
    const char* name;
    std::function<void(Window&)> run;
};

class EmptyRegisterCommands : public testing::TestWithParam<std::tuple<const char*, IdleCommand>> {};

TEST_P(EmptyRegisterCommands, DoNothing) {
    Window w(fixture(std::get<0>(GetParam())));
    std::get<1>(GetParam()).run(w);
    EXPECT_TRUE(w.view.messages().empty());
    EXPECT_EQ(w.browser.curRecord(), nullptr);
    // curIndex is 0 without a record too, so it cannot tell whether there is one; curRecord and
    // hasRecords can.
    EXPECT_EQ(w.browser.curIndex(), 0);
    EXPECT_TRUE(w.view.label("Label35").isEmpty());
    EXPECT_TRUE(w.view.label("lblName").isEmpty());
    // The label is empty and not "0": adding with no record leaves the count unwritten, whereas
    // FormClose writes "0".
    EXPECT_TRUE(w.view.label("lblPLCount").isEmpty());
    EXPECT_TRUE(w.browser.printList().empty());
    EXPECT_TRUE(w.view.printed().empty());
    // The print command must give up before it opens a dialog.
    EXPECT_EQ(w.view.dialogs, 0);
    EXPECT_TRUE(w.view.clipboard().empty());
    // value(0) of an empty list is an empty string, so with no pages the box text must be empty.
    EXPECT_EQ(w.view.box("cbPage").text, w.view.box("cbPage").items().value(0));
}

// Combine pairs the register with each command, giving names such as Empty_First. A second
// register in the first list would run all the commands again, and the name function would then
// need a prefix for each file, since test names must differ.
INSTANTIATE_TEST_SUITE_P(
    Commands, EmptyRegisterCommands,
    testing::Combine(
        testing::Values("browser_empty.mrv"),
        testing::Values(
            IdleCommand{"First", [](Window& w) { w.browser.btnFirstClick(); }},
            IdleCommand{"Prev", [](Window& w) { w.browser.btnPrevClick(); }},
            IdleCommand{"Next", [](Window& w) { w.browser.btnNextClick(); }},
            IdleCommand{"Last", [](Window& w) { w.browser.btnLastClick(); }},
            IdleCommand{"JumpLeft", [](Window& w) { w.browser.btnJumpLeftClick(); }},
            IdleCommand{"JumpRight", [](Window& w) { w.browser.btnJumpRightClick(); }},
            IdleCommand{"EndKey", [](Window& w) { w.browser.FormKeyDown(KeyEnd, false); }},
            IdleCommand{"TabChange", [](Window& w) { w.chooseTab(TabFather); }},
            IdleCommand{"EveryLetter",
                        [](Window& w) {
                            // The handler is called directly, although the buttons are disabled,
                            // so it has to cope with having no records by itself.
                            for (int letter = 0; letter < RegisterBrowser::LetterCount; ++letter)
                                w.browser.SpeedButton1Click(letter);
                        }},
            IdleCommand{"Print", [](Window& w) { w.browser.btnPrintClick(); }},
            IdleCommand{"AddToList", [](Window& w) { w.browser.btnAddToPLClick(); }},
            IdleCommand{"CopyMenu", [](Window& w) { w.browser.mnuCopy2CBClick(); }},
            IdleCommand{"CopyKey", [](Window& w) { w.browser.FormKeyDown(KeyC, true); }},
            IdleCommand{"FindFather", [](Window& w) {
                            // An empty father here and an unlisted place in the next case: both
                            // searches must stay silent without records, unlike the two in
                            // EmptyRegisterSearches.
                            w.view.typeBoxText("cbFather", "");
                            w.browser.btnFatherClick();
                        }},
            IdleCommand{"FindPlace", [](Window& w) {
                            w.view.typeBoxText("cbPOD", "There");
                            w.browser.btnFindPODClick();
                        }})),
    [](const testing::TestParamInfo<std::tuple<const char*, IdleCommand>>& info) {
        return std::string("Empty_") + std::get<1>(info.param).name;
    });

// The searches by date and by page, unlike the idle commands, do speak up on an empty register,
// with exactly one message for each click.
TEST(EmptyRegisterSearches, ReportTheirMessagesWithoutExaminingARecord) {
    struct Case {
        const char* file;
        std::function<void(Window&)> run;
        RegisterView::MessageKind kind;
        QString text;
    };
    // No box is touched, so month, day and year still stand at "Any". That date is accepted, and
    // the search then finds nothing.
    const auto dateAny = [](Window& w) { w.browser.btnDeathDateClick(); };
    const auto goPage1 = [](Window& w) {
        w.view.typeBoxText("cbPage", "1");
        w.browser.btnGoClick();
    };
    const Case cases[] = {
        {"browser_empty.mrv", dateAny, RegisterView::MessageKind::Information, "Date not found"},
        {"browser_empty.mrv", goPage1, RegisterView::MessageKind::Error, "Number out of page range"},
    };
    for (const Case& c : cases) {
        // The inner brackets join " " to a std::string first. Without them c.file + " " would add
        // two C strings, which does not compile.
        SCOPED_TRACE(c.file + (" " + c.text.toStdString()));
        Window w(fixture(c.file));
        c.run(w);
        ASSERT_EQ(w.view.messages().size(), 1u);
        EXPECT_EQ(w.view.messages()[0].kind, c.kind);
        EXPECT_EQ(w.view.messages()[0].text, c.text);
        EXPECT_EQ(w.browser.curRecord(), nullptr);
        EXPECT_TRUE(w.view.label("lblName").isEmpty());
    }
}

TEST(EmptyRegister, PrintListReportsItIsEmpty) {
    Window w(fixture("browser_empty.mrv"));
    w.browser.btnAddToPLClick();
    // The add had no record to take, so the list is still empty when it is to be printed, and the
    // message comes in place of a print dialog.
    w.browser.btnPrintPLClick();
    ASSERT_EQ(w.view.messages().size(), 1u);
    EXPECT_EQ(w.view.messages()[0].text, "The Print List is empty.");
    EXPECT_EQ(w.view.dialogs, 0);
}

} // namespace
