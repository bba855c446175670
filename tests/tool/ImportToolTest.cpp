// mrv-tool import as a user runs it: the round trip from the export back to the same records, the
// guessed profile, the report and exit codes, the files it refuses to write, and spreadsheets saved by
// LibreOffice.
#include "CaseName.h"
#include "ToolRun.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string dataFile(const QString& name) { return (QStringLiteral(TEST_DATA_DIR "/") + name).toStdString(); }

// A file that cannot be opened reads as empty, so a comparison with expected bytes fails there
// without a separate check.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns nothing because ASSERT_TRUE needs a void function; when it fails it leaves only this
// helper, and the calling test goes on. The file is closed on return, so a tool run started next
// sees all the bytes.
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Empty parts are kept, since a field's number is its place in the result: "a,,b" gives three
// parts, and an empty text gives one empty part.
std::vector<std::string> split(const std::string& s, char c) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    // Runs one past the last character, so that the end of the text closes the last part as a
    // separator would.
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == c) {
            parts.push_back(s.substr(from, i - from));
            from = i + 1;
        }
    return parts;
}

// A printed field with a blank at either end (a blank or an escaped control byte).
bool blankAtAnEnd(const std::string& f) {
    // front() and back() below need at least one character.
    if (f.empty())
        return false;
    // A TAB is printed as two characters and a byte such as 0x1F as four (\x1f), so the end is
    // looked at two and four characters back.
    const bool escapedEnd = f.size() >= 2 && (f.compare(f.size() - 2, 2, "\\t") == 0 ||
                                              (f.size() >= 4 && f.compare(f.size() - 4, 2, "\\x") == 0));
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    return f.front() == ' ' || f.back() == ' ' || f.rfind("\\t", 0) == 0 || f.rfind("\\x", 0) == 0 ||
           escapedEnd;
}

// The date of death as three parts with one blank between them and a year.
bool threeParts(const std::string& date) {
    // "Jan 5 1893" passes, and so does "Jan  1893", whose middle part is empty. "Jan 5 " also
    // splits into three, which is why the year is checked, and a date with an escaped byte is
    // refused.
    const std::vector<std::string> parts = split(date, ' ');
    return parts.size() == 3 && !parts[2].empty() && date.find('\\') == std::string::npos;
}

// Field numbers of the records output (after the position).
constexpr std::size_t FatherField = 9, MotherField = 10, DeathKeyField = 14, DateOfDeathField = 15;

// The fields of two records that differ where the import's round trip does not promise them.
std::vector<std::string> unpromisedDifferences(const std::string& before, const std::string& after) {
    // Returns one text for each difference that needs explaining, so an empty list means the round
    // trip kept its promise. The exceptions are judged by the record before the trip, not by what
    // came back.
    const std::vector<std::string> a = split(before, '\t');
    const std::vector<std::string> b = split(after, '\t');
    std::vector<std::string> differences;
    // The loop below indexes both lists with the same number, so they must be equally long.
    if (a.size() != b.size())
        return {"the number of fields"};
    // Part 0 is the record's position, so the fields start at 1 and the constants above can be
    // used as indices directly.
    for (std::size_t i = 1; i < a.size(); ++i) {
        if (a[i] == b[i])
            continue;
        // A parent's name holding a parenthesis, a bracket or an asterisk may come back written
        // differently; other parents must match exactly.
        if ((i == FatherField || i == MotherField) && a[i].find_first_of("([*") != std::string::npos)
            continue;
        // The profile guessed for an export ignores its Death Key column, so key and date are
        // excused together, and only when the date had no plain three-part form.
        if ((i == DeathKeyField || i == DateOfDeathField) && !threeParts(a[DateOfDeathField]))
            continue;
        // A blank at either end of a field need not survive the trip.
        if (blankAtAnEnd(a[i]))
            continue;
        differences.push_back("field " + std::to_string(i) + ": " + a[i] + " -> " + b[i]);
    }
    return differences;
}

