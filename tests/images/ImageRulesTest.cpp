// The rules of the page images without any file: naming patterns, the guess of a folder's pattern, the
// numbers of a record's place and the band of a line.
#include "LineBand.h"
#include "NamingPattern.h"

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds this printer by argument-dependent lookup, so it stands in the global namespace
// beside QString. Moved into the unnamed namespace below, it would no longer be found that way.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The path must be exactly what pathFor writes, zeros included, because the same text is then read
// back. A number the pattern does not use has no effect on the path, such as book 1 beside
// "scan{page:4}.png".
struct PathCase {
    const char* pattern;
    int book;
    int page;
    const char* path;
};

class PatternPaths : public testing::TestWithParam<PathCase> {};

TEST_P(PatternPaths, NameTheFileOfAPageAndReadItBack) {
    const PathCase& c = GetParam();
    const std::optional<NamingPattern> p = NamingPattern::parse(QString::fromUtf8(c.pattern));
    // Stops here on a pattern that does not parse, since the lines below dereference the optional.
    ASSERT_TRUE(p);
    EXPECT_EQ(p->pathFor(c.book, c.page), QString::fromUtf8(c.path));
    const std::optional<NamingPattern::Numbers> n = p->match(QString::fromUtf8(c.path));
    ASSERT_TRUE(n);
    // A number the pattern lacks is read back as 0, not as the one given: "book03.pdf" yields book
    // 3 and page 0 although the case holds page 5, and "scan0042.png" yields book 0 and page 42.
    EXPECT_EQ(n->book, p->hasBook() ? c.book : 0);
    EXPECT_EQ(n->page, p->perBook() ? 0 : c.page);
}

// The width after the colon is a minimum: with {page:3}, page 12 becomes 012 while page 1000 keeps
// its four digits.
INSTANTIATE_TEST_SUITE_P(Patterns, PatternPaths,
                         testing::Values(PathCase{"book{book}_page{page:3}.jpg", 1, 12, "book1_page012.jpg"},
                                         PathCase{"{book}-{page:3}.png", 2, 7, "2-007.png"},
                                         PathCase{"B{book}/P{page:3}.tif", 1, 1000, "B1/P1000.tif"},
                                         PathCase{"Book {book}/{page}.jpg", 1, 12, "Book 1/12.jpg"},
                                         PathCase{"book{book:2}.pdf", 3, 5, "book03.pdf"},
                                         PathCase{"scan{page:4}.png", 1, 42, "scan0042.png"}));

TEST(NamingPatterns, MatchWithoutRegardToCaseOrPaddingAndNothingElse) {
    const NamingPattern p = *NamingPattern::parse(QStringLiteral("B{book}/P{page:3}.tif"));
    // Folds the optional pair into one text, so that a path that does not match and one read
    // wrongly both show up in a plain comparison.
    const auto numbers = [&](const char* path) {
        const std::optional<NamingPattern::Numbers> n = p.match(QString::fromUtf8(path));
        return n ? QStringLiteral("%1/%2").arg(n->book).arg(n->page) : QStringLiteral("none");
    };
    EXPECT_EQ(numbers("b1/p012.TIF"), QStringLiteral("1/12"));
    EXPECT_EQ(numbers("B1/P12.tif"), QStringLiteral("1/12"));
    // More zeros than the pattern's width are accepted as well: 0001 under {page:3} is page 1.
    EXPECT_EQ(numbers("B12/P0001.tif"), QStringLiteral("12/1"));
    EXPECT_EQ(numbers("B1/P012.tif.bak"), QStringLiteral("none"));
    // A number needs at least one digit, and the cases around this one show that the pattern must
    // cover the whole path, from its first character to its last.
    EXPECT_EQ(numbers("B1/P.tif"), QStringLiteral("none"));
    EXPECT_EQ(numbers("B1/P012a.tif"), QStringLiteral("none"));
    EXPECT_EQ(numbers("xB1/P012.tif"), QStringLiteral("none"));
    EXPECT_EQ(numbers("B1/P1234567890.tif"), QStringLiteral("none")); // more than any page
}

