#include "GedcomFile.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QIODevice>
#include <QTimeZone>

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace gedcom {

std::optional<readings::Date> exportDate() {
    QDate today = QDate::currentDate();
    if (const char* pinned = std::getenv("SOURCE_DATE_EPOCH")) {
        const std::string_view text(pinned);
        long long seconds = -1;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        if (error != std::errc() || end != text.data() + text.size() || text.empty() || seconds < 0 ||
            seconds > LastSourceDateEpoch)
            return std::nullopt;
        today = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()).date();
    }
    return readings::Date{today.year(), today.month(), today.day()};
}

std::optional<ExportInfo> exportInfo(const QString& registerPath) {
    const std::optional<readings::Date> date = exportDate();
    if (!date)
        return std::nullopt;
    ExportInfo info;
    info.registerName = QFileInfo(registerPath).fileName().toStdString();
    info.date = *date;
    return info;
}

bool writeGedcom(QIODevice& out, const RecordList& records, const ExportInfo& info) {
    constexpr std::size_t BlockBytes = std::size_t(1) << 16;
    std::string block;
    const auto flush = [&out, &block] {
        const auto size = static_cast<qint64>(block.size());
        const bool written = out.write(block.data(), size) == size;
        block.clear();
        return written;
    };
    const bool written = writeGedcom(records, info, [&block, &flush](std::string_view line) {
        block.append(line);
        return block.size() < BlockBytes || flush();
    });
    // Writes the last, partly filled block; after an earlier failure it is skipped.
    return written && flush();
}

SaveWriter gedcomFileWriter(const RecordList& records, ExportInfo info) {
    return [&records, info = std::move(info)](QIODevice& out) { return writeGedcom(out, records, info); };
}

} // namespace gedcom
