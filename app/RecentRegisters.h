#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The registers opened last, the latest first, kept in the user's settings (QSettings of the application)
// from one run to the next. Paths are kept as the file system's bytes, made absolute, so that they open
// again from any folder whatever their encoding. Without an organisation name the program has no place of
// its own among the settings (QSettings would invent one), so the list then lasts for the run only.
class RecentRegisters {
public:
    static constexpr std::size_t MaxCount = 5;

    // The entries, latest first; the entry for lead (a register's path), when there is one, comes first.
    std::vector<std::string> paths(const std::string& lead = {}) const;
    // Puts path first; an earlier entry for the same file goes, and so does the oldest beyond MaxCount.
    void add(const std::string& path);
    // Forgets every entry.
    void clear();

    // True when path names a file that can be opened now.
    static bool exists(const std::string& path);

private:
    std::vector<std::string> stored() const;
    void store(const std::vector<std::string>& list);

    std::vector<std::string> m_runOnly;
};
