#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

// The files no writer of this program may write: the register on view, the registers of the recent
// list and the research marks database with the files SQLite keeps beside it. A file is known by what it
// is on disk (its device and inode, links followed), not by how its path is spelled, so a symbolic
// link, a hard link or another spelling of a register's path is that register too. The files are looked
// at when asked, so a register replaced since it was read is still the one protected.
class ProtectedFiles {
public:
    enum class Kind {
        Register,
        MarksDatabase, // the marks database itself
        MarksSideFile, // a file SQLite keeps beside it: DATABASE-wal, -shm, -journal
    };
    struct Match {
        std::string path; // the register, or the marks database (also for its side files)
        Kind kind = Kind::Register;
    };

    ProtectedFiles() = default;
    // registers: as the file system's bytes; a path that names no file protects nothing.
    explicit ProtectedFiles(std::vector<std::string> registers);

    // The marks database at path and its side files. SQLite makes, writes and deletes the side files by
    // name, so they are protected by their names too, before they exist: any target that would become
    // one of these names (its links followed, its folder's path made canonical) is refused.
    void addMarksDatabase(const std::string& path);

    // The protected file that target is, or would replace, or nothing.
    std::optional<Match> find(const QString& target) const;
    // Its path (find's), or nothing.
    std::optional<std::string> match(const QString& target) const;
    // suggested when it is no protected file; otherwise the first of "NAME (2).EXT", "NAME (3).EXT", ...
    // beside it that is none (an empty text in the unlikely case that none of the first thousand is).
    QString freeName(const QString& suggested) const;

    const std::vector<std::string>& paths() const { return m_paths; }

private:
    std::vector<std::string> m_paths;
    std::vector<std::string> m_marksDatabases;
};
