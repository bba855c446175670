// The one way files are saved: registers are never written, devices and FIFOs are written in place and
// never replaced, and every failure says why in the system's own words.
#include "SafeSave.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <ostream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// Differs from Export, so a register that had been overwritten could not pass for an untouched
// one.
const QByteArray RegisterBytes = "1,001,1,Smith,John\r\n1,001,2,Doe,Jane\r\n";
const QByteArray Export = "\"Book\",\"Page\"\r\n\"1\",\"001\"\r\n";

// Makes a writer that puts out the given bytes and, if calls is set, counts how often it is run.
// The bytes are captured by value, but the counter is a bare pointer and must outlive the writer.
SaveWriter writing(const QByteArray& bytes, int* calls = nullptr) {
    return [bytes, calls](QIODevice& out) {
        if (calls)
            ++*calls;
        // A short write counts as failure, as does the -1 that QIODevice gives on error.
        return out.write(bytes) == bytes.size();
    };
}

// ProtectedFiles and protectedPath deal in native path bytes, not in QString.
std::string bytesOf(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The marker text keeps a file that cannot be opened from looking like an empty one in a
// comparison.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// Returns void because the ASSERT macros require it. The file is flushed and closed when f goes
// out of scope, so its bytes are there for the next step.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray checksum(const QString& path) {
    return QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha256).toHex();
}

// System brings in FIFOs, sockets and device nodes, and Hidden brings in dot files, so a leftover
// temporary file would be seen. Sorting by name gives a fixed order to compare with.
QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                               QDir::Name);
}

// Uses lstat so that a symbolic link reports itself and not its target. The result is 0 if nothing
// is there.
mode_t typeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// A character device node of the given kind in the test's folder, so that a fault here could never
// replace the system's own; where nodes cannot be made (not root), the system's node itself.
QString charDevice(const QTemporaryDir& dir, const char* name, unsigned minor, const char* systemNode) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    // Major number 1 is Linux's group of memory devices, in which minor 3 is null and 7 is full.
    // Callers can tell from the start of the returned path whether the node is their own.
    if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, minor)) == 0)
        return path;
    return QString::fromLatin1(systemNode);
}

// A register open in the window and one in the recent list, in a folder of their own.
struct Registers {
    // Must stay the first member: members are initialised in the order they are declared, and both
    // paths below are built from dir.
    QTemporaryDir dir;
    QString open = dir.filePath(QStringLiteral("open.mrv"));
    QString recent = dir.filePath(QStringLiteral("older/recent.mrv"));

    // The older folder has to exist before recent.mrv is written, since QFile does not create
    // folders. The recent register holds the lines twice, so the two registers can be told apart
    // by content.
    Registers() {
        QDir(dir.path()).mkdir(QStringLiteral("older"));
        writeFile(open, RegisterBytes);
        writeFile(recent, RegisterBytes + RegisterBytes);
    }
    ProtectedFiles files() const { return ProtectedFiles({bytesOf(recent), bytesOf(open)}); }
};

struct ProtectedCase {
    const char* name;
    bool recent; // the target is the recent register, otherwise the open one
    // Makes the target in the folder, given the register's path; returns it.
    std::function<QString(const QString& dir, const QString& reg)> target;
};

// gtest finds this by argument type and prints the case's name instead of the raw bytes of the
// struct.
void PrintTo(const ProtectedCase& c, std::ostream* os) { *os << c.name; }

class ProtectedTarget : public testing::TestWithParam<ProtectedCase> {};

// Takes a picture of the folder before the save and compares it afterwards. The target is made
// first, so that a link created for the case is already part of the picture.
TEST_P(ProtectedTarget, IsRefusedNamingTheRegisterAndNothingIsWritten) {
    Registers regs;
    ASSERT_TRUE(regs.dir.isValid());
    const QString reg = GetParam().recent ? regs.recent : regs.open;
    const QString target = GetParam().target(regs.dir.path(), reg);
    const QByteArray before = checksum(reg);
    const QStringList files = entries(regs.dir.path());
    const mode_t kind = typeOf(target);
    int calls = 0;

    const SaveResult result = saveFile(target, regs.files(), writing(Export, &calls));

    EXPECT_EQ(result.status, SaveResult::Status::Protected);
    // The path reported is the register's own, as it was listed, and not the link or other
    // spelling that was chosen as the target.
    EXPECT_EQ(result.protectedPath, bytesOf(reg));
    // The refusal must come before the writer is asked for any contents.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(checksum(reg), before);
    EXPECT_EQ(entries(regs.dir.path()), files);
    EXPECT_EQ(typeOf(target), kind); // a link stays a link
    // entries does not look into subfolders, so the recent register's folder is checked
    // separately.
    EXPECT_EQ(entries(regs.dir.filePath(QStringLiteral("older"))), QStringList{QStringLiteral("recent.mrv")});
}

