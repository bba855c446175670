#include "MarksCsvFile.h"

#include <QFile>
#include <QIODevice>

#include <string_view>

namespace {

// Writes one line to out; false when it could not.
bool writeLine(QIODevice& out, std::string_view line) {
    const auto size = static_cast<qint64>(line.size());
    return out.write(line.data(), size) == size;
}

} // namespace

SaveWriter marksCsvWriter(const std::vector<Mark>& marks) {
    return [&marks](QIODevice& out) {
        bool ok = writeLine(out, marksCsvHeader());
        for (std::size_t i = 0; ok && i < marks.size(); ++i)
            ok = writeLine(out, marksCsvLine(marks[i]));
        return ok;
    };
}

SaveWriter recordsWithMarksCsvWriter(const RecordList& records,
                                     std::function<const Mark*(std::uint32_t)> markOf,
                                     CsvWriter::Formulas formulas) {
    return [&records, markOf = std::move(markOf), formulas](QIODevice& out) {
        // The record's own line as the export makes it; the mark's columns go after it.
        std::string line;
        CsvWriter csv(
            [&line](std::string_view made) {
                line = made;
                return true;
            },
            formulas);
        csv.header();
        bool ok = writeLine(out, markColumnTitles(std::move(line)));
        for (std::size_t i = 0; ok && i < records.size(); ++i) {
            csv.record(records[i]->fields());
            ok = writeLine(out, withMarkColumns(std::move(line), markOf(records[i]->Ordinal), formulas));
        }
        return ok;
    };
}

MarksCsvRead loadMarksCsv(const QString& path) {
    MarksCsvRead read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.errors.push_back({MarkFileProblem::What::CannotRead, 0, file.errorString()});
        return read;
    }
    // Read one byte past the bound, so a device or a pipe cannot fill the memory either.
    const QByteArray bytes = file.read(MaxMarksFileBytes + 1);
    if (bytes.size() > MaxMarksFileBytes) {
        read.errors.push_back({MarkFileProblem::What::TooLarge, 0, {}, MaxMarksFileBytes >> 20});
        return read;
    }
    if (file.error() != QFileDevice::NoError) {
        read.errors.push_back({MarkFileProblem::What::CannotRead, 0, file.errorString()});
        return read;
    }
    return readMarksCsv(bytes);
}
