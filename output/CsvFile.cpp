#include "CsvFile.h"

#include "CsvWriter.h"

#include <QIODevice>

SaveWriter csvFileWriter(const RecordList& records) {
    return [&records](QIODevice& file) {
        CsvWriter csv([&file](std::string_view line) {
            const auto size = static_cast<qint64>(line.size());
            return file.write(line.data(), size) == size;
        });
        bool written = csv.header();
        for (std::size_t i = 0; written && i < records.size(); ++i)
            written = csv.record(records[i]->fields());
        return written;
    };
}

std::optional<QString> SaveCsvFile(const QString& path, const RecordList& records) {
    return saveWith(path, csvFileWriter(records));
}
