#include "GedcomLines.h"

#include "TextRoutines.h"

#include <utility>

namespace gedcom {

namespace {

// The length of the UTF-8 sequence a byte begins, never past the text's end.
std::size_t sequenceAt(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t n = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return n < text.size() - i ? n : text.size() - i;
}

// Where the next line break of a value is, or npos.
std::size_t lineBreak(std::string_view value, std::size_t from) {
    for (std::size_t i = from; i < value.size(); ++i)
        if (value[i] == '\r' || value[i] == '\n')
            return i;
    return std::string_view::npos;
}

} // namespace

std::size_t cutPoint(std::string_view text, std::size_t room) {
    std::size_t used = 0;
    std::size_t farthest = 0;
    std::size_t farthestBetweenWords = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequenceAt(text, i);
        const std::size_t cost = text[i] == '@' ? 2 : length;
        if (used + cost > room)
            break;
        used += cost;
        i += length;
        if (i == text.size())
            return text.size();
        farthest = i;
        // Nor before an "@": a CONC line would begin with one, which readers may take for a pointer.
        if (!text::isSpaceOrTab(text[i - 1]) && !text::isSpaceOrTab(text[i]) && text[i] != '@')
            farthestBetweenWords = i;
    }
    if (farthestBetweenWords > 0)
        return farthestBetweenWords;
    // Always at least one character, so a caller cutting a text piece by piece gets to its end.
    return farthest > 0 ? farthest : sequenceAt(text, 0);
}

GedcomLines::GedcomLines(LineSink sink) : m_sink(std::move(sink)) {}

void GedcomLines::start(int level, std::string_view tag) {
    begin();
    if (level >= 10)
        put(static_cast<char>('0' + level / 10));
    put(static_cast<char>('0' + level % 10));
    put(' ');
    put(tag);
}

void GedcomLines::finish() {
    put(LineEnd);
    if (m_block)
        m_block->commit(m_at + m_size);
    else if (m_ok)
        m_ok = m_sink(std::string_view(m_at, m_size));
}

void GedcomLines::record(std::string_view xref, std::string_view tag) {
    begin();
    put("0 @");
    put(xref);
    put("@ ");
    put(tag);
    finish();
}

void GedcomLines::line(int level, std::string_view tag) {
    start(level, tag);
    finish();
}

void GedcomLines::pointer(int level, std::string_view tag, std::string_view xref) {
    start(level, tag);
    put(" @");
    put(xref);
    put('@');
    finish();
}

void GedcomLines::chunked(int level, std::string_view tag, std::string_view text) {
    int lineLevel = level;
    std::string_view lineTag = tag;
    do {
        start(lineLevel, lineTag);
        if (!text.empty()) {
            put(' ');
            const std::size_t room = MaxLineBytes > m_size ? MaxLineBytes - m_size : 0;
            // Even with every byte an "@", a short text fits whole: most do, and need no looking into.
            const std::size_t cut = 2 * text.size() <= room ? text.size() : cutPoint(text, room);
            std::string_view piece = text.substr(0, cut);
            for (std::size_t at = piece.find('@'); at != std::string_view::npos; at = piece.find('@')) {
                put(piece.substr(0, at + 1));
                put('@');
                piece.remove_prefix(at + 1);
            }
            put(piece);
            text.remove_prefix(cut);
        }
        finish();
        // The rest of this piece of the value goes on one level down, wherever the piece began.
        lineLevel = tag == "CONT" ? level : level + 1;
        lineTag = "CONC";
    } while (!text.empty() && m_ok);
}

void GedcomLines::line(int level, std::string_view tag, std::string_view value) {
    // Most values are short, without a line break or an "@": one look tells, and they go over as they are.
    bool plain = value.size() + tag.size() + 4 <= MaxLineBytes;
    for (std::size_t i = 0; plain && i < value.size(); ++i)
        plain = value[i] != '@' && value[i] != '\r' && value[i] != '\n';
    if (plain && level < 10) {
        start(level, tag);
        if (!value.empty()) {
            put(' ');
            put(value);
        }
        finish();
        return;
    }
    std::size_t end = lineBreak(value, 0);
    chunked(level, tag, value.substr(0, end));
    while (end != std::string_view::npos && m_ok) {
        end += value.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        const std::size_t next = lineBreak(value, end);
        chunked(level + 1, "CONT", value.substr(end, next == std::string_view::npos ? next : next - end));
        end = next;
    }
}

} // namespace gedcom
