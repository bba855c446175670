/*
 * Settles path, name and folder once, in the constructor, by walking the recent list and falling
 * back to the sample. The path stays as raw bytes, while the name and folder are decoded for Qt.
 */
#include "DesktopStart.h"

#include "RecentRegisters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString SampleInShare = QStringLiteral("mrv-viewer/Obitra.mrv");

QString nameOf(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

} // namespace

DesktopStart::DesktopStart(const std::vector<std::string>& recent, const QString& sample) {
    for (const std::string& path : recent) {
        // Only the first entry whose folder still exists sets this fallback. With /a/x gone but /a
        // present, the folder is /a, until a later existing /b/y replaces it with /b.
        if (m_folder.isEmpty() && QFileInfo(nameOf(path)).absoluteDir().exists())
            m_folder = QFileInfo(nameOf(path)).absolutePath();
        if (RecentRegisters::exists(path)) {
            m_path = path;
            m_name = nameOf(path);
            m_folder = QFileInfo(m_name).absolutePath();
            return;
        }
    }
    if (sample.isEmpty() || !QFileInfo(sample).isFile())
        return;
    const QByteArray bytes = QFile::encodeName(sample);
    m_path.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    m_name = sample;
    // A folder remembered from a vanished recent register wins over the sample's.
    if (m_folder.isEmpty())
        m_folder = QFileInfo(sample).absolutePath();
}

QString DesktopStart::installedSample() {
    // The program's own prefix first (bin/../share), so an install under ~/.local or /opt finds its own
    // sample whatever XDG_DATA_DIRS says.
    const QString beside =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/") + SampleInShare);
    if (QFileInfo(beside).isFile())
        return QDir::cleanPath(beside);
    // locate() returns an empty string when nothing is found, which the constructor takes as no
    // sample.
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, SampleInShare);
}
