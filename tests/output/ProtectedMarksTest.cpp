// Saves never replace the research marks database nor the files SQLite keeps beside it, whether the
// target names one directly, through a link or another spelling, or would become one that does not
// exist yet; files that only look alike elsewhere are written.
#include "SafeSave.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <unistd.h>

namespace {

// A file that can't be opened reads as "(missing)", so it is not mistaken for an empty one and the
// failed comparison tells the two apart.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Returns void because the ASSERT macros need it; a failure ends this helper but not the test that
// called it. The file is closed on return, so the bytes are there for the next step.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// ProtectedFiles takes and reports paths as bytes in the encoding of the file system, not as
// QString.
std::string bytesOf(const QString& path) { return QFile::encodeName(path).toStdString(); }

// One target to save to and what should come of it. The name becomes part of the test's name, so
// it may hold letters, digits and underscores only.
struct TargetCase {
    const char* name;
    // Makes the target in the folder (the database is dir/marks/marks.sqlite, with a -wal); returns it.
    std::function<QString(const QString& dir)> target;
    std::optional<ProtectedFiles::Kind> refused; // nothing: the target is written
};
// Lets a failed test show the case by name instead of the raw bytes of the struct.
void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class MarksDatabaseTarget : public testing::TestWithParam<TargetCase> {};

// The folder holds the database and its -wal file but no -shm or -journal, so both existing and
// future side files are tried.
TEST_P(MarksDatabaseTarget, IsRefusedNamingTheDatabaseOrWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("marks")));
    const QString db = dir.filePath(QStringLiteral("marks/marks.sqlite"));
    writeFile(db, "SQLite format 3");
    writeFile(db + QStringLiteral("-wal"), "wal");
    // The register path leads to no file, so a refusal can only come from the marks database.
    ProtectedFiles files({bytesOf(dir.filePath(QStringLiteral("no register")))});
    files.addMarksDatabase(bytesOf(db));
    // Asked for only now, since the hard link needs the database to exist.
    const QString target = GetParam().target(dir.path());

    const SaveResult result = saveFile(target, files, [](QIODevice& out) { return out.write("new") == 3; });

    // Checked before the cases part, because these two files must be unchanged after a permitted
    // save as well.
    EXPECT_EQ(readAll(db), QByteArray("SQLite format 3"));
    EXPECT_EQ(readAll(db + QStringLiteral("-wal")), QByteArray("wal"));
    if (!GetParam().refused) {
        EXPECT_EQ(result.status, SaveResult::Status::Saved);
        EXPECT_EQ(readAll(target), QByteArray("new"));
        return;
    }
    EXPECT_EQ(result.status, SaveResult::Status::Protected);
    EXPECT_EQ(result.protectedKind, *GetParam().refused);
    // The path reported is that of the database even when the target was one of its side files, so
    // a message can name the file the user knows.
    EXPECT_EQ(result.protectedPath, bytesOf(db));
    // A refused save must not create the side files that were missing, not even through a link
    // that points to one.
    for (const char* side : {"-shm", "-journal"})
        EXPECT_FALSE(QFile::exists(db + QLatin1String(side))) << side;
}

// Makes a symbolic link, whose target need not exist yet; returns an empty string if the link
// can't be made.
QString linkTo(const QString& dir, const QString& to) {
    const QString link = dir + QStringLiteral("/link");
    return QFile::link(to, link) ? link : QString();
}

using Kind = ProtectedFiles::Kind;

INSTANTIATE_TEST_SUITE_P(
    Marks, MarksDatabaseTarget,
    testing::Values(
        TargetCase{"TheDatabase", [](const QString& d) { return d + "/marks/marks.sqlite"; },
                   Kind::MarksDatabase},
        TargetCase{"AnotherSpelling", [](const QString& d) { return d + "/marks/../marks/./marks.sqlite"; },
                   Kind::MarksDatabase},
        TargetCase{"AHardLinkToIt",
                   [](const QString& d) {
                       ::link(QFile::encodeName(d + "/marks/marks.sqlite").constData(),
                              QFile::encodeName(d + "/hard.csv").constData());
                       // A hard link has a path with nothing in common with the database's, so
                       // comparing names can't find it; the two have to be recognised as the same
                       // file.
                       return d + "/hard.csv";
                   },
                   Kind::MarksDatabase},
        TargetCase{"ItsWal", [](const QString& d) { return d + "/marks/marks.sqlite-wal"; },
                   Kind::MarksSideFile},
        TargetCase{"ItsShmNotThereYet", [](const QString& d) { return d + "/marks/marks.sqlite-shm"; },
                   Kind::MarksSideFile},
        TargetCase{"ALinkToItsJournalNotThereYet",
                   [](const QString& d) { return linkTo(d, d + "/marks/marks.sqlite-journal"); },
                   Kind::MarksSideFile},
        TargetCase{"AnotherSpellingOfItsShm",
                   [](const QString& d) { return d + "/marks/../marks/marks.sqlite-shm"; },
                   Kind::MarksSideFile},
        TargetCase{"TheSameNameElsewhere", [](const QString& d) { return d + "/marks.sqlite-wal"; },
                   std::nullopt},
        TargetCase{"ALongerName", [](const QString& d) { return d + "/marks/marks.sqlite-wal.csv"; },
                   std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// No file is created here: a protected name counts as taken even while nothing exists under it.
// The number goes before the last dot, so the -wal name becomes "marks (2).sqlite-wal", which is
// no side file of marks.sqlite. An unprotected name that is free comes back unchanged.
TEST(MarksDatabaseTarget, TheFreeNameBesideItIsNoneOfItsFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString db = dir.filePath(QStringLiteral("marks.sqlite"));
    ProtectedFiles files;
    files.addMarksDatabase(bytesOf(db));
    EXPECT_EQ(files.freeName(db), dir.filePath(QStringLiteral("marks (2).sqlite")));
    EXPECT_EQ(files.freeName(db + QStringLiteral("-wal")),
              dir.filePath(QStringLiteral("marks (2).sqlite-wal")));
    EXPECT_EQ(files.freeName(dir.filePath(QStringLiteral("chart.png"))),
              dir.filePath(QStringLiteral("chart.png")));
}

} // namespace
