#pragma once

#include "OutputBlock.h"

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace gedcom {

// Receives finished lines, one or more at a time, line ends included; returns false when it could not
// write.
using LineSink = std::function<bool(std::string_view)>;

// The most bytes a line may hold, its line end not counted. Counting bytes rather than characters keeps
// every line within the limit whichever way a reader counts.
inline constexpr std::size_t MaxLineBytes = 255;
inline constexpr std::string_view LineEnd = "\r\n";

// Writes GEDCOM lines ("LEVEL [@XREF@] TAG [VALUE]") to a sink. A value is UTF-8 text: every "@" in it is
// doubled, each line break in it starts a CONT line, and a value too long for one line goes on in CONC
// lines, cut between two characters that are not blanks (readers that trim line values then lose no
// space) and never inside a character. After the sink has failed once nothing more is written and ok()
// says so, so a writer need not check every line.
class GedcomLines {
public:
    explicit GedcomLines(LineSink sink);
    // Makes every line in place at the end of block instead (it never fails): for many lines handed on at
    // once.
    explicit GedcomLines(OutputBlock& block) : m_block(&block) {}
    GedcomLines(const GedcomLines&) = delete;
    GedcomLines& operator=(const GedcomLines&) = delete;

    // "0 @XREF@ TAG", the first line of a record.
    void record(std::string_view xref, std::string_view tag);
    // "0 TAG" (HEAD, TRLR) and "LEVEL TAG" with no value.
    void line(int level, std::string_view tag);
    void line(int level, std::string_view tag, std::string_view value);
    // "LEVEL TAG @XREF@".
    void pointer(int level, std::string_view tag, std::string_view xref);
    // Whole lines made elsewhere, line ends included, handed on as they are.
    void lines(std::string_view text) {
        if (m_block)
            m_block->write(text);
        else if (m_ok && !text.empty())
            m_ok = m_sink(text);
    }

    bool ok() const { return m_ok; }

private:
    void put(std::string_view text) {
        std::memcpy(m_at + m_size, text.data(), text.size());
        m_size += text.size();
    }
    void put(char c) { m_at[m_size++] = c; }
    // A new line, at the end of the block or in m_line.
    void begin() {
        m_size = 0;
        if (m_block)
            m_at = m_block->room(LineRoom);
    }
    void start(int level, std::string_view tag);
    // Writes one line of a value that holds no line break, going on in CONC lines at level + 1.
    void chunked(int level, std::string_view tag, std::string_view text);
    void finish();

    // The room a line takes at most: a prefix of a few bytes (level, xref, tag: the writer's own, all
    // short), then at most MaxLineBytes bytes of value in all, then the line end.
    static constexpr std::size_t LineRoom = 4 * MaxLineBytes;

    LineSink m_sink;
    OutputBlock* m_block = nullptr;
    // The line being built, for a sink.
    std::array<char, LineRoom> m_line;
    // Where the line is built: in m_line, or in the block's room.
    char* m_at = m_line.data();
    std::size_t m_size = 0;
    bool m_ok = true;
};

// Where to cut a text (no line break in it) so that its first part, "@" doubled, fits in room bytes:
// a character boundary between two characters that are not blanks, the second no "@", and as far on as
// fits. A text with no
// such place in reach (a run of one-letter words, say) is cut at the farthest character boundary
// instead, so no line ever grows past the limit. Returns text.size() when the whole text fits.
std::size_t cutPoint(std::string_view text, std::size_t room);

} // namespace gedcom
