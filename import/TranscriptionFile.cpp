/*
 * Reads a transcription from disk into memory, with a limit on its size. A spreadsheet is first
 * saved as CSV by LibreOffice in a temporary directory, and that CSV is then read the same way as
 * a text file. Failures come back as a kind and sometimes a reason, which describe() turns into
 * words for the user.
 */
#include "TranscriptionFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace transcription {

namespace {

FileRead failed(FileRead::Failure failure, const QString& reason = {}) { return {failure, reason, {}}; }

} // namespace

FileRead readTextFile(const QString& path, std::uint64_t maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(FileRead::Failure::CannotRead, file.errorString());
    // A pipe or device has no size to ask for beforehand, so for those the limit is kept by the
    // block loop below alone.
    if (!file.isSequential() && static_cast<std::uint64_t>(file.size()) > maxBytes)
        return failed(FileRead::Failure::TooLarge);
    FileRead read;
    // A regular file is read into a text of its size (and what it may have grown by since, after it);
    // a pipe or a device as long as it gives, up to the limit.
    if (!file.isSequential()) {
        read.bytes.resize(static_cast<std::size_t>(file.size()));
        std::size_t done = 0;
        // One read may give less than was asked for, so reading goes on until the text is full or
        // the file ends.
        while (done < read.bytes.size()) {
            const qint64 n =
                file.read(read.bytes.data() + done, static_cast<qint64>(read.bytes.size() - done));
            if (n < 0)
                return failed(FileRead::Failure::CannotRead, file.errorString());
            if (n == 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        // A file that shrank since its size was taken would otherwise leave zero bytes at the end
        // of the text.
        read.bytes.resize(done);
    }
    char block[1 << 16];
    for (;;) {
        const qint64 n = file.read(block, sizeof block);
        if (n < 0)
            return failed(FileRead::Failure::CannotRead, file.errorString());
        if (n == 0)
            break;
        read.bytes.append(block, static_cast<std::size_t>(n));
        // The limit is tested again after each block, as a regular file may have grown past it
        // since the first test. The text can exceed the limit by at most one block before reading
        // stops.
        if (read.bytes.size() > maxBytes)
            return failed(FileRead::Failure::TooLarge);
    }
    return read;
}

namespace {

FileRead convertSpreadsheet(const QString& path, const FileReadOptions& options) {
    const QString soffice = options.soffice.isEmpty()
                                ? QStandardPaths::findExecutable(QStringLiteral("soffice"))
                                : options.soffice;
    if (soffice.isEmpty())
        return failed(FileRead::Failure::NoLibreOffice);
    if (!QFileInfo(path).isReadable())
        return failed(FileRead::Failure::CannotRead, QStringLiteral("the file cannot be read"));
    // The directory is removed with everything in it when this function returns, so the CSV has to
    // be read into memory before then.
    QTemporaryDir work;
    if (!work.isValid())
        return failed(FileRead::Failure::NotConverted, work.errorString());
    // LibreOffice reads a copy of a plain name, so no name of the user's is ever taken for an option,
    // and runs with a profile of its own, so a LibreOffice already open is left alone.
    const QString copy = work.filePath(QStringLiteral("sheet.") + QFileInfo(path).suffix().toLower());
    if (!QFile::copy(path, copy))
        return failed(FileRead::Failure::CannotRead, QStringLiteral("the file cannot be read"));
    QProcess process;
    // With both channels merged, what LibreOffice writes as errors also reaches the reason given
    // when no CSV comes out.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(work.path());
    // The arguments go to the program as a list, without a shell, so blanks in a path need no
    // quoting. The output directory is apart from the copy, and the result takes the copy's base
    // name, which is why csv/sheet.csv is looked for below.
    process.start(soffice, {QStringLiteral("-env:UserInstallation=") +
                                QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(),
                            QStringLiteral("--headless"), QStringLiteral("--norestore"),
                            QStringLiteral("--convert-to"),
                            QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"),
                            QStringLiteral("--outdir"), work.filePath(QStringLiteral("csv")), copy});
    if (!process.waitForStarted())
        return failed(FileRead::Failure::NotConverted, process.errorString());
    // The limit's count is taken as milliseconds. Past it the process is killed and waited for, so
    // that it can end before the directory it works in is removed.
    if (!process.waitForFinished(static_cast<int>(options.conversionLimit.count()))) {
        process.kill();
        process.waitForFinished();
        return failed(FileRead::Failure::NotConverted, QStringLiteral("LibreOffice took too long"));
    }
    const QString said = QString::fromLocal8Bit(process.readAll()).trimmed();
    const QString csv = work.filePath(QStringLiteral("csv/sheet.csv"));
    // The conversion is judged by a normal end and by the CSV being there; the exit code is not
    // looked at.
    if (process.exitStatus() != QProcess::NormalExit || !QFileInfo::exists(csv))
        return failed(FileRead::Failure::NotConverted, said);
    // The size limit applies to the CSV, not to the spreadsheet it came from.
    return readTextFile(csv, options.maxBytes);
}

} // namespace

bool isSpreadsheet(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("ods") || suffix == QLatin1String("xlsx") ||
           suffix == QLatin1String("xls");
}

FileRead readTranscriptionFile(const QString& path, const FileReadOptions& options) {
    // The choice rests on the file name's suffix alone, letter case aside; the contents are not
    // looked at.
    return isSpreadsheet(path) ? convertSpreadsheet(path, options) : readTextFile(path, options.maxBytes);
}

// A successful read gives an empty text. Only CannotRead and NotConverted use the reason, and
// NotConverted has wording for an empty one, as when LibreOffice printed nothing.
std::string describe(const FileRead& read) {
    switch (read.failure) {
    case FileRead::Failure::None: return {};
    case FileRead::Failure::CannotRead: return read.reason.toStdString();
    case FileRead::Failure::TooLarge: return "it is too large to be read";
    case FileRead::Failure::NoLibreOffice:
        return "LibreOffice (soffice) is not installed to read a spreadsheet; save the sheet as CSV and "
               "import that";
    case FileRead::Failure::NotConverted:
        return read.reason.isEmpty()
                   ? "LibreOffice could not save it as CSV"
                   : "LibreOffice could not save it as CSV (" + read.reason.toStdString() + ")";
    }
    return {};
}

} // namespace transcription
