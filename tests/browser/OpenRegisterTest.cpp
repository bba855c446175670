// Opening another register while the window runs, the citation copy and the sheets of a print preview.
#include "BrowserFixture.h"
#include "CaseName.h"
#include "GeneratedRegister.h"

#include <QFile>
#include <QTemporaryDir>

#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks what opening another register does to a window already at work, then the citation copy
// and the sheets prepared for printing. busyWindow first moves the window away from its starting
// state, so that leftovers and losses both show. shown() gathers what the view displays into one
// Shown value, taken before and after an open that fails or is declined, or compared with that of
// a fresh window after one that succeeds. Paths go to openRegister as encoded bytes, which bytesOf
// makes from a QString. The print tests compare prepared sheets with those the view records as
// printed.
std::string bytesOf(const QString& path) { return QFile::encodeName(path).toStdString(); }

// What the recording window shows, in one value, so two windows can be compared whole.
struct Shown {
    QString caption;
    std::map<std::string, QString> labels;
    std::map<std::string, std::uint32_t> colours;
    std::map<std::string, QStringList> boxItems;
    std::map<std::string, QString> boxTexts;
    // Enabled flags only, in order from A; targets and hints are left to other checks.
    std::vector<bool> letters;
    QString findCaption;
    int tab = -1;
    int book = -1;

    // Defaulted, so a member added later takes part in the comparison by itself. It must then also
    // be filled in shown() and written out by PrintTo, or a difference would go unexplained.
    bool operator==(const Shown&) const = default;
};

// Readable failure output: the parts that differ are easy to spot.
void PrintTo(const Shown& s, std::ostream* os) {
    *os << "caption " << s.caption.toStdString() << ", tab " << s.tab << ", book " << s.book << ", find "
        << s.findCaption.toStdString();
    for (const auto& [name, text] : s.labels)
        *os << "\n  " << name << "=" << text.toStdString();
    for (const auto& [name, colour] : s.colours)
        *os << "\n  " << name << " colour " << colour;
    // at() relies on every box with items also having a text; shown() sets both for the same
    // names.
    for (const auto& [name, items] : s.boxItems)
        *os << "\n  " << name << " [" << items.join('|').toStdString() << "] text "
            << s.boxTexts.at(name).toStdString();
    *os << "\n  letters";
    for (bool l : s.letters)
        *os << (l ? '1' : '0');
}

// Reads the view, not the browser, so it catches a display that no longer matches the data. The
// print list count is not added here, and tests that care about it read lblPLCount themselves.
Shown shown(const RecordingView& v) {
    Shown s;
    s.caption = v.caption();
    // Colours are taken for value and caption alike, because the colour marks the key row of the
    // current sort order.
    for (const RecordRow& row : RecordRows) {
        s.labels[row.valueLabel] = v.label(row.valueLabel);
        s.colours[row.valueLabel] = v.color(row.valueLabel);
        s.colours[row.captionLabel] = v.color(row.captionLabel);
    }
    s.labels["Label35"] = v.label("Label35");
    for (const char* box :
         {"cbMonth", "cbDay", "cbYear", "cbPage", "cbFather", "cbMother", "cbPOD", "cbInter"}) {
        s.boxItems[box] = v.box(box).items();
        s.boxTexts[box] = v.box(box).text;
    }
    for (const RecordingView::Letter& l : v.letters())
        s.letters.push_back(l.enabled);
    s.findCaption = v.buttonCaption("btnDeathDate");
    s.tab = v.activeTab();
    s.book = v.bookIndex();
    return s;
}

// The window in the middle of work: another tab, a record further on, a print list, a date search that
// has found its first hit and a book chosen.
void busyWindow(Window& w) {
    // The order of these steps matters. The tab change comes first because it shows the first
    // record of the new order. The two steps on then put the records at positions 1 and 2 into the
    // print list. The search comes after them, since any navigation command would reset it.
    w.chooseTab(TabFather);
    w.browser.btnNextClick();
    w.browser.btnAddToPLClick();
    w.browser.btnNextClick();
    w.browser.btnAddToPLClick();
    w.view.typeBoxText("cbYear", "1893");
    w.browser.btnDeathDateClick();
    // Proves that the search has found something. If it had not, a later check that the search was
    // kept or reset would mean little.
    ASSERT_EQ(w.view.buttonCaption("btnDeathDate"), "Find next");
    // A choice other than the first, so that going back to 0 can be seen.
    w.view.setBookIndex(1);
}

