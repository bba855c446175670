// mrv-tool marks as a script uses it: each step's output compared byte for byte with what was worked
// out by hand from marks_register.mrv, a mark file carried to another database, many processes at once,
// and a register that is never written.
#include "MarksToolFixture.h"
#include "Sanitizers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

// The steps share one database and build on each other, so moving or dropping one changes what
// later steps must print. The rows of set and list hold position, book, page, line, surname, given
// names, star (* or -), status and note, split by tabs. A tab inside a note comes out as a
// backslash and a t, so it cannot add a column.
TEST_F(MarksTool, ASessionOfMarking) {
    // In the list by name the first column counts in name order: Lehmann is 0 in the file, but
    // Adams, Baker, Clark and Jung come before him, so he shows as 4. Taking the star off Peña and
    // emptying the note leaves nothing set, so that mark is gone from the export. Lehmann's is
    // cleared, and the two Smiths, alike in book, page, line and names, come out as a single row.
    const std::vector<Step> steps = {
        {"set by position",
         {"set", "--position", "3", "--star", "yes", "--note", "Peña\tfamily"},
         0,
         "3\t1\t002\t1\tPeña\tJosé\t*\tnone\tPeña\\tfamily\n"},
        {"set by line, leading zeros not needed",
         {"set", "--book", "1", "--page", "1", "--line", "1", "--status", "to-do"},
         0,
         "0\t1\t001\t1\tLehmann\tJakob\t-\tto-do\t\n"},
        {"set on a line two like records share",
         {"set", "--book", "1", "--page", "002", "--line", "3", "--status", "confirmed"},
         0,
         "6\t1\t002\t3\tSmith\tAnn\t-\tconfirmed\t\n",
         "mrv-tool: 2 records have this book, page, line and names; the mark is on each of them\n"},
        {"a line two different records share",
         {"set", "--book", "1", "--page", "2", "--line", "2", "--star", "yes"},
         2,
         "",
         "mrv-tool: 2 records have book 1, page 2, line 2 (positions 4, 5); choose one with --position\n"},
        {"list in file order",
         {"list"},
         0,
         "0\t1\t001\t1\tLehmann\tJakob\t-\tto-do\t\n"
         "3\t1\t002\t1\tPeña\tJosé\t*\tnone\tPeña\\tfamily\n"
         "6\t1\t002\t3\tSmith\tAnn\t-\tconfirmed\t\n"
         "7\t1\t002\t3\tSmith\tAnn\t-\tconfirmed\t\n"},
        {"list in name order",
         {"list", "--order", "name"},
         0,
         "4\t1\t001\t1\tLehmann\tJakob\t-\tto-do\t\n"
         "5\t1\t002\t1\tPeña\tJosé\t*\tnone\tPeña\\tfamily\n"
         "6\t1\t002\t3\tSmith\tAnn\t-\tconfirmed\t\n"
         "7\t1\t002\t3\tSmith\tAnn\t-\tconfirmed\t\n"},
        {"list by status", {"list", "--status", "to do"}, 0, "0\t1\t001\t1\tLehmann\tJakob\t-\tto-do\t\n"},
        {"list by a part of the note, folded",
         {"list", "--note", "PENA"},
         0,
         "3\t1\t002\t1\tPeña\tJosé\t*\tnone\tPeña\\tfamily\n"},
        {"list the starred",
         {"list", "--star", "yes"},
         0,
         "3\t1\t002\t1\tPeña\tJosé\t*\tnone\tPeña\\tfamily\n"},
        {"take the star off again",
         {"set", "--position", "3", "--star", "no", "--note", ""},
         0,
         "3\t1\t002\t1\tPeña\tJosé\t-\tnone\t\n"},
        {"clear a record", {"clear", "--position", "0"}, 0, "cleared\t1\n"},
        {"clear a record without a mark", {"clear", "--position", "0"}, 0, "cleared\t0\n"},
        {"export",
         {"export"},
         0,
         "\"Book\",\"Page\",\"Line\",\"Surname\",\"Given Names\",\"Star\",\"Status\",\"Note\"\r\n"
         "\"1\",\"002\",\"3\",\"Smith\",\"Ann\",\"\",\"confirmed\",\"\"\r\n"},
    };
    // A failed expectation does not stop the run, so one wrong step can make later ones fail too;
    // look at the first failure reported.
    runSteps(steps);
}

