// The files of the marks database through mrv-tool marks: a database path, or a side file SQLite would
// keep beside it, that is the register (by its name, a hard link or a symbolic link); files that are no
// marks database; readers that change and leave nothing. The register is checked by its bytes and by
// what it is on disk (device, inode, links, size, time) before and after.
#include "MarksToolFixture.h"

#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file as it lies: what it is on disk and what it holds.
struct FileState {
    // The defaults are the state of a missing file. Two missing files compare equal, so a file
    // that was absent before and is absent after passes, and one that a command creates fails.
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    nlink_t links = 0;
    off_t size = 0;
    long modifiedSeconds = 0, modifiedNanoseconds = 0;
    QByteArray sha256;
    // Compares each field, so a rewrite with the same bytes still shows by its time, and a file
    // replaced by a copy shows by its inode. Access time is not a field: reading a file is no
    // change.
    bool operator==(const FileState&) const = default;
};
// The modification time is compared but not printed, so two states that look alike in a failure
// message differ in their time or in the rest of the hash.
void PrintTo(const FileState& s, std::ostream* os) {
    *os << (s.exists ? "" : "missing ") << s.device << ":" << s.inode << " links " << s.links << " size "
        << s.size << " sha " << s.sha256.toHex().left(12).toStdString();
}

FileState stateOf(const QString& path) {
    FileState s;
    struct stat st {};
    // stat follows symbolic links, so the state at a symbolic link is that of the file it points
    // to. A path that cannot be examined gives the defaults, a missing file.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return s;
    // The values are matched to the fields by position, so their order must stay that of the
    // fields in FileState.
    return {true,
            st.st_dev,
            st.st_ino,
            st.st_nlink,
            st.st_size,
            st.st_mtim.tv_sec,
            st.st_mtim.tv_nsec,
            QCryptographicHash::hash(bytesOf(path), QCryptographicHash::Sha256)};
}

// The names in a folder, one text.
std::string listing(const QString& dir) {
    // Hidden and system entries count too, so a leftover dot file is seen. Subfolders appear by
    // name only: what lies in them needs a listing of its own.
    return QDir(dir)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System)
        .join(QLatin1Char(' '))
        .toStdString();
}

// Replaces each occurrence of the placeholder, which must not be empty or the loop would not end.
// The search goes on after the inserted text, so a replacement that holds the placeholder is not
// replaced again: "a<P>b" with "x<P>" for "<P>" becomes "ax<P>b", and the search resumes at the
// "b".
std::string replaced(std::string text, const std::string& placeholder, const std::string& by) {
    for (std::size_t at = 0; (at = text.find(placeholder, at)) != std::string::npos; at += by.size())
        text.replace(at, placeholder.size(), by);
    return text;
}

// Where the register stands at a name the database uses: --db itself ("") or a side file.
enum class How { Named, HardLink, SymbolicLink };
struct RegisterAtDatabase {
    const char* name;
    const char* suffix; // "", "-wal", "-shm" or "-journal"
    How how;
    // Must be false where the suffix is "": the register is then put at the database's own name,
    // and neither a rename nor a link here replaces a file that exists.
    bool databaseMade;  // a marks database is at --db already
    bool emptyRegister; // the register has no record
};
void PrintTo(const RegisterAtDatabase& c, std::ostream* os) { *os << c.name; }

class RegisterAtADatabaseName : public MarksTool, public testing::WithParamInterface<RegisterAtDatabase> {};

