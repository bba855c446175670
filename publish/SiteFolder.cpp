/*
 * Builds a site in a temporary folder beside its target and gives it the target's name only when
 * it is complete. begin checks the target and makes the temporary folder, makeFolder and writeFile
 * fill it, and finish moves it into place. The first failure of any step is kept in m_error, and
 * finish then refuses to publish. Until finish the target is only read, and the destructor removes
 * whatever temporary folder is left.
 */
#include "SiteFolder.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The reverse of the encodeName in the constructor: paths are kept as the bytes the system calls
// take and decoded only for messages and for matching protected files.
QString nameOf(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

// The folder's entries other than "." and "..", or nothing when it cannot be read.
bool listFolder(const std::string& path, std::vector<std::string>& names) {
    DIR* dir = ::opendir(path.c_str());
    // errno is still the one opendir set, which the callers report through failErrno.
    if (!dir)
        return false;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return true;
}

bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// A folder comes as FTW_DP, after its contents, and is empty by then, so rmdir works. Everything
// else, symbolic links included, is unlinked.
int removeEntry(const char* path, const struct stat*, int type, FTW*) {
    return type == FTW_DP ? ::rmdir(path) : ::unlink(path);
}

// FTW_DEPTH gives the contents before their folder, which rmdir needs. FTW_PHYS keeps the walk
// from following links, so nothing outside the tree is removed. The result is not reported, as a
// leftover folder does not make the publishing fail.
void removeTree(const std::string& path) { ::nftw(path.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS); }

} // namespace

SiteFolder::SiteFolder(const QString& target, ProtectedFiles protectedFiles)
    : m_target(target), m_protected(std::move(protectedFiles)) {
    const QByteArray native = QFile::encodeName(target);
    m_path.assign(native.constData(), static_cast<std::size_t>(native.size()));
    // Trailing slashes would leave begin with an empty last name. A lone slash is kept, so that
    // the root does not turn into an empty path.
    while (m_path.size() > 1 && m_path.back() == '/')
        m_path.pop_back();
}

SiteFolder::~SiteFolder() {
    // m_temporary is empty before begin has made the folder and after finish has succeeded, so
    // this cleans up only after a failed or abandoned run.
    if (!m_temporary.empty())
        removeTree(m_temporary);
}

QString SiteFolder::error() const {
    const std::lock_guard lock(m_mutex);
    return m_error;
}

// Keeps the first reason, as later failures are often consequences of it. It always returns false,
// so that a caller can report and leave in one statement.
bool SiteFolder::fail(const QString& reason) {
    const std::lock_guard lock(m_mutex);
    if (m_error.isEmpty())
        m_error = reason;
    return false;
}

bool SiteFolder::failErrno(const std::string& path) {
    // Copied first, because building the message may itself change errno.
    const int error = errno;
    return fail(QStringLiteral("%1: %2").arg(nameOf(path), systemReason(error)));
}

bool SiteFolder::isSitePath(std::string_view p) {
    if (p == MarkerName || p == "index.html" || p == "style.css" || p == "search.js" || p == "record.js" ||
        p == "records" || p == "surnames" || p == "data")
        return true;
    const auto inFolder = [&](std::string_view folder, std::string_view extension) {
        if (!p.starts_with(folder) || p.size() <= folder.size())
            return false;
        const std::string_view rest = p.substr(folder.size());
        return rest.find('/') == std::string_view::npos && endsWith(rest, extension) && rest != extension;
    };
    if (inFolder("records/", ".html") || inFolder("surnames/", ".html") || inFolder("data/", ".js"))
        return true;
    // data/GROUP and data/GROUP/FILE.js
    if (p.starts_with("data/")) {
        // With data/t/n.js the rest is t/n.js, the slash is at 1 and the file is n.js, which
        // passes. A further slash in the file part, as in data/a/b/c.js, is refused.
        const std::string_view rest = p.substr(5);
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos)
            return !rest.empty();
        const std::string_view file = rest.substr(slash + 1);
        return slash > 0 && file.find('/') == std::string_view::npos && endsWith(file, ".js") &&
               file != ".js";
    }
    return false;
}

