#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

// The files no writer of this program may write: the register on view and the registers of the recent
// list. A file is known by what it is on disk (its device and inode, links followed), not by how its
// path is spelled, so a symbolic link, a hard link or another spelling of a register's path is that
// register too. The files are looked at when asked, so a register replaced since it was read is still
// the one protected.
class ProtectedFiles {
public:
    ProtectedFiles() = default;
    // paths: as the file system's bytes; a path that names no file protects nothing.
    explicit ProtectedFiles(std::vector<std::string> paths);

    // The protected path that names the same file as target, or nothing.
    std::optional<std::string> match(const QString& target) const;
    // suggested when it is no protected file; otherwise the first of "NAME (2).EXT", "NAME (3).EXT", ...
    // beside it that is none (an empty text in the unlikely case that none of the first thousand is).
    QString freeName(const QString& suggested) const;

    const std::vector<std::string>& paths() const { return m_paths; }

private:
    std::vector<std::string> m_paths;
};
