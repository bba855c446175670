/*
 * Checks where the texts of a record sheet land, in pixels, with made-up font measures in place of
 * real ones. InchesToPixels is tested first on its own, because the edges and top positions the
 * layout tests expect are its results for 2.5, 0.75 and 6.25 inches. The layout tests pass
 * sampleTexts, a page, a half and fixedMeasures to layoutRecordSheet and compare the flat list it
 * returns: the title, then the captions, then the values in the same row order. The last test
 * shares sheets out over pages.
 */
#include "SheetLayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of SheetPlacement. Inside the unnamed namespace below it would not be found, and failures would
// no longer show readable placements.
void PrintTo(const SheetPlacement& p, std::ostream* os) {
    *os << (p.font == SheetPlacement::Caption ? "C " : "V ") << p.x << ' ' << p.y << " ["
        << p.text.toStdString() << ']';
}

namespace {

// --- InchesToPixels -------------------------------------------------------------------------------------

struct InchCase {
    const char* name;
    double inches;
    int width;
    int height;
    bool landscape;
    int expected;
};

const InchCase inchCases[] = {
    {"portrait 4800, caption edge", 2.5, 4800, 6000, false, 1411},
    {"portrait 4800, top half", 0.75, 4800, 6000, false, 423},
    {"portrait 4800, bottom half", 6.25, 4800, 6000, false, 3529},
    {"portrait 5100, caption edge", 2.5, 5100, 6600, false, 1500},
    {"portrait 5100, top half", 0.75, 5100, 6600, false, 450},
    {"portrait 5100, bottom half", 6.25, 5100, 6600, false, 3750},
    {"landscape scales from height 4800", 2.5, 6000, 4800, true, 1411},
    {"landscape scales from height 4800, top", 0.75, 6000, 4800, true, 423},
    {"landscape scales from height 4800, bottom", 6.25, 6000, 4800, true, 3529},
    {"landscape scales from height 5100", 2.5, 6600, 5100, true, 1500},
    {"landscape 5100, bottom", 6.25, 6600, 5100, true, 3750},
    {"portrait ignores a landscape-sized height", 2.5, 6600, 5100, false, 1941},
    {"96 dpi A4 truncates 225.6", 2.5, 767, 1097, false, 225},
    {"96 dpi A4 truncates 67.7", 0.75, 767, 1097, false, 67},
    {"96 dpi A4 truncates 563.97", 6.25, 767, 1097, false, 563},
    {"1200 dpi A4", 2.5, 9583, 13699, false, 2818},
    {"1200 dpi A4 landscape", 6.25, 13699, 9583, true, 7046},
    {"zero inches", 0.0, 4800, 6000, false, 0},
};

TEST(InchesToPixels, ScalesByAnEighthAndAHalfOfTheLeadingDimensionAndTruncates) {
    for (const InchCase& c : inchCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InchesToPixels(c.inches, c.width, c.height, c.landscape), c.expected);
    }
}

// --- Layout ---------------------------------------------------------------------------------------------

// Fixed fonts: captions 10 pixels per character, values 7. Only "X" has the line height and "W" a width of
// its own, so measuring any other text for them shows in the result.
int captionWidth(const QString& s) { return 10 * static_cast<int>(s.size()); }
// By the plain rule "W" would be 7 pixels wide, so a gap of 23 between caption edge and value
// column can come only from measuring exactly that text.
int valueWidth(const QString& s) { return s == QStringLiteral("W") ? 23 : 7 * static_cast<int>(s.size()); }

// The 999 puts rows far off when the line height is taken from a text other than "X". lineHeight
// is captured by value, so the measures may outlive this call.
SheetMeasures fixedMeasures(int lineHeight = 100) {
    return {captionWidth,
            [lineHeight](const QString& s) { return s == QStringLiteral("X") ? lineHeight : 999; },
            valueWidth};
}

const QString windowCaption = QStringLiteral("Tolvane County Death Records - Brenholm (1892 - 1915)");