TEST(openRegister, ReplacesEverythingAsAStartWould) {
    Window w(fixture("browser_register.mrv"));
    busyWindow(w);
    // Deliberately not the file's own name: fileName() must return the name it was given, while
    // filePath() keeps the real location.
    const QString name = QStringLiteral("second register.mrv");
    const RegisterBrowser::LoadResult result =
        w.browser.openRegister(bytesOf(fixture("browser_second.mrv")), name);

    EXPECT_TRUE(result.ok());
    EXPECT_TRUE(w.view.messages().empty());
    EXPECT_EQ(w.browser.fileName(), name);
    EXPECT_EQ(w.browser.filePath(), bytesOf(fixture("browser_second.mrv")));
    EXPECT_EQ(w.browser.records().size(), 3u);
    // The years in the caption are the first and last in the register, here 1900 and 1903, and
    // must agree with firstYear() and lastYear().
    EXPECT_EQ(w.view.caption(), "Tolvane County Death Records - Brenholm (1900 - 1903)");
    EXPECT_EQ(w.browser.caption(), w.view.caption());
    EXPECT_EQ(w.browser.firstYear(), 1900);
    EXPECT_EQ(w.browser.lastYear(), 1903);
    // Name order: Ortiz, Quinn, Voss; the first one shown, its key green.
    EXPECT_EQ(w.view.activeTab(), TabName);
    EXPECT_EQ(w.browser.curIndex(), 0);
    EXPECT_EQ(w.view.label("Label35"), "1");
    EXPECT_EQ(w.view.label("lblName"), "Ortiz, Elena");
    EXPECT_EQ(w.view.label("lblDOD"), "Jun 9 1900");
    EXPECT_EQ(w.view.label("lblPOD"), "Dover");
    EXPECT_EQ(w.view.color("lblName"), RegisterBrowser::Green);
    // busyWindow had made the father the key, so black here shows that the old mark was taken away
    // as well as the new one set.
    EXPECT_EQ(w.view.color("lblFather"), RegisterBrowser::Black);
    EXPECT_TRUE(w.browser.printList().empty());
    EXPECT_EQ(w.view.label("lblPLCount"), "0");
    // The date search starts anew, its boxes on "Any", the year box holding the new years.
    EXPECT_EQ(w.view.buttonCaption("btnDeathDate"), "Find");
    EXPECT_EQ(w.browser.searchStart(), 0);
    // Only years that occur are listed: 1901 lies within the range in the caption but has no
    // entry. "Any" comes first.
    EXPECT_EQ(w.view.box("cbYear").items(), (QStringList{"Any", "1900", "1902", "1903"}));
    for (const char* box : {"cbMonth", "cbDay", "cbYear"})
        EXPECT_EQ(w.view.box(box).text, "Any") << box;
    EXPECT_EQ(w.view.box("cbPage").items(), (QStringList{"040", "041"}));
    EXPECT_EQ(w.view.box("cbPage").text, "040");
    EXPECT_EQ(w.view.box("cbPOD").items(), (QStringList{"Dover", "Hope", "Tolvane"}));
    EXPECT_EQ(w.view.bookIndex(), 0);
    for (int letter = 0; letter < RegisterBrowser::LetterCount; ++letter) {
        // The three surnames begin with O, Q and V, so any other enabled letter would be left over
        // from the old register.
        const bool used = letter == 'O' - 'A' || letter == 'Q' - 'A' || letter == 'V' - 'A';
        EXPECT_EQ(w.view.letters()[static_cast<std::size_t>(letter)].enabled, used) << letter;
    }
    // Voss is the last of three in name order, hence position 2.
    EXPECT_EQ(w.browser.letterTargets()['V' - 'A'], 2);

    // The new records answer the commands: the last in name order, and a date search over them.
    w.browser.btnLastClick();
    EXPECT_EQ(w.view.label("lblName"), "Voss, Karl");
    // The window now stands on Voss at position 2, while the only death in 1902 is Quinn's at
    // position 1. The search finds it because it starts from the top and not from the record on
    // view.
    w.view.typeBoxText("cbYear", "1902");
    w.browser.btnDeathDateClick();
    EXPECT_EQ(w.view.label("lblName"), "Quinn, Harold");
}

