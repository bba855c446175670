/*
 * Connects mark files on disk with the CSV code and RegisterMarks. The two writer functions return
 * closures that make one line at a time and stop at the first failed write. For reading,
 * checkMarkFile goes through the file and keeps only a count and the problems, and importMarkFile
 * opens it anew and streams it into the marks.
 */
#include "MarksCsvFile.h"

#include "RegisterMarks.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <optional>
#include <string_view>

namespace {

// Writes one line to out; false when it could not.
bool writeLine(QIODevice& out, std::string_view line) {
    // A write that takes only part of the line counts as a failure too.
    const auto size = static_cast<qint64>(line.size());
    return out.write(line.data(), size) == size;
}

// Opens a mark file for reading; why it cannot be.
std::optional<MarkFileProblem> openForReading(QFile& file) {
    if (file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return MarkFileProblem{MarkFileProblem::What::CannotRead, 0, file.errorString()};
}

} // namespace

SaveWriter marksCsvWriter(const RegisterMarks& marks, const RecordList& order, CsvWriter::Formulas formulas) {
    return [&marks, &order, formulas](QIODevice& out) {
        return writeLine(out, marksCsvHeader()) && marks.forEachMark(order, [&](const Mark& m) {
            return writeLine(out, marksCsvLine(m, formulas));
        });
    };
}

SaveWriter recordsWithMarksCsvWriter(const RecordList& records,
                                     std::function<std::optional<Mark>(std::uint32_t)> markOf,
                                     CsvWriter::Formulas formulas) {
    return [&records, markOf = std::move(markOf), formulas](QIODevice& out) {
        // The record's own line as the export makes it; the mark's columns go after it.
        std::string line;
        CsvWriter csv(
            [&line](std::string_view made) {
                // This replaces the line, so the header and each record must arrive in a single
                // call. It also gives line a new value after the moves below.
                line = made;
                return true;
            },
            formulas);
        csv.header();
        bool ok = writeLine(out, markColumnTitles(std::move(line)));
        for (std::size_t i = 0; ok && i < records.size(); ++i) {
            csv.record(records[i]->fields());
            const std::optional<Mark> mark = markOf(records[i]->Ordinal);
            ok = writeLine(out, withMarkColumns(std::move(line), mark ? &*mark : nullptr, formulas));
        }
        return ok;
    };
}

MarkFileCheck checkMarkFile(const QString& path) {
    MarkFileCheck check;
    // Such a path, a missing one included, comes back with no errors and no marks, so ok() is
    // true; importMarkFile then reports what opening it gives.
    if (!QFileInfo(path).isFile())
        return check;
    QFile file(path);
    if (const std::optional<MarkFileProblem> error = openForReading(file)) {
        check.errors.push_back(*error);
        return check;
    }
    MarksCsvReader reader(file);
    for (MarksCsvReader::Row row; reader.next(row);)
        check.marks += row.readable ? 1 : 0;
    check.errors = reader.errors();
    return check;
}

MergeReport importMarkFile(const QString& path, RegisterMarks& marks, MergePreference prefer,
                           const MergeSink& sink) {
    QFile file(path);
    if (const std::optional<MarkFileProblem> error = openForReading(file)) {
        MergeReport report;
        // The open error travels in lineErrors, and marks is not touched.
        report.lineErrors.push_back(*error);
        return report;
    }
    MarksCsvReader reader(file);
    return marks.importMarks(reader, prefer, sink);
}
