// A register as one object: opened once from its file, named by the bytes read then (never by what the
// file holds later), and the indexes built over it kept with it.
#include "Register.h"
#include "Collation.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <new>
#include <string>

#include <sys/stat.h>

namespace {

// Each test writes a small file into a temporary folder of its own, or builds from text in memory,
// and then questions the Register that comes back about its content id, its records and its
// indexes. Where no register results, the failure and declined members of Opened tell a file that
// could not be read from one the caller turned away. The tests share Text and this one collation,
// which is made at first use and lives until the program ends.
const Collation& collation() {
    static const Collation c(QStringLiteral("en_US"));
    return c;
}

// Two records with CR LF ends. The tests rely on the count of 2, on Smith standing first and on
// "Ann" occurring once, so that replacing it changes a single name.
const QByteArray Text = "1,001,1,Smith,Ann,W,F,40\r\n1,001,2,Jones,Carl,W,M,6\r\n";

std::string pathOf(const QString& path) { return QFile::encodeName(path).toStdString(); }

// False also when fewer bytes were taken than given. The file is flushed and closed as f goes out
// of scope, so an open after the call sees the new content.
bool write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

TEST(Register, IsNamedByTheBytesReadUpToTheFirstNul) {
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.mrv")), b = dir.filePath(QStringLiteral("b/copy.mrv"));
    ASSERT_TRUE(write(a, Text));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("b"))));
    // The length of 30 is given because the constructor would otherwise stop at the leading NUL
    // and append nothing.
    ASSERT_TRUE(write(b, Text + QByteArray("\0what follows a NUL is no text", 30)));

    const Register::Opened opened = Register::open(pathOf(a), collation());
    ASSERT_TRUE(opened.reg);
    const QString id = opened.reg->contentId();
    EXPECT_TRUE(id.startsWith(QStringLiteral("xxh3-128:")));
    // The prefix "xxh3-128:" has 9 characters, and 128 bits written as hexadecimal digits of 4
    // bits each take 32.
    EXPECT_EQ(id.size(), 9 + 32);
    EXPECT_EQ(id, Register::contentIdOf(std::string_view(Text.constData(), std::size_t(Text.size()))));
    EXPECT_EQ(opened.reg->path(), pathOf(a));
    EXPECT_TRUE(opened.reg->fromRegularFile());
    EXPECT_EQ(opened.reg->size(), 2u);

    // Another name and place, the same text: the same register.
    EXPECT_EQ(Register::open(pathOf(b), collation()).reg->contentId(), id);
    // One letter more: another register.
    ASSERT_TRUE(write(b, QByteArray(Text).replace("Ann", "Anne")));
    EXPECT_NE(Register::open(pathOf(b), collation()).reg->contentId(), id);
}

TEST(Register, KeepsWhatItReadWhenItsFileChangesAfterwards) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Obitra.mrv"));
    ASSERT_TRUE(write(path, Text));
    const std::shared_ptr<Register> reg = Register::open(pathOf(path), collation()).reg;
    ASSERT_TRUE(reg);
    const QString id = reg->contentId();

    // The same path is truncated and refilled. A register still reading from the file would now
    // show Quinn and one record; the fresh open at the end proves that the file really changed.
    ASSERT_TRUE(write(path, "2,040,1,Quinn,Harold,W,M,50\r\n"));
    EXPECT_EQ(reg->contentId(), id);
    ASSERT_EQ(reg->size(), 2u);
    EXPECT_EQ(reg->fileOrder()[0]->Surname(), std::string_view("Smith"));
    EXPECT_NE(Register::open(pathOf(path), collation()).reg->contentId(), id);
}

TEST(Register, SaysWhyItCouldNotBeOpened) {
    QTemporaryDir dir;
    const Register::Opened missing =
        Register::open(pathOf(dir.filePath(QStringLiteral("gone.mrv"))), collation());
    EXPECT_FALSE(missing.reg);
    EXPECT_EQ(missing.failure, RegisterReadResult::Failure::CannotOpen);
    EXPECT_FALSE(missing.declined);
    EXPECT_EQ(Register::open(pathOf(dir.path()), collation()).failure,
              RegisterReadResult::Failure::CannotOpen)
        << "a folder";

    const QString path = dir.filePath(QStringLiteral("letter.txt"));
    ASSERT_TRUE(write(path, Text));
    std::string seen;
    Register::OpenOptions options;
    // The callback gets the text before a register is handed out, and returning false refuses it.
    // The bytes are copied into seen, so they can be compared after open has returned.
    options.accept = [&seen](std::string_view text) {
        seen = text;
        return false;
    };
    const Register::Opened declined = Register::open(pathOf(path), collation(), options);
    EXPECT_FALSE(declined.reg);
    EXPECT_TRUE(declined.declined);
    EXPECT_EQ(declined.failure, RegisterReadResult::Failure::None);
    EXPECT_EQ(seen, Text.toStdString());
}

TEST(Register, FromAPipeOrADeviceIsNoRegularFile) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(pathOf(fifo).c_str(), 0600), 0);
    // A window does not wait for a writer: a pipe without one gives nothing, and no register.
    Register::OpenOptions window;
    window.reading.interactive = true;
    window.reading.pipeWait = std::chrono::milliseconds(50);
    EXPECT_FALSE(Register::open(pathOf(fifo), collation(), window).reg);

    // An empty source is no failure: it gives a register without records, whose id is that of the
    // empty text.
    const Register::Opened device = Register::open("/dev/null", collation());
    ASSERT_TRUE(device.reg);
    EXPECT_FALSE(device.reg->fromRegularFile());
    EXPECT_TRUE(device.reg->empty());
    EXPECT_EQ(device.reg->contentId(), Register::contentIdOf({}));
}

TEST(Register, BuildsEachIndexOnceAndKeepsIt) {
    const std::shared_ptr<Register> reg =
        Register::ofText(std::string_view(Text.constData(), std::size_t(Text.size())), collation());
    struct Index {
        std::size_t records;
    };
    // The type is what an index is found by. builtIndex only looks and gives null when there is
    // none, while index makes it by calling the function it is given.
    EXPECT_EQ(reg->builtIndex<Index>(), nullptr);

    // Memory running out while it is made keeps nothing; the next question makes it again.
    EXPECT_THROW(reg->index<Index>([]() -> Index { throw std::bad_alloc(); }), std::bad_alloc);
    EXPECT_EQ(reg->builtIndex<Index>(), nullptr);

    int made = 0;
    const auto make = [&] {
        ++made;
        return Index{reg->size()};
    };
    Index& first = reg->index<Index>(make);
    Index& again = reg->index<Index>(make);
    // The second call must not run make again and must return the same object, so references to an
    // index stay good across later questions.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(first.records, 2u);
    EXPECT_EQ(reg->builtIndex<Index>(), &first);
    EXPECT_EQ(Register().builtIndex<Index>(), nullptr) << "each register its own";
}

} // namespace