TEST(openRegister, BackToTheFirstRegisterLooksLikeAFreshStart) {
    Window w(fixture("browser_register.mrv"));
    busyWindow(w);
    ASSERT_TRUE(w.browser.openRegister(bytesOf(fixture("browser_second.mrv")), "second").ok());
    // Moves off the first record, so that the return to it below is the work of the second open.
    w.browser.btnLastClick();
    ASSERT_TRUE(
        w.browser.openRegister(bytesOf(fixture("browser_register.mrv")), fixture("browser_register.mrv"))
            .ok());

    // The yardstick is a window that has done nothing but start with the same file.
    Window fresh(fixture("browser_register.mrv"));
    EXPECT_EQ(shown(w.view), shown(fresh.view));
    // A fresh window keeps the count its design shows; the opened one has set it back.
    EXPECT_EQ(w.view.label("lblPLCount"), "0");
    // Stops here if the sizes differ, as the loop would otherwise index past the end. The records
    // are compared by their fields because each window has loaded its own.
    ASSERT_EQ(w.browser.records().size(), fresh.browser.records().size());
    for (std::size_t i = 0; i < fresh.browser.records().size(); ++i)
        EXPECT_EQ(w.browser.records()[i]->fields(), fresh.browser.records()[i]->fields()) << i;
    // The page box follows the record again, from the new register's pages.
    w.browser.btnLastClick();
    // Both windows take the same step, so the page boxes can be compared by text and index.
    fresh.browser.btnLastClick();
    EXPECT_EQ(w.view.box("cbPage").text, fresh.view.box("cbPage").text);
    EXPECT_EQ(w.view.box("cbPage").index, fresh.view.box("cbPage").index);
}

// One way for an open to fail. The trailing members have defaults, so a case that needs just a
// path can stop after the reason.
struct FailedOpenCase {
    const char* name;
    QString path;
    // The name the message must use. It often differs from the path, as with "(none)" for an empty
    // one.
    QString shownName;
    QString reason = {}; // the line under "Cannot open file NAME.", when there is one to check
    // Made by the test: a named pipe without a writer, a large register another program cuts short
    // while it loads, or a register the user may not read.
    enum Source { Path, NamedPipe, CutWhileLoading, Unreadable } source = Path;
};

void PrintTo(const FailedOpenCase& c, std::ostream* os) { *os << c.name; }

class FailedOpen : public testing::TestWithParam<FailedOpenCase> {};

