// mrv-tool at the edges: too little memory, a million presses, a full disk, file names that are no
// UTF-8 or hold control bytes, an empty name, names that are no locale, a register cut short while it
// is read, a named pipe. Every run ends with one of the contract's exit codes and says
// what went wrong; none ends by a signal.
#include "GeneratedRegister.h"
#include "ProjectVersion.h"
#include "Sanitizers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// A file of this test's own in the temporary folder: other test runs on the machine use the same names.
std::string tempPath(const std::string& name) {
    return ::testing::TempDir() + std::to_string(getpid()) + "-" + name;
}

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
    std::ofstream(path, std::ios::binary) << generatedRegister(n);
    return path;
}

TEST(ToolLimits, TooLittleMemoryIsAMessageAndExitOne) {
    if (underAddressSanitizer())
        GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
    const std::string path = bigRegister(tempPath("mrv-big.mrv"), 400000);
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
    if (underAddressSanitizer())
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
    const std::string oddName = tempPath("reg\xff\xfe.mrv");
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
        {"HelpToAFullDisk", {Tool, "--help"}, "/dev/full", 1, "mrv-tool: cannot write the output\n"},
        // What is quoted from the command line cannot drive the terminal.
        {"ControlBytesInAName",
         {Tool, "caption", "--file", dir + "a\x1b[31mb\x07\x9b\\.mrv"},
         nullptr,
         1,
         "Cannot open file " + dir + "a\\x1b[31mb\\x07\\x9b\\\\.mrv.\n"},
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
    const ToolRun escaped = run({Tool, "\x1b]0;title\x07"});
    EXPECT_EQ(escaped.exitCode, 2);
    EXPECT_EQ(escaped.err.rfind("mrv-tool: unknown subcommand \\x1b]0;title\\x07\n", 0), 0u) << escaped.err;
    const ToolRun help = run({Tool, "records", "--help"});
    EXPECT_EQ(help.out.rfind("usage: mrv-tool", 0), 0u);
    EXPECT_NE(help.out.find("export [CRITERIA] [--protect-formulas]"), std::string::npos);
    EXPECT_NE(help.out.find("--protect-formulas: an apostrophe before every field"), std::string::npos);
    std::remove(oddName.c_str());
}

// A locale is named as the system names them; a path or a name that is all codeset or modifier names
// none, whatever collation rules it would have fallen back on.
TEST(ToolLimits, OnlyLocaleNamesAreLocales) {
    const char* const unknown[] = {"zz",
                                   ".UTF-8",
                                   "@euro",
                                   ".",
                                   "../../etc/passwd",
                                   "/usr/share/i18n/locales/en_US",
                                   "en_US/../../x",
                                   "",
                                   "en_US\n",
                                   "en_US.UTF-8/x",
                                   "xx_INVALID"};
    for (const char* name : unknown) {
        SCOPED_TRACE(name);
        const ToolRun r = run({Tool, "caption", "--file", Register, "--locale", name});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("mrv-tool: unknown locale '", 0), 0u) << r.err;
    }
    const char* const known[] = {"en_US",      "en_US.UTF-8", "de_DE@euro", "de_DE.ISO-8859-15@euro",
                                 "C",          "C.UTF-8",     "POSIX",      "sr_RS@latin",
                                 "zh_Hant_TW", "en"};
    for (const char* name : known) {
        SCOPED_TRACE(name);
        const ToolRun r = run({Tool, "caption", "--file", Register, "--locale", name});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "Tolvane County Death Records - Brenholm (1893 - 1900)\n");
    }
}

// A register another program cuts short while mrv-tool reads it, at a moment of its own, many times
// over: every run ends with its records or with the message, never by a signal.
TEST(ToolLimits, ARegisterCutShortIsAMessageNeverASignal) {
    const std::string path = tempPath("mrv-cut.mrv");
    const std::string copy = tempPath("mrv-cut-source.mrv");
    bigRegister(copy, 30000);
    const auto restore = [&] {
        std::ifstream in(copy, std::ios::binary);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << in.rdbuf();
    };
    const std::vector<std::string> args = {Tool, "letters", "--file", path, "--locale", "en_US"};
    restore();
    const auto start = std::chrono::steady_clock::now();
    const ToolRun whole = run(args);
    const auto runTime =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_EQ(whole.exitCode, 0) << whole.err;

    std::mt19937 random(1893);
    int changed = 0;
    for (int i = 0; i < 10; ++i) {
        restore();
        const auto delay = std::chrono::microseconds(random() % (runTime.count() + 1));
        std::thread cutter([&] {
            std::this_thread::sleep_for(delay);
            ::truncate(path.c_str(), static_cast<off_t>(random() % 1000000));
        });
        const ToolRun r = run(args);
        cutter.join();
        SCOPED_TRACE(i);
        ASSERT_NE(r.exitCode, -1) << "ended by a signal";
        if (r.exitCode == 1) {
            EXPECT_EQ(r.err, "Cannot open file " + path + ".\nThe file changed while it was read.\n");
            EXPECT_EQ(r.out, "");
            ++changed;
        } else {
            EXPECT_EQ(r.exitCode, 0) << r.err;
        }
    }
    EXPECT_GT(changed, 0);
    std::remove(path.c_str());
    std::remove(copy.c_str());
}

// mrv-tool reads a named pipe as it comes, as other tools do.
TEST(ToolLimits, ReadsANamedPipe) {
    const std::string fifo = tempPath("mrv-pipe.mrv");
    std::remove(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::thread writer([&] {
        std::ifstream in(Register, std::ios::binary);
        std::ofstream out(fifo, std::ios::binary);
        out << in.rdbuf();
    });
    const ToolRun r = run({Tool, "caption", "--file", fifo, "--locale", "en_US"});
    writer.join();
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Tolvane County Death Records - Brenholm (1893 - 1900)\n");
    std::remove(fifo.c_str());
}

} // namespace
