#include "ProtectedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

struct Identity {
    dev_t device;
    ino_t inode;
};

std::optional<Identity> identityOf(const char* path) {
    struct stat st {};
    if (::stat(path, &st) != 0)
        return std::nullopt;
    return Identity{st.st_dev, st.st_ino};
}

bool sameFile(const std::optional<Identity>& a, const std::optional<Identity>& b) {
    return a && b && a->device == b->device && a->inode == b->inode;
}

QString decoded(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

// The name a write to path makes or replaces: its symbolic links followed as far as they lead, then its
// folder's canonical path and its own name. Nothing when its folder does not exist.
std::optional<QString> writtenName(const QString& path) {
    QString name = QFileInfo(path).absoluteFilePath();
    for (int links = 0; links < 40; ++links) {
        const QFileInfo info(name);
        if (!info.isSymLink())
            break;
        name = info.symLinkTarget();
    }
    const QFileInfo info(name);
    const QString folder = QDir(info.absolutePath()).canonicalPath();
    if (folder.isEmpty())
        return std::nullopt;
    return folder + QLatin1Char('/') + info.fileName();
}

const char* const SideSuffixes[] = {"-wal", "-shm", "-journal"};

} // namespace

ProtectedFiles::ProtectedFiles(std::vector<std::string> registers) : m_paths(std::move(registers)) {}

void ProtectedFiles::addMarksDatabase(const std::string& path) {
    if (!path.empty())
        m_marksDatabases.push_back(path);
}

std::optional<ProtectedFiles::Match> ProtectedFiles::find(const QString& target) const {
    if (target.isEmpty())
        return std::nullopt;
    const std::optional<Identity> wanted = identityOf(QFile::encodeName(target).constData());
    for (const std::string& path : m_paths)
        if (sameFile(identityOf(path.c_str()), wanted))
            return Match{path, Kind::Register};
    if (m_marksDatabases.empty())
        return std::nullopt;
    const std::optional<QString> written = writtenName(target);
    for (const std::string& db : m_marksDatabases) {
        const std::optional<QString> dbName = writtenName(decoded(db));
        if (sameFile(identityOf(db.c_str()), wanted) || (written && dbName && *written == *dbName))
            return Match{db, Kind::MarksDatabase};
        for (const char* suffix : SideSuffixes) {
            const std::string side = db + suffix;
            if (sameFile(identityOf(side.c_str()), wanted) ||
                (written && dbName && *written == *dbName + QLatin1String(suffix)))
                return Match{db, Kind::MarksSideFile};
        }
    }
    return std::nullopt;
}

std::optional<std::string> ProtectedFiles::match(const QString& target) const {
    if (const std::optional<Match> m = find(target))
        return m->path;
    return std::nullopt;
}

QString ProtectedFiles::freeName(const QString& suggested) const {
    if (!match(suggested))
        return suggested;
    const QFileInfo info(suggested);
    // The folder as the suggestion gives it: none for a bare name.
    const QString folder = suggested.left(suggested.size() - info.fileName().size());
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString base = info.fileName().chopped(suffix.size());
    for (int n = 2; n <= 1000; ++n) {
        const QString candidate =
            folder + base + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') + suffix;
        if (!match(candidate))
            return candidate;
    }
    return QString();
}
