// Go to a page of a book, and the father, mother and place finds.
#include "BrowserFixture.h"
#include "CaseName.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using Kind = RegisterView::MessageKind;

// A date search in mid-walk, which none of these commands may touch.
void startDateSearch(Window& w) {
    // Month and day stay on their first item, "Any", so the search is for the year alone. It finds
    // position 4 and leaves the start at 5.
    w.view.typeBoxText("cbYear", "1893");
    w.browser.cbMonthChange();
    w.browser.btnDeathDateClick();
    // A failed ASSERT in a helper ends only the helper, so the calling test would still run on.
    ASSERT_EQ(w.browser.searchStart(), 5);
}

// The expected values are those that startDateSearch leaves behind, so it must have run first.
// They hold whichever record is shown now, since the date search keeps its own start position.
void expectDateSearchUntouched(const Window& w) {
    EXPECT_EQ(w.browser.searchStart(), 5);
    EXPECT_EQ(w.view.buttonCaption("btnDeathDate"), "Find next");
    EXPECT_EQ(w.view.box("cbYear").text, "1893");
    EXPECT_EQ(w.view.box("cbMonth").index, 0);
    EXPECT_EQ(w.view.box("cbDay").index, 0);
}

// Pages of browser_register.mrv, book/page of each record in name order:
// 0 2/001, 1 2/250, 2 1/007, 3 1/001, 4 1/007, 5 2/012, 6 1/012, 7 2/12a, 8 2/100, 9 1/250, 10 1/12A,
// 11 1/001, 12 1/100, 13 2/234, 14 2/100. Page list: 001 007 012 100 12A 234 250.
struct GoCase {
    const char* name;
    // Counts from 0, so 0 is the book that the messages call Book 1.
    int book; // item of the book radio group
    const char* page;
    int hit;             // -1: a message
    const char* message; // when there is no hit
};
// Puts the row's name into a failure message in place of the struct's bytes.
void PrintTo(const GoCase& c, std::ostream* os) { *os << c.name; }

class GoTest : public testing::TestWithParam<GoCase> {};

TEST_P(GoTest, FindsTheFirstRecordOfTheBooksPage) {
    const GoCase& c = GetParam();
    Window w(fixture("browser_register.mrv"));
    // Comes before showPosition because the search itself moves to record 4; the other order would
    // lose the starting record 7.
    startDateSearch(w);
    w.browser.showPosition(7); // Garcia, page "12a", shown in the page box as the item "12A"
    w.view.setBookIndex(c.book);
    w.view.typeBoxText("cbPage", c.page);
    w.browser.btnGoClick();
    expectDateSearchUntouched(w);
    EXPECT_EQ(w.view.activeTab(), TabName);
    if (c.hit >= 0) {
        EXPECT_TRUE(w.view.messages().empty());
        EXPECT_EQ(w.browser.curIndex(), c.hit);
        EXPECT_EQ(w.view.label("lblName"), RegisterNameOrder[c.hit]);
        // The page box lists pages in capitals while a record may hold small letters, as "12a"
        // does, so the label is raised before comparing.
        EXPECT_EQ(w.view.box("cbPage").text, w.view.label("lblPage").toUpper());
        return;
    }
    ASSERT_EQ(w.view.messages().size(), 1u);
    EXPECT_EQ(w.view.messages()[0].kind, Kind::Error);
    EXPECT_EQ(w.view.messages()[0].text, c.message);
    EXPECT_EQ(w.browser.curIndex(), 7);
    EXPECT_EQ(w.view.label("lblName"), "Garcia, Rosa");
    // The two refusals treat the box differently: a number outside the list is replaced by the
    // shown record's page, while a page that exists but not in this book stays as typed, so that
    // the user can switch books.
    if (QString(c.message) == "Number out of page range") {
        EXPECT_EQ(w.view.box("cbPage").index, 4); // back to the shown page, case ignored
        EXPECT_EQ(w.view.box("cbPage").text, "12A");
    } else {
        EXPECT_EQ(w.view.box("cbPage").text, c.page); // left as typed
    }
}

