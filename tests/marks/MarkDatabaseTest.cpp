// The marks database against real SQLite files: its format, two connections at once, a locked file,
// and files it must not use as they are (not a database, another program's, damaged, newer, read-only).
#include "MarkDatabase.h"
#include "MarksFixture.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <sys/stat.h>

namespace {

const QString Register = QStringLiteral("xxh3-128:00112233445566778899aabbccddeeff");

MarkKey key(const char* line, const char* surname = "Smith") {
    return {QStringLiteral("1"), QStringLiteral("002"), QString::fromUtf8(line), QString::fromUtf8(surname),
            QStringLiteral("Ann")};
}

MarkChange star(bool on) { return {on, {}, {}, {}}; }
MarkChange note(const char* text) { return {{}, {}, QString::fromUtf8(text), {}}; }

// Runs statements on the file through a connection of its own, as another program would.
class RawConnection {
public:
    explicit RawConnection(const QString& path) : m_name(QStringLiteral("raw-%1").arg(++s_count)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    ~RawConnection() {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    bool exec(const QString& sql) {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        return q.exec(sql);
    }
    QVariant value(const QString& sql) {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }

private:
    static inline int s_count = 0;
    QString m_name;
};

class MarkFile : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path() const { return m_dir.filePath(QStringLiteral("marks.sqlite")); }
    QString dir() const { return m_dir.path(); }

    // A marks database with a few marks, closed again.
    void makeDatabase(int marks = 3) {
        MarkDatabase db(path());
        ASSERT_TRUE(db.writable()) << said(db.problem()).toStdString();
        for (int i = 1; i <= marks; ++i)
            ASSERT_TRUE(db.change(Register, key(std::to_string(i).c_str()),
                                  {true, MarkStatus::ToDo, QStringLiteral("note %1").arg(i), {}})
                            .written());
    }

    QTemporaryDir m_dir;
};

TEST_F(MarkFile, ANewFileHasTheFormatTheMarkerAndWal) {
    {
        MarkDatabase db(path());
        EXPECT_EQ(db.access(), MarkDatabase::Access::ReadWrite);
        EXPECT_TRUE(db.problem().isEmpty());
    }
    RawConnection raw(path());
    EXPECT_EQ(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), MarkDatabase::SchemaVersion);
    EXPECT_EQ(raw.value(QStringLiteral("PRAGMA application_id")).toInt(), 0x4D52564D);
    EXPECT_EQ(raw.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
}

TEST_F(MarkFile, MarksSurviveClosingAndAnEmptiedMarkIsGone) {
    {
        MarkDatabase db(path());
        ASSERT_TRUE(db.change(Register, key("1"), star(true)).written());
        ASSERT_TRUE(
            db.change(Register, key("2"), {{}, MarkStatus::NotMine, QStringLiteral("a\nb"), {}}).written());
        ASSERT_TRUE(db.change(Register, key("3"), star(true)).written());
        const MarkWrite cleared = db.change(Register, key("3"), star(false));
        EXPECT_TRUE(cleared.written());
        EXPECT_FALSE(cleared.stored.has_value());
        EXPECT_TRUE(db.change(QStringLiteral("another register"), key("1"), note("other")).written());
    }
    MarkDatabase db(path());
    const MarkDatabase::Read read = db.marksOf(Register);
    EXPECT_TRUE(read.error.isEmpty());
    ASSERT_EQ(read.marks.size(), 2u);
    const Mark& first = read.marks[0].key == key("1") ? read.marks[0] : read.marks[1];
    const Mark& second = read.marks[0].key == key("1") ? read.marks[1] : read.marks[0];
    EXPECT_EQ(first, (Mark{key("1"), true, MarkStatus::None, {}}));
    EXPECT_EQ(second, (Mark{key("2"), false, MarkStatus::NotMine, QStringLiteral("a\nb")}));
}

TEST_F(MarkFile, TwoViewersWritingTheSameMarkLoseNothing) {
    MarkDatabase first(path());
    MarkDatabase second(path());
    const std::optional<qint64> seen = second.dataVersion();
    ASSERT_TRUE(first.change(Register, key("1"), star(true)).written());
    EXPECT_NE(second.dataVersion(), seen) << "the second viewer can tell the file changed";

    // The second viewer never saw the star; writing its note keeps it.
    const MarkWrite w = second.change(Register, key("1"), note("from the second"));
    ASSERT_TRUE(w.written());
    EXPECT_EQ(w.stored, (Mark{key("1"), true, MarkStatus::None, QStringLiteral("from the second")}));

    // The first viewer began editing the note when it was empty: its edit does not replace the other's.
    const MarkWrite stale =
        first.change(Register, key("1"), {{}, {}, QStringLiteral("from the first"), QString()});
    EXPECT_EQ(stale.outcome, MarkWrite::Outcome::Conflict);
    EXPECT_EQ(stale.stored->note, QStringLiteral("from the second"));
    EXPECT_EQ(first.marksOf(Register).marks.at(0).note, QStringLiteral("from the second"));
    // Seeing the other note first, it may replace it.
    EXPECT_TRUE(
        first.change(Register, key("1"), {{}, {}, QStringLiteral("both"), QStringLiteral("from the second")})
            .written());
    EXPECT_EQ(second.marksOf(Register).marks.at(0).note, QStringLiteral("both"));
}

TEST_F(MarkFile, AWriteWhileAnotherProgramHoldsTheLockFailsAndChangesNothing) {
    makeDatabase(1);
    MarkDatabase db(path(), testOptions(true));
    RawConnection other(path());
    ASSERT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));