// The twenty values stand in row order, Book to Notes, and belong to their captions by position
// alone. Mother and Notes are empty, so the expected sheet also has rows with a blank value.
SheetTexts sampleTexts() {
    return SheetTexts::withFixedCaptions(windowCaption, {"1",
                                                         "27",
                                                         "14",
                                                         "Harrow, Edith Mae",
                                                         "White",
                                                         "Female",
                                                         "67",
                                                         "Samuel Pike",
                                                         "",
                                                         "Widow",
                                                         "Brenholm",
                                                         "Housewife",
                                                         "03/12/1901",
                                                         "Brenholm",
                                                         "Pneumonia",
                                                         "2 weeks",
                                                         "Oak Hill Cemetery",
                                                         "03/14/1901",
                                                         "03/20/1901",
                                                         ""});
}

// Puts a sheet into one string, so texts, positions and order are compared in one step. The text
// goes in last, so a "%1" inside it would not be taken for a place marker.
QString render(const std::vector<SheetPlacement>& placements) {
    QString out;
    for (const SheetPlacement& p : placements)
        out += QStringLiteral("%1 %2 %3 [%4]\n")
                   .arg(p.font == SheetPlacement::Caption ? 'C' : 'V')
                   .arg(p.x)
                   .arg(p.y)
                   .arg(p.text);
    return out;
}

constexpr SheetPage portrait4800{4800, 6000, false};

// The title is 53 characters or 530 pixels wide and starts at 1411 - 265 + 5 = 1151. Captions end
// at E, so "Book:" with 50 pixels starts at 1361. The first row lies three line heights below the
// title, 423 + 300 = 723. Rows step by 100, and by 115 where a new group starts: Line at 923 is
// followed by Name at 1038. Values stand 3 pixels above their captions.
TEST(LayoutRecordSheet, TopHalfOfA4800PixelPage) {
    // E = 1411, T = 423, H = 100, V = 1411 + 23.
    const QString expected =
        QStringLiteral("C 1151 423 [Tolvane County Death Records - Brenholm (1892 - 1915)]\n"
                       "C 1361 723 [Book:]\n"
                       "C 1361 823 [Page:]\n"
                       "C 1361 923 [Line:]\n"
                       "C 1361 1038 [Name:]\n"
                       "C 1351 1153 [Color:]\n"
                       "C 1371 1253 [Sex:]\n"
                       "C 1371 1353 [Age:]\n"
                       "C 1341 1468 [Father:]\n"
                       "C 1341 1568 [Mother:]\n"
                       "C 1261 1683 [Married/Single:]\n"
                       "C 1261 1783 [Place of Birth:]\n"
                       "C 1301 1883 [Occupation:]\n"
                       "C 1271 1998 [Date of Death:]\n"
                       "C 1261 2098 [Place of Death:]\n"
                       "C 1261 2213 [Cause of Death:]\n"
                       "C 1211 2313 [Duration of Illness:]\n"
                       "C 1221 2428 [Place of Interment:]\n"
                       "C 1231 2528 [Date of Interment:]\n"
                       "C 1261 2643 [Date of Record:]\n"
                       "C 1351 2743 [Notes:]\n"
                       "V 1434 720 [1]\n"
                       "V 1434 820 [27]\n"
                       "V 1434 920 [14]\n"
                       "V 1434 1035 [Harrow, Edith Mae]\n"
                       "V 1434 1150 [White]\n"
                       "V 1434 1250 [Female]\n"
                       "V 1434 1350 [67]\n"
                       "V 1434 1465 [Samuel Pike]\n"
                       "V 1434 1565 []\n"
                       "V 1434 1680 [Widow]\n"
                       "V 1434 1780 [Brenholm]\n"
                       "V 1434 1880 [Housewife]\n"
                       "V 1434 1995 [03/12/1901]\n"
                       "V 1434 2095 [Brenholm]\n"
                       "V 1434 2210 [Pneumonia]\n"
                       "V 1434 2310 [2 weeks]\n"
                       "V 1434 2425 [Oak Hill Cemetery]\n"
                       "V 1434 2525 [03/14/1901]\n"
                       "V 1434 2640 [03/20/1901]\n"
                       "V 1434 2740 []\n");
    EXPECT_EQ(render(layoutRecordSheet(sampleTexts(), portrait4800, 1, fixedMeasures())), expected);
}

