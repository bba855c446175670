// The user's data and configuration folders by the XDG rules, which the marks database and the recent
// list live in: absolute $XDG_*_HOME values only, $HOME or else the user database's home, and a plain
// message when there is no folder at all.
#include "UserFolders.h"
#include "MarkDatabase.h"
#include "MarksFixture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Sets (or, with nothing, unsets) the variables for one case and puts them back after it.
class Environment {
public:
    // Each call first stores the variable as it was and then changes it, so several calls in one
    // test can all be undone. Only the pointer to the name is stored, not its text, so the name
    // has to outlive this object; the tests pass string literals.
    void set(const char* name, const std::optional<const char*>& value) {
        // qgetenv alone gives an empty array for an unset variable as well as for an empty one, so
        // the variable is first asked whether it is set. Without that, an unset variable would
        // come back as an empty one.
        m_saved.push_back(
            {name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        // An empty string is a value and sets the variable to empty; only nullopt removes it. The
        // case EmptyVariablesAreUnset relies on this difference.
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    // Goes backwards so that a variable set twice ends with its first saved value: from A, set to
    // B and then C, the saved values are A and B, and restoring B before A leaves A.
    ~Environment() {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second)
                qputenv(it->first, *it->second);
            else
                qunsetenv(it->first);
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<QByteArray>>> m_saved;
};

// The home the system's user database gives this user.
QString systemHome() {
    // getpwuid returns null for a uid without an entry, and its result lies in storage that later
    // calls may overwrite, so the path is copied into a QString at once. An empty result means no
    // home is known.
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? QString::fromLocal8Bit(entry->pw_dir) : QString();
}

struct FolderCase {
    const char* name;
    // nullopt leaves the variable unset during the case, while "" sets it to empty.
    std::optional<const char*> home, dataHome, configHome;
    const char* data; // "SYSTEM" stands for the user database's home
    const char* config;
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of FolderCase.
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class UserFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(UserFolder, FollowsTheXdgRules) {
    const FolderCase& c = GetParam();
    Environment env;
    // All three variables are set or unset in every case, so that nothing from the environment of
    // whoever runs the tests reaches the result.
    env.set("HOME", c.home);
    env.set("XDG_DATA_HOME", c.dataHome);
    env.set("XDG_CONFIG_HOME", c.configHome);
    // The system's home differs between machines, so it is filled in at run time: with a home of
    // /root, "SYSTEM/.local/share" becomes "/root/.local/share". Paths without the placeholder
    // pass through unchanged.
    const auto expected = [](QString path) { return path.replace(QStringLiteral("SYSTEM"), systemHome()); };
    EXPECT_EQ(userfolders::dataHome().path, expected(QString::fromLatin1(c.data)));
    EXPECT_EQ(userfolders::configHome().path, expected(QString::fromLatin1(c.config)));
    // The two names become the two folders below the data folder, so the case Defaults expects
    // /home/ann/.local/share/mrv-viewer/mrv-viewer/marks.sqlite. The setters are static and need
    // no application object.
    QCoreApplication::setOrganizationName(QStringLiteral("mrv-viewer"));
    QCoreApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    EXPECT_EQ(MarkDatabase::defaultPath(),
              expected(QString::fromLatin1(c.data)) + QStringLiteral("/mrv-viewer/mrv-viewer/marks.sqlite"));
    // The explanation is there only for a missing folder; every case here has one, so the text has
    // to be empty.
    EXPECT_TRUE(MarkDatabase::noDefaultPath().isEmpty());
}

// The last argument turns the case's name into the test's name, so names have to be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Marks, UserFolder,
    testing::Values(FolderCase{"Defaults", "/home/ann", std::nullopt, std::nullopt, "/home/ann/.local/share",
                               "/home/ann/.config"},
                    FolderCase{"AbsoluteVariables", "/home/ann", "/data/ann", "/etc/ann", "/data/ann",
                               "/etc/ann"},
                    FolderCase{"RelativeVariablesAreIgnored", "/home/ann", "data", "./config",
                               "/home/ann/.local/share", "/home/ann/.config"},
                    FolderCase{"EmptyVariablesAreUnset", "/home/ann", "", "", "/home/ann/.local/share",
                               "/home/ann/.config"},
                    FolderCase{"NoHomeTakesTheSystemsOne", std::nullopt, std::nullopt, "/etc/ann",
                               "SYSTEM/.local/share", "/etc/ann"},
                    FolderCase{"ARelativeHomeTakesTheSystemsOne", "ann", std::nullopt, std::nullopt,
                               "SYSTEM/.local/share", "SYSTEM/.config"},
                    FolderCase{"AHomeOfSlashesIsCleaned", "/home//ann/", std::nullopt, std::nullopt,
                               "/home/ann/.local/share", "/home/ann/.config"}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers one variable of each kind: the unset HOME is filled in from the user database, the
// relative XDG_DATA_HOME is removed, and the absolute XDG_CONFIG_HOME is kept. applyToEnvironment
// changes the process's own environment, and the three set calls before it make sure that the old
// values come back afterwards.
TEST(UserFolderForQt, TheEnvironmentFollowsTheSameRules) {
    Environment env;
    env.set("HOME", std::nullopt);
    env.set("XDG_DATA_HOME", "data");
    env.set("XDG_CONFIG_HOME", "/etc/ann");
    userfolders::applyToEnvironment();
    EXPECT_EQ(QString::fromLocal8Bit(qgetenv("HOME")), systemHome());
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_DATA_HOME"));
    EXPECT_EQ(qgetenv("XDG_CONFIG_HOME"), QByteArray("/etc/ann"));
}

// A user the system knows no home of (a uid without an entry), without HOME: no folder, and why. Needs
// root to become that user.
TEST(UserFolderOfNoOne, IsNoneAndSaysWhy) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can run as a user the system does not know";
    // The child's gtest results would stay in its own copy of memory, so it sends its findings
    // through this pipe and the parent does the comparing.
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // Stays in place if the change of user fails, so the parent's comparison shows that reason
        // instead of an empty text.
        std::string seen = "(could not become the user)";
        // The group goes first, because after setuid the process is no longer root and could not
        // change its group. The change cannot be taken back, which is why it happens in a child
        // process.
        if (::setgid(54321) == 0 && ::setuid(54321) == 0) {
            // These changes stay in the child, so no Environment object is needed to undo them.
            qunsetenv("HOME");
            qunsetenv("XDG_DATA_HOME");
            // A relative value counts as not set, so the configuration folder is missing too,
            // though its variable has a value.
            qputenv("XDG_CONFIG_HOME", "config");
            QCoreApplication::setOrganizationName(QStringLiteral("mrv-viewer"));
            QCoreApplication::setApplicationName(QStringLiteral("mrv-viewer"));
            // Four results joined by "|". The default path is the third and is empty here, which
            // gives the "||" in the expected text.
            seen = messages::missingFolder(userfolders::home().unset).toStdString() + "|" +
                   messages::missingFolder(userfolders::configHome().unset).toStdString() + "|" +
                   MarkDatabase::defaultPath().toStdString() + "|" +
                   said(MarkDatabase::noDefaultPath()).toStdString();
        }
        // The child leaves by _exit, so it neither returns into gtest to run the remaining tests a
        // second time nor flushes output buffers copied from the parent.
        const ssize_t written = ::write(channel[1], seen.data(), seen.size());
        ::_exit(written == static_cast<ssize_t>(seen.size()) ? 0 : 1);
    }
    ::close(channel[1]);
    // read reports the end only when no write end is open any more, so the parent has to close its
    // own before this loop. The text may arrive in several pieces and is gathered until then.
    std::string seen;
    char buffer[1024];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        seen.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    // Waiting comes after reading, so a child blocked on a full pipe could not hold up both
    // processes. The call also clears away the ended child.
    int status = 0;
    ::waitpid(child, &status, 0);
    // Each message names the variables that were tried: HOME alone for the home folder,
    // XDG_CONFIG_HOME or XDG_DATA_HOME together with HOME for the other two.
    EXPECT_EQ(seen,
              "HOME is not set to an absolute path, and the system names no home folder for this user|"
              "neither XDG_CONFIG_HOME nor HOME is set to an absolute path, and the system names no home "
              "folder for this user||"
              "No folder for the marks database can be found: neither XDG_DATA_HOME nor HOME is set to an "
              "absolute path, and the system names no home folder for this user. Marks are not shown and "
              "cannot be saved.");
}

} // namespace