// Makes a link called name in dir that points to reg, and returns the link's own path.
QString symlinkTo(const QString& dir, const QString& reg, const char* name) {
    const QString link = dir + QLatin1Char('/') + QString::fromLatin1(name);
    QFile::link(reg, link);
    return link;
}

// Different ways to reach one file. Comparing path text would catch just the plain ones, and a
// hard link is revealed by no path at all, but by the device and inode it shares. The case names
// become test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Identity, ProtectedTarget,
    testing::Values(ProtectedCase{"TheOpenRegisterByItsName", false,
                                  [](const QString&, const QString& reg) { return reg; }},
                    ProtectedCase{"ARecentRegister", true,
                                  [](const QString&, const QString& reg) { return reg; }},
                    ProtectedCase{"AnotherSpellingOfItsPath", true,
                                  [](const QString& dir, const QString&) {
                                      // Goes into older, stays there, climbs back out and enters
                                      // again, ending at the same register under a different text.
                                      return dir + "/older/./../older/recent.mrv";
                                  }},
                    ProtectedCase{"ASymbolicLinkToIt", false,
                                  [](const QString& dir, const QString& reg) {
                                      return symlinkTo(dir, reg, "export.csv");
                                  }},
                    ProtectedCase{"ALinkToALinkToIt", false,
                                  [](const QString& dir, const QString& reg) {
                                      // The inner call runs first: second.csv points to first.csv,
                                      // which points to the register, so following a single link
                                      // is not enough.
                                      return symlinkTo(dir, symlinkTo(dir, reg, "first.csv"), "second.csv");
                                  }},
                    ProtectedCase{"AHardLinkToIt", true,
                                  [](const QString& dir, const QString& reg) {
                                      // Both names are in one temporary folder and hence on one
                                      // file system, which a hard link needs.
                                      const QString hard = dir + "/hard.csv";
                                      ::link(QFile::encodeName(reg).constData(),
                                             QFile::encodeName(hard).constData());
                                      return hard;
                                  }}),
    [](const testing::TestParamInfo<ProtectedCase>& info) { return std::string(info.param.name); });

TEST(SafeSave, ANewFileOrAnOlderOneGetsExactlyTheBytesAndNothingIsLeftBeside) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.csv"));
    // The first save has no file to replace; the one further down goes over what this one left.
    EXPECT_TRUE(saveFile(path, ProtectedFiles(), writing(Export)).ok());
    EXPECT_EQ(readAll(path), Export);
    // A larger output than the writer's blocks, over the older file.
    QByteArray large;
    // Comes to 408,890 bytes: 20,000 lines of 16 fixed bytes plus 88,890 digits.
    for (int i = 0; i < 20000; ++i)
        large += "\"" + QByteArray::number(i) + "\",\"some text\"\r\n";
    EXPECT_TRUE(saveFile(path, ProtectedFiles(), writing(large)).ok());
    EXPECT_EQ(readAll(path), large);
    // The exact listing would show a temporary file that had not been renamed or removed.
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("export.csv")});
}

TEST(SafeSave, ALinkToAnOrdinaryFileStaysALinkAndTheFileGetsTheBytes) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("old.csv"));
    writeFile(file, "older");
    const QString link = symlinkTo(dir.path(), file, "link.csv");
    EXPECT_TRUE(saveFile(link, ProtectedFiles(), writing(Export)).ok());
    // Replacing the path itself would have turned the link into an ordinary file and left old.csv
    // with its former contents.
    EXPECT_EQ(typeOf(link), mode_t(S_IFLNK));
    EXPECT_EQ(readAll(file), Export);
}

TEST(SafeSave, AWriterThatGivesUpLeavesTheOlderFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.csv"));
    writeFile(path, "older");
    // Hands over some bytes before giving up, so the test also covers output that was begun and
    // must not reach the older file.
    const SaveResult result = saveFile(path, ProtectedFiles(), [](QIODevice& out) {
        out.write("half a line");
        return false;
    });
    EXPECT_EQ(result.status, SaveResult::Status::Failed);
    // The device reported no error here, so the reason speaks of the contents and not of the
    // system.
    EXPECT_EQ(result.reason, QStringLiteral("the contents could not be made"));
    EXPECT_EQ(readAll(path), QByteArray("older"));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("export.csv")});
}

