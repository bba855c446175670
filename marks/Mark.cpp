#include "Mark.h"

#include <QHash>

#include <array>

std::size_t MarkKeyHash::operator()(const MarkKey& key) const noexcept {
    std::size_t h = qHash(key.book);
    for (const QString* part : {&key.page, &key.line, &key.surname, &key.givenNames})
        h = h * 1000003u ^ qHash(*part);
    return h;
}

QString withoutLeadingZeros(const QString& number) {
    qsizetype zeros = 0;
    while (zeros + 1 < number.size() && number[zeros] == QLatin1Char('0'))
        ++zeros;
    return number.mid(zeros);
}

Mark applied(Mark mark, const MarkChange& change) {
    if (change.star)
        mark.star = *change.star;
    if (change.status)
        mark.status = *change.status;
    if (change.note)
        mark.note = *change.note;
    return mark;
}

namespace {

struct StatusNames {
    MarkStatus status;
    const char* name;
    const char* word;
};
constexpr std::array<StatusNames, MarkStatusCount> Statuses = {{
    {MarkStatus::None, "", "none"},
    {MarkStatus::ToDo, "to do", "to-do"},
    {MarkStatus::Confirmed, "confirmed", "confirmed"},
    {MarkStatus::NotMine, "not mine", "not-mine"},
}};

} // namespace

QString statusName(MarkStatus status) { return QLatin1String(Statuses[static_cast<int>(status)].name); }

QString statusWord(MarkStatus status) { return QLatin1String(Statuses[static_cast<int>(status)].word); }

std::optional<MarkStatus> parseStatus(const QString& text) {
    QString compact = text.trimmed().toLower();
    compact.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
    for (const StatusNames& s : Statuses) {
        QString word = QLatin1String(s.word);
        if (compact == word.remove(QLatin1Char('-')) || (s.status == MarkStatus::None && compact.isEmpty()))
            return s.status;
    }
    return std::nullopt;
}

std::optional<QString> cleanNote(const QString& note) {
    if (note.size() > MaxNoteLength)
        return std::nullopt;
    QString out;
    out.reserve(note.size());
    for (qsizetype i = 0; i < note.size(); ++i) {
        const char16_t c = note[i].unicode();
        if (c == u'\r') {
            out += QLatin1Char('\n');
            if (i + 1 < note.size() && note[i + 1] == QLatin1Char('\n'))
                ++i;
        } else if (QChar::isHighSurrogate(c)) {
            if (i + 1 < note.size() && note[i + 1].isLowSurrogate()) {
                out += note[i];
                out += note[++i];
            }
        } else if (c == u'\t' || c == u'\n' || (c >= 0x20 && c < 0x7f) ||
                   (c > 0x9f && !QChar::isSurrogate(c))) {
            out += note[i];
        }
    }
    return out;
}
