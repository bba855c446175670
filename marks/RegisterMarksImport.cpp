// RegisterMarks: merging a mark file, line by line as it is read.
#include "RegisterMarks.h"

#include "MarksCsv.h"

#include <QBuffer>

namespace {

// A mark file made of marks at hand, for importMarks(vector).
QByteArray fileOf(const std::vector<Mark>& marks) {
    std::string bytes = marksCsvHeader();
    for (const Mark& m : marks)
        bytes += marksCsvLine(m);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

MergeReport RegisterMarks::importMarks(MarksCsvReader& reader, MergePreference prefer,
                                       const MergeSink& sink) {
    MergeReport report;
    refresh();
    MarkDatabase::Merge merge(m_db, m_registerId);
    if (!merge.error().isEmpty()) {
        report.error = merge.error();
        return report;
    }
    // The line that took each record, to tell of a second one; 0 for none yet.
    std::vector<int> lineOf(m_fileOrder.size(), 0);
    std::vector<MarkConflict> conflicts;
    std::vector<MarkFileProblem> duplicates;
    bool failed = false;
    for (MarksCsvReader::Row row; reader.next(row);) {
        if (!row.readable) {
            failed = true;
            continue;
        }
        // A mark is kept under the record it fits, as the register writes its key; one that fits none
        // is only reported.
        std::optional<MarkKey> key = recordKeyFor(row.mark.key);
        if (!key) {
            if (sink.unmatched)
                sink.unmatched(row.mark.key, row.line);
            else
                report.unmatched.push_back(row.mark.key);
            continue;
        }
        const std::vector<std::uint32_t> records = ordinalsOf(*key);
        if (const int first = lineOf[records.front()]; first != 0) {
            if (duplicates.size() < static_cast<std::size_t>(MarksCsvReader::MaxErrors))
                duplicates.push_back({MarkFileProblem::What::SameRecord, row.line, {}, first});
            failed = true;
            continue;
        }
        for (std::uint32_t o : records)
            lineOf[o] = row.line;
        if (failed)
            continue; // only reading on, to name every line that cannot be taken
        row.mark.key = std::move(*key);
        conflicts.clear();
        switch (merge.add(row.mark, prefer, conflicts)) {
        case MarkDatabase::Merge::Outcome::Added: ++report.added; break;
        case MarkDatabase::Merge::Outcome::Updated: ++report.updated; break;
        case MarkDatabase::Merge::Outcome::Unchanged: ++report.unchanged; break;
        case MarkDatabase::Merge::Outcome::Nothing: break;
        case MarkDatabase::Merge::Outcome::Failed: report.error = merge.error(); return report;
        }
        for (const MarkConflict& c : conflicts) {
            if (sink.conflict)
                sink.conflict(c);
            else
                report.conflicts.push_back(c);
        }
    }
    report.lineErrors = reader.errors();
    report.lineErrors.insert(report.lineErrors.end(), duplicates.begin(), duplicates.end());
    if (failed || !reader.ok()) {
        report.added = report.updated = report.unchanged = 0;
        report.conflicts.clear();
        report.unmatched.clear();
        return report;
    }
    if (!merge.commit()) {
        report.error = merge.error();
        return report;
    }
    // What is held here is read again when next needed.
    m_loaded = false;
    return report;
}

MergeReport RegisterMarks::importMarks(const std::vector<Mark>& incoming, MergePreference prefer) {
    QByteArray file = fileOf(incoming);
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    MarksCsvReader reader(buffer);
    return importMarks(reader, prefer);
}
