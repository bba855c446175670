#pragma once

#include "ProtectedFiles.h"

#include <QString>

#include <mutex>
#include <string>
#include <string_view>

// The folder a site is published to, written whole or not at all. The files go into a new folder beside
// it; only when every one is written (and on the disk) does that folder take the target's name. The
// target must not exist, be an empty folder, or hold an earlier site of this program (its marker file,
// and nothing the program would not have written there): anything else is refused before a file is
// written, and so is a folder that holds a protected file (the register on view, a recent register).
class SiteFolder {
public:
    // The marker file's name and its first line.
    static constexpr const char* MarkerName = ".mrv-site";
    static constexpr std::string_view MarkerLine =
        "A web site published from a death register by mrv-viewer.";

    SiteFolder(const QString& target, ProtectedFiles protectedFiles);
    // Takes the new folder away when the site was not finished.
    ~SiteFolder();
    SiteFolder(const SiteFolder&) = delete;
    SiteFolder& operator=(const SiteFolder&) = delete;

    // Looks at the target and makes the new folder: false when the target is refused or the folder
    // cannot be made; error() says why.
    bool begin();
    // A folder inside the site ("records", "data/n"); its parent made first.
    bool makeFolder(std::string_view relative);
    // A file of the site, written whole. Safe to call from several threads at once.
    bool writeFile(std::string_view relative, std::string_view bytes);
    // Puts the new folder in the target's place (an earlier site goes); false when that failed.
    bool finish();

    // The reason of the first failure, in the system's words where it has them.
    QString error() const;

    // Whether a relative path is one a published site holds.
    static bool isSitePath(std::string_view relative);

private:
    bool fail(const QString& reason);
    bool failErrno(const std::string& path);
    bool checkTarget();

    QString m_target;
    ProtectedFiles m_protected;
    std::string m_path;      // the target, as the file system's bytes
    std::string m_temporary; // the new folder, while there is one
    bool m_replace = false;  // the target is there (empty or an earlier site)
    mutable std::mutex m_mutex;
    QString m_error;
};