TEST_P(FailedOpen, SaysSoAndKeepsEverything) {
    const FailedOpenCase& c = GetParam();
    Window w(fixture("browser_register.mrv"));
    busyWindow(w);
    // Taken after busyWindow and before the attempt, so it holds the state a failure has to
    // preserve.
    const Shown before = shown(w.view);
    // Copies, because references into the browser would change along with it and the comparisons
    // at the end could not fail.
    const RecordList records = w.browser.records();
    const std::vector<PDeathRecord> printList = w.browser.printList();
    const int position = w.browser.curIndex();
    const int searchStart = w.browser.searchStart();

    // Removes its folder and whatever the test made in it when the test ends, so it has to outlive
    // the open.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString path = c.path;
    if (c.source == FailedOpenCase::NamedPipe) {
        path = dir.filePath(QStringLiteral("pipe.mrv"));
        // Nobody opens the pipe for writing. A plain blocking open for reading would wait for a
        // writer, so this case also shows that the window does not hang.
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (c.source == FailedOpenCase::Unreadable) {
        // Permission bits do not stop root from reading, so the open would succeed and the case
        // would prove nothing.
        if (::geteuid() == 0)
            GTEST_SKIP() << "root reads every file";
        path = dir.filePath(QStringLiteral("locked.mrv"));
        // A copy of a register that does load, so the missing read permission is the only reason
        // left to fail.
        ASSERT_TRUE(QFile::copy(fixture("browser_second.mrv"), path));
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    } else if (c.source == FailedOpenCase::CutWhileLoading) {
        path = dir.filePath(QStringLiteral("large.mrv"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Has to be big enough for loading to report progress, because the cut is made from that
        // report.
        file.write(QByteArray::fromStdString(generatedRegister(40000)));
        // Writes out what is still buffered before the browser opens the file by its path.
        file.close();
        // Runs while the file is being read. exchange() returns the old flag, so only the first
        // report cuts the file, down to 1000 bytes, and later ones do nothing. The lambda is
        // mutable because it keeps that flag itself.
        w.view.onLoadProgress = [&path, cut = false]() mutable {
            if (!std::exchange(cut, true)) {
                ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), 1000), 0);
            }
        };
    }

    const RegisterBrowser::LoadResult result = w.browser.openRegister(bytesOf(path), c.shownName);
    EXPECT_FALSE(result.ok());
    // Exactly one message: a failure may be neither silent nor reported twice.
    ASSERT_EQ(w.view.messages().size(), 1u);
    EXPECT_EQ(w.view.messages()[0].kind, RegisterView::MessageKind::Error);
    EXPECT_TRUE(w.view.messages()[0].text.startsWith("Cannot open file " + c.shownName + "."))
        << w.view.messages()[0].text.toStdString();
    if (!c.reason.isEmpty()) {
        EXPECT_EQ(w.view.messages()[0].text, "Cannot open file " + c.shownName + ".\n" + c.reason);
    }
    EXPECT_EQ(shown(w.view), before);
    // The two entries from busyWindow. The count is not part of Shown, so it needs its own check.
    EXPECT_EQ(w.view.label("lblPLCount"), "2");
    EXPECT_EQ(w.browser.records(), records);
    EXPECT_EQ(w.browser.printList(), printList);
    EXPECT_EQ(w.browser.curIndex(), position);
    EXPECT_EQ(w.browser.searchStart(), searchStart);
    EXPECT_EQ(w.browser.caption(), RegisterCaption);
    EXPECT_EQ(w.browser.fileName(), fixture("browser_register.mrv"));
    // The old register's path must stay as well, or the window would show one file and name
    // another.
    EXPECT_EQ(w.browser.filePath(), bytesOf(fixture("browser_register.mrv")));
    // And it goes on from where it was: the date search finds its next hit further on.
    w.browser.btnDeathDateClick();
    // Strictly further on, so the search went on from its kept start instead of beginning again at
    // the top. That the hit is from 1893 shows that the year box kept its text too.
    EXPECT_GT(w.browser.curIndex(), position);
    EXPECT_TRUE(w.view.label("lblDOD").endsWith("1893"));
}

// Reasons from the system appear as it words them, without a full stop, while the program's own
// are whole sentences. The 300 letters exceed the 255 bytes that common file systems allow for one
// name. "UnderAFile" uses a regular file as if it were a folder. The cases with an empty path and
// a source other than Path get their path from the test.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedOpen,
    testing::Values(FailedOpenCase{"Missing", fixture("no such register.mrv"), "no such register.mrv",
                                   "No such file or directory"},
                    FailedOpenCase{"InAMissingFolder", fixture("no such folder/Obitra.mrv"), "Obitra.mrv",
                                   "No such file or directory"},
                    FailedOpenCase{"AFolder", QStringLiteral(TEST_DATA_DIR), "data", "Is a directory"},
                    FailedOpenCase{"EmptyPath", QString(), "(none)", "No such file or directory"},
                    FailedOpenCase{"NameTooLong", QStringLiteral("/tmp/") + QString(300, QLatin1Char('n')),
                                   "long", "File name too long"},
                    FailedOpenCase{"UnderAFile", fixture("browser_register.mrv") + QStringLiteral("/x.mrv"),
                                   "x.mrv", "Not a directory"},
                    FailedOpenCase{
                        "NotReadable", {}, "locked.mrv", "Permission denied", FailedOpenCase::Unreadable},
                    FailedOpenCase{"ADevice", "/dev/zero", "zero", "It is neither a file nor a pipe."},
                    FailedOpenCase{"ANamedPipeWithoutWriter",
                                   {},
                                   "pipe.mrv",
                                   "Nothing came through the pipe.",
                                   FailedOpenCase::NamedPipe},
                    FailedOpenCase{"CutShortWhileItLoads",
                                   {},
                                   "large.mrv",
                                   "The file changed while it was read.",
                                   FailedOpenCase::CutWhileLoading}),
    caseName<FailedOpenCase>);

