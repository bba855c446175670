// Registers as volunteers and failed copies leave them: whatever the file holds, the viewer starts,
// every command runs without harm, and the file is left as it was.
#include "CaseName.h"
#include "Keys.h"
#include "RecordingView.h"
#include "RegisterBrowser.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace {

// Writes damaged, odd or huge files and drives a RegisterBrowser over them, with a RecordingView
// to catch captions, labels and messages. Each row of the table makes its bytes, and the
// parameterized test stores them, calls FormCreate and then FormShow, checks the record count and
// caption, runs the commands and compares the file with what was written. Separate tests cover
// garbage, whose count has to be computed, and paths that cannot be read. Base is the caption
// without a year range, and also the start of one that has it.
const QString Base = QStringLiteral("Tolvane County Death Records - Brenholm");

// The locale is fixed so that the results do not depend on the settings of the machine.
RegisterBrowser::Options options(const QString& path) {
    RegisterBrowser::Options o;
    o.fileName = path;
    o.localeName = QStringLiteral("en_US");
    return o;
}

// Gives a full line of 24 columns without a line end, which callers add. The surname is column 4
// and the year column 16; either may be passed empty.
QByteArray record(const QByteArray& surname, const QByteArray& year) {
    return "1,001,1," + surname + ",Ann,w,f,40,\"John Doe\",\"Mary Roe\",m,here,cook,Jan,5," + year +
           ",Brenholm,fever,\"2 d\",Hill,x,y,a,b";
}

// Surnames repeat after 977 records and years run from 1892 to 1915, so large registers hold many
// duplicates. For i = 1000 the record is Name23 of 1908.
QByteArray manyRecords(int n, const QByteArray& eol) {
    QByteArray r;
    for (int i = 0; i < n; ++i)
        r += record("Name" + QByteArray::number(i % 977), QByteArray::number(1892 + i % 24)) + eol;
    return r;
}

struct BadInput {
    const char* name;
    // A function rather than the bytes, so that the large contents are made only when their test
    // runs.
    std::function<QByteArray()> content;
    int records;   // expected number of records; -1 when another test works it out
    bool hasYears; // a year range in the caption (not checked with records -1)
};
// GoogleTest finds this by argument lookup and prints the row's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

// Runs start-up and every command once, as a user clicking through would.
void exerciseEveryCommand(RegisterBrowser& b, RecordingView& v) {
    // PageControl1Change takes no argument, so the tab has to be set in the view before it is
    // called.
    for (int tab = 0; tab < TabCount; ++tab) {
        v.setActiveTab(tab);
        b.PageControl1Change();
    }
    // Jumping right from the last record and left from the first asks for a move past either end,
    // which must do no harm, with no records at all too.
    b.btnLastClick();
    b.btnJumpRightClick();
    b.btnFirstClick();
    b.btnJumpLeftClick();
    b.btnNextClick();
    b.btnPrevClick();
    for (int letter = 0; letter < 26; ++letter)
        b.SpeedButton1Click(letter);
    b.btnDeathDateClick();
    b.btnDeathDateClick();
    b.btnGoClick();
    b.btnFatherClick();
    b.btnMotherClick();
    b.btnFindPODClick();
    b.btnFindInterClick();
    // Adding comes before btnPrintPLClick, so that the later command meets whatever was added.
    b.btnAddToPLClick();
    b.btnPrintClick();
    b.btnPrintPLClick();
    b.mnuCopy2CBClick();
    b.FormKeyDown(KeyC, true);
    // Closing comes last, so the comparison of the file afterwards also covers what closing does.
    b.FormClose();
}

