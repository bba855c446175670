#include "MarksCsvFile.h"

#include "CsvWriter.h"

#include <QFile>
#include <QSaveFile>

#include <functional>
#include <string_view>

#include <sys/stat.h>

namespace {

// Every file of marks is saved through here: the lines go to a temporary file beside the target, which
// takes the target's name only once all of them are written.
std::optional<QString>
saveWhole(const QString& path,
          const std::function<bool(const std::function<bool(std::string_view)>&)>& writeLines) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const bool written = writeLines([&file](std::string_view line) {
        const auto size = static_cast<qint64>(line.size());
        return file.write(line.data(), size) == size;
    });
    if (!written) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace

bool sameFile(const QString& path, const std::string& other) {
    struct stat a {
    }, b{};
    return !other.empty() && stat(QFile::encodeName(path).constData(), &a) == 0 &&
           stat(other.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::optional<QString> saveMarksCsv(const QString& path, const std::vector<Mark>& marks,
                                    const std::string& registerPath) {
    if (sameFile(path, registerPath))
        return QStringLiteral("that file is the register, which is never written");
    return saveWhole(path, [&marks](const std::function<bool(std::string_view)>& write) {
        bool ok = write(marksCsvHeader());
        for (std::size_t i = 0; ok && i < marks.size(); ++i)
            ok = write(marksCsvLine(marks[i]));
        return ok;
    });
}

std::optional<QString> saveRecordsWithMarksCsv(const QString& path, const RecordList& records,
                                               const std::function<const Mark*(std::uint32_t)>& markOf,
                                               const std::string& registerPath) {
    if (sameFile(path, registerPath))
        return QStringLiteral("that file is the register, which is never written");
    return saveWhole(path, [&](const std::function<bool(std::string_view)>& write) {
        std::string header;
        CsvWriter titles([&header](std::string_view line) {
            header = line;
            return true;
        });
        titles.header();
        bool ok = write(markColumnTitles(header));
        for (std::size_t i = 0; ok && i < records.size(); ++i)
            ok = write(withMarkColumns(CsvLine(records[i]->fields()), markOf(records[i]->Ordinal)));
        return ok;
    });
}

MarksCsvRead loadMarksCsv(const QString& path) {
    MarksCsvRead read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.errors.append(file.errorString());
        return read;
    }
    // Read one byte past the bound, so a device or a pipe cannot fill the memory either.
    const QByteArray bytes = file.read(MaxMarksFileBytes + 1);
    if (bytes.size() > MaxMarksFileBytes) {
        read.errors.append(QStringLiteral("the file is larger than %1 MB").arg(MaxMarksFileBytes >> 20));
        return read;
    }
    if (file.error() != QFileDevice::NoError) {
        read.errors.append(file.errorString());
        return read;
    }
    return readMarksCsv(bytes);
}