TEST(SafeSave, AFullDeviceSaysSoAndStaysADevice) {
    QTemporaryDir dir;
    const QString full = charDevice(dir, "full", 7, "/dev/full");
    // Writing to this device fails with ENOSPC, and the reason expected below is the system's text
    // for that error.
    const SaveResult result = saveFile(full, ProtectedFiles(), writing(QByteArray(200000, 'x')));
    EXPECT_EQ(result.status, SaveResult::Status::Failed);
    EXPECT_EQ(result.reason, QStringLiteral("No space left on device"));
    EXPECT_EQ(typeOf(full), mode_t(S_IFCHR));
    // The listing depends on what charDevice could do: the folder holds the node if it was made
    // there, and is empty if the system's own was used.
    EXPECT_EQ(entries(dir.path()), full.startsWith(dir.path()) ? QStringList{"full"} : QStringList{});
}

TEST(SafeSave, TheNullDeviceTakesTheBytesInPlace) {
    QTemporaryDir dir;
    const QString null = charDevice(dir, "null", 3, "/dev/null");
    EXPECT_TRUE(saveFile(null, ProtectedFiles(), writing(Export)).ok());
    // Writing a temporary file and renaming it over the path would leave an ordinary file here.
    EXPECT_EQ(typeOf(null), mode_t(S_IFCHR));
    EXPECT_EQ(entries(dir.path()), null.startsWith(dir.path()) ? QStringList{"null"} : QStringList{});
}

// Saves to a FIFO once a reader has come: until it has, the save is refused at once, so it is tried
// again for a while.
SaveResult saveToFifoWithReader(const QString& fifo, const QByteArray& bytes) {
    SaveResult result;
    // Up to 500 tries with 10 ms between them give the reader about five seconds to open its end.
    // Success or another failure ends the loop at once.
    for (int attempt = 0; attempt < 500; ++attempt) {
        result = saveFile(fifo, ProtectedFiles(), writing(bytes));
        // Relies on the exact wording of the refusal; if that text changes, the loop stops after
        // its first try.
        if (result.reason != QStringLiteral("no program is reading from it"))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return result;
}

QString makeFifo(const QTemporaryDir& dir) {
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
    return fifo;
}

// Needs a second thread because opening a FIFO for reading waits until a writer opens it too.
TEST(SafeSave, AFifoIsWrittenInPlaceForTheProgramReadingIt) {
    QTemporaryDir dir;
    const QString fifo = makeFifo(dir);
    QByteArray received;
    std::thread reader([&] {
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDONLY);
        char buffer[4096];
        // read returns 0 once the writing end is closed, which is how the reader learns that the
        // output is complete.
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            received.append(buffer, n);
        ::close(fd);
    });
    // More than the 64 KiB a Linux pipe holds by default, so the save has to wait for the reader
    // to make room.
    const QByteArray bytes = QByteArray(300000, 'r');
    const SaveResult result = saveToFifoWithReader(fifo, bytes);
    // Must come before received is looked at, since the reader thread appends to it.
    reader.join();
    EXPECT_TRUE(result.ok()) << result.reason.toStdString();
    EXPECT_EQ(received, bytes);
    EXPECT_EQ(typeOf(fifo), mode_t(S_IFIFO));
}

TEST(SafeSave, AFifoNoProgramReadsIsRefusedAtOnce) {
    QTemporaryDir dir;
    const QString fifo = makeFifo(dir);
    // An ordinary blocking open for writing would wait here for a reader that never comes, so
    // returning at all is part of what is tested.
    const SaveResult result = saveFile(fifo, ProtectedFiles(), writing(Export));
    EXPECT_EQ(result.status, SaveResult::Status::Failed);
    EXPECT_EQ(result.reason, QStringLiteral("no program is reading from it"));
    EXPECT_EQ(typeOf(fifo), mode_t(S_IFIFO));
}

