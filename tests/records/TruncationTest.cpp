// A register that another program cuts short or rewrites while it is read: the reading never ends in a
// signal; it gives either the text the file held or the news that the file changed, and once read the
// text is the program's, whatever is done to the file.
#include "Collation.h"
#include "GeneratedRegister.h"
#include "Import.h"
#include "RegisterFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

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

// Cut after the text was read and before it is imported: nothing reaches the text, every record is made,
// and the text tells that the file no longer holds it.
TEST_F(Truncation, ACutAfterTheReadReachesNothingAndIsSeen) {
    const std::string bytes = generatedRegister(20000);
    const std::string path = write(bytes);
    RegisterReadResult read = readRegisterFile(path);
    ASSERT_TRUE(read.text);
    EXPECT_TRUE(read.text->intact());
    for (const off_t keep : {off_t(0), static_cast<off_t>(bytes.size() / 3)}) {
        ASSERT_EQ(::truncate(path.c_str(), keep), 0);
        const Collation collation(QStringLiteral("en_US"));
        EXPECT_EQ(read.text->view(), bytes);
        EXPECT_EQ(LoadRecords(read.text->view(), collation)->fileOrder.size(), 20000u);
        EXPECT_FALSE(read.text->intact());
    }
}

// Another program cuts or rewrites the file at a moment of its own while it is read, many times over: no
// run ends in a signal; each gives either the text the file held at one moment (all of it, or what was
// left once cut) or the news that the file changed.
TEST_F(Truncation, CutAtAnyMomentManyTimes) {
    const std::string bytes = generatedRegister(40000);
    std::mt19937 random(20240518);
    // How long one read takes here, so that the cuts fall all over it.
    const std::string path = write(bytes);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(readRegisterFile(path).text);
    const auto readTime =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

    constexpr int Runs = 30;
    for (int run = 0; run < Runs; ++run) {
        write(bytes);
        const auto delay = std::chrono::microseconds(random() % (2 * readTime.count() + 1));
        const off_t keep = static_cast<off_t>(random() % bytes.size());
        std::thread cutter([&] {
            std::this_thread::sleep_for(delay);
            ::truncate(path.c_str(), keep);
        });
        const RegisterReadResult read = readRegisterFile(path);
        cutter.join();
        if (read.text)
            EXPECT_TRUE(read.text->view() == bytes || read.text->view() == bytes.substr(0, keep))
                << "run " << run << ": " << read.text->view().size() << " bytes";
        else
            EXPECT_EQ(read.failure, RegisterReadResult::Failure::Changed) << "run " << run;
    }
}

} // namespace
