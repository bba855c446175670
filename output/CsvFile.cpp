/*
 * Wraps the CSV export in a callback that streams it line by line to the device it is given; a
 * short write ends it with false.
 */
#include "CsvFile.h"

#include <QIODevice>

SaveWriter csvFileWriter(const RecordList& records, CsvWriter::Formulas formulas, ByteOrderMark mark) {
    return [&records, formulas, mark](QIODevice& out) {
        if (mark == ByteOrderMark::With && out.write("\xEF\xBB\xBF", 3) != 3)
            return false;
        CsvWriter csv(
            [&out](std::string_view line) {
                const auto size = static_cast<qint64>(line.size());
                return out.write(line.data(), size) == size;
            },
            formulas);
        bool written = csv.header();
        // After a failed write the loop stops, so no later record is built.
        for (std::size_t i = 0; written && i < records.size(); ++i)
            written = csv.record(records[i]->fields());
        return written;
    };
}