// These command lines must be refused with exit code 2, nothing on stdout and the message as the
// first line on stderr; the usage text after it is not compared.
TEST_F(MarksTool, UsageErrors) {
    // The register has nine records, positions 0 to 8, so 9 is the first position out of range.
    // The test does not create x.csv, and the expected message is about --prefer, not about a file
    // that cannot be opened.
    const std::vector<Step> steps = {
        {"no action", {}, 2, "", "mrv-tool: marks needs one of: list, set, clear, export, import\n"},
        {"unknown action",
         {"frob"},
         2,
         "",
         "mrv-tool: unknown action frob; marks takes one of: list, set, clear, export, import\n"},
        {"nothing to set",
         {"set", "--position", "0"},
         2,
         "",
         "mrv-tool: marks set needs --star, --status or --note\n"},
        {"no record",
         {"set", "--star", "yes"},
         2,
         "",
         "mrv-tool: give the record: --position P, or --book B --page P --line L\n"},
        {"two ways to name the record",
         {"clear", "--position", "0", "--book", "1"},
         2,
         "",
         "mrv-tool: give the record: --position P, or --book B --page P --line L\n"},
        {"half a line", {"clear", "--book", "1", "--page", "1"}, 2, "", "mrv-tool: missing option --line\n"},
        {"beyond the last record",
         {"set", "--position", "9", "--star", "yes"},
         2,
         "",
         "mrv-tool: --position 9 is beyond the last record\n"},
        {"no such line",
         {"set", "--book", "2", "--page", "1", "--line", "1", "--star", "yes"},
         2,
         "",
         "mrv-tool: no record has book 2, page 1, line 1\n"},
        {"a star is yes or no",
         {"set", "--position", "0", "--star", "maybe"},
         2,
         "",
         "mrv-tool: --star must be yes or no\n"},
        {"an unknown status",
         {"list", "--status", "done"},
         2,
         "",
         "mrv-tool: --status must be none, to-do, confirmed or not-mine\n"},
        {"import needs a file", {"import"}, 2, "", "mrv-tool: missing option --in\n"},
        {"prefer whom",
         {"import", "--in", "x.csv", "--prefer", "both"},
         2,
         "",
         "mrv-tool: --prefer must be mine or theirs\n"},
        {"an option of another action",
         {"list", "--position", "1"},
         2,
         "",
         "mrv-tool: unknown option --position for marks list\n"},
    };
    // Even the step without arguments gets --file, --db and --locale from marks(), so the tool has
    // to notice the missing action although options are present.
    runSteps(steps);
    // The folder is new for this test, so a database here could come only from one of the steps
    // above. Some of them, like position 9, can be refused only after the register is read, and
    // they must not create it either.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("marks.sqlite"))))
        << "no usage error touches the database";
    // Run directly, because marks() would put its own subcommand first. The check is on the start
    // of stderr, since more text may follow the message.
    const ToolRun other = runTool({"records", "extra", "--file", registerPath().toStdString()});
    EXPECT_EQ(other.exitCode, 2);
    EXPECT_TRUE(other.err.startsWith("mrv-tool: unexpected argument extra\n"));
    const ToolRun help = runTool({"--help"});
    EXPECT_TRUE(help.out.contains("  marks list [MARKS]")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("marks: [--db PATH]"));
}

