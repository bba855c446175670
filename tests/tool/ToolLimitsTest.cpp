// mrv-tool at the edges: too little memory, a million presses, a full disk, file names that are no
// UTF-8, an empty name, an unknown locale. Every run ends with one of the contract's exit codes and says
// what went wrong; none ends by a signal.
#include "ProjectVersion.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct ToolRun {
    int exitCode = -1; // -1: ended by a signal
    std::string out;
    std::string err;
};

std::string readAll(int fd) {
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

// Runs a program with its arguments as the bytes given (no encoding on the way); stdout to a file
// when outFile is given (to send it to /dev/full), else read back.
ToolRun run(const std::vector<std::string>& args, const char* outFile = nullptr) {
    char outName[] = "/tmp/mrv-tool-out-XXXXXX";
    char errName[] = "/tmp/mrv-tool-err-XXXXXX";
    const int outFd = outFile ? ::open(outFile, O_WRONLY) : ::mkstemp(outName);
    const int errFd = ::mkstemp(errName);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    ToolRun r;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    if (!outFile) {
        ::lseek(outFd, 0, SEEK_SET);
        r.out = readAll(outFd);
        ::unlink(outName);
    }
    ::lseek(errFd, 0, SEEK_SET);
    r.err = readAll(errFd);
    ::close(outFd);
    ::close(errFd);
    ::unlink(errName);
    return r;
}

const std::string Tool = MRV_TOOL_PATH;
const std::string Register = std::string(TEST_DATA_DIR) + "/tool_records.mrv";

// A generated register of n records in a file of the test's own.
std::string bigRegister(const std::string& path, int n) {
    std::ofstream f(path, std::ios::binary);
    for (int i = 0; i < n; ++i)
        f << "1," << i % 999 << "," << i % 30 << ",Name" << i << ",Given" << i % 977 << ",w,m,40,\"John Doe"
          << i << "\",\"Mary Roe" << i % 5000 << "\",m,here,cook,Jan," << i % 28 << "," << 1892 + i % 24
          << ",Brenholm,fever,\"2 d\",Hill,x,y,a,b\r\n";
    return path;
}

bool sanitized() {
#ifdef MRV_SANITIZED
    return true;
#else
    return false;
#endif
}

TEST(ToolLimits, TooLittleMemoryIsAMessageAndExitOne) {
    if (sanitized())
        GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
    const std::string path = bigRegister(::testing::TempDir() + "mrv-big.mrv", 400000);
    const ToolRun r = run({"prlimit", "--as=" + std::to_string(120 * 1024 * 1024), Tool, "letters", "--file",
                           path, "--locale", "en_US"});
    std::remove(path.c_str());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "mrv-tool: not enough memory to load " + path + "\n");
}

// Each press's line is written as it comes and nothing of it is kept (not even the message of a
// rejected date, made anew for every press), so a million presses run in the memory of one.
TEST(ToolLimits, AMillionPressesRunInFlatMemory) {
    if (sanitized())
        GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
    const ToolRun r = run({"prlimit", "--as=" + std::to_string(160 * 1024 * 1024), Tool, "find-date",
                           "--month", "Any", "--day", "32", "--year", "Any", "--presses", "1000000", "--file",
                           Register, "--locale", "en_US"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::size_t lines = 0;
    for (char c : r.out)
        lines += c == '\n' ? 1 : 0;
    EXPECT_EQ(lines, 1000000u);
    const std::string rejected = "error\tDate \"Any 32, Any\" is not valid.  Please check it.\n";
    EXPECT_EQ(r.out.substr(r.out.size() - rejected.size()), rejected);
}

TEST(ToolLimits, EdgesOfTheCommandLine) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* outFile;
        int exitCode;
        std::string err; // exact, or empty: any message
    };
    const std::string dir = ::testing::TempDir();
    const std::string oddName = dir + "reg\xff\xfe.mrv";
    {
        std::ifstream in(Register, std::ios::binary);
        std::ofstream out(oddName, std::ios::binary);
        out << in.rdbuf();
    }
    const Case cases[] = {
        {"FullDisk",
         {Tool, "records", "--file", Register},
         "/dev/full",
         1,
         "mrv-tool: cannot write the output\n"},
        {"NameThatIsNotUtf8", {Tool, "caption", "--file", oddName, "--locale", "en_US"}, nullptr, 0, ""},
        {"EmptyName", {Tool, "caption", "--file", ""}, nullptr, 1, "Cannot open file .\n"},
        {"UnknownLocale", {Tool, "caption", "--file", Register, "--locale", "xx_INVALID"}, nullptr, 2, ""},
        {"RootLocales", {Tool, "caption", "--file", Register, "--locale", "POSIX"}, nullptr, 0, ""},
        {"Version", {Tool, "--version"}, nullptr, 0, ""},
        {"HelpAfterASubcommand", {Tool, "records", "--help"}, nullptr, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun r = run(c.args, c.outFile);
        EXPECT_EQ(r.exitCode, c.exitCode);
        if (c.exitCode == 0)
            EXPECT_EQ(r.err, "");
        else if (!c.err.empty())
            EXPECT_EQ(r.err, c.err);
        else
            EXPECT_FALSE(r.err.empty());
    }
    EXPECT_EQ(run({Tool, "caption", "--file", oddName, "--locale", "en_US"}).out,
              "Tolvane County Death Records - Brenholm (1893 - 1900)\n");
    EXPECT_EQ(run({Tool, "--version"}).out, "mrv-tool " MRV_VERSION "\n");
    const ToolRun help = run({Tool, "records", "--help"});
    EXPECT_EQ(help.out.rfind("usage: mrv-tool", 0), 0u);
    std::remove(oddName.c_str());
}

} // namespace
