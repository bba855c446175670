/*
 * Finds the home, data and config folders by trying one source after another; at each step a value
 * that is not an absolute path counts as absent. underHome() asks its own variable first and then
 * builds on home(), which tries $HOME before the user database. Nothing is cached, so each call
 * reads the environment anew.
 */
#include "UserFolders.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace userfolders {

namespace {

// A variable's value when it is an absolute path; empty otherwise.
QString absoluteFromEnvironment(const char* name) {
    const QString value = QFile::decodeName(qgetenv(name));
    return value.startsWith(QLatin1Char('/')) ? QDir::cleanPath(value) : QString();
}

QString homeFromUserDatabase() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no limit; the buffer then takes 16384 bytes.
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is no error to getpwuid_r: it returns 0 and leaves found null.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return QString();
    const QString dir = QFile::decodeName(found->pw_dir);
    return dir.startsWith(QLatin1Char('/')) ? QDir::cleanPath(dir) : QString();
}

Folder underHome(const char* variable, const char* below) {
    if (const QString path = absoluteFromEnvironment(variable); !path.isEmpty())
        return {path, {}};
    const Folder h = home();
    if (!h.found())
        return {{}, QLatin1String(variable)};
    return {h.path + QLatin1Char('/') + QLatin1String(below), {}};
}

} // namespace

Folder home() {
    if (const QString path = absoluteFromEnvironment("HOME"); !path.isEmpty())
        return {path, {}};
    if (const QString path = homeFromUserDatabase(); !path.isEmpty())
        return {path, {}};
    return {{}, QStringLiteral("HOME")};
}

Folder dataHome() { return underHome("XDG_DATA_HOME", ".local/share"); }

Folder configHome() { return underHome("XDG_CONFIG_HOME", ".config"); }

void applyToEnvironment() {
    // A variable set to an empty text is dropped too, since it yields no absolute path.
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        if (qEnvironmentVariableIsSet(name) && absoluteFromEnvironment(name).isEmpty())
            qunsetenv(name);
    if (absoluteFromEnvironment("HOME").isEmpty())
        if (const QString path = homeFromUserDatabase(); !path.isEmpty())
            qputenv("HOME", QFile::encodeName(path));
}

} // namespace userfolders
