// A register that another program cuts short while it is read: the reading never ends in SIGBUS, and
// what was read is known not to be the file's.
#include "Collation.h"
#include "GeneratedRegister.h"
#include "Import.h"
#include "RegisterFile.h"
#include "TruncationGuard.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

const std::size_t Page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));

class Truncation : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    std::string write(const std::string& bytes) {
        const std::string path = QFile::encodeName(m_dir.filePath("register.mrv")).toStdString();
        std::FILE* f = std::fopen(path.c_str(), "wb");
        EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
        std::fclose(f);
        return path;
    }

    QTemporaryDir m_dir;
};

// The guard alone: a page past the cut reads as line breaks, the pages before it as they were.
TEST_F(Truncation, APageGoneReadsAsLineBreaks) {
    const std::string bytes(4 * Page, 'a');
    const std::string path = write(bytes);
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    auto* map = static_cast<const char*>(mmap(nullptr, bytes.size(), PROT_READ, MAP_PRIVATE, fd, 0));
    ASSERT_NE(map, MAP_FAILED);
    {
        const TruncationGuard guard(map, bytes.size());
        ASSERT_TRUE(guard.active());
        EXPECT_EQ(std::string(map, bytes.size()), bytes);
        EXPECT_FALSE(guard.tripped());

        ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(Page + 10)), 0);
        const std::string read(map, bytes.size());
        EXPECT_TRUE(guard.tripped());
        EXPECT_EQ(read.substr(0, Page + 10), bytes.substr(0, Page + 10));
        // Within the last page the system gives zeros; past it the guard's line breaks.
        EXPECT_EQ(read.substr(Page + 10, Page - 10), std::string(Page - 10, '\0'));
        EXPECT_EQ(read.substr(2 * Page), std::string(2 * Page, '\n'));
    }
    munmap(const_cast<char*>(map), bytes.size());
    ::close(fd);
}

// A SIGBUS the guard does not stand for ends the program as it would without the guard: a mapping of
// its own that is read past a cut, or the signal sent by another program.
TEST_F(Truncation, ASignalItDoesNotGuardStillEndsTheProgram) {
    const std::string path = write(std::string(4 * Page, 'a'));
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    auto* guarded = static_cast<const char*>(mmap(nullptr, 4 * Page, PROT_READ, MAP_PRIVATE, fd, 0));
    auto* unguarded =
        static_cast<const volatile char*>(mmap(nullptr, 4 * Page, PROT_READ, MAP_PRIVATE, fd, 0));
    ASSERT_NE(guarded, MAP_FAILED);
    ASSERT_NE(unguarded, MAP_FAILED);
    const TruncationGuard guard(guarded, 4 * Page);
    ASSERT_TRUE(guard.active());
    ASSERT_EQ(::truncate(path.c_str(), 0), 0);
    EXPECT_DEATH((void)unguarded[3 * Page], "");
    EXPECT_DEATH(std::raise(SIGBUS), "");
    EXPECT_EQ(guarded[3 * Page], '\n');
    munmap(const_cast<char*>(guarded), 4 * Page);
    munmap(const_cast<char*>(static_cast<const volatile char*>(unguarded)), 4 * Page);
    ::close(fd);
}

struct CutCase {
    const char* name;
    double keep; // the part of the file that stays
};

class CutWhileImporting : public Truncation, public testing::WithParamInterface<CutCase> {};

// Cut after the text was mapped and before the import reads it: the import runs to its end over
// what is left, and the text says it was not the file's.
TEST_P(CutWhileImporting, IsNoSignalAndTheTextIsNotIntact) {
    const std::string bytes = generatedRegister(20000);
    const std::string path = write(bytes);
    RegisterReadResult read = ReadRegisterFile(path, QStringLiteral("R"));
    ASSERT_TRUE(read.text);
    EXPECT_TRUE(read.text->intact());
    ASSERT_EQ(
        ::truncate(path.c_str(), static_cast<off_t>(static_cast<double>(bytes.size()) * GetParam().keep)), 0);
    const Collation collation(QStringLiteral("en_US"));
    const std::unique_ptr<LoadedRegister> reg = LoadRecords(*read.text, collation);
    EXPECT_FALSE(read.text->intact());
}