// googletest makes a new fixture for each test, so each one starts with an empty folder of its
// own, which is deleted with everything in it when the fixture goes.
class ImportTool : public ::testing::Test {
protected:
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    std::string file(const char* name) const { return path(name).toStdString(); }
    // Runs mrv-tool in the test's folder, where it finds no register of its own.
    ToolRun run(const std::vector<std::string>& args) const { return runTool(args, m_dir.path()); }

    QTemporaryDir m_dir;
};

TEST_F(ImportTool, TheExportOfEveryRegisterComesBackAsTheSameRecords) {
    // The program's own register comes first, then every .mrv file among the test data, so a
    // register added there is covered without touching this test.
    QStringList registers = {QStringLiteral(TEST_DATA_DIR "/../../data/Obitra.mrv")};
    for (const QString& name : QDir(QStringLiteral(TEST_DATA_DIR)).entryList({QStringLiteral("*.mrv")}))
        registers << QStringLiteral(TEST_DATA_DIR "/") + name;
    for (const QString& reg : registers) {
        SCOPED_TRACE(reg.toStdString());
        const ToolRun exported = run({"export", "--file", reg.toStdString()});
        ASSERT_EQ(exported.exitCode, 0);
        write(path("export.csv"), exported.out);
        // No profile is given, so the columns must be recognised from the export's own headers.
        // The two file names are reused for each register, so from the second round on the import
        // also has to write over an earlier result.
        const ToolRun imported = run({"import", "--in", file("export.csv"), "--out", file("again.mrv")});
        ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
        const ToolRun before = run({"records", "--file", reg.toStdString()});
        const ToolRun after = run({"records", "--file", file("again.mrv")});
        const std::vector<std::string> a = split(before.out.toStdString(), '\n');
        const std::vector<std::string> b = split(after.out.toStdString(), '\n');
        // Stops here on a lost or added record, because the loop reads both lists by the same
        // index.
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_EQ(unpromisedDifferences(a[i], b[i]), std::vector<std::string>{}) << "record " << i;
    }
}

TEST_F(ImportTool, GuessesTheExportsProfile) {
    write(path("export.csv"), run({"export", "--file", dataFile(QStringLiteral("tool_records.mrv"))}).out);
    // With --guess the profile goes to stdout and no --out is needed.
    const ToolRun r = run({"import", "--in", file("export.csv"), "--guess"});
    EXPECT_EQ(r.exitCode, 0);
    // Each line pairs a field of the register with the header of the column that fills it, in the
    // order of the export's columns. Death Key is the one column marked as ignored.
    EXPECT_EQ(r.out.toStdString(),
              "book = Book\npage = Page\nline = Line\nsurname = Surname\ngiven = Given Names\n"
              "color = Color\nsex = Sex\nage = Age\nfather = Father\nmother = Mother\n"
              "married = Married/Single\nbirthplace = Place of Birth\n"
              "occupation = Occupation\nignore = Death Key\ndeath-date = Date of Death\n"
              "death-place = Place of Death\ncause = Cause of Death\n"
              "duration = Duration of Illness\ninterment-place = Place of Interment\n"
              "interment-date = Date of Interment\nrecord-date = Date of Record\n"
              "notes = Notes\n");
    EXPECT_FALSE(QFileInfo::exists(path("x.mrv")));
}