bool SiteFolder::checkTarget() {
    struct stat st {};
    // lstat and not stat, so that a link is seen as a link and refused below. A target that does
    // not exist yet is fine.
    if (::lstat(m_path.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return true;
        return failErrno(m_path);
    }
    if (S_ISLNK(st.st_mode))
        return fail(QStringLiteral("%1 is a symbolic link; publish into a folder of its own").arg(m_target));
    if (!S_ISDIR(st.st_mode))
        return fail(QStringLiteral("%1 is not a folder").arg(m_target));
    // Tells finish that a folder was here and passed the checks, without which it will not replace
    // one that has contents.
    m_replace = true;
    std::vector<std::string> names;
    if (!listFolder(m_path, names))
        return failErrno(m_path);
    if (names.empty())
        return true;
    // An earlier site: its marker, and only what a site holds.
    std::string marker;
    if (FILE* f = std::fopen((m_path + "/" + MarkerName).c_str(), "rb")) {
        char line[256];
        // Only the start of the first line is compared, so the line end and anything after
        // MarkerLine do not matter. With no marker file the text stays empty and fails the test.
        if (std::fgets(line, sizeof line, f))
            marker = line;
        std::fclose(f);
    }
    if (!marker.starts_with(MarkerLine))
        return fail(
            QStringLiteral("%1 is not empty and holds no site published by this program").arg(m_target));
    // Walk the site: every entry must be one a site holds, and none may be a protected file.
    std::vector<std::string> pending{""};
    // Holds folders still to be read, as paths relative to the target, the empty one being the
    // target itself. One unexpected entry stops the publishing, as finish removes the earlier site
    // whole.
    while (!pending.empty()) {
        const std::string folder = pending.back();
        pending.pop_back();
        std::vector<std::string> entries;
        if (!listFolder(folder.empty() ? m_path : m_path + "/" + folder, entries))
            return failErrno(m_path + "/" + folder);
        for (const std::string& name : entries) {
            const std::string relative = folder.empty() ? name : folder + "/" + name;
            const std::string full = m_path + "/" + relative;
            struct stat entry {};
            if (::lstat(full.c_str(), &entry) != 0)
                return failErrno(full);
            // Taken from lstat, so a link to a folder counts as neither folder nor regular file
            // and is refused.
            const bool folderEntry = S_ISDIR(entry.st_mode);
            // The kind must fit the name as well: records, surnames, data and data/t must be
            // folders, while data/site.js and index.html must be regular files.
            if (!isSitePath(relative) || !(folderEntry || S_ISREG(entry.st_mode)) ||
                folderEntry != (relative == "records" || relative == "surnames" ||
                                (relative.starts_with("data") && !endsWith(relative, ".js"))))
                return fail(QStringLiteral("%1 holds %2, which no published site holds; it is left as it is")
                                .arg(m_target, nameOf(relative)));
            // Even a file with a name the site could use is kept from being replaced if it is one
            // of the protected ones.
            if (m_protected.match(nameOf(full)))
                return fail(QStringLiteral("%1 holds the register %2").arg(m_target, nameOf(relative)));
            if (folderEntry)
                pending.push_back(relative);
        }
    }
    return true;
}

bool SiteFolder::begin() {
    // Splits off the last name: site gives the parent . and /site gives the parent /. The root
    // itself leaves an empty name and is refused below.
    const std::size_t slash = m_path.rfind('/');
    const std::string parent =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : m_path.substr(0, slash));
    const std::string name = slash == std::string::npos ? m_path : m_path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        return fail(QStringLiteral("%1 names no folder to publish to").arg(m_target));
    struct stat st {};
    if (::stat(parent.c_str(), &st) != 0)
        return failErrno(parent);
    if (!S_ISDIR(st.st_mode))
        return fail(QStringLiteral("%1 is not a folder").arg(nameOf(parent)));
    if (!checkTarget())
        return false;
    // Made in the target's own parent, because rename works only within one file system. mkdtemp
    // replaces the six X in place, so pattern then holds the real name.
    std::string pattern = (parent == "/" ? std::string() : parent) + "/." + name + ".new-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return failErrno(parent);
    m_temporary = pattern;
    // mkdtemp makes the folder for its owner only, which would keep a web server from reading the
    // site. The umask can be read only by setting it, so it is put back at once; a mask of 022
    // gives the folder 0755.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(m_temporary.c_str(), 0777 & ~mask);
    return true;
}