struct PlacementCase {
    const char* name;
    SheetPage page;
    // A number and not a bool: 0 means the bottom half, and the rows with 2 and 255 expect the
    // same places as 1.
    std::uint8_t topHalf;
    int lineHeight;
    int edge;   // E
    int top;    // T
    int bookY;  // first row
    int nameY;  // first row after a group step
    int notesY; // last row
};

// bookY is top + 3 * lineHeight, nameY is bookY + 3 * lineHeight + 15, and notesY is bookY + 19 *
// lineHeight + 8 * 15, as eight rows open a new group. For the 96 dpi page that is 67 + 45 = 112,
// 112 + 45 + 15 = 172 and 112 + 285 + 120 = 517. The 15 pixels do not grow with the line height.
const PlacementCase placementCases[] = {
    {"portrait 4800, top", portrait4800, 1, 100, 1411, 423, 723, 1038, 2743},
    {"portrait 4800, TopHalf 2 acts as 1", portrait4800, 2, 100, 1411, 423, 723, 1038, 2743},
    {"portrait 4800, TopHalf 255 acts as 1", portrait4800, 255, 100, 1411, 423, 723, 1038, 2743},
    {"portrait 4800, bottom", portrait4800, 0, 100, 1411, 3529, 3829, 4144, 5849},
    {"portrait 5100, top", {5100, 6600, false}, 1, 100, 1500, 450, 750, 1065, 2770},
    {"portrait 5100, bottom", {5100, 6600, false}, 0, 100, 1500, 3750, 4050, 4365, 6070},
    {"landscape scales from height, top", {9999, 5100, true}, 1, 100, 1500, 450, 750, 1065, 2770},
    {"landscape bottom runs off the page", {9999, 5100, true}, 0, 37, 1500, 3750, 3861, 3987, 4684},
    {"96 dpi line height", {767, 1097, false}, 1, 15, 225, 67, 112, 172, 517},
};

TEST(LayoutRecordSheet, PlacesTitleCaptionsAndValuesByPageHalfOrientationAndLineHeight) {
    for (const PlacementCase& c : placementCases) {
        SCOPED_TRACE(c.name);
        const auto placements =
            layoutRecordSheet(sampleTexts(), c.page, c.topHalf, fixedMeasures(c.lineHeight));
        // Title, twenty captions and twenty values make 41. A wrong count has to end the test
        // here, before the fixed indexes below are used.
        ASSERT_EQ(placements.size(), 41u);
        const SheetPlacement& title = placements[0];
        EXPECT_EQ(title.y, c.top);
        EXPECT_EQ(title.x, c.edge - 265 + 5);

        const int valueX = c.edge + 23;
        for (int row = 0; row < RecordRowCount; ++row) {
            SCOPED_TRACE(row);
            // Captions take the indexes 1 to 20 and values 21 to 40, so the two entries of a row
            // lie RecordRowCount apart.
            const SheetPlacement& caption = placements[1 + row];
            const SheetPlacement& value = placements[1 + RecordRowCount + row];
            EXPECT_EQ(caption.x + captionWidth(caption.text), c.edge) << "captions end at the caption edge";
            EXPECT_EQ(value.x, valueX) << "values start at the value column";
            EXPECT_EQ(value.y, caption.y - 3);
        }
        EXPECT_EQ(placements[1].y, c.bookY);
        EXPECT_EQ(placements[4].y, c.nameY);
        EXPECT_EQ(placements[20].y, c.notesY);
    }
}

TEST(LayoutRecordSheet, CaptionsAreRightAlignedOnTheEdge) {
    // Fonts with uneven widths, so right alignment cannot pass by accident.
    SheetMeasures measures = fixedMeasures();
    // Twenty characters give 13 * 20 + 2 = 262 pixels and four give 52 + 1 = 53, so a fixted
    // offset that suits one caption misses the other.
    measures.captionWidth = [](const QString& s) { return 13 * static_cast<int>(s.size()) + (s.size() % 3); };
    const auto placements = layoutRecordSheet(sampleTexts(), portrait4800, 1, measures);

    const SheetPlacement& duration = placements[1 + 15];
    const SheetPlacement& sex = placements[1 + 5];
    // The row numbers 15 and 5 hold only while the row order stays as it is, so the texts are
    // checked before the positions.
    ASSERT_EQ(duration.text, QStringLiteral("Duration of Illness:"));
    ASSERT_EQ(sex.text, QStringLiteral("Sex:"));
    EXPECT_EQ(duration.x, 1411 - 262);
    EXPECT_EQ(sex.x, 1411 - 53);
}