class BadInputTest : public testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, StartsShowsWhatItCouldReadAndLeavesTheFileAlone) {
    const BadInput& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Obitra.mrv");
    const QByteArray content = c.content();
    {
        // The inner block closes the file, which flushes it, before its modification time is taken
        // below.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    const QDateTime modified = QFileInfo(path).lastModified();

    RecordingView view;
    RegisterBrowser browser(view, options(path));
    browser.FormCreate();
    browser.FormShow();
    // Damaged content is no error: start-up must stay silent for every row, garbage included.
    EXPECT_TRUE(view.messages().empty());
    if (c.records >= 0) {
        EXPECT_EQ(static_cast<int>(browser.records().size()), c.records);
        // Any record is shown, with or without a year; only the caption needs a year.
        EXPECT_EQ(browser.hasRecords(), c.records > 0);
        EXPECT_EQ(view.label("Label35"), c.records > 0 ? "1" : "");
        if (c.hasYears)
            EXPECT_TRUE(view.caption().startsWith(Base + " ("));
        else
            EXPECT_EQ(view.caption(), Base);
    }
    // What the commands report is not checked; from here on only their running through and the
    // untouched file count.
    view.messages().clear();
    exerciseEveryCommand(browser, view);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), content);
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);
}

// The fixed start value and the wrapping 32-bit arithmetic give the same bytes on every run, so
// the garbage row and the test that counts its lines look at the same content.
QByteArray garbage(int n) {
    QByteArray r(n, '\0');
    std::uint32_t x = 12345;
    for (char& ch : r) {
        x = x * 1103515245u + 12345u;
        // Setting the lowest bit leaves odd values only. CR (13) can therefore occur and break
        // lines, while LF (10) and byte 26 cannot.
        ch = static_cast<char>((x >> 16) | 1); // no NUL, which would end the text
    }
    return r;
}

// A line is a record as soon as it holds any byte, even a blank: OnlyBlanks expects 2,
// OnlyBlankLines 0. A year range needs a usable year in column 16; the longest line of ShortLines
// stops at column 14, so that row has none.
INSTANTIATE_TEST_SUITE_P(
    Files, BadInputTest,
    testing::Values(
        BadInput{"EmptyFile", [] { return QByteArray(); }, 0, false},
        BadInput{"OnlyBlankLines", [] { return QByteArray("\r\n\n\r\n"); }, 0, false},
        BadInput{"OnlyBlanks", [] { return QByteArray("  \t \r\n \x1a"); }, 2, false},
        BadInput{"BinaryGarbage", [] { return garbage(200000); }, -1, false},
        BadInput{"SingleFiveMegabyteLine", [] { return QByteArray(5 * 1024 * 1024, 'x'); }, 1, false},
        BadInput{"TenThousandColumns",
                 [] { return record("Smith", "1900") + QByteArray(10000 * 2, ',').replace(",,", ",x,"); }, 1,
                 true},
        BadInput{
            "NulEndsTheText",
            [] { return record("Smith", "1900") + "\n" + QByteArray(1, '\0') + record("Jones", "1901"); }, 1,
            true},
        BadInput{"Utf8Bytes",
                 [] {
                     // The literal is split because a hexadecimal escape takes in every hex digit
                     // that follows, and the "a" would become part of it.
                     return record("Pe\xc3\xb1"
                                   "a",
                                   "1900");
                 },
                 1, true},
        BadInput{"Utf16WithBom",
                 [] {
                     QByteArray r("\xff\xfe", 2);
                     // Each character is followed by a NUL, the low byte first as the mark FF FE
                     // announces. What remains before the first NUL is three bytes: FF, FE and
                     // "1".
                     for (char ch : record("Smith", "1900"))
                         r += QByteArray(1, ch) + QByteArray(1, '\0');
                     return r; // the NUL after the first letter ends the text: one short record
                 },
                 1, false},
        BadInput{"CarriageReturnsOnly", [] { return manyRecords(5, "\r"); }, 5, true},
        BadInput{"LineFeedsOnly", [] { return manyRecords(5, "\n"); }, 5, true},
        BadInput{"MixedLineEnds", [] { return manyRecords(3, "\r\n") + manyRecords(3, "\n\r"); }, 6, true},
        BadInput{"FieldsFarBeyondCapacity",
                 [] {
                     const QByteArray big =
                         "\"" + QByteArray(100000, 'A') + " " + QByteArray(1000, 'B') + "\"";
                     // Twelve fields take the long text of about 101,000 bytes, while Jan, 5 and
                     // 1900 keep columns 14 to 16, so the caption still gets its year range.
                     return "1," + big + "," + big + "," + big + "," + big + ",w,f,1," + big + "," + big +
                            ",m," + big + "," + big + ",Jan,5,1900," + big + "," + big + "," + big + "," +
                            big;
                 },
                 1, true},
        BadInput{"NoRecordHasAYear", [] { return record("Smith", "") + "\n" + record("Jones", "---"); }, 2,
                 false},
        BadInput{"ShortLines", [] { return QByteArray("1\n1,002\n1,003,4,Smith,Ann,w,f,3,a,b,c,d,e,Jan\n"); },
                 3, false},
        BadInput{"TwoHundredThousandRecords", [] { return manyRecords(200000, "\r\n"); }, 200000, true}),
    caseName<BadInput>);