// A mark belongs to book, page, line and names together. When the register is replaced, a mark
// whose record no longer agrees in all of these stays in the database and is listed with words in
// place of a position.
TEST_F(MarksTool, ACorrectedRegisterListsTheMarksOfChangedLinesApart) {
    // The note repeats the position, so each mark can be told apart later, when two of them have
    // no position left to show.
    for (const char* position : {"0", "1", "2"})
        ASSERT_EQ(marks({"set", "--position", position, "--note", position}).exitCode, 0);
    // Jung's line now reads Young; Olsen takes line 3, and Clark moves to line 4.
    place(Corrected);
    ToolRun r = marks({"list"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.toStdString(), "0\t1\t001\t1\tLehmann\tJakob\t-\tnone\t0\n"
                                   "moved or changed\t1\t001\t2\tJung\tBertha M.\t-\tnone\t1\n"
                                   "moved or changed\t1\t001\t3\tClark\tSarah\t-\tnone\t2\n");
    r = marks({"clear", "--book", "1", "--page", "1", "--line", "3"});
    EXPECT_EQ(r.out.toStdString(), "cleared\t1\n");
    // The note filter looks for a part of the note, and of the notes 0, 1 and 2 just Clark's
    // contained a 2, so an empty list proves that his mark is the one removed.
    EXPECT_EQ(marks({"list", "--note", "2"}).out.toStdString(), "");
}

// Two databases stand for two people with the same register. In the reports "mine" is the database
// imported into and "theirs" is the mark file.
TEST_F(MarksTool, AMarkFileCarriesMarksToAnotherDatabaseAndReportsConflicts) {
    ASSERT_EQ(marks({"set", "--position", "3", "--status", "to-do"}).exitCode, 0);
    ASSERT_EQ(marks({"set", "--position", "0", "--star", "yes"}).exitCode, 0);
    ASSERT_EQ(marks({"export", "--out", path("shared.csv")}).exitCode, 0);
    ASSERT_EQ(
        marks({"set", "--position", "3", "--status", "not-mine", "--note", "B"}, "theirs.sqlite").exitCode,
        0);

    // Lehmann's star is new here, so it is added. Peña has a different status on each side;
    // without --prefer the database's own value stays, so the mark counts as unchanged and the
    // conflict gets a line of its own. The file's empty note against the note B is no conflict.
    ToolRun r = marks({"import", "--in", path("shared.csv")}, "theirs.sqlite");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.toStdString(), "added\t1\nupdated\t0\nunchanged\t1\n"
                                   "conflict\t1\t002\t1\tPeña\tJosé\tstatus\tnot mine\tto do\tkept mine\n");

    QFile file(QString::fromStdString(path("shared.csv")));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("\"2\",\"099\",\"1\",\"Nobody\",\"Known\",\"yes\",\"\",\"\"\r\n");
    file.close();
    // With theirs preferred, Peña's status is replaced and counts as updated, while Lehmann
    // already has the star and is unchanged. The row for Nobody is in none of the three counts and
    // is reported as unmatched. The note B survives, because an empty field in the file does not
    // wipe a value.
    r = marks({"import", "--in", path("shared.csv"), "--prefer", "theirs"}, "theirs.sqlite");
    EXPECT_EQ(r.out.toStdString(), "added\t0\nupdated\t1\nunchanged\t1\n"
                                   "conflict\t1\t002\t1\tPeña\tJosé\tstatus\tnot mine\tto do\tkept theirs\n"
                                   "unmatched\t2\t099\t1\tNobody\tKnown\n");
    // A mark that fits no record is reported, not kept.
    EXPECT_EQ(marks({"list"}, "theirs.sqlite").out.toStdString(), "0\t1\t001\t1\tLehmann\tJakob\t*\tnone\t\n"
                                                                  "3\t1\t002\t1\tPeña\tJosé\t-\tto-do\tB\n");

    // A file it cannot take changes nothing.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("\"1\",\"001\",\"2\",\"Jung\",\"Bertha M.\",\"maybe\",\"\",\"\"\r\n");
    file.close();
    // The whole database file is compared, so a change that a list would not show is noticed as
    // well.
    const QByteArray before = bytesOf(QString::fromStdString(path("theirs.sqlite")));
    r = marks({"import", "--in", path("shared.csv")}, "theirs.sqlite");
    EXPECT_EQ(r.exitCode, 1);
    // No counts are printed for the good rows ahead of the bad one, so a script cannot take a
    // refused file for a partly imported one.
    EXPECT_EQ(r.out, QByteArray());
    EXPECT_EQ(r.err.toStdString(), "mrv-tool: " + path("shared.csv") +
                                       ": line 5: the star \"maybe\" is not yes or no\n"
                                       "mrv-tool: nothing was imported\n");
    EXPECT_EQ(bytesOf(QString::fromStdString(path("theirs.sqlite"))), before);
}