struct TitleCase {
    const char* name;
    int width;
    int expectedX;
};

// expectedX is 1411 - width / 2 + 5 in integer division: 533 gives 266 and so 1150, and 2832 gives
// 1416 and lands on 0. A wider title is not moved back onto the page; 5001 gives 1411 - 2500 + 5 =
// -1084.
const TitleCase titleCases[] = {
    {"empty title", 0, 1416},
    {"even width", 530, 1151},
    {"odd width halves toward zero", 533, 1150},
    {"exactly twice the edge plus five", 2832, 0},
    {"wider runs off the left", 2834, -1},
    {"very wide title", 5001, -1084},
};

TEST(LayoutRecordSheet, TitleIsCentredFivePixelsRightOfTheEdge) {
    for (const TitleCase& c : titleCases) {
        SCOPED_TRACE(c.name);
        SheetMeasures measures = fixedMeasures();
        // Only the title gets the width under test, the captions keep theirs. Capturing c by
        // reference works because measures ends with this pass of the loop.
        measures.captionWidth = [&c](const QString& s) {
            return s == windowCaption ? c.width : captionWidth(s);
        };
        const auto placements = layoutRecordSheet(sampleTexts(), portrait4800, 1, measures);
        EXPECT_EQ(placements[0], (SheetPlacement{windowCaption, SheetPlacement::Caption, c.expectedX, 423}));
    }
}

TEST(LayoutRecordSheet, EmptyValuesAreStillPlacedAndMoveNothing) {
    SheetTexts blank = sampleTexts();
    blank.values.fill(QString());
    const auto filled = layoutRecordSheet(sampleTexts(), portrait4800, 0, fixedMeasures());
    const auto empty = layoutRecordSheet(blank, portrait4800, 0, fixedMeasures());

    ASSERT_EQ(empty.size(), filled.size());
    for (std::size_t i = 0; i < empty.size(); ++i) {
        SCOPED_TRACE(i);
        // The filled sheet is the model: with its value texts cleared it must equal the blank
        // sheet entry by entry, positions included.
        SheetPlacement expected = filled[i];
        if (expected.font == SheetPlacement::Value)
            expected.text.clear();
        EXPECT_EQ(empty[i], expected);
    }
}

} // namespace

// Two sheets a page, the last page with one sheet when their number is odd, never an empty page.
TEST(SheetsOnPages, TwoToAPageTopHalfFirst) {
    struct Case {
        std::size_t sheets;
        std::size_t pages;
        // Left empty for the largest count, so the page loop does not run for it and its last page
        // is checked at the end instead.
        std::vector<std::pair<std::size_t, std::size_t>> onPages; // (first, count) of each page
    };
    const Case cases[] = {{0, 0, {}},
                          {1, 1, {{0, 1}}},
                          {2, 1, {{0, 2}}},
                          {3, 2, {{0, 2}, {2, 1}}},
                          {4, 2, {{0, 2}, {2, 2}}},
                          {999999, 500000, {}}};
    for (const Case& c : cases) {
        EXPECT_EQ(pagesForSheets(c.sheets), c.pages) << c.sheets;
        for (std::size_t p = 0; p < c.onPages.size(); ++p) {
            const SheetsOnPage on = sheetsOnPage(c.sheets, p);
            EXPECT_EQ(std::make_pair(on.first, on.count), c.onPages[p]) << c.sheets << " page " << p;
        }
        // The page just past the last one must report no sheets; with zero sheets that is page 0
        // itself.
        EXPECT_EQ(sheetsOnPage(c.sheets, c.pages).count, 0u) << c.sheets;
    }
    // Pages count from 0, so the last of 500000 is 499999. It starts at sheet 2 * 499999 = 999998,
    // which leaves one sheet for it.
    const SheetsOnPage last = sheetsOnPage(999999, 499999);
    EXPECT_EQ(last.first, 999998u);
    EXPECT_EQ(last.count, 1u);
}