// Typed numbers are padded to three digits, so 7 looks for 007, and of a longer number the last
// three digits count: 1234 becomes 234, which lies within the range and is found in book 2 at 13.
// The list ends at 250, so 251 is out of range. Book 1 has page 001 at 3 and 11, and the first one
// is shown.
INSTANTIATE_TEST_SUITE_P(
    Pages, GoTest,
    testing::Values(
        GoCase{"SevenIsPage007", 0, "7", 2, nullptr}, GoCase{"TypedWithZeros", 0, "007", 2, nullptr},
        GoCase{"SevenNotInBookTwoNamedWithoutZeros", 1, "7", -1, "Book 2 does not contain Page 7"},
        GoCase{"TwelveInBookOne", 0, "12", 6, nullptr}, GoCase{"TwelveInBookTwo", 1, "12", 5, nullptr},
        GoCase{"PageOneFirstOfTwoInBookOne", 0, "1", 3, nullptr},
        GoCase{"PageOneInBookTwo", 1, "1", 0, nullptr},
        GoCase{"FourDigitsKeepTheLastThree", 1, "1234", 13, nullptr},
        GoCase{"FourDigitsAbsentFromBookOne", 0, "1234", -1, "Book 1 does not contain Page 234"},
        GoCase{"LastPageOfTheList", 0, "250", 9, nullptr}, GoCase{"LastPageInBookTwo", 1, "250", 1, nullptr},
        GoCase{"AboveTheLastPage", 0, "251", -1, "Number out of page range"},
        GoCase{"EmptyText", 0, "", -1, "Number out of page range"},
        GoCase{"Zero", 1, "0", -1, "Number out of page range"},
        GoCase{"NoDigits", 0, "abc", -1, "Number out of page range"},
        GoCase{"Negative", 0, "-5", -1, "Number out of page range"}),
    caseName<GoCase>);

enum class FindBox { Father, Mother, Place, Interment };

struct FindCase {
    const char* name;
    FindBox box;
    QString text;
    // When it is -1, the shown record stays and no message appears.
    int hit; // -1: nothing happens
};
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

// Types the text into the box and presses the button that belongs to it. The text goes in
// unchanged, since blanks and letter case are part of what the rows test.
void pressFind(Window& w, FindBox box, const QString& text) {
    switch (box) {
    case FindBox::Father:
        w.view.typeBoxText("cbFather", text);
        w.browser.btnFatherClick();
        break;
    case FindBox::Mother:
        w.view.typeBoxText("cbMother", text);
        w.browser.btnMotherClick();
        break;
    case FindBox::Place:
        w.view.typeBoxText("cbPOD", text);
        w.browser.btnFindPODClick();
        break;
    case FindBox::Interment:
        w.view.typeBoxText("cbInter", text);
        w.browser.btnFindInterClick();
        break;
    }
}

class FindTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindTest, ShowsTheFirstExactMatchOrNothing) {
    const FindCase& c = GetParam();
    Window w(fixture("browser_register.mrv"));
    startDateSearch(w);
    // No row expects 6 as its hit, so a find that does nothing can be told from one that moved.
    w.browser.showPosition(6);
    // Unlike the date search, these finds have no "next": each press looks from the first record
    // again.
    for (int press = 0; press < 2; ++press) { // a second press shows the same record again
        pressFind(w, c.box, c.text);
        const int shown = c.hit >= 0 ? c.hit : 6;
        EXPECT_EQ(w.browser.curIndex(), shown) << "press " << press;
        EXPECT_EQ(w.view.label("lblName"), RegisterNameOrder[shown]);
        EXPECT_EQ(w.view.label("Label35"), QString::number(shown + 1));
    }
    // Checked for hits and misses alike: a find without a match is silent, where the date search
    // would report it.
    EXPECT_TRUE(w.view.messages().empty());
    expectDateSearchUntouched(w);
    EXPECT_EQ(w.view.activeTab(), TabName);
    EXPECT_EQ(w.view.color("lblName"), RegisterBrowser::Green);
}