bool SiteFolder::makeFolder(std::string_view relative) {
    const std::string path = m_temporary + "/" + std::string(relative);
    // A folder already made is accepted, so callers may ask for the same one again. Only the last
    // level is created: data has to come before data/t.
    if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST)
        return failErrno(path);
    return true;
}

bool SiteFolder::writeFile(std::string_view relative, std::string_view bytes) {
    const std::string path = m_temporary + "/" + std::string(relative);
    // O_EXCL makes a second write to the same path an error, so two pages that come out with one
    // name cannot silently overwrite each other.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return failErrno(path);
    std::size_t done = 0;
    // write may take only part of the bytes, so the loop goes on from where it stopped, and a call
    // interrupted by a signal is repeated.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so a full disk is given as the reason. The value
            // is held over close, which may change errno.
            const int error = n < 0 ? errno : ENOSPC;
            ::close(fd);
            errno = error;
            return failErrno(path);
        }
        done += static_cast<std::size_t>(n);
    }
    // Some file systems report a failed write only at close, so its result counts as well.
    if (::close(fd) != 0)
        return failErrno(path);
    return true;
}

bool SiteFolder::finish() {
    // Refuses when begin has made no folder or any earlier step has failed, even if the caller did
    // not look at that step's result.
    if (m_temporary.empty() || !error().isEmpty())
        return false;
    // On the disk before it takes the name, so the site is never there in part.
    if (const int fd = ::open(m_temporary.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        // Flushes the whole file system that holds the folder, one call in place of an fsync for
        // every file.
        const int synced = ::syncfs(fd);
        const int error = errno;
        ::close(fd);
        if (synced != 0) {
            errno = error;
            return failErrno(m_temporary);
        }
    }
    // Enough when the target does not exist or is an empty folder, which rename replaces.
    if (::rename(m_temporary.c_str(), m_path.c_str()) == 0) {
        m_temporary.clear();
        return true;
    }
    // Goes on only if the target is a folder with contents that begin had already accepted. One
    // that has appeared and been filled since then is left alone.
    if (!m_replace || (errno != ENOTEMPTY && errno != EEXIST))
        return failErrno(m_path);
    // An earlier site: swapped with the new one at once where the file system can, else moved aside first.
    if (::renameat2(AT_FDCWD, m_temporary.c_str(), AT_FDCWD, m_path.c_str(), RENAME_EXCHANGE) != 0) {
        // Used where the exchange is not possible. The target's name is missing for a moment
        // between the two renames, and if the second fails the earlier site is moved back.
        std::string aside = m_temporary + ".old";
        if (::rename(m_path.c_str(), aside.c_str()) != 0)
            return failErrno(m_path);
        if (::rename(m_temporary.c_str(), m_path.c_str()) != 0) {
            const int error = errno;
            ::rename(aside.c_str(), m_path.c_str());
            errno = error;
            return failErrno(m_path);
        }
        // The new site has its final name now, so the folder to remove is the one moved aside.
        // After an exchange the temporary name already holds the earlier site.
        m_temporary = aside;
    }
    // m_temporary now holds the earlier site.
    removeTree(m_temporary);
    // Keeps the destructor from removing the same path again.
    m_temporary.clear();
    return true;
}
