#include "ColumnReader.h"
#include "RegisterFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Lines = std::vector<std::string>;

std::vector<std::string> toStrings(const std::vector<std::string_view>& views) {
    return {views.begin(), views.end()};
}

struct LineCase {
    const char* name;
    std::string text;
    Lines expected;
};

class SplitLinesTest : public testing::TestWithParam<LineCase> {};

TEST_P(SplitLinesTest, CutsAtEveryBreak) {
    EXPECT_EQ(toStrings(SplitLines(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Breaks, SplitLinesTest,
                         testing::Values(LineCase{"LineFeed", "a\nb\n", {"a", "b"}},
                                         LineCase{"CarriageReturn", "a\rb\r", {"a", "b"}},
                                         LineCase{"CrLfIsOneBreak", "a\r\nb\r\n", {"a", "b"}},
                                         LineCase{"LfCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}},
                                         LineCase{"LastLineWithoutBreak", "a\nb", {"a", "b"}},
                                         LineCase{"MixedBreaks", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
                                         LineCase{"EmptyLinesKept", "a\n\n\nb", {"a", "", "", "b"}},
                                         LineCase{"NulEndsText", std::string("a\nb\0c\nd", 7), {"a", "b"}},
                                         LineCase{"EmptyText", "", {}}, LineCase{"OnlyBreak", "\r\n", {""}}),
                         [](const testing::TestParamInfo<LineCase>& info) {
                             return std::string(info.param.name);
                         });

struct ColumnCase {
    const char* name;
    std::string line;
    Lines expected;
};

class SplitColumnsTest : public testing::TestWithParam<ColumnCase> {};

TEST_P(SplitColumnsTest, ReadsColumns) { EXPECT_EQ(SplitColumns(GetParam().line), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Columns, SplitColumnsTest,
    testing::Values(ColumnCase{"DoubleCommaGivesEmptyColumn", "a,,b", {"a", "", "b"}},
                    ColumnCase{"TrailingCommaAddsNothing", "a,", {"a"}},
                    ColumnCase{"LeadingCommaGivesEmptyFirst", ",a", {"", "a"}},
                    ColumnCase{"BlankEndsUnquotedColumn", "John Henry,Smith", {"John", "Henry", "Smith"}},
                    ColumnCase{"QuotedKeepsBlanks", "\"John Henry\",Smith", {"John Henry", "Smith"}},
                    ColumnCase{"DoubledQuoteIsOneQuote", "\"say \"\"hi\"\"\"", {"say \"hi\""}},
                    ColumnCase{"EmptyQuotes", "\"\",x", {"", "x"}},
                    ColumnCase{"UnclosedQuoteRunsToEnd", "a,\"b, c", {"a", "b, c"}},
                    ColumnCase{"BlanksAroundColumnsDropped", "  a  ,  b  ", {"a", "b"}},
                    ColumnCase{"QuotedBlanksKept", "\" a \"", {" a "}},
                    ColumnCase{"CharacterAfterClosingQuoteStartsColumn", "\"ab\"cd,e", {"ab", "cd", "e"}},
                    ColumnCase{"OnlyBlanks", " \t \x1a", {}},
                    ColumnCase{"ControlBytesAreBlanks",
                               "a\x01\x1f"
                               "b",
                               {"a", "b"}},
                    ColumnCase{"HighBytesAreText",
                               "Pe\xf1"
                               "a,\xe9",
                               {"Pe\xf1"
                                "a",
                                "\xe9"}},
                    ColumnCase{"CommaInsideQuotes", "\"Smith, John\",x", {"Smith, John", "x"}}),
    [](const testing::TestParamInfo<ColumnCase>& info) { return std::string(info.param.name); });

TEST(ReadRegisterFile, ReportsFilesItCannotRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath("Obitra.mrv");
    RegisterReadResult r = ReadRegisterFile(missing);
    EXPECT_FALSE(r.text);
    EXPECT_EQ(r.failure, RegisterReadResult::Failure::CannotOpen);
    EXPECT_EQ(r.error, QStringLiteral("Cannot open file %1.").arg(missing));

    ASSERT_TRUE(QDir(dir.path()).mkdir("Obitra.mrv")); // a folder by the register's name
    r = ReadRegisterFile(missing);
    EXPECT_FALSE(r.text);
    EXPECT_EQ(r.error, QStringLiteral("Cannot open file %1.").arg(missing));

    r = ReadRegisterFile(std::string(), QStringLiteral(""));
    EXPECT_EQ(r.failure, RegisterReadResult::Failure::CannotOpen);
    EXPECT_EQ(r.error, QStringLiteral("Cannot open file ."));
}

TEST(ReadRegisterFile, ReadsWholeFileWithoutChangingIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Obitra.mrv");
    const QByteArray content("1,001\r\n\r\n2,002\n");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    const RegisterReadResult r = ReadRegisterFile(path);
    ASSERT_TRUE(r.text);
    EXPECT_EQ(r.text->view(), content.toStdString());
    EXPECT_EQ(toStrings(SplitLines(r.text->view())), (Lines{"1,001", "", "2,002"}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), content);
}

// Whatever the source, reading ends at the first NUL and never goes past the limit, so memory stays
// bounded; a text longer than the limit is refused.
TEST(ReadRegisterFile, ReadsEverySourceWithinItsBound) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::vector<std::string> written; // removed at the end: QTemporaryDir cannot name every one of them
    const auto write = [&](const std::string& name, const std::string& bytes) {
        const std::string path = QFile::encodeName(dir.path()).toStdString() + "/" + name;
        written.push_back(path);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return path;
    };
    // A pipe whose writer stays open: only a NUL (or the limit) can end the reading.
    const auto pipeOf = [](const std::string& bytes, bool closeWriter, int fds[2]) {
        EXPECT_EQ(::pipe(fds), 0);
        EXPECT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        if (closeWriter) {
            ::close(fds[1]);
            fds[1] = -1;
        }
        return "/dev/fd/" + std::to_string(fds[0]);
    };
    using F = RegisterReadResult::Failure;
    struct Case {
        const char* name;
        std::function<std::string(int fds[2])> source;
        std::uint64_t limit;
        F failure;
        std::string text;
    };
    const std::string nulInside = std::string("1,001\n2,", 8) + std::string(1, '\0') + "never read";
    const Case cases[] = {
        {"DevZeroIsAnEmptyText", [](int*) { return std::string("/dev/zero"); }, MaxRegisterBytes, F::None,
         ""},
        {"FileUpToTheLimit", [&](int*) { return write("a.mrv", std::string(100, 'a')); }, 100, F::None,
         std::string(100, 'a')},
        {"FileBeyondTheLimit", [&](int*) { return write("b.mrv", std::string(101, 'a')); }, 100, F::TooLarge,
         ""},
        {"FileLongerButCutByANul",
         [&](int*) {
             return write("c.mrv", std::string(50, 'a') + std::string(1, '\0') + std::string(500, 'b'));
         },
         100, F::None, std::string(50, 'a')},
        {"NameThatIsNotUtf8", [&](int*) { return write("reg\xff\xfe.mrv", "1,001\n"); }, MaxRegisterBytes,
         F::None, "1,001\n"},
        {"PipeBeyondTheLimit", [&](int fds[2]) { return pipeOf(std::string(5000, 'x'), true, fds); }, 1000,
         F::TooLarge, ""},
        {"PipeStillOpenEndsAtNul", [&](int fds[2]) { return pipeOf(nulInside, false, fds); },
         MaxRegisterBytes, F::None, "1,001\n2,"},
        {"PipeToItsEnd", [&](int fds[2]) { return pipeOf("1,001\r\n", true, fds); }, MaxRegisterBytes,
         F::None, "1,001\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int fds[2] = {-1, -1};
        const std::string path = c.source(fds);
        const RegisterReadResult r = ReadRegisterFile(path, QStringLiteral("X"), {.maxBytes = c.limit});
        EXPECT_EQ(r.failure, c.failure);
        if (c.failure == F::None) {
            ASSERT_TRUE(r.text);
            EXPECT_EQ(std::string(r.text->view()), c.text);
        } else {
            EXPECT_FALSE(r.text);
            EXPECT_TRUE(r.error.startsWith(QStringLiteral("Cannot open file X.\n")));
        }
        for (int fd : fds)
            if (fd >= 0)
                ::close(fd);
    }
    for (const std::string& path : written)
        std::remove(path.c_str());
}

// The window never waits without end: a named pipe opens at once, and one without a writer, or whose
// writer sends nothing, is given up; a device is no register. A pipe that delivers is read as a file is.
TEST(ReadRegisterFile, AWindowNeverWaitsWithoutEnd) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string fifo = QFile::encodeName(dir.filePath("pipe.mrv")).toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string text = "1,001\r\n2,002\r\n";
    using F = RegisterReadResult::Failure;
    // What another program does with the named pipe meanwhile.
    enum Writer { Nobody, HoldsItOpenSilently, WritesAndCloses };
    struct Case {
        const char* name;
        std::string path;
        Writer writer;
        F failure;
    };
    const Case cases[] = {
        {"NamedPipeWithoutWriter", fifo, Nobody, F::NoData},
        {"NamedPipeWhoseWriterIsSilent", fifo, HoldsItOpenSilently, F::NoData},
        {"NamedPipeThatDelivers", fifo, WritesAndCloses, F::None},
        {"Device", "/dev/zero", Nobody, F::NotAFile},
        {"EmptyDevice", "/dev/null", Nobody, F::NotAFile},
    };
    const RegisterReadOptions window{.interactive = true, .pipeWait = std::chrono::milliseconds(1000)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A writer that is there before the reader comes (opened for reading and writing, so that the
        // open does not wait); the one that delivers closes a moment after the reader has come.
        const int writer = c.writer == Nobody ? -1 : ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
        std::thread closer;
        if (c.writer == WritesAndCloses) {
            ASSERT_EQ(::write(writer, text.data(), text.size()), static_cast<ssize_t>(text.size()));
            closer = std::thread([writer] {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                ::close(writer);
            });
        }
        const RegisterReadResult r = ReadRegisterFile(c.path, QStringLiteral("X"), window);
        if (closer.joinable())
            closer.join();
        else if (writer >= 0)
            ::close(writer);
        EXPECT_EQ(r.failure, c.failure);
        if (c.failure == F::None) {
            ASSERT_TRUE(r.text);
            EXPECT_EQ(std::string(r.text->view()), text);
        } else {
            EXPECT_EQ(r.error, "Cannot open file X.\n" + ReadFailureReason(c.failure));
        }
    }
    // Without the window's caution the empty device is an empty register.
    const RegisterReadResult tool = ReadRegisterFile("/dev/null", QStringLiteral("X"));
    ASSERT_TRUE(tool.text);
    EXPECT_TRUE(tool.text->view().empty());
}

// Only the first 24 columns are read, each cut to the 255 bytes the rules look at, however long the
// line: a line of millions of commas costs no more than a short one.
TEST(ColumnReader, KeepsTwentyFourColumnsOfAtMost255Bytes) {
    ColumnReader reader;
    const std::string commas = "a" + std::string(1000000, ',') + "b";
    reader.read(commas); // the columns are views into the line, so it must outlive them
    ASSERT_EQ(reader.size(), 24u);
    EXPECT_EQ(reader[0], "a");
    EXPECT_EQ(reader[23], "");

    const std::string longQuoted = "\"" + std::string(300, 'q') + "\"\"x\"";
    const std::string longColumns = std::string(400, 'u') + "," + longQuoted + ",c";
    reader.read(longColumns);
    ASSERT_EQ(reader.size(), 3u);
    EXPECT_EQ(reader[0], std::string(255, 'u'));
    EXPECT_EQ(reader[1], std::string(255, 'q'));
    EXPECT_EQ(reader[2], "c");

    reader.read(
        "\"say \"\"hi\"\"\",2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25"); // a literal
                                                                                               // lives on
    ASSERT_EQ(reader.size(), 24u);
    EXPECT_EQ(reader[0], "say \"hi\"");
    EXPECT_EQ(reader[23], "24");
}

} // namespace
