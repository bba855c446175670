/*
 * Works out which folder and pattern serve a register and looks its pages up there. reread derives
 * the folder, whether it exists, the pattern and the file list together, so they agree; the
 * constructor, a change of folder or pattern, and a page missed by find all lead to it.
 */
#include "RegisterScans.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

RegisterScans::RegisterScans(const std::string& registerPath, RegisterImageSettings settings)
    : m_registerFolder(
          QFileInfo(QFile::decodeName(QByteArray(registerPath.data(), qsizetype(registerPath.size()))))
              .absolutePath()),
      m_settings(std::move(settings)) {
    reread();
}

void RegisterScans::setSettings(RegisterImageSettings settings) {
    // Must come before the move replaces the old settings. New guides or offsets alone need no
    // reading of the folder.
    const bool other = settings.folder != m_settings.folder || settings.pattern != m_settings.pattern;
    m_settings = std::move(settings);
    if (other)
        reread();
}

void RegisterScans::reread() {
    QString folder = m_settings.folder;
    if (folder.isEmpty()) {
        const QDir beside(m_registerFolder);
        folder = beside.filePath(QString::fromLatin1(DefaultFolders[0]));
        for (const char* name : DefaultFolders)
            if (QFileInfo(beside.filePath(QString::fromLatin1(name))).isDir()) {
                folder = beside.filePath(QString::fromLatin1(name));
                break;
            }
    }
    folder = QDir::cleanPath(folder);
    m_folderExists = QFileInfo(folder).isDir();
    const QStringList files = ImageFolder::scanFiles(folder);
    std::optional<NamingPattern> pattern = NamingPattern::parse(m_settings.pattern);
    // Empty or unusable pattern text leads to the guess, and this is true even when the guess
    // finds nothing.
    m_guessed = !pattern;
    if (!pattern)
        pattern = guessPattern(files);
    m_folder = ImageFolder(folder, std::move(pattern), files);
    m_readAt.start();
}

std::optional<PageSource> RegisterScans::find(int book, int page) {
    const int offset = m_settings.pageOffsetOf(book);
    std::optional<PageSource> found = m_folder.find(book, page, offset);
    if (!found && m_readAt.elapsed() >= 1000) {
        reread();
        found = m_folder.find(book, page, offset);
    }
    return found;
}