// A society's sheet: its own headers, the problems of its rows on stderr, the register written.
TEST_F(ImportTool, WritesTheRegisterAndReportsEachProblem) {
    // The semicolon is not named on the command line, so it has to be found from the text. The
    // second record brings a letter that Windows-1252 lacks, a sex longer than its field and a
    // date that cannot be read.
    write(path("deaths.csv"), "Last Name;First Name;Died;Sex;Parents;Remarks\r\n"
                              "Smith;John;3/4/1887;M;John Smith & Mary;\r\n"
                              "\xC5\x81ukasiewicz;J\xC3\xB3zef;Thanksgiving 1890;Male;;sick\r\n");
    const ToolRun r = run({"import", "--in", file("deaths.csv"), "--out", file("deaths.mrv")});
    // Problems in rows are reported but do not fail the import, and stdout stays empty.
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QByteArray());
    // Rows are counted with the header as row 1, so the second record is row 3.
    EXPECT_EQ(r.err.toStdString(), "row 3: surname: not in Windows-1252: \"\xC5\x81ukasiewicz\"\n"
                                   "row 3: sex: longer than the field (cut when read)\n"
                                   "row 3: death-date: date not read: \"Thanksgiving 1890\"\n");
    // 3/4/1887 is read month first and becomes Mar, 4, 1887. "John Smith & Mary" is split into two
    // parents, and Mary takes the surname Smith. The L with a stroke becomes a plain L, while the
    // accented o has a byte of its own in Windows-1252. The unread date is kept whole in the
    // month's column, and "Male" is written uncut, since the cut happens on reading.
    EXPECT_EQ(
        readAll(path("deaths.mrv")).toStdString(),
        "\"\",\"\",\"\",\"Smith\",\"John\",\"\",\"M\",\"\",\"John Smith\",\"Mary Smith\",\"\",\"\",\"\","
        "\"Mar\",\"4\",\"1887\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
        "\"\",\"\",\"\",\"Lukasiewicz\",\"J\xF3zef\",\"\",\"Male\",\"\",\"\",\"\",\"\",\"\",\"\","
        "\"Thanksgiving 1890\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"sick\",\"\"\r\n");
    // The viewer reads the parents back surname first.
    const ToolRun records = run({"records", "--file", file("deaths.mrv")});
    // The tabs on both sides make sure that the two fields match whole and stand next to each
    // other.
    EXPECT_NE(records.out.indexOf("\tSmith, John\tSmith, Mary\t"), -1);
}

TEST_F(ImportTool, OptionsOfTheCommandLineWinOverTheProfiles) {
    // The row holds both delimiters, so the result shows which one was used: the profile's
    // semicolon would split it into "4/3/1887|x" and "y".
    write(path("d.csv"), "4/3/1887|x;y\n");
    // The column is named by its number because the file has no header row.
    write(path("p.txt"), "delimiter = ;\nday-first = no\ndeath-date = #1\n");
    ASSERT_EQ(run({"import", "--in", file("d.csv"), "--profile", file("p.txt"), "--delimiter", "|",
                   "--day-first", "--no-header", "--out", file("d.mrv")})
                  .exitCode,
              0);
    // Day first: 4 March.
    EXPECT_EQ(
        readAll(path("d.mrv")).toStdString(),
        "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"Mar\",\"4\",\"1887\",\"\",\"\","
        "\"\",\"\",\"\",\"\",\"#2: x;y\",\"\"\r\n");
}

// One run that must fail, with the files it starts from. In the cases below, exit code 2 stands
// for a mistake in the options or the profile, and 1 for a file that cannot be read or must not be
// written.
struct FailureCase {
    const char* name;
    std::vector<std::string> args; // IN, PROFILE and OUT stand for files of the test's folder
    const char* profile;
    int exitCode;
    const char* message; // a part of stderr
};

// ImportTool is a plain fixture without a parameter; the added interface is what gives TEST_P its
// GetParam.
class ImportFailures : public ImportTool, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ImportFailures, EndWithTheirExitCode) {
    write(path("in.csv"), "Surname,Given\nSmith,John\n");
    write(path("profile.txt"), GetParam().profile);
    const QByteArray source = readAll(path("in.csv"));
    // The folder's path is known only at run time, so the table uses placeholders that are
    // replaced here. Other arguments pass unchanged, and names such as "nothing.csv" are resolved
    // in the test's folder.
    std::vector<std::string> args;
    for (const std::string& a : GetParam().args)
        args.push_back(a == "IN"        ? file("in.csv")
                       : a == "PROFILE" ? file("profile.txt")
                       : a == "OUT"     ? file("out.mrv")
                                        : a);
    const ToolRun r = run(args);
    EXPECT_EQ(r.exitCode, GetParam().exitCode);
    EXPECT_NE(r.err.indexOf(GetParam().message), -1) << r.err.toStdString();
    // Matters most where --out names the transcription itself: the refusal must come before the
    // file is opened for writing.
    EXPECT_EQ(readAll(path("in.csv")), source);
    if (GetParam().exitCode != 0) {
        // A failed import must not leave a partial register behind.
        EXPECT_FALSE(QFileInfo::exists(path("out.mrv")));
    }
}