TEST(NamingPatterns, TextsThatAreNoPatternSayWhy) {
    using P = NamingPattern::Problem;
    // Names in braces count only when spelled exactly, case included. The last case goes down into
    // b, back up, and then above the folder, so looking at the start of the text alone would miss
    // it.
    const std::pair<const char*, P> cases[] = {
        {"", P::Empty},
        {"  ", P::Empty},
        {"page.jpg", P::NoNumber},
        {"{Book}{pages}.jpg", P::NoNumber}, // neither is a number's name
        {"{book}_{page}_{page}.jpg", P::Repeated},
        {"{book}/{page:0}.jpg", P::BadPadding},
        {"{book}/{page:12}.jpg", P::BadPadding},
        {"/scans/{book}/{page}.jpg", P::Absolute},
        {"../{book}/{page}.jpg", P::OutsideFolder},
        {"b/../../{book}/{page}.jpg", P::OutsideFolder},
    };
    for (const auto& [text, problem] : cases) {
        // Starts as None, which is no expected answer here, so a refusal that leaves the reason
        // unset fails the next comparison.
        P got = P::None;
        EXPECT_FALSE(NamingPattern::parse(QString::fromUtf8(text), &got)) << text;
        EXPECT_EQ(got, problem) << text;
    }
    // Starts as a problem to prove that a successful parse resets it to None. The text also shows
    // that the numbers may come in either order with nothing between them.
    P got = P::Empty;
    EXPECT_TRUE(NamingPattern::parse(QStringLiteral("{page}{book}"), &got));
    EXPECT_EQ(got, P::None);
}

// The name becomes part of the test's name through the lambda below, so it has to be unique and
// made of letters and digits. The files are paths relative to the scans' folder.
struct GuessCase {
    const char* name;
    QStringList files;
    const char* pattern; // "" for none
};

class PatternGuess : public testing::TestWithParam<GuessCase> {};

TEST_P(PatternGuess, FindsThePatternMostFilesFollow) {
    const std::optional<NamingPattern> p = guessPattern(GetParam().files);
    // No guess becomes a null QString, which Qt compares as equal to an empty one.
    EXPECT_EQ(p ? p->text() : QString(), QString::fromUtf8(GetParam().pattern));
}

// A single varying number is enough for PDFs, where it is the book, but not for images, which need
// both book and page. Three varying numbers give no guess either, nor do files whose suffix is not
// a scan's, even if their numbers would fit.
INSTANTIATE_TEST_SUITE_P(
    Folders, PatternGuess,
    testing::Values(
        GuessCase{"BookAndPage",
                  {"book1_page001.jpg", "book1_page012.jpg", "book2_page100.jpg"},
                  "book{book}_page{page:3}.jpg"},
        GuessCase{"Dashed", {"1-001.png", "1-002.png", "2-010.png"}, "{book}-{page:3}.png"},
        GuessCase{"FolderPerBook", {"B1/P001.tif", "B1/P002.tif", "B2/P001.tif"}, "B{book}/P{page:3}.tif"},
        GuessCase{"Unpadded", {"Book 1/1.jpg", "Book 1/12.jpg", "Book 2/3.jpg"}, "Book {book}/{page}.jpg"},
        // Only some numbers written with zeros in front: the widest of those sets the width.
        GuessCase{"PartlyPadded", {"1-01.png", "1-10.png", "1-100.png"}, "{book}-{page:2}.png"},
        GuessCase{"PdfPerBook", {"book1.pdf", "book2.pdf"}, "book{book}.pdf"},
        // A number every name shares (a year, a film roll) is part of the name.
        GuessCase{"SharedNumber",
                  {"roll7_1_001.jpg", "roll7_1_002.jpg", "roll7_2_001.jpg"},
                  "roll7_{book}_{page:3}.jpg"},
        // The pattern most files follow wins; other files are left alone.
        GuessCase{"Mixed",
                  {"readme.txt", "cover.jpg", "book1_page001.jpg", "book1_page002.jpg", "1-001.png"},
                  "book{book}_page{page:3}.jpg"},
        GuessCase{"UpperCaseSuffix", {"B1_P001.JPG", "B1_P002.JPG"}, "B{book}_P{page:3}.JPG"},
        GuessCase{"NoNumbers", {"cover.jpg", "back.png"}, ""},
        GuessCase{"OneNumberImages", {"scan001.jpg", "scan002.jpg"}, ""},
        GuessCase{"ThreeVarying", {"1_2_3.jpg", "4_5_6.jpg"}, ""},
        GuessCase{"NotScans", {"1-001.txt", "1-002.doc"}, ""}),
    [](const testing::TestParamInfo<GuessCase>& info) { return std::string(info.param.name); });

