#include "CsvFile.h"

#include "CsvWriter.h"

#include <QSaveFile>

std::optional<QString> saveCsvFile(const QString& path, const RecordList& records) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    CsvWriter csv([&file](std::string_view line) {
        const auto size = static_cast<qint64>(line.size());
        return file.write(line.data(), size) == size;
    });
    bool written = csv.header();
    for (std::size_t i = 0; written && i < records.size(); ++i)
        written = csv.record(records[i]->fields());
    if (!written) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
