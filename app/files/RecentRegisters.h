#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <vector>

// The registers opened last, the latest first, kept in the user's settings file from one run to the
// next. Paths are kept as the file system's bytes, made absolute, so that they open again from any folder
// whatever their encoding. Without an organisation name, or without a configuration folder (no home),
// the program has no place of its own among the settings, so the list then lasts for the run only.
//
// The settings file is the user's to edit, so what is read from it is held to what this list can use:
// a file larger than MaxSettingsBytes is not read (and is replaced by a fresh one when the list is next
// kept), entries that are no absolute path of a file are dropped, and at most MaxCount are kept. A
// settings file that is not a regular file (a link to a device or a FIFO, say) is neither read nor
// written: the list then lasts for the run only.
class RecentRegisters {
public:
    static constexpr std::size_t MaxCount = 5;
    static constexpr qint64 MaxSettingsBytes = 64 * 1024;

    // The entries, latest first; the entry for lead (a register's path), when there is one, comes first.
    std::vector<std::string> paths(const std::string& lead = {}) const;
    // Puts path first; an earlier entry for the same file goes, and so does the oldest beyond MaxCount.
    void add(const std::string& path);
    // Forgets every entry.
    void clear();

    // True when path names a file that can be opened now.
    static bool exists(const std::string& path);
    // Where the list is kept: ORGANISATION/APPLICATION.conf in the user's configuration folder
    // ($XDG_CONFIG_HOME when absolute, or ~/.config: UserFolders.h), where QSettings keeps an application's
    // settings; empty when there is no such folder.
    static QString settingsFile();
    // True when the program keeps settings and the settings file may be read and written as it is: a
    // regular file of at most MaxSettingsBytes, or none yet. What else keeps a setting there (where the
    // windows stood) asks this first.
    static bool settingsFileUsable();

private:
    std::vector<std::string> stored() const;
    void store(const std::vector<std::string>& list);

    std::vector<std::string> m_runOnly;
};