// Name order as in RegisterNameOrder; 6 (Evans) is shown before each find.
INSTANTIATE_TEST_SUITE_P(
    Boxes, FindTest,
    testing::Values(
        FindCase{"FatherExact", FindBox::Father, "Smith, John", 4}, // not 0, whose father is "SMITH, JOHN"
        FindCase{"FatherOtherCaseTyped", FindBox::Father, "SMITH, JOHN", 0},
        FindCase{"FatherCaseCounts", FindBox::Father, "smith, john", -1},
        FindCase{"FatherLeadingBlank", FindBox::Father, " Smith, John", -1},
        FindCase{"FatherTrailingBlank", FindBox::Father, "Smith, John ", -1},
        FindCase{"FatherEmptyFindsEmptyField", FindBox::Father, "", 8},
        FindCase{"FatherUnknownEntry", FindBox::Father, "(Unknown)", 5},
        FindCase{"FatherWindows1252", FindBox::Father, QStringLiteral("Pe\u00f1a, Jos\u00e9"), 11},
        FindCase{"FatherAbsent", FindBox::Father, "Nobody, Known", -1},
        FindCase{"MotherEmptyFindsEmptyField", FindBox::Mother, "", 3},
        FindCase{"MotherUnknownNotFirst", FindBox::Mother, "Unknown", 11},
        FindCase{"Mother", FindBox::Mother, "Cole, Mary", 4},
        FindCase{"PlaceListedNearForm", FindBox::Place, "Oak Grove, near", 2},
        FindCase{"PlaceStoredNearFormIsNoListEntry", FindBox::Place, "near Oak Grove", -1},
        FindCase{"PlaceDashesRemoved", FindBox::Place, "ElmRidge", 13},
        FindCase{"PlaceWithDashesIsNoListEntry", FindBox::Place, "Elm---Ridge", -1},
        FindCase{"PlaceFirstOfMany", FindBox::Place, "Brenholm", 0},
        FindCase{"PlaceCaseCounts", FindBox::Place, "brenholm", -1},
        FindCase{"PlaceEmptyWithNoEmptyField", FindBox::Place, "", -1},
        FindCase{"IntermentTrimmedLikeTheList", FindBox::Interment, "Hill Cemetery", 4},
        FindCase{"IntermentDashesRemoved", FindBox::Interment, "OakGrove", 2},
        FindCase{"IntermentWithDashesIsNoListEntry", FindBox::Interment, "Oak---Grove", -1},
        FindCase{"IntermentStoredWithBlanksIsNoListEntry", FindBox::Interment, " Hill Cemetery ", -1},
        FindCase{"Interment", FindBox::Interment, "St. Mary's", 7}),
    caseName<FindCase>);

// Entries may be shown in another form than the field they come from, with dashes removed or
// "near" moved to the end, so this checks that each listed form still leads back to a record.
TEST(Finds, EveryListEntryFindsARecord) {
    Window w(fixture("browser_register.mrv"));
    const std::pair<const char*, FindBox> boxes[] = {{"cbFather", FindBox::Father},
                                                     {"cbMother", FindBox::Mother},
                                                     {"cbPOD", FindBox::Place},
                                                     {"cbInter", FindBox::Interment}};
    for (const auto& [box, kind] : boxes) {
        for (const QString& entry : w.view.box(box).items()) {
            // Overwrites the name so that any find has to write it anew. Comparing positions would
            // not do, because an entry may belong to the record that is already shown.
            w.view.setLabelText("lblName", "nothing shown");
            pressFind(w, kind, entry);
            EXPECT_NE(w.view.label("lblName"), "nothing shown") << box << " " << entry.toStdString();
        }
    }
}

} // namespace

namespace {

// A text with a character the code page lacks can equal no field, not even one that holds the
// question mark such a character would be written as.
TEST(Finds, CharacterOutsideTheCodePageMatchesNothing) {
    // Declared before the window, so it is destroyed after it; the directory and the file in it
    // are deleted then.
    QTemporaryDir dir;
    const QString path = dir.filePath("Obitra.mrv");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One record whose father, mother, place and interment each hold a question mark. The parents
    // are stored with the first name in front and searched by surname, so "John Smith?" is found
    // as "Smith?, John".
    f.write("1,001,1,Abel,Ann,w,f,3,\"John Smith?\",\"Mary ?\",s,x,y,Jan,5,1900,\"Oak ?\",a,b,\"? "
            "Hill\",c,d,e,f\r\n");
    // Writes out what is still buffered, so that the window opened next reads the whole record.
    f.close();
    Window w(path);
    // U+0141 does not exist in Windows-1252. Each text equals its field except that this letter
    // stands where the field has the question mark.
    const std::pair<FindBox, QString> cases[] = {{FindBox::Father, QStringLiteral("Smith\u0141, John")},
                                                 {FindBox::Mother, QStringLiteral("\u0141, Mary")},
                                                 {FindBox::Place, QStringLiteral("Oak \u0141")},
                                                 {FindBox::Interment, QStringLiteral("\u0141 Hill")}};
    for (const auto& [box, text] : cases) {
        w.view.setLabelText("lblName", "nothing shown");
        pressFind(w, box, text);
        EXPECT_EQ(w.view.label("lblName"), "nothing shown") << text.toStdString();
        // The counter-check: with a real question mark the same text finds the record, so the miss
        // above is due to the letter alone. replace edits in place, hence the copy of the const
        // text.
        pressFind(w, box, QString(text).replace(QChar(0x141), QLatin1Char('?')));
        EXPECT_EQ(w.view.label("lblName"), "Abel, Ann") << text.toStdString();
    }
}

} // namespace