// Messages about a profile give the line at fault: "given = First" is the second line, and the
// header row has only Surname and Given. Only a part of each message is compared, so the wording
// around it may change.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportFailures,
    ::testing::Values(FailureCase{"unknown_field",
                                  {"import", "--in", "IN", "--profile", "PROFILE", "--out", "OUT"},
                                  "surnam = Surname\n",
                                  2,
                                  "profile line 1: unknown field \"surnam\""},
                      FailureCase{"unknown_header",
                                  {"import", "--in", "IN", "--profile", "PROFILE", "--out", "OUT"},
                                  "surname = Surname\ngiven = First\n",
                                  2,
                                  "profile line 2: no column is headed \"First\""},
                      FailureCase{"bad_option_in_the_profile",
                                  {"import", "--in", "IN", "--profile", "PROFILE", "--out", "OUT"},
                                  "header = perhaps\n",
                                  2,
                                  "\"perhaps\" is no value for header"},
                      FailureCase{"bad_delimiter",
                                  {"import", "--in", "IN", "--delimiter", "::", "--out", "OUT"},
                                  "",
                                  2,
                                  "--delimiter takes one character"},
                      FailureCase{"bad_encoding",
                                  {"import", "--in", "IN", "--encoding", "latin1", "--out", "OUT"},
                                  "",
                                  2,
                                  "--encoding must be utf-8 or windows-1252"},
                      FailureCase{"no_out", {"import", "--in", "IN"}, "", 2, "missing option --out"},
                      FailureCase{"guess_writes_nothing",
                                  {"import", "--in", "IN", "--guess", "--out", "OUT"},
                                  "",
                                  2,
                                  "--guess prints the profile"},
                      FailureCase{"missing_transcription",
                                  {"import", "--in", "nothing.csv", "--out", "OUT"},
                                  "",
                                  1,
                                  "cannot read nothing.csv"},
                      FailureCase{"missing_profile",
                                  {"import", "--in", "IN", "--profile", "none.txt", "--out", "OUT"},
                                  "",
                                  1,
                                  "cannot read the profile none.txt"},
                      FailureCase{"onto_the_transcription",
                                  {"import", "--in", "IN", "--out", "IN"},
                                  "",
                                  1,
                                  "that file is the transcription being imported"},
                      FailureCase{"into_a_folder",
                                  {"import", "--in", "IN", "--out", "."},
                                  "",
                                  1,
                                  "cannot write .: it is a folder"}),
    caseName<FailureCase>);