// An empty book, page, line or name is a value like any other when a row is matched to its record;
// treating it as missing would leave these rows unmatched.
TEST_F(MarksTool, AMarkFileRoundTripsRecordsWithAnyKeyFieldEmpty) {
    // marks_empty_keys.mrv: book, page, line, surname and given names empty in turn, then Zimmer.
    place(QStringLiteral(TEST_DATA_DIR "/marks_empty_keys.mrv"));
    for (const char* position : {"0", "1", "2", "3", "4", "5"})
        ASSERT_EQ(marks({"set", "--position", position, "--star", "yes", "--note", position}).exitCode, 0);
    // An empty field shows as nothing between two tabs, so the column count stays the same. The
    // same text is expected from both databases, which makes it the measure of a lossless trip.
    const std::string listed = "0\t\t001\t1\tEmpty\tBook\t*\tnone\t0\n"
                               "1\t1\t\t2\tEmpty\tPage\t*\tnone\t1\n"
                               "2\t1\t001\t\tEmpty\tLine\t*\tnone\t2\n"
                               "3\t1\t001\t4\t\tNo Surname\t*\tnone\t3\n"
                               "4\t1\t001\t5\tNoGiven\t\t*\tnone\t4\n"
                               "5\t2\t010\t4\tZimmer\tOtto\t*\tnone\t5\n";
    // Asserted rather than expected, since the comparisons below mean nothing if the marks were
    // not stored correctly to begin with.
    ASSERT_EQ(marks({"list"}).out.toStdString(), listed);
    ASSERT_EQ(marks({"export", "--out", path("all.csv")}).exitCode, 0);

    ToolRun r = marks({"import", "--in", path("all.csv")}, "theirs.sqlite");
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "added\t6\nupdated\t0\nunchanged\t0\n");
    EXPECT_EQ(marks({"list"}, "theirs.sqlite").out.toStdString(), listed);
    // Imported back into the database it came from, the file must meet its own six marks again:
    // nothing is added twice and no row is unmatched.
    r = marks({"import", "--in", path("all.csv")});
    EXPECT_EQ(r.out.toStdString(), "added\t0\nupdated\t0\nunchanged\t6\n");
}

