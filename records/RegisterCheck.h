#pragma once

#include <cstddef>
#include <string_view>

class ColumnReader;

// A look at a text before it is taken for a register: does it read as lines of 24 columns, and does it
// hold bytes no transcription has (below 32, other than TAB, LF, CR and the DOS end-of-file mark 26)?
// Pictures, archives and ordinary prose fail one or the other at once. A small text is looked at whole;
// of a large one, evenly spread stretches of lines are, so the look costs the same on a register of a
// million records as on one of a thousand.
class RegisterCheck {
public:
    // Texts up to this size are looked at line by line in full.
    static constexpr std::size_t WholeTextBytes = std::size_t(1) << 20;
    // Of a larger text, this many stretches of StretchLines lines each.
    static constexpr std::size_t Stretches = 64;
    static constexpr std::size_t StretchLines = 32;

    // text: the register's bytes up to its first NUL.
    explicit RegisterCheck(std::string_view text);

    // The lines with anything on them that were looked at.
    std::size_t linesLookedAt() const { return m_lines; }
    // True when only some of the text's lines were looked at.
    bool sampled() const { return m_sampled; }
    // Of the lines looked at: those that give fewer than 24 columns.
    std::size_t shortLines() const { return m_shortLines; }
    // Of the lines looked at: those holding a byte no transcription has, and the first such byte.
    std::size_t controlLines() const { return m_controlLines; }
    int firstControlByte() const { return m_firstControlByte; }

    bool mostLinesShort() const { return m_shortLines * 2 > m_lines; }
    bool holdsControlBytes() const { return m_controlLines > 0; }
    // No line with anything on it: an empty file, one that begins with a NUL, empty lines only.
    bool holdsNoText() const { return m_lines == 0; }
    // A text with none of these faults.
    bool looksLikeRegister() const { return !holdsNoText() && !mostLinesShort() && !holdsControlBytes(); }

    // True for a byte no transcription has.
    static bool isControlByte(unsigned char c) {
        return c < 32 && c != '\t' && c != '\n' && c != '\r' && c != 26;
    }

private:
    void lookAt(std::string_view line, ColumnReader& columns);
    // Looks at the first count lines of text that have anything on them.
    void lookAtLines(std::string_view text, std::size_t count);

    std::size_t m_lines = 0;
    std::size_t m_shortLines = 0;
    std::size_t m_controlLines = 0;
    int m_firstControlByte = -1;
    bool m_sampled = false;
};
