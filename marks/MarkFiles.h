#pragma once

#include "MarkProblem.h"
#include "ProtectedFiles.h"

#include <QString>

#include <array>
#include <optional>

#include <sys/stat.h>

// The files of a marks database: the database itself and the side files SQLite keeps beside it while
// it works (PATH-wal and PATH-shm in WAL mode, PATH-journal in a rollback). SQLite opens, writes,
// truncates and deletes the side files by name, so whatever lies at those names would be written too:
// they are looked at before SQLite is let near the database, as every file the program writes is.
namespace markfiles {

std::array<QString, 3> sideFiles(const QString& path);

struct Verdict {
    enum class State {
        Missing,       // no file at the path (its side files are looked at all the same)
        MarksDatabase, // a regular file with the header of this program's marks databases
        IsRegister,    // the path or a side file (file) is the register registerPath
        NotAFile,      // the path is a folder, a device, ...
        NotMarks,      // the path holds no SQLite database of this program
        ForeignSide,   // the side file file is none SQLite made there
    };
    State state = State::Missing;
    QString file;         // the side file looked at, for IsRegister and ForeignSide; else the path
    QString registerPath; // for IsRegister

    bool usable() const { return state == State::Missing || state == State::MarksDatabase; }
};

// Whether the database at path may be opened: neither it nor a side file is a register (by what it is
// on disk, so a link, a hard link or another spelling of a register's path is that register); it is a
// regular file whose header marks it as an SQLite database of this program (applicationId, which the
// program writes before any table); and each side file that exists is what SQLite makes there: a
// regular file of one link, empty or beginning as SQLite begins such a file. Nothing is changed.
Verdict check(const QString& path, const ProtectedFiles& registers, quint32 applicationId);

// The register that the database at path or one of its side files is, if any: what is looked at again
// when another register is opened while the database is in use.
std::optional<Verdict> registerAmong(const QString& path, const ProtectedFiles& registers);

// Why the files at path are not opened, as the database says it.
MarkProblem refusalOf(const QString& path, const Verdict& verdict);

// Gives the finished file at from the name to, unless a file took that name meanwhile (another viewer
// made the database first: then that one is used). False when neither happened.
bool giveName(const QString& from, const QString& to);

// The file at path as stat() sees it, and whether two such looks found it the same: the same file, size
// and time of change.
bool statOf(const QString& path, struct stat& st);
bool sameState(const struct stat& a, const struct stat& b);

} // namespace markfiles