TEST_F(MarksTool, AMarkFileASpreadsheetSavedFindsItsRecords) {
    // Page "001" became 1 and line 2 became "02"; the third row fits no record.
    QFile file(QString::fromStdString(path("sheet.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Unlike the tool's own export, these rows have no quotes and end in a bare line feed; both
    // forms must be readable.
    file.write("Book,Page,Line,Surname,Given Names,Star,Status,Note\n"
               "1,1,1,Lehmann,Jakob,yes,,\n"
               "01,001,02,Jung,Bertha M.,,to do,\n"
               "1,1,1,Lehmann,Jacob,yes,,\n");
    file.close();
    ToolRun r = marks({"import", "--in", path("sheet.csv")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The unmatched row is repeated with the numbers as the file writes them, page 1 and not 001,
    // so the user can find it there. The list below shows the register's own spelling.
    EXPECT_EQ(r.out.toStdString(),
              "added\t2\nupdated\t0\nunchanged\t0\nunmatched\t1\t1\t1\tLehmann\tJacob\n");
    EXPECT_EQ(marks({"list"}).out.toStdString(), "0\t1\t001\t1\tLehmann\tJakob\t*\tnone\t\n"
                                                 "1\t1\t001\t2\tJung\tBertha M.\t-\tto-do\t\n");
    // Written in both ways, one record twice: nothing is taken.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("1,001,3,Clark,Sarah,yes,,\n1,1,3,Clark,Sarah,,,\n");
    file.close();
    r = marks({"import", "--in", path("sheet.csv")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.toStdString(),
              "mrv-tool: " + path("sheet.csv") +
                  ": line 6: the same record as line 5\nmrv-tool: nothing was imported\n");
    // The first of Clark's two rows would have been good by itself. Lehmann alone in this list
    // shows that it was not kept when the second was refused.
    EXPECT_EQ(marks({"list", "--star", "yes"}).out.toStdString(),
              "0\t1\t001\t1\tLehmann\tJakob\t*\tnone\t\n");
}

TEST_F(MarksTool, AMarkFileOfTensOfMegabytesIsReadAsAStream) {
    if (underAddressSanitizer())
        GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
    // 200,000 marks of records the register does not hold, 24 MB: read whole, as text and as lines,
    // they would take several times the 200 MB of address space the tool is given.
    QFile file(QString::fromStdString(path("big.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Book,Page,Line,Surname,Given Names,Star,Status,Note\n");
    // The register has no book 3, so none of these rows can match. Page and line together repeat
    // after 39,960 rows (999 times 40); the running number in the given names keeps the rows
    // distinct. The note needs its quotes because it contains a comma.
    for (int i = 0; i < 200000; ++i)
        file.write(
            QStringLiteral("3,%1,%2,Nobody,Known %3,yes,to do,\"a note of some length to make the file "
                           "larger, number %3, and more text here\"\n")
                .arg(i % 999)
                .arg(i % 40)
                .arg(i)
                .toUtf8());
    file.close();
    QProcess p;
    // prlimit sets the limit and then runs the tool in its own place, so the exit code and output
    // read below are the tool's. That is why marks() cannot be used here: the command has to begin
    // with prlimit.
    p.start(QStringLiteral("prlimit"),
            toolArguments({"--as=" + std::to_string(200 * 1024 * 1024), MRV_TOOL_PATH, "marks", "import",
                           "--in", path("big.csv"), "--file", registerPath().toStdString(), "--db",
                           path("marks.sqlite")}));
    const ToolRun r = finished(p);
    EXPECT_EQ(r.exitCode, 0) << r.err.left(300).toStdString();
    EXPECT_TRUE(r.out.startsWith("added\t0\nupdated\t0\nunchanged\t0\nunmatched\t3\t0\t0\tNobody\tKnown 0\n"))
        << r.out.left(300).toStdString();
    EXPECT_TRUE(r.out.endsWith("unmatched\t3\t199\t39\tNobody\tKnown 199999\n"));
    // Three lines of counts and one line for each of the 200,000 unmatched rows.
    EXPECT_EQ(r.out.count('\n'), 200003);
}

// The rows below show which first characters get an apostrophe: the equals sign, plus, at sign and
// tab. The given name "- John" and the note "-- not a formula" start with a hyphen and stay as
// they are.
TEST_F(MarksTool, AProtectedMarkFileStillFindsItsRecords) {
    // tool_formulas.mrv: =HYPERLINK(1), +Anna at 1/001/1; Smith, "- John" at 1/001/2; TAB Tab, Eve at
    // 2/001/1.
    place(QStringLiteral(TEST_DATA_DIR "/tool_formulas.mrv"));
    ASSERT_EQ(marks({"set", "--position", "0", "--star", "yes", "--note", "=cmd|'/c calc'!A0"}).exitCode, 0);
    ASSERT_EQ(marks({"set", "--position", "1", "--status", "to-do", "--note", "-- not a formula"}).exitCode,
              0);
    ASSERT_EQ(marks({"set", "--position", "2", "--note", "@SUM(1)"}).exitCode, 0);
    const ToolRun r = marks({"export", "--protect-formulas"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.toStdString(),
              "\"Book\",\"Page\",\"Line\",\"Surname\",\"Given Names\",\"Star\",\"Status\",\"Note\"\r\n"
              "\"1\",\"001\",\"1\",\"'=HYPERLINK(1)\",\"'+Anna\",\"yes\",\"\",\"'=cmd|'/c calc'!A0\"\r\n"
              "\"1\",\"001\",\"2\",\"Smith\",\"- John\",\"\",\"to do\",\"-- not a formula\"\r\n"
              "\"2\",\"001\",\"1\",\"'\tTab\",\"Eve\",\"\",\"\",\"'@SUM(1)\"\r\n");
    // As they are without the option.
    EXPECT_TRUE(marks({"export"}).out.contains("\"=HYPERLINK(1)\",\"+Anna\",\"yes\",\"\",\"=cmd|"));

    // Brought into another database, every mark finds its record; a note keeps its apostrophe.
    QFile file(QString::fromStdString(path("protected.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes captured from stdout are written unchanged, so the import reads exactly what the
    // export printed.
    file.write(r.out);
    file.close();
    // Three added and no unmatched line: the apostrophe put before a surname or given name is set
    // aside when the record is looked up, so '+Anna finds +Anna.
    EXPECT_EQ(marks({"import", "--in", path("protected.csv")}, "theirs.sqlite").out.toStdString(),
              "added\t3\nupdated\t0\nunchanged\t0\n");
    EXPECT_EQ(marks({"list"}, "theirs.sqlite").out.toStdString(),
              "0\t1\t001\t1\t=HYPERLINK(1)\t+Anna\t*\tnone\t'=cmd|'/c calc'!A0\n"
              "1\t1\t001\t2\tSmith\t- John\t-\tto-do\t-- not a formula\n"
              "2\t2\t001\t1\t\\tTab\tEve\t-\tnone\t'@SUM(1)\n");
}

// Star and note of one record are set by different processes. If one read the mark, changed its
// own part and wrote the whole back without a lock, the other's change would be lost. The database
// does not exist yet, so the processes compete to create it as well. Positions 6 and 7 are left
// out because they share one mark.
TEST_F(MarksTool, ManyProcessesAtOnceLoseNoMark) {
    // Two processes for each record, one setting the star and one the note, all started together.
    const char* positions[] = {"0", "1", "2", "3", "4", "5", "8"};
    // A QProcess can be neither copied nor moved, so the vector holds pointers and can grow while
    // the processes run.
    std::vector<std::unique_ptr<QProcess>> running;
    for (const char* p : positions)
        for (const std::vector<std::string>& change :
             {std::vector<std::string>{"--star", "yes"},
              std::vector<std::string>{"--note", std::string("note ") + p}}) {
            std::vector<std::string> args = {"marks", "set", "--position", p};
            args.insert(args.end(), change.begin(), change.end());
            args.insert(args.end(), {"--file", registerPath().toStdString(), "--db", path("marks.sqlite")});
            running.push_back(std::make_unique<QProcess>());
            // Starting does not wait for the end, so the fourteen processes overlap. Waiting
            // inside this loop would run them one after another and test nothing.
            running.back()->start(QStringLiteral(MRV_TOOL_PATH), toolArguments(args));
        }
    for (const auto& p : running) {
        const ToolRun r = finished(*p);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    }
    std::string expected;
    const char* lines[] = {"0\t1\t001\t1\tLehmann\tJakob", "1\t1\t001\t2\tJung\tBertha M.",
                           "2\t1\t001\t3\tClark\tSarah",   "3\t1\t002\t1\tPeña\tJosé",
                           "4\t1\t002\t2\tAdams\tBob",     "5\t1\t002\t2\tBaker\tCarl",
                           "8\t2\t010\t4\tZimmer\tOtto"};
    // The first character of a line is its position, which is also the number in its note. This
    // works because the positions used have a single digit.
    for (const char* line : lines)
        expected += std::string(line) + "\t*\tnone\tnote " + line[0] + "\n";
    EXPECT_EQ(marks({"list"}).out.toStdString(), expected);
}

// The register has a folder to itself, while the database and mark file go one level up, so
// whatever appears beside the register was put there by mistake.
TEST_F(MarksTool, TheRegisterIsNeverWritten) {
    ASSERT_EQ(chmod(registerPath().toLocal8Bit().constData(), 0444), 0);
    const QByteArray sum = QCryptographicHash::hash(bytesOf(registerPath()), QCryptographicHash::Sha256);
    // The hash finds changed content; the time also finds a rewrite with the same bytes, and the
    // listing, hidden entries included, finds a lock or temporary file left behind.
    const QDateTime modified = QFileInfo(registerPath()).lastModified();
    const QStringList listing = QDir(QFileInfo(registerPath()).path())
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // The order matters: the export must write m.csv before the import reads it, and clearing
    // position 0 in between gives the import a mark to put back.
    for (const std::vector<std::string>& step :
         {std::vector<std::string>{"set", "--position", "0", "--star", "yes", "--note", "n"},
          {"set", "--book", "1", "--page", "2", "--line", "3", "--status", "to-do"},
          {"list"},
          {"export", "--out", path("m.csv")},
          {"clear", "--position", "0"},
          {"import", "--in", path("m.csv")}}) {
        const ToolRun r = marks(step);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    }
    EXPECT_EQ(QCryptographicHash::hash(bytesOf(registerPath()), QCryptographicHash::Sha256), sum);
    EXPECT_EQ(QFileInfo(registerPath()).lastModified(), modified);
    EXPECT_EQ(QDir(QFileInfo(registerPath()).path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              listing);
    // /dev/null is a device, not a regular file. It is refused with exit code 1, not the 2 of a
    // usage error, since the command line itself is well formed.
    const ToolRun pipe = runTool({"marks", "list", "--file", "/dev/null", "--db", path("marks.sqlite")});
    EXPECT_EQ(pipe.exitCode, 1);
    EXPECT_EQ(pipe.err.toStdString(),
              "mrv-tool: marks need the register in a regular file, and /dev/null is none\n");
}

// marks() would pass --db, so these runs go to runTool directly with an environment of their own.
TEST_F(MarksTool, WithoutDbTheViewersDatabaseInTheUsersDataFolder) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Pointing the data folder into the temporary one keeps the test away from the real marks of
    // whoever runs it. The change is made in a copy of the environment, so other tests do not see
    // it.
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    const QString expected = m_dir.filePath(QStringLiteral("data/mrv-viewer/mrv-viewer/marks.sqlite"));
    const std::vector<std::string> file = {"--file", registerPath().toStdString()};
    ToolRun r = runTool({"marks", "list", file[0], file[1]}, {}, env);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QByteArray());
    // A missing database counts as one without marks: the list is empty and succeeds, and neither
    // folder nor file appears. The set that follows is what creates them.
    EXPECT_FALSE(QFile::exists(expected)) << "listing creates nothing";
    r = runTool({"marks", "set", "--position", "8", "--star", "yes", file[0], file[1]}, {}, env);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(expected));
    // Another process, again without --db, must find the mark just set, so reading and writing
    // agree on the default place.
    r = runTool({"marks", "list", file[0], file[1]}, {}, env);
    EXPECT_EQ(r.out.toStdString(), "8\t2\t010\t4\tZimmer\tOtto\t*\tnone\t\n");
}

} // namespace