TEST(PlaceNumbers, AreDigitsOnly) {
    // Zero is a number, distinct from nullopt. Spaces around the digits are ignored but one
    // between them is not, and the ten-digit text is refused although its value would fit a 32-bit
    // int.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"1", 1},
        {"012", 12},
        {" 3 ", 3},
        {"000", 0},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {"-1", std::nullopt},
        {"1 2", std::nullopt},
        {"?", std::nullopt},
        {"1234567890", std::nullopt},
    };
    for (const auto& [text, n] : cases)
        EXPECT_EQ(placeNumber(text), n) << text;
}

TEST(LineBands, ShareTheSpaceBetweenTheGuidesEvenly) {
    const Guides g{0.2, 0.8};
    // Ten lines: each a tenth of 0.6.
    const std::optional<Band> first = bandOf(1, 10, g);
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(first->top, 0.2);
    EXPECT_DOUBLE_EQ(first->bottom, 0.26);
    const std::optional<Band> tenth = bandOf(10, 10, g);
    ASSERT_TRUE(tenth);
    EXPECT_DOUBLE_EQ(tenth->top, 0.2 + 9 * 0.06);
    EXPECT_DOUBLE_EQ(tenth->bottom, 0.8);
    // Forty lines on the same page height: a quarter as high.
    const std::optional<Band> b = bandOf(21, 40, g);
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->top, 0.2 + 20 * 0.015);
    // Compared with a tolerance because subtracting two values near 0.5 leaves a rounding error
    // that is large relative to 0.015.
    EXPECT_NEAR(b->bottom - b->top, 0.015, 1e-12);
    // A line the page does not have.
    EXPECT_FALSE(bandOf(0, 10, g));
    EXPECT_FALSE(bandOf(11, 10, g));
    // With no lines there is no height to divide by, so the result is empty.
    EXPECT_FALSE(bandOf(1, 0, g));
}

TEST(LineBands, GuidesStayOnThePageInOrderAndApart) {
    // An empty optional never equals a value, so this also checks that a result came back: swapped
    // guides are put in order, not refused.
    EXPECT_EQ(Guides::fitted(0.9, 0.1), (Guides{0.1, 0.9}));
    EXPECT_EQ(Guides::fitted(-0.5, 1.5), (Guides{0.0, 1.0}));
    const std::optional<Guides> close = Guides::fitted(0.5, 0.505);
    ASSERT_TRUE(close);
    EXPECT_NEAR(close->bottom - close->top, Guides::LeastGap, 1e-12);
    // The lower guide cannot move past the foot of the page, so here the upper one gives way to
    // keep the least gap.
    const std::optional<Guides> atFoot = Guides::fitted(1.0, 1.0);
    ASSERT_TRUE(atFoot);
    EXPECT_DOUBLE_EQ(atFoot->bottom, 1.0);
    EXPECT_DOUBLE_EQ(atFoot->top, 1.0 - Guides::LeastGap);
    // NaN has no order, so it can be neither clamped nor swapped into place and the result is
    // empty.
    EXPECT_FALSE(Guides::fitted(std::nan(""), 0.5));
}

} // namespace
