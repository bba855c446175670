/*
 * Finds the image file for a register page. A recursive listing gathers the scan files; the
 * constructor runs the naming pattern over such a list and indexes the matches by book and page,
 * and find() then answers from that index without touching the disk.
 */
#include "ImageFolder.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Lists the scan files of dir (named prefix inside the folder) into files, and those of its
// subfolders while depth lasts.
void list(const QDir& dir, const QString& prefix, int depth, QStringList& files) {
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (files.size() >= ImageFolder::MaxFiles)
            return;
        const QString name = prefix + entry.fileName();
        if (entry.isDir()) {
            // The top call has depth 2, its subfolders get 1 and theirs 0, where folders are
            // passed over.
            if (depth > 0)
                list(QDir(entry.filePath()), name + QLatin1Char('/'), depth - 1, files);
        } else if (isScanFileName(name)) {
            files << name;
        }
    }
}

} // namespace

QStringList ImageFolder::scanFiles(const QString& folder) {
    QStringList files;
    const QDir dir(folder);
    if (!folder.isEmpty() && dir.exists())
        list(dir, QString(), 2, files);
    // The walk's order is not that of the full paths: it may give "a/x.png" before "a.png", though
    // '.' sorts before '/'. The constructor keeps the first file for a key, so the order decides
    // between duplicates.
    std::sort(files.begin(), files.end());
    return files;
}

ImageFolder::ImageFolder(QString folder, std::optional<NamingPattern> pattern, const QStringList& files)
    : m_folder(std::move(folder)), m_pattern(std::move(pattern)) {
    if (!m_pattern)
        return;
    for (const QString& file : files)
        if (const std::optional<NamingPattern::Numbers> n = m_pattern->match(file))
            m_files.try_emplace(key(n->book, n->page), file);
}

std::optional<PageSource> ImageFolder::find(int book, int page, int offset) const {
    if (!m_pattern)
        return std::nullopt;
    const bool perBook = m_pattern->perBook();
    // A number the pattern does not use is looked up as 0.
    const auto it = m_files.find(key(m_pattern->hasBook() ? book : 0, perBook ? 0 : page));
    if (it == m_files.end())
        return std::nullopt;
    const QString file = QDir(m_folder).filePath(it->second);
    if (!perBook)
        return PageSource{file, -1};
    // Page 5 with offset 2 gives index 6, the file's seventh page. The sum is made in 64 bits so
    // that it cannot overflow, and a negative result is refused because -1 would mean a one-page
    // file.
    const long long index = static_cast<long long>(page) - 1 + offset;
    if (index < 0 || index > 1'000'000)
        return std::nullopt;
    return PageSource{file, static_cast<int>(index)};
}