TEST(BadInput, GarbageGivesAsManyRecordsAsNonEmptyLines) {
    // The expectation of the garbage row is computed here rather than written down.
    const QByteArray g = garbage(200000);
    QTemporaryDir dir;
    const QString path = dir.filePath("Obitra.mrv");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(g);
    // Closed before the browser reads the path, so that no bytes are left in the buffer.
    f.close();
    int lines = 0;
    // Every line end becomes LF, and empty pieces count nothing, because neither a blank line nor
    // the rest behind a final line end makes a record.
    for (const QByteArray& piece : QByteArray(g).replace("\r\n", "\n").replace('\r', '\n').split('\n'))
        lines += piece.isEmpty() ? 0 : 1;
    RecordingView view;
    RegisterBrowser browser(view, options(path));
    browser.FormCreate();
    EXPECT_EQ(static_cast<int>(browser.records().size()), lines);
}

TEST(BadInput, UnreadableRegistersShowTheMessageOnceAndTheWindowOpensEmpty) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Obitra.mrv");
    struct Case {
        const char* name;
        std::function<void()> prepare;
    };
    // The order matters: both cases share one path, and the folder made by the second stays there,
    // so the missing file has to come first.
    const Case cases[] = {
        {"Missing", [] {}},
        {"Directory", [&] { QDir(dir.path()).mkdir("Obitra.mrv"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        RecordingView view;
        RegisterBrowser browser(view, options(path));
        browser.FormCreate();
        browser.FormShow();
        // One message after both FormCreate and FormShow: showing the window must not report the
        // failure again.
        ASSERT_EQ(view.messages().size(), 1u);
        EXPECT_EQ(view.messages()[0].kind, RegisterView::MessageKind::Error);
        EXPECT_EQ(view.messages()[0].text, QStringLiteral("Cannot open file %1.").arg(path));
        EXPECT_EQ(view.caption(), Base);
        EXPECT_TRUE(browser.records().empty());
        view.messages().clear();
        exerciseEveryCommand(browser, view);
    }
}

TEST(BadInput, FileWithoutReadPermission) {
    // Permission bits do not keep root from reading, so the open would succeed and no message
    // would come.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    QTemporaryDir dir;
    const QString path = dir.filePath("Obitra.mrv");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(record("Smith", "1900"));
    f.close();
    ASSERT_TRUE(f.setPermissions(QFileDevice::WriteOwner));
    RecordingView view;
    RegisterBrowser browser(view, options(path));
    browser.FormCreate();
    // The message is there after FormCreate alone, with the same text as for a missing file.
    ASSERT_EQ(view.messages().size(), 1u);
    EXPECT_EQ(view.messages()[0].text, QStringLiteral("Cannot open file %1.").arg(path));
}

} // namespace
