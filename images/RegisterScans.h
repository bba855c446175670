#pragma once

#include "ImageFolder.h"
#include "ImageSettings.h"
#include "LineBand.h"

#include <QElapsedTimer>
#include <QString>

#include <optional>
#include <string>

// The scans of one register: the folder they are in (the one chosen for the register, or else a
// folder "images" or "scans" beside it), the naming pattern (the one typed for the register, or else
// the one its files follow) and the file of each page. A page not found makes the folder be read again
// (not more than once a second), so scans added while the viewer runs are found.
class RegisterScans {
public:
    // The default folders' names, in the order they are looked for.
    static constexpr const char* DefaultFolders[] = {"images", "scans"};

    // registerPath: the register's path as the file system's bytes.
    RegisterScans(const std::string& registerPath, RegisterImageSettings settings);

    const RegisterImageSettings& settings() const { return m_settings; }
    // The folder in use, and whether there is such a folder. With none chosen and neither default
    // folder there, the first default ("images" beside the register).
    const QString& folder() const { return m_folder.folder(); }
    bool folderExists() const { return m_folderExists; }
    // The pattern in use, nothing when the folder's files follow none; and whether it was guessed.
    const std::optional<NamingPattern>& pattern() const { return m_folder.pattern(); }
    bool patternGuessed() const { return m_guessed; }

    // The image of a page; nothing when the folder holds none.
    std::optional<PageSource> find(int book, int page);

    // Other settings; the folder is read again when they name another folder or pattern.
    void setSettings(RegisterImageSettings settings);
    // Reads the folder again.
    void reread();

private:
    QString m_registerFolder;
    RegisterImageSettings m_settings;
    ImageFolder m_folder;
    bool m_folderExists = false;
    bool m_guessed = false;
    QElapsedTimer m_readAt;
};