TEST(openRegister, DeclinedAfterALookKeepsEverythingAndSaysNothing) {
    Window w(fixture("browser_register.mrv"));
    busyWindow(w);
    const Shown before = shown(w.view);
    const RecordList records = w.browser.records();
    std::string seen;
    // The callback receives the text before the import and decides whether to go on; returning
    // false declines.
    const RegisterBrowser::LoadResult result = w.browser.openRegister(
        bytesOf(fixture("browser_second.mrv")), "second.mrv", [&](std::string_view text) {
            seen = text;
            return false;
        });
    // The look saw the file's text, before anything of it was imported.
    QFile file(fixture("browser_second.mrv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Byte for byte the whole file, not an excerpt or a converted text.
    EXPECT_EQ(seen, file.readAll().toStdString());
    EXPECT_FALSE(result.ok());
    // A declined open is not ok either, so this flag is what separates the user's choice from a
    // failure. No message goes with it.
    EXPECT_TRUE(result.declined);
    EXPECT_TRUE(w.view.messages().empty());
    EXPECT_EQ(shown(w.view), before);
    EXPECT_EQ(w.browser.records(), records);
    EXPECT_EQ(w.browser.filePath(), bytesOf(fixture("browser_register.mrv")));
    EXPECT_EQ(w.browser.printList().size(), 2u);

    // Accepted, it opens as without the look.
    EXPECT_TRUE(w.browser
                    .openRegister(bytesOf(fixture("browser_second.mrv")), "second.mrv",
                                  [](std::string_view) { return true; })
                    .ok());
    EXPECT_EQ(w.browser.records().size(), 3u);
}

// ---- Copy Citation -------------------------------------------------------------------------------

struct CitationCase {
    const char* name;
    int position; // in name order
    QString citation;
};

void PrintTo(const CitationCase& c, std::ostream* os) { *os << c.name; }

class CopyCitation : public testing::TestWithParam<CitationCase> {};

// Each case shows a position directly, without the buttons, so the citation depends on the record
// on view alone.
TEST_P(CopyCitation, PutsTheShownRecordsCitationOnTheClipboard) {
    const CitationCase& c = GetParam();
    Window w(fixture("browser_register.mrv"));
    w.browser.showPosition(c.position);
    w.browser.mnuCopyCitationClick();
    ASSERT_EQ(w.view.clipboard().size(), 1u);
    EXPECT_EQ(w.view.clipboard()[0], c.citation);
}

// The register's title as a citation gives it, without the range of years that the window caption
// adds in brackets.
const QString Title = QStringLiteral("Tolvane County Death Records - Brenholm");

// The comma between surname and given names appears only when both exist: "Miller, Frank", but
// "Brown" and "Zoe" alone. Pages are text, so "001" keeps its zeros and "12A" its letter. The last
// case expects accented letters to arrive as proper Unicode.
INSTANTIATE_TEST_SUITE_P(
    Records, CopyCitation,
    testing::Values(
        // No surname: the given names alone.
        CitationCase{"GivenNamesOnly", 0, Title + ", Book 2, Page 001, Line 2: Zoe, died May 1 1895."},
        // No given names: the surname alone.
        CitationCase{"SurnameOnly", 4, Title + ", Book 1, Page 007, Line 3: Brown, died Jan 5 1893."},
        CitationCase{"BothNames", 10, Title + ", Book 1, Page 12A, Line 8: Miller, Frank, died Aug 19 1905."},
        CitationCase{
            "Windows1252Name", 11,
            Title + QStringLiteral(", Book 1, Page 001, Line 14: Pe\u00f1a, Jos\u00e9, died Mar 3 1907.")}),
    [](const testing::TestParamInfo<CitationCase>& info) { return std::string(info.param.name); });

TEST(CopyCitation, FollowsTheRecordOnViewAndCopiesNothingWithoutOne) {
    Window w(fixture("browser_register.mrv"));
    // A new window already shows its first record, so copying works before any navigation.
    w.browser.mnuCopyCitationClick();
    w.browser.btnLastClick();
    w.browser.mnuCopyCitationClick();
    // The recording clipboard keeps every copy in turn, so both citations can be checked
    // afterwards.
    ASSERT_EQ(w.view.clipboard().size(), 2u);
    EXPECT_EQ(w.view.clipboard()[0], Title + ", Book 2, Page 001, Line 2: Zoe, died May 1 1895.");
    EXPECT_EQ(w.view.clipboard()[1], Title + ", Book 2, Page 100, Line 11: Young, Edna, died Feb 14 1904.");

    // With no records there is nothing on view, and the clipboard must be left untouched, not
    // filled with an empty text.
    Window empty(fixture("browser_empty.mrv"));
    empty.browser.mnuCopyCitationClick();
    EXPECT_TRUE(empty.view.clipboard().empty());
}

// ---- the sheets of a print preview ---------------------------------------------------------------

std::vector<SheetTexts> printedSheets(const RecordingView& v) {
    std::vector<SheetTexts> sheets;
    for (const RecordingView::PrintEvent& e : v.printed())
        if (e.kind == RecordingView::PrintEvent::Sheet)
            sheets.push_back(e.texts);
    return sheets;
}

// The sizes are compared first because the loop indexes both lists by the same number. Order
// counts: the same sheets in another order are not equal.
bool sameSheets(const std::vector<SheetTexts>& a, const std::vector<SheetTexts>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].caption != b[i].caption || a[i].captions != b[i].captions || a[i].values != b[i].values)
            return false;
    return true;
}