    const MarkWrite w = db.change(Register, key("1"), note("while locked"));
    EXPECT_EQ(w.outcome, MarkWrite::Outcome::Failed);
    EXPECT_TRUE(said(w.error).contains(QStringLiteral("is busy: another program is writing to it")))
        << said(w.error).toStdString();
    // Readers do not wait for a writer.
    EXPECT_EQ(db.marksOf(Register).marks.at(0).note, QStringLiteral("note 1"));

    ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    EXPECT_TRUE(db.change(Register, key("1"), note("after")).written());
    EXPECT_EQ(db.marksOf(Register).marks.at(0).note, QStringLiteral("after"));
}

TEST_F(MarkFile, AReaderCreatesNoFile) {
    MarkDatabase db(path(), testOptions(false));
    EXPECT_EQ(db.access(), MarkDatabase::Access::ReadOnly);
    EXPECT_TRUE(db.problem().isEmpty());
    EXPECT_TRUE(db.marksOf(Register).marks.empty());
    EXPECT_EQ(db.registerFor(Register, QStringLiteral("/a")), Register);
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(MarkFile, AFolderThatCannotBeMadeIsSaid) {
    QFile blocker(m_dir.filePath(QStringLiteral("data")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    MarkDatabase db(m_dir.filePath(QStringLiteral("data/marks/marks.sqlite")));
    EXPECT_EQ(db.access(), MarkDatabase::Access::Unavailable);
    EXPECT_TRUE(said(db.problem()).contains(QStringLiteral("cannot be created: its folder cannot be made")))
        << said(db.problem()).toStdString();
    EXPECT_EQ(db.change(Register, key("1"), star(true)).outcome, MarkWrite::Outcome::Failed);
}

TEST_F(MarkFile, ARegisterKeepsItsNameWhenMovedAndAcrossCorrectedVersions) {
    MarkDatabase db(path());
    const QString a = QStringLiteral("xxh3-128:a"), b = QStringLiteral("xxh3-128:b"),
                  c = QStringLiteral("xxh3-128:c");
    EXPECT_EQ(db.registerFor(a, QStringLiteral("/home/r/Obitra.mrv")), a);
    EXPECT_EQ(db.registerFor(a, QStringLiteral("/media/usb/copy.mrv")), a) << "moved: same content";
    EXPECT_EQ(db.registerFor(b, QStringLiteral("/media/usb/copy.mrv")), a)
        << "a new version where it was last";
    EXPECT_EQ(db.registerFor(b, QStringLiteral("/elsewhere/b.mrv")), a) << "that version, moved";
    EXPECT_EQ(db.registerFor(c, QStringLiteral("/other/c.mrv")), c) << "a register of its own";
    MarkDatabase reader(path(), testOptions(false));
    EXPECT_EQ(reader.registerFor(b, QStringLiteral("/x")), a);
}

// Files the database must leave as they are.
struct UnusableCase {
    const char* name;
    std::function<void(const QString& path)> prepare;
    MarkDatabase::Access access;
    const char* problem;
    int marksRead; // -1: reading fails
};
void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.name; }

class UnusableFile : public MarkFile, public testing::WithParamInterface<UnusableCase> {};

void writeBytes(const QString& path, const QByteArray& bytes, qint64 at = 0) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(at);
    f.write(bytes);
}

void makeMarks(const QString& path, int count) {
    MarkDatabase db(path);
    for (int i = 1; i <= count; ++i)
        db.change(Register, key(std::to_string(i).c_str()), {true, {}, QString(200, QLatin1Char('n')), {}});
}

TEST_P(UnusableFile, SaysWhatIsWrongKeepsWhatItCanReadAndWritesNothing) {
    GetParam().prepare(path());
    const QString wal = path() + QStringLiteral("-wal");
    const QByteArray before = fileBytes(path());
    const std::optional<QByteArray> walBefore =
        QFile::exists(wal) ? std::optional(fileBytes(wal)) : std::nullopt;
    {
        MarkDatabase db(path(), testOptions(true));
        EXPECT_EQ(db.access(), GetParam().access);
        EXPECT_TRUE(said(db.problem()).contains(QString::fromUtf8(GetParam().problem)))
            << said(db.problem()).toStdString();
        const MarkDatabase::Read read = db.marksOf(Register);
        if (GetParam().marksRead < 0) {
            EXPECT_FALSE(read.error.isEmpty());
        } else {
            EXPECT_TRUE(read.error.isEmpty());
            EXPECT_EQ(static_cast<int>(read.marks.size()), GetParam().marksRead);
        }
        const MarkWrite w = db.change(Register, key("9"), star(true));
        EXPECT_EQ(w.outcome, MarkWrite::Outcome::Failed);
        EXPECT_TRUE(said(w.error).contains(said(db.problem()))) << said(w.error).toStdString();
        EXPECT_EQ(MarkDatabase::Merge(db, Register).error(), w.error);
        db.registerFor(QStringLiteral("xxh3-128:new"), QStringLiteral("/somewhere"));
    }
    EXPECT_EQ(fileBytes(path()), before);
    if (walBefore) {
        EXPECT_EQ(fileBytes(wal), *walBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Marks, UnusableFile,
    testing::Values(
        UnusableCase{"NotADatabase",
                     [](const QString& p) { writeBytes(p, QByteArray("Book,Page,Line\r\n").repeated(100)); },
                     MarkDatabase::Access::Unavailable, "is not a marks database", -1},
        UnusableCase{"AnEmptyFile", [](const QString& p) { writeBytes(p, QByteArray()); },
                     MarkDatabase::Access::Unavailable, "is not a marks database", -1},
        UnusableCase{"AWalSQLiteDidNotMake",
                     [](const QString& p) {
                         makeMarks(p, 2);
                         QFile wal(p + QStringLiteral("-wal"));
                         ASSERT_TRUE(wal.open(QIODevice::WriteOnly));
                         wal.write("Book,Page,Line\r\n");
                     },
                     MarkDatabase::Access::Unavailable, "-wal beside it is no file SQLite made for it", -1},
        UnusableCase{"AnotherProgramsDatabase",
                     [](const QString& p) {
                         RawConnection raw(p);
                         raw.exec(QStringLiteral("CREATE TABLE contacts (name TEXT)"));
                         raw.exec(QStringLiteral("INSERT INTO contacts VALUES ('Ann')"));
                     },
                     MarkDatabase::Access::Unavailable, "is not a marks database", -1},
        UnusableCase{
            "NewerFormat",
            [](const QString& p) {
                makeMarks(p, 2);
                RawConnection(p).exec(QStringLiteral("PRAGMA user_version = 2"));
            },
            MarkDatabase::Access::ReadOnly,
            "was written by a newer version of this program (format 2; this version knows format 1). "
            "Marks are shown but cannot be changed.",
            2},
        UnusableCase{"NewerFormatItCannotRead",
                     [](const QString& p) {
                         makeMarks(p, 2);
                         RawConnection raw(p);
                         raw.exec(QStringLiteral("ALTER TABLE marks RENAME TO marks_v1"));
                         raw.exec(QStringLiteral("PRAGMA user_version = 3"));
                     },
                     MarkDatabase::Access::Unavailable, "(format 3) and cannot be read by this one", -1},
        UnusableCase{"DamagedPages",
                     [](const QString& p) {
                         makeMarks(p, 200);
                         writeBytes(p, QByteArray(4096 * 3, '\x5a'), 4096 * 2);
                     },
                     MarkDatabase::Access::ReadOnly, "is damaged", -1}),
    [](const auto& info) { return std::string(info.param.name); });

// A file (and folder) this user may only read. As root the test runs the check as the user nobody.
struct ReadOnlyCase {
    const char* name;
    mode_t folderMode;
    bool fileExists;
    const char* seen;
};
void PrintTo(const ReadOnlyCase& c, std::ostream* os) { *os << c.name; }

class ReadOnlyFile : public MarkFile, public testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(ReadOnlyFile, ShowsTheMarksAndRefusesChanges) {
    if (GetParam().fileExists) {
        makeDatabase(2);
        ASSERT_EQ(chmod(path().toLocal8Bit().constData(), 0444), 0);
    }
    ASSERT_EQ(chmod(dir().toLocal8Bit().constData(), GetParam().folderMode), 0);
    const QByteArray before = fileBytes(path());
    const std::string seen = observeAsOrdinaryUser([this] {
        MarkDatabase db(path(), testOptions(true));
        const MarkWrite w = db.change(Register, key("1"), star(false));
        std::string s = std::to_string(static_cast<int>(db.access())) + " " +
                        std::to_string(db.marksOf(Register).marks.size()) + " " +
                        std::to_string(static_cast<int>(w.outcome)) + " " + said(w.error).toStdString();
        return s;
    });
    chmod(dir().toLocal8Bit().constData(), 0700);
    const std::string shown = QDir::toNativeSeparators(path()).toStdString();
    std::string expected = GetParam().seen;
    expected.replace(expected.find("PATH"), 4, shown);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(fileBytes(path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, ReadOnlyFile,
    testing::Values(
        // Access: 0 read-write, 1 read-only, 2 unavailable; outcome 2: failed.
        ReadOnlyCase{
            "FileInAWritableFolder", 0777, true,
            "1 2 2 The change was not saved. The marks database PATH is read-only. Marks are shown but "
            "cannot be changed."},
        ReadOnlyCase{
            "FileInAReadOnlyFolder", 0755, true,
            "1 2 2 The change was not saved. The marks database PATH is read-only. Marks are shown but "
            "cannot be changed."},
        ReadOnlyCase{"NoFileInAReadOnlyFolder", 0755, false,
                     "2 0 2 The change was not saved. The marks database PATH cannot be created (Permission "
                     "denied). Marks cannot be saved."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
