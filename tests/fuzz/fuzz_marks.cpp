// Feeds arbitrary bytes to the mark-file reader as a damaged or hostile file would come: every line it
// takes holds a clean note no longer than a note may be, lines only go forward, at most a hundred line
// errors are named, and what it takes is written and read back the same, in both ways of writing.
#include "MarksCsv.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool isClean(const QString& note) {
    if (note.size() > MaxNoteLength)
        return false;
    for (const QChar c : note)
        if ((c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n')) ||
            (c.unicode() >= 0x7f && c.unicode() <= 0x9f))
            return false;
    return true;
}

bool readsBackTheSame(const Mark& mark, CsvWriter::Formulas formulas) {
    const std::string file = marksCsvHeader() + marksCsvLine(mark, formulas);
    const MarksCsvRead back = readMarksCsv(QByteArrayView(file.data(), static_cast<qsizetype>(file.size())));
    // A line of nothing but empty fields (an empty mark of an empty key, "0" for its star) is a blank
    // line once written, and blank lines hold no mark.
    const MarkKey& k = mark.key;
    if (mark.isEmpty() && k.book.isEmpty() && k.page.isEmpty() && k.line.isEmpty() && k.surname.isEmpty() &&
        k.givenNames.isEmpty())
        return back.ok() && back.marks.empty();
    if (!back.ok() || back.marks.size() != 1)
        return false;
    Mark expected = mark;
    // A protected note keeps the apostrophe a spreadsheet shows; everything else is as it was.
    const QByteArray note = mark.note.toUtf8();
    if (formulas == CsvWriter::Formulas::Protected &&
        CsvWriter::looksLikeFormula(
            std::string_view(note.constData(), static_cast<std::size_t>(note.size()))))
        expected.note = QLatin1Char('\'') + mark.note;
    return back.marks[0] == expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MarksCsvReader reader(buffer);
    int previous = 0;
    for (MarksCsvReader::Row row; reader.next(row);) {
        if (row.line <= previous)
            __builtin_trap();
        previous = row.line;
        if (!row.readable)
            continue;
        if (!isClean(row.mark.note))
            __builtin_trap();
        if (!readsBackTheSame(row.mark, CsvWriter::Formulas::AsTheyAre) ||
            !readsBackTheSame(row.mark, CsvWriter::Formulas::Protected))
            __builtin_trap();
    }
    // The hundred lines named, one for the rest and those for the file as a whole.
    if (reader.errors().size() > MarksCsvReader::MaxErrors + 8)
        __builtin_trap();
    return 0;
}