TEST_P(RegisterAtADatabaseName, IsRefusedByEveryCommandAndNeitherWrittenNorMoved) {
    const RegisterAtDatabase& c = GetParam();
    const QString db = QString::fromStdString(path("notes.sqlite"));
    const QString at = db + QString::fromLatin1(c.suffix);
    // The register becomes a file of zero bytes. SQLite opens such a file as a new, empty
    // database, so its content alone would not keep SQLite from writing to it.
    if (c.emptyRegister) {
        QFile::remove(registerPath());
        QFile(registerPath()).open(QIODevice::WriteOnly);
    }
    // This has to come before the register is put in place, as the command must still succeed
    // here. It must also leave no side file at the tested name, or the rename or link below fails.
    if (c.databaseMade) {
        ASSERT_EQ(marks({"set", "--position", "3", "--star", "yes"}, "notes.sqlite").exitCode, 0);
    }
    QString reg = registerPath();
    switch (c.how) {
    // The register moves, so its old path is gone, and --file and the expected message must use
    // the new one. With the links, reg stays the original path and the file has a second name.
    case How::Named:
        ASSERT_TRUE(QFile::rename(registerPath(), at));
        reg = at;
        break;
    // Both names now lead to one inode. Comparing paths cannot tell that they are the same file;
    // comparing device and inode can.
    case How::HardLink: ASSERT_EQ(::link(QFile::encodeName(reg), QFile::encodeName(at)), 0); break;
    case How::SymbolicLink: ASSERT_TRUE(QFile::link(reg, at)); break;
    }
    // A mark file for the import command. It is written before the folder is listed, so it belongs
    // to the expected listing.
    QFile theirs(m_dir.filePath(QStringLiteral("theirs.csv")));
    ASSERT_TRUE(theirs.open(QIODevice::WriteOnly));
    theirs.write("Book,Page,Line,Surname,Given Names,Star\r\n1,001,1,Lehmann,Jakob,yes\r\n");
    theirs.close();

    // Taken once the setup is complete, so a hard link made above is already in the link count.
    // Where no database was made, dbBefore is the missing state, and the check at the end then
    // proves that no command created one.
    const FileState registerBefore = stateOf(reg), atBefore = stateOf(at), dbBefore = stateOf(db);
    const std::string filesBefore = listing(m_dir.path()),
                      registersBefore = listing(m_dir.filePath("registers"));
    // An empty suffix means --db itself is the register. That message has no <AT>, so the last
    // replacement below finds nothing to do.
    const std::string message =
        *c.suffix == '\0'
            ? "mrv-tool: The marks database <DB> is the register <REG>, which is never written. Marks are "
              "not "
              "shown and cannot be saved; the file is left as it is.\n"
            : "mrv-tool: The marks database <DB> cannot be used: <AT> beside it is the register <REG>, which "
              "is "
              "never written. Marks are not shown and cannot be saved; the files are left as they are.\n";
    const std::string expected =
        replaced(replaced(replaced(message, "<REG>", reg.toStdString()), "<DB>", db.toStdString()), "<AT>",
                 at.toStdString());

    std::vector<std::vector<std::string>> commands = {
        {"list"}, {"export"}, {"export", "--out", path("out.csv")}, {"import", "--in", path("theirs.csv")}};
    // An empty register has no record that a position or a book, page and line could name, so
    // these commands are run only where there are records.
    if (!c.emptyRegister)
        commands.insert(commands.end(), {{"set", "--position", "0", "--star", "yes"},
                                         {"set", "--book", "1", "--page", "1", "--line", "1", "--note", "n"},
                                         {"clear", "--position", "0"}});
    for (std::vector<std::string> command : commands) {
        // Traced before "marks" is put in front; afterwards front() would be the same for each
        // command.
        SCOPED_TRACE(command.front());
        command.insert(command.begin(), "marks");
        command.insert(command.end(), {"--file", reg.toStdString(), "--db", db.toStdString()});
        const ToolRun r = runTool(command);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err.toStdString(), expected);
        EXPECT_EQ(r.out, QByteArray());
    }
    // Checked once after all commands, so a change made by one of them is found here, but not
    // which one made it. The listing also shows that export left no out.csv.
    EXPECT_EQ(stateOf(reg), registerBefore);
    EXPECT_EQ(stateOf(at), atBefore);
    EXPECT_EQ(stateOf(db), dbBefore);
    EXPECT_EQ(listing(m_dir.path()), filesBefore);
    EXPECT_EQ(listing(m_dir.filePath("registers")), registersBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, RegisterAtADatabaseName,
    testing::Values(RegisterAtDatabase{"DbIsTheEmptyRegister", "", How::Named, false, true},
                    RegisterAtDatabase{"DbIsTheRegister", "", How::Named, false, false},
                    RegisterAtDatabase{"DbIsAHardLinkToTheRegister", "", How::HardLink, false, false},
                    RegisterAtDatabase{"WalIsTheRegister", "-wal", How::Named, true, false},
                    RegisterAtDatabase{"WalIsTheRegisterWithoutDatabase", "-wal", How::Named, false, false},
                    RegisterAtDatabase{"WalIsAHardLink", "-wal", How::HardLink, true, false},
                    RegisterAtDatabase{"ShmIsTheRegister", "-shm", How::Named, true, false},
                    RegisterAtDatabase{"ShmIsAHardLinkWithoutDatabase", "-shm", How::HardLink, false, false},
                    RegisterAtDatabase{"ShmIsASymbolicLink", "-shm", How::SymbolicLink, true, false},
                    RegisterAtDatabase{"JournalIsTheRegister", "-journal", How::Named, true, false},
                    RegisterAtDatabase{"JournalIsAHardLink", "-journal", How::HardLink, true, false},
                    RegisterAtDatabase{"JournalIsASymbolicLinkWithoutDatabase", "-journal", How::SymbolicLink,
                                       false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Files at --db that are no marks database of this program, or a newer format of one.
class UnusableDatabase;
struct BadDatabase {
    const char* name;
    // Puts the file at the given path. It gets the test object because one case needs the tool
    // itself to make a real database first.
    std::function<void(UnusableDatabase&, const QString& db)> make;
    // 0 where the marks can still be read, as with a newer format, and 1 where nothing can be
    // shown. Changing commands are expected to exit with 1 in both cases.
    int listExit;
    const char* message;
};
void PrintTo(const BadDatabase& c, std::ostream* os) { *os << c.name; }

class UnusableDatabase : public MarksTool, public testing::WithParamInterface<BadDatabase> {
public:
    // Public, so that the lambdas in the case table, which are not members, can run the tool.
    ToolRun mark(std::vector<std::string> args) { return marks(std::move(args)); }
};

// Returns void because ASSERT_TRUE leaves the function with a plain return. A failure ends this
// function only; the caller carries on. Opening for writing alone truncates, so empty bytes leave
// a file of size 0.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST_P(UnusableDatabase, SaysSoAndLeavesItAsItIs) {
    const QString db = QString::fromStdString(path("marks.sqlite"));
    GetParam().make(*this, db);
    const FileState before = stateOf(db);
    const std::string files = listing(m_dir.path());
    const std::string message =
        replaced(std::string("mrv-tool: ") + GetParam().message + "\n", "<PATH>", db.toStdString());

    const ToolRun list = marks({"list"});
    EXPECT_EQ(list.exitCode, GetParam().listExit);
    EXPECT_EQ(list.err.toStdString(), message);
    // For the newer format, the mark set on position 3 is still listed on standard output while
    // the warning goes to standard error.
    EXPECT_EQ(list.out.toStdString(),
              GetParam().listExit == 0 ? "3\t1\t002\t1\tPeña\tJosé\t*\tnone\t\n" : "");
    const ToolRun set = marks({"set", "--position", "1", "--star", "yes"});
    EXPECT_EQ(set.exitCode, 1);
    EXPECT_EQ(set.err.toStdString(), message);
    EXPECT_EQ(marks({"import", "--in", Fixture.toStdString()}).exitCode, 1);
    EXPECT_EQ(stateOf(db), before);
    EXPECT_EQ(listing(m_dir.path()), files);
}

const char* const NotMarks =
    "<PATH> is not a marks database. Marks are not shown and cannot be saved; the file is left as it is.";

INSTANTIATE_TEST_SUITE_P(
    Marks, UnusableDatabase,
    testing::Values(
        BadDatabase{"NotADatabase",
                    [](UnusableDatabase&, const QString& db) {
                        // 15 bytes 300 times are 4500 bytes, well over the 100 bytes of an SQLite
                        // header, so the file is not refused merely for being too short.
                        writeFile(db, QByteArray("not a database\n").repeated(300));
                    },
                    1, NotMarks},
        BadDatabase{"AnEmptyFile", [](UnusableDatabase&, const QString& db) { writeFile(db, QByteArray()); },
                    1, NotMarks},
        BadDatabase{"AnotherProgramsDatabase",
                    [](UnusableDatabase&, const QString& db) {
                        {
                            // The path serves as the connection name, which leaves Qt's default
                            // connection alone.
                            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), db);
                            d.setDatabaseName(db);
                            ASSERT_TRUE(d.open());
                            // The table is called marks on purpose: a table of that name must not
                            // be enough to pass for a marks database.
                            QSqlQuery(d).exec(QStringLiteral("CREATE TABLE marks (book TEXT, note TEXT)"));
                            d.close();
                        }
                        // Outside the inner block, because Qt wants no QSqlDatabase or query
                        // object of a connection left when it is removed.
                        QSqlDatabase::removeDatabase(db);
                    },
                    1, NotMarks},
        BadDatabase{
            "NewerFormat",
            [](UnusableDatabase& t, const QString& db) {
                ASSERT_EQ(t.mark({"set", "--position", "3", "--star", "yes"}).exitCode, 0);
                // A later version's format, written by hand the way sqlite3 would.
                QFile f(db);
                // ReadWrite keeps the content; WriteOnly would truncate the database before the
                // patch.
                ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                // SQLite keeps user_version in the header as four big-endian bytes at offset 60.
                // The length 4 is given because the text begins with a zero byte, where a plain C
                // string would end.
                f.seek(60);
                f.write(QByteArray("\0\0\0\x09", 4)); // user_version = 9
            },
            0,
            "The marks database <PATH> was written by a newer version of this program (format 9; this "
            "version knows format 1). Marks are shown but cannot be changed."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarksTool, AMarkFileIsNeverSavedOverTheDatabaseNorTheRegister) {
    ASSERT_EQ(marks({"set", "--position", "3", "--star", "yes"}).exitCode, 0);
    const QString db = QString::fromStdString(path("marks.sqlite"));
    // A second name for the database that shares nothing with its path. It is made before the
    // states are taken, so the link count of 2 is expected.
    ASSERT_EQ(::link(QFile::encodeName(db).constData(), path("hard.csv").c_str()), 0);
    const FileState dbBefore = stateOf(db), registerBefore = stateOf(registerPath());
    const std::string files = listing(m_dir.path());
    const struct {
        std::string out;
        const char* what;
    } targets[] = {{path("marks.sqlite"), "the marks database"},
                   {path("registers/../marks.sqlite"), "the marks database"},
                   {path("hard.csv"), "the marks database"},
                   {path("marks.sqlite-wal"), "a file of the marks database"},
                   {path("marks.sqlite-journal"), "a file of the marks database"},
                   {registerPath().toStdString(), "the register"}};
    for (const auto& t : targets) {
        const ToolRun r = marks({"export", "--out", t.out});
        EXPECT_EQ(r.exitCode, 1) << t.out;
        // The message repeats the path as it was given: "registers/../marks.sqlite" is recognised
        // as the database but not shortened in the text.
        EXPECT_EQ(r.err.toStdString(), "mrv-tool: cannot write " + t.out + ": that file is " + t.what +
                                           ", which is never written\n");
    }
    EXPECT_EQ(stateOf(db), dbBefore);
    EXPECT_EQ(stateOf(registerPath()), registerBefore);
    EXPECT_EQ(listing(m_dir.path()), files);
    EXPECT_EQ(marks({"list"}).out.toStdString(), "3\t1\t002\t1\tPeña\tJosé\t*\tnone\t\n");
}

TEST_F(MarksTool, WithoutDbARelativeXdgDataHomeIsIgnored) {
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath("work")));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
    // If it were used, this would resolve against the working folder and make work/data. The empty
    // listing of work below shows that it was not, and the file under HOME shows the fallback.
    env.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("data"));
    const ToolRun r =
        runTool({"marks", "set", "--position", "8", "--star", "yes", "--file", registerPath().toStdString()},
                m_dir.filePath("work"), env);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(m_dir.filePath("home/.local/share/mrv-viewer/mrv-viewer/marks.sqlite")));
    EXPECT_EQ(listing(m_dir.filePath("work")), "");
}

