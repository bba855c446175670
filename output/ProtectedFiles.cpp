#include "ProtectedFiles.h"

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

} // namespace

ProtectedFiles::ProtectedFiles(std::vector<std::string> paths) : m_paths(std::move(paths)) {}

std::optional<std::string> ProtectedFiles::match(const QString& target) const {
    if (target.isEmpty())
        return std::nullopt;
    const std::optional<Identity> wanted = identityOf(QFile::encodeName(target).constData());
    if (!wanted)
        return std::nullopt;
    for (const std::string& path : m_paths) {
        const std::optional<Identity> file = identityOf(path.c_str());
        if (file && file->device == wanted->device && file->inode == wanted->inode)
            return path;
    }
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