TEST(SafeSave, AReaderThatLeavesMakesAFailedWriteNotASignal) {
    QTemporaryDir dir;
    const QString fifo = makeFifo(dir);
    std::thread reader([&] {
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDONLY);
        // Takes at most 16 bytes and then closes, leaving the writer in the middle of its output.
        char buffer[16];
        (void)::read(fd, buffer, sizeof buffer);
        ::close(fd);
    });
    // 4 MiB is far more than the pipe's default room, so the save cannot finish before the reader
    // has gone.
    const SaveResult result = saveToFifoWithReader(fifo, QByteArray(4 * 1024 * 1024, 'p'));
    reader.join();
    // Still here: SIGPIPE's default would have ended the test program.
    EXPECT_EQ(result.status, SaveResult::Status::Failed);
    EXPECT_EQ(result.reason, QStringLiteral("Broken pipe"));
    // A SIGPIPE that was blocked during the write but not taken off would still be waiting and
    // could strike once unblocked. sigpending shows what is held for this thread, which did the
    // saving, or for the process.
    sigset_t pending;
    sigpending(&pending);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);
    EXPECT_EQ(typeOf(fifo), mode_t(S_IFIFO));
}

TEST(SafeSave, AFolderOrASocketIsRefused) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    const SaveResult folder =
        saveFile(dir.filePath(QStringLiteral("folder")), ProtectedFiles(), writing(Export));
    EXPECT_EQ(folder.status, SaveResult::Status::Failed);
    EXPECT_EQ(folder.reason, QStringLiteral("it is a folder"));

    const QString socketPath = dir.filePath(QStringLiteral("socket"));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(socketPath);
    // sun_path is a short fixed array. Requiring strictly less leaves room for the terminating
    // zero, which the zeroed address already supplies.
    ASSERT_LT(static_cast<std::size_t>(native.size()), sizeof address.sun_path);
    std::copy(native.begin(), native.end(), address.sun_path);
    // bind is what creates the socket's entry in the folder. Closing the descriptor does not
    // remove it, so its type can still be checked at the end.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const SaveResult socket = saveFile(socketPath, ProtectedFiles(), writing(Export));
    ::close(fd);
    EXPECT_EQ(socket.status, SaveResult::Status::Failed);
    EXPECT_EQ(socket.reason, QStringLiteral("it is neither a file, a character device nor a FIFO"));
    EXPECT_EQ(typeOf(socketPath), mode_t(S_IFSOCK));
}

struct FreeNameCase {
    const char* name;
    std::vector<const char*> registers; // in the test's folder
    const char* suggested;              // in the test's folder
    const char* expected;
};

void PrintTo(const FreeNameCase& c, std::ostream* os) { *os << c.name; }

class FreeName : public testing::TestWithParam<FreeNameCase> {};

// The registers are really created before the suggestion is tested, and the protected list holds
// the same paths.
TEST_P(FreeName, NeverOffersARegister) {
    QTemporaryDir dir;
    std::vector<std::string> paths;
    for (const char* reg : GetParam().registers) {
        writeFile(dir.filePath(QString::fromLatin1(reg)), RegisterBytes);
        paths.push_back(bytesOf(dir.filePath(QString::fromLatin1(reg))));
    }
    const QString suggested = dir.filePath(QString::fromLatin1(GetParam().suggested));
    EXPECT_EQ(ProtectedFiles(paths).freeName(suggested),
              dir.filePath(QString::fromLatin1(GetParam().expected)));
}

// Numbering starts at 2 and goes on while the name belongs to a register: with deaths.csv and
// deaths (2).csv taken, the offer is deaths (3).csv. The number goes before the last extension, so
// a.b.pdf becomes a.b (2).pdf, or at the end if there is none.
INSTANTIATE_TEST_SUITE_P(
    Suggestions, FreeName,
    testing::Values(
        FreeNameCase{"NoRegisterThere", {"Obitra.mrv"}, "Obitra.csv", "Obitra.csv"},
        FreeNameCase{"ARegisterNamedAsTheExport", {"deaths.csv"}, "deaths.csv", "deaths (2).csv"},
        FreeNameCase{"TheNextNameTakenToo", {"deaths.csv", "deaths (2).csv"}, "deaths.csv", "deaths (3).csv"},
        FreeNameCase{"ANameWithoutExtension", {"register"}, "register", "register (2)"},
        FreeNameCase{"OnlyTheLastExtensionMoves", {"a.b.pdf"}, "a.b.pdf", "a.b (2).pdf"}),
    [](const testing::TestParamInfo<FreeNameCase>& info) { return std::string(info.param.name); });

} // namespace