TEST_F(MarksTool, WithoutDbAndWithoutAHomeItSaysSo) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can run the tool as a user the system does not know";
    // The user has no entry in the system's user database, and HOME is not set.
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
    // The tool will run as another user, who needs search permission on both folders to reach the
    // register. Without it, a different error could come before the one expected here.
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.filePath("registers")).constData(), 0755), 0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("HOME"));
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(m_dir.path());
    // Runs in the child between fork and exec. The group has to change first, since after setuid
    // the process is no longer root and may not change it. _exit ends the child without the
    // parent's exit handlers, and 99 cannot be mistaken for the expected 1.
    p.setChildProcessModifier([] {
        if (::setgid(54321) != 0 || ::setuid(54321) != 0)
            ::_exit(99);
    });
    p.start(QStringLiteral(MRV_TOOL_PATH),
            toolArguments({"marks", "list", "--file", registerPath().toStdString()}));
    const ToolRun r = finished(p);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.toStdString(),
              "mrv-tool: No folder for the marks database can be found: neither XDG_DATA_HOME "
              "nor HOME is set to an absolute path, and the system names no home folder for "
              "this user. Marks are not shown and cannot be saved.\n");
}

TEST_F(MarksTool, NamesAndFieldsOnStandardErrorAreEscaped) {
    // A mark file whose name, star and status hold what a terminal obeys: ESC, BEL and the C1 control CSI.
    const std::string file = path("bad\x1b[2Jname.csv");
    {
        QFile f(QString::fromStdString(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The literal is split before "1m" because a hex escape takes as many hex digits as
        // follow: "\x9b1" would be read as one number too large for a char. The bytes c2 9b are
        // CSI, U+009B, in UTF-8.
        f.write(
            "Book,Page,Line,Surname,Given Names,Star,Status\n1,001,1,Lehmann,Jakob,\x1b]0;owned\x07,\xc2\x9b"
            "1m\n");
    }
    const std::string shown = m_dir.path().toStdString() + "/bad\\x1b[2Jname.csv";
    ToolRun r = marks({"import", "--in", file});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.toStdString(), "mrv-tool: " + shown +
                                       ": line 2: the star \"\\x1b]0;owned\\x07\" is not yes or no\n"
                                       "mrv-tool: " +
                                       shown +
                                       ": line 2: the status \"\\xc2\\x9b1m\" is not to do, "
                                       "confirmed or not mine\nmrv-tool: nothing was imported\n");

    // The read-only warning names the database, whatever its name holds.
    const std::string db = "ro\x1b[31m.sqlite";
    ASSERT_EQ(marks({"set", "--position", "3", "--star", "yes"}, db.c_str()).exitCode, 0);
    {
        QFile f(QString::fromStdString(path(db.c_str())));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(60);
        f.write(QByteArray("\0\0\0\x09", 4)); // a later version's format: read-only
    }
    r = marks({"list"}, db.c_str());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err.toStdString(),
              "mrv-tool: The marks database " + m_dir.path().toStdString() +
                  "/ro\\x1b[31m.sqlite was written by a newer version of this program (format 9; "
                  "this version knows format 1). Marks are shown but cannot be changed.\n");
}