TEST(SheetsToPrint, AreThoseThePrintCommandsDrawAndShowNothing) {
    Window w(fixture("browser_register.mrv"));
    // Neither rising nor falling, so the checks below can tell the order of adding from any sorted
    // one.
    for (int position : {9, 2, 14}) {
        w.browser.showPosition(position);
        w.browser.btnAddToPLClick();
    }
    // Sorting again after the list was filled gives the records new positions. The list must still
    // hold the records themselves, which is why their names are looked up below by their old
    // places in name order.
    w.chooseTab(TabDeath);
    w.browser.btnNextClick();
    const Shown before = shown(w.view);
    // Must hold before the next line follows the result.
    ASSERT_TRUE(w.browser.recordOnView());
    const std::vector<SheetTexts> record = w.browser.sheetsOf(*w.browser.recordOnView());
    const std::vector<SheetTexts> list = w.browser.sheetsOf(w.browser.printListSet());
    // Preparing the sheets leaves the window as it was and prints nothing, unlike the Print List
    // command, which shows each entry while drawing it.
    EXPECT_EQ(shown(w.view), before);
    EXPECT_EQ(w.view.label("lblPLCount"), "3");
    EXPECT_TRUE(w.view.printed().empty());

    ASSERT_EQ(record.size(), 1u);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].values[RowName], RegisterNameOrder[9]);
    EXPECT_EQ(list[1].values[RowName], RegisterNameOrder[2]);
    EXPECT_EQ(list[2].values[RowName], RegisterNameOrder[14]);

    w.browser.btnPrintClick();
    // Nothing had been printed before this, so the whole recording is the one sheet of the record
    // on view.
    EXPECT_TRUE(sameSheets(record, printedSheets(w.view)));
    ProbeView& view = w.view;
    // The recording goes on growing, so the sheets printed so far are counted and cut off below.
    // One is dropped here, leaving the three of the list.
    const std::size_t printedBefore = printedSheets(view).size();
    w.browser.btnPrintPLClick();
    std::vector<SheetTexts> listPrinted = printedSheets(view);
    listPrinted.erase(listPrinted.begin(), listPrinted.begin() + static_cast<std::ptrdiff_t>(printedBefore));
    EXPECT_TRUE(sameSheets(list, listPrinted));
}

// An empty register gives no record on view and an empty result for both sets, not a blank sheet.
TEST(SheetsToPrint, NoneWithoutRecords) {
    Window empty(fixture("browser_empty.mrv"));
    EXPECT_FALSE(empty.browser.recordOnView());
    EXPECT_TRUE(empty.browser.sheetsOf(empty.browser.printListSet()).empty());
    EXPECT_TRUE(empty.browser.sheetsOf(empty.browser.wholeRegister()).empty());
}

} // namespace