TEST_F(ImportTool, NeverWritesTheRegisterInUse) {
    write(path("in.csv"), "Surname\nSmith\n");
    const QByteArray reg = readAll(QString::fromStdString(dataFile(QStringLiteral("tool_records.mrv"))));
    // Under this name in the tool's working folder the file is the default register, so the first
    // run is refused although it gives no --file.
    write(path("Obitra.mrv"), reg);
    write(path("other.mrv"), reg);
    // A second name for the same file: comparing the two paths as text would not notice that --out
    // leads to the register.
    QFile::link(path("other.mrv"), path("link.mrv"));
    // The register mrv-tool reads by default, and the one --file names (here through a link).
    ToolRun r = run({"import", "--in", file("in.csv"), "--out", "Obitra.mrv"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.indexOf("that file is the register, which is never written"), -1);
    r = run({"import", "--in", file("in.csv"), "--file", file("other.mrv"), "--out", file("link.mrv")});
    EXPECT_EQ(r.exitCode, 1);
    // The exit code alone would not show a register that was changed before the refusal, so the
    // bytes are compared too.
    EXPECT_EQ(readAll(path("Obitra.mrv")), reg);
    EXPECT_EQ(readAll(path("other.mrv")), reg);
    // A device is written in place, never replaced.
    EXPECT_EQ(run({"import", "--in", file("in.csv"), "--out", "/dev/null"}).exitCode, 0);
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/null")).exists());
}

// Spreadsheets saved by LibreOffice from a CSV import as the CSV does.
TEST_F(ImportTool, ReadsSpreadsheetsThroughLibreOffice) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed (scripts/test.sh installs libreoffice-calc-nogui)";
    // Every cell text (a date as LibreOffice would read it, a number with a leading zero) stays as written.
    write(path("sheet.csv"), "Last Name,Given,Page,Died,Cemetery\n"
                             "\"Pe\xC3\xB1"
                             "a, Jr.\",Jos\xC3\xA9,\"012\",\"Jan 5 1893\",\"Oak, Grove\"\n"
                             "\xC5\x81ukasz,Anna,\"013\",\"1894\",\n");
    // LibreOffice gets a user profile of its own inside the test's folder, so the user's settings
    // and a running instance do not interfere.
    const QString profile = QUrl::fromLocalFile(path("lo")).toString();
    for (const char* format : {"ods", "xlsx"}) {
        QProcess lo;
        // The pairs 1/2 to 5/2 at the end of the filter text mark the five columns as text; a
        // column added to the sheet needs a pair of its own, or its cells may be converted.
        lo.start(soffice, {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                           QStringLiteral("--infilter=CSV:44,34,76,1,1/2/2/2/3/2/4/2/5/2"),
                           QStringLiteral("--convert-to"), QString::fromLatin1(format),
                           QStringLiteral("--outdir"), m_dir.path(), path("sheet.csv")});
        // The limit is two minutes. Waiting here also keeps the two conversions, which share one
        // user profile, from running at the same time.
        ASSERT_TRUE(lo.waitForFinished(120000));
        // The sheet itself is checked because a finished process does not prove that it was
        // written; what LibreOffice printed is shown when it is missing.
        ASSERT_TRUE(QFileInfo::exists(path("sheet.") + QString::fromLatin1(format)))
            << lo.readAll().toStdString();
    }
    ASSERT_EQ(run({"import", "--in", file("sheet.csv"), "--out", file("from-csv.mrv")}).exitCode, 0);
    // "012" keeps its leading zero, "Jan 5 1893" is spread over three columns, and "1894" alone
    // fills only the year.
    const QByteArray expected = "\"\",\"012\",\"\",\"Pe\xF1"
                                "a, Jr.\",\"Jos\xE9\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"Jan\",\"5\","
                                "\"1893\",\"\",\"\",\"\",\"Oak, Grove\",\"\",\"\",\"\",\"\"\r\n"
                                "\"\",\"013\",\"\",\"Lukasz\",\"Anna\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
                                "\"\",\"\",\"\",\"1894\",\"\",\"\","
                                "\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    // The CSV is held to the expected bytes first, so a failure in the loop below comes from
    // reading the sheets.
    EXPECT_EQ(readAll(path("from-csv.mrv")).toStdString(), expected.toStdString());
    for (const char* sheet : {"sheet.ods", "sheet.xlsx"}) {
        SCOPED_TRACE(sheet);
        const ToolRun r = run({"import", "--in", file(sheet), "--out", file("from-sheet.mrv")});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        // The row number in the message has to be the same as for the CSV, with the header counted
        // as row 1.
        EXPECT_EQ(r.err.toStdString(), "row 3: surname: not in Windows-1252: \"\xC5\x81ukasz\"\n");
        EXPECT_EQ(readAll(path("from-sheet.mrv")).toStdString(), expected.toStdString());
    }
}

TEST_F(ImportTool, ASpreadsheetWithoutLibreOfficeIsToBeSavedAsCsv) {
    // The content is no spreadsheet, so only the file's extension can mark it as one.
    write(path("sheet.ods"), "not really a sheet");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The folder holds no soffice, so the tool finds none even on a machine where LibreOffice is
    // installed.
    environment.insert(QStringLiteral("PATH"), m_dir.path());
    // Calls runTool directly because the fixture's run() takes no environment.
    const ToolRun r =
        runTool({"import", "--in", file("sheet.ods"), "--out", file("x.mrv")}, m_dir.path(), environment);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.indexOf("save the sheet as CSV"), -1) << r.err.toStdString();
}

} // namespace