TEST_F(MarksTool, ReadingChangesNothingAndLeavesNothingBehind) {
    ASSERT_EQ(marks({"set", "--position", "3", "--star", "yes", "--note", "n"}).exitCode, 0);
    // Made before the folder is listed. The listing does not look into subfolders, so export can
    // write out/m.csv there without changing it.
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath("out")));
    const QString db = QString::fromStdString(path("marks.sqlite"));
    const FileState before = stateOf(db);
    const std::string files = listing(m_dir.path());
    // The first element names its type so that the list's element type can be deduced; the braces
    // after it convert to that type.
    for (const std::vector<std::string>& command : {std::vector<std::string>{"list"},
                                                    {"list", "--note", "n"},
                                                    {"export"},
                                                    {"export", "--out", path("out/m.csv")}}) {
        const ToolRun r = marks(command);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(stateOf(db), before) << command.front();
        EXPECT_EQ(listing(m_dir.path()), files) << command.front();
    }
    // Without a database there is nothing to read, and nothing is made.
    for (const char* command : {"list", "export"}) {
        // Had either command created none.sqlite or a side file of it, the listing would have a
        // new name.
        const ToolRun r = marks({command}, "none.sqlite");
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(listing(m_dir.path()), files) << command;
    }
}

} // namespace
