#include "RecentRegisters.h"

#include "UserFolders.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QVariantList>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <system_error>

namespace {

const QString Key = QStringLiteral("recentRegisters");

// The longest path and file name the system opens.
constexpr qsizetype MaxPathBytes = 4095;
constexpr qsizetype MaxNameBytes = 255;

std::string absolute(const std::string& path) {
    std::error_code error;
    const std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(path), error);
    return error ? path : p.lexically_normal().string();
}

bool persistent() {
    return !QCoreApplication::organizationName().isEmpty() && !RecentRegisters::settingsFile().isEmpty();
}

enum class SettingsFile { Usable, TooLarge, NotAFile };

// What the settings file is, its links followed. A name with no file yet becomes a new regular file.
SettingsFile settingsFileState() {
    struct stat st {};
    if (::stat(QFile::encodeName(RecentRegisters::settingsFile()).constData(), &st) != 0)
        return errno == ENOENT ? SettingsFile::Usable : SettingsFile::NotAFile;
    if (!S_ISREG(st.st_mode))
        return SettingsFile::NotAFile;
    return st.st_size > RecentRegisters::MaxSettingsBytes ? SettingsFile::TooLarge : SettingsFile::Usable;
}

// An entry as the program writes it (the path's bytes) or as a hand-edited file may give it (a text);
// anything that cannot be the absolute path of a file is dropped.
std::optional<std::string> pathOf(const QVariant& entry) {
    QByteArray bytes;
    if (entry.typeId() == QMetaType::QByteArray)
        bytes = entry.toByteArray();
    else if (entry.typeId() == QMetaType::QString)
        bytes = QFile::encodeName(entry.toString());
    else
        return std::nullopt;
    if (bytes.size() < 2 || bytes.size() > MaxPathBytes || bytes.front() != '/' || bytes.contains('\0'))
        return std::nullopt;
    for (const QByteArray& name : bytes.split('/'))
        if (name.size() > MaxNameBytes)
            return std::nullopt;
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

QString RecentRegisters::settingsFile() {
    // Qt's test mode puts the folder apart for a test; otherwise the XDG rules (a relative
    // $XDG_CONFIG_HOME is ignored), and none without a home.
    const QString folder = QStandardPaths::isTestModeEnabled()
                               ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                               : userfolders::configHome().path;
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + QCoreApplication::organizationName() + QLatin1Char('/') +
           QCoreApplication::applicationName() + QStringLiteral(".conf");
}

bool RecentRegisters::settingsFileUsable() {
    return persistent() && settingsFileState() == SettingsFile::Usable;
}

std::vector<std::string> RecentRegisters::stored() const {
    if (!persistent() || settingsFileState() != SettingsFile::Usable)
        return m_runOnly;
    const QVariant value = QSettings(settingsFile(), QSettings::IniFormat).value(Key);
    // One entry reads back as a single value, several as a list.
    const QVariantList entries =
        value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList
            ? value.toList()
            : QVariantList{value};
    std::vector<std::string> result;
    for (const QVariant& entry : entries) {
        const std::optional<std::string> path = pathOf(entry);
        if (path && std::find(result.begin(), result.end(), *path) == result.end())
            result.push_back(*path);
        if (result.size() == MaxCount)
            break;
    }
    return result;
}

void RecentRegisters::store(const std::vector<std::string>& list) {
    m_runOnly = list;
    if (!persistent())
        return;
    switch (settingsFileState()) {
    case SettingsFile::NotAFile: return;
    case SettingsFile::TooLarge:
        // Not a file this program wrote; a fresh one takes its place.
        if (!QFile::remove(settingsFile()))
            return;
        break;
    case SettingsFile::Usable: break;
    }
    QVariantList entries;
    for (const std::string& p : list)
        entries.append(QByteArray(p.data(), static_cast<qsizetype>(p.size())));
    QSettings(settingsFile(), QSettings::IniFormat).setValue(Key, entries);
}

std::vector<std::string> RecentRegisters::paths(const std::string& lead) const {
    std::vector<std::string> result = stored();
    if (!lead.empty()) {
        const auto it = std::find(result.begin(), result.end(), absolute(lead));
        if (it != result.end())
            std::rotate(result.begin(), it, it + 1);
    }
    return result;
}

void RecentRegisters::add(const std::string& path) {
    std::vector<std::string> list = stored();
    const std::string entry = absolute(path);
    list.erase(std::remove(list.begin(), list.end(), entry), list.end());
    list.insert(list.begin(), entry);
    if (list.size() > MaxCount)
        list.resize(MaxCount);
    store(list);
}

void RecentRegisters::clear() { store({}); }

bool RecentRegisters::exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(path), error);
}