INSTANTIATE_TEST_SUITE_P(Cuts, CutWhileImporting,
                         testing::Values(CutCase{"ToNothing", 0.0}, CutCase{"ToAThird", 0.333},
                                         CutCase{"InsideTheLastPage", 0.99999}),
                         [](const testing::TestParamInfo<CutCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Truncation, AnUntouchedFileIsIntact) {
    const std::string bytes = generatedRegister(3000);
    const std::string path = write(bytes);
    RegisterReadResult read = ReadRegisterFile(path, QStringLiteral("R"));
    ASSERT_TRUE(read.text);
    const Collation collation(QStringLiteral("en_US"));
    EXPECT_EQ(LoadRecords(*read.text, collation)->fileOrder.size(), 3000u);
    EXPECT_TRUE(read.text->intact());
}

// With every guard in use (no program maps that many registers at once), a file is read into memory
// instead, which no cut can turn into a signal.
TEST_F(Truncation, WithoutAGuardToBeHadTheFileIsReadIntoMemory) {
    const std::string bytes = generatedRegister(3000);
    const std::string path = write(bytes);
    std::vector<std::unique_ptr<TruncationGuard>> taken;
    static const char region[1] = {};
    while (taken.size() < 1000) {
        taken.push_back(std::make_unique<TruncationGuard>(region, 1));
        if (!taken.back()->active())
            break;
    }
    ASSERT_FALSE(taken.back()->active());
    RegisterReadResult read = ReadRegisterFile(path, QStringLiteral("R"));
    ASSERT_TRUE(read.text);
    EXPECT_EQ(read.text->view(), bytes);
    EXPECT_TRUE(read.text->intact());
    taken.clear();
    read = ReadRegisterFile(path, QStringLiteral("R"));
    ASSERT_TRUE(read.text);
    EXPECT_EQ(read.text->view(), bytes);
}

// Another program cuts the file at a moment of its own while it is read and imported, many times over:
// no run ends in a signal; each gives either every record of an intact text, or the news that the file
// changed (at the open, or after the import).
TEST_F(Truncation, CutAtAnyMomentManyTimes) {
    const std::string bytes = generatedRegister(10000);
    const Collation collation(QStringLiteral("en_US"));
    std::mt19937 random(20240518);
    // How long one load takes here, so that the cuts fall all over it.
    const std::string path = write(bytes);
    const auto start = std::chrono::steady_clock::now();
    {
        RegisterReadResult read = ReadRegisterFile(path, QStringLiteral("R"));
        ASSERT_TRUE(read.text);
        ASSERT_EQ(LoadRecords(*read.text, collation)->fileOrder.size(), 10000u);
    }
    const auto loadTime =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

    int changed = 0;
    constexpr int Runs = 20;
    for (int run = 0; run < Runs; ++run) {
        write(bytes);
        const auto delay = std::chrono::microseconds(random() % (loadTime.count() + 1));
        const off_t keep = static_cast<off_t>(random() % bytes.size());
        std::thread cutter([&] {
            std::this_thread::sleep_for(delay);
            ::truncate(path.c_str(), keep);
        });
        RegisterReadResult read = ReadRegisterFile(path, QStringLiteral("R"));
        std::size_t records = 0;
        bool intact = false;
        if (read.text) {
            records = LoadRecords(*read.text, collation)->fileOrder.size();
            intact = read.text->intact();
        } else {
            EXPECT_EQ(read.failure, RegisterReadResult::Failure::Changed);
        }
        cutter.join();
        if (intact)
            EXPECT_TRUE(records == 10000u || read.text->view().size() == static_cast<std::size_t>(keep))
                << "run " << run << ": " << records << " records";
        else
            ++changed;
    }
    // The cuts that fell inside a load were seen as such.
    EXPECT_GT(changed, 0);
}

} // namespace
