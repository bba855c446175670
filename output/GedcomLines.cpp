#include "GedcomLines.h"

#include <utility>

namespace gedcom {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The length of the UTF-8 sequence a byte begins, never past the text's end.
std::size_t sequenceAt(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t n = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return n < text.size() - i ? n : text.size() - i;
}

void appendLevel(std::string& line, int level) { line.append(std::to_string(level)); }

void appendEscaped(std::string& line, std::string_view text) {
    for (char c : text) {
        line.push_back(c);
        if (c == '@')
            line.push_back('@');
    }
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
        if (!isBlank(text[i - 1]) && !isBlank(text[i]))
            farthestBetweenWords = i;
    }
    if (farthestBetweenWords > 0)
        return farthestBetweenWords;
    // Always at least one character, so a caller cutting a text piece by piece gets to its end.
    return farthest > 0 ? farthest : sequenceAt(text, 0);
}

GedcomLines::GedcomLines(LineSink sink) : m_sink(std::move(sink)) {}

void GedcomLines::start(int level, std::string_view tag) {
    m_line.clear();
    appendLevel(m_line, level);
    m_line.push_back(' ');
    m_line.append(tag);
}

void GedcomLines::finish() {
    m_line.append(LineEnd);
    if (m_ok)
        m_ok = m_sink(m_line);
}

void GedcomLines::record(std::string_view xref, std::string_view tag) {
    m_line.clear();
    m_line.append("0 @");
    m_line.append(xref);
    m_line.append("@ ");
    m_line.append(tag);
    finish();
}

void GedcomLines::line(int level, std::string_view tag) {
    start(level, tag);
    finish();
}

void GedcomLines::pointer(int level, std::string_view tag, std::string_view xref) {
    start(level, tag);
    m_line.append(" @");
    m_line.append(xref);
    m_line.push_back('@');
    finish();
}

void GedcomLines::chunked(int level, std::string_view tag, std::string_view text) {
    int lineLevel = level;
    std::string_view lineTag = tag;
    do {
        start(lineLevel, lineTag);
        if (!text.empty()) {
            m_line.push_back(' ');
            const std::size_t room = MaxLineBytes > m_line.size() ? MaxLineBytes - m_line.size() : 0;
            const std::size_t cut = cutPoint(text, room);
            appendEscaped(m_line, text.substr(0, cut));
            text.remove_prefix(cut);
        }
        finish();
        // The rest of this piece of the value goes on one level down, wherever the piece began.
        lineLevel = tag == "CONT" ? level : level + 1;
        lineTag = "CONC";
    } while (!text.empty() && m_ok);
}

void GedcomLines::line(int level, std::string_view tag, std::string_view value) {
    std::size_t end = value.find_first_of("\r\n");
    chunked(level, tag, value.substr(0, end));
    while (end != std::string_view::npos && m_ok) {
        end += value.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        const std::size_t next = value.find_first_of("\r\n", end);
        chunked(level + 1, "CONT", value.substr(end, next == std::string_view::npos ? next : next - end));
        end = next;
    }
}

} // namespace gedcom
