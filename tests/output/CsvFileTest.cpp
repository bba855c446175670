// The export file: written whole or not at all.
#include "Collation.h"
#include "CsvWriter.h"
#include "Import.h"
#include "LoadedRegister.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>

namespace {

// A register of many records, so its CSV runs to a few hundred kilobytes.
std::unique_ptr<LoadedRegister> largeRegister(const Collation& collation) {
    std::string text;
    for (int i = 1; i <= 3000; ++i)
        text += "1,001," + std::to_string(i) +
                ",Miller,Frank,w,m,52,\"Frank Miller\",\"Kate Miller\",m,Tolvane,farmer,Aug,19,1905,Brenholm,"
                "apoplexy,sudden,\"Hill Cemetery\",\"Aug 21 1905\",\"Aug 30 1905\",\"\",\"\"\r\n";
    return LoadRecords(text, collation);
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Lets the process write files of at most `bytes` for as long as it lives; writing beyond fails
// (EFBIG) instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// The byte-order mark for spreadsheets: EF BB BF, then the very bytes of the export without it.
TEST(CsvFile, AByteOrderMarkGoesBeforeTheSameBytes) {
    const Collation collation(QStringLiteral("en_US"));
    const std::unique_ptr<LoadedRegister> reg = largeRegister(collation);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plain = dir.filePath(QStringLiteral("plain.csv"));
    const QString marked = dir.filePath(QStringLiteral("marked.csv"));
    ASSERT_TRUE(
        saveFile(plain, ProtectedFiles(), csvFileWriter(reg->fileOrder, CsvWriter::Formulas::Protected))
            .ok());
    ASSERT_TRUE(saveFile(marked, ProtectedFiles(),
                         csvFileWriter(reg->fileOrder, CsvWriter::Formulas::Protected, ByteOrderMark::With))
                    .ok());
    EXPECT_EQ(readAll(marked), QByteArray("\xEF\xBB\xBF") + readAll(plain));
    EXPECT_FALSE(readAll(plain).startsWith("\xEF"));
}

TEST(CsvFile, AWriteThatFailsHalfwayLeavesTheOlderFileAndNothingElse) {
    const Collation collation(QStringLiteral("en_US"));
    const std::unique_ptr<LoadedRegister> reg = largeRegister(collation);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("export.csv"));
    writeFile(path, "an older export\r\n");

    SaveResult result;
    {
        const FileSizeLimit limit(64 * 1024);
        result =
            saveFile(path, ProtectedFiles(), csvFileWriter(reg->fileOrder, CsvWriter::Formulas::AsTheyAre));
    }
    ASSERT_EQ(result.status, SaveResult::Status::Failed);
    EXPECT_EQ(result.reason, QStringLiteral("File too large"));
    EXPECT_EQ(readAll(path), QByteArray("an older export\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("export.csv")});

    // Without the limit the same export takes the older file's place, every line in it.
    EXPECT_TRUE(
        saveFile(path, ProtectedFiles(), csvFileWriter(reg->fileOrder, CsvWriter::Formulas::AsTheyAre)).ok());
    std::string expected;
    CsvWriter csv([&expected](std::string_view line) {
        expected += line;
        return true;
    });
    csv.header();
    for (PDeathRecord rec : reg->fileOrder)
        csv.record(rec->fields());
    EXPECT_GT(expected.size(), 64u * 1024u);
    EXPECT_EQ(readAll(path).toStdString(), expected);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("export.csv")});
}

} // namespace
