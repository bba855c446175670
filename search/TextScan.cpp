#include "TextScan.h"

#include "Collation.h"
#include "ColumnReader.h"
#include "Folding.h"
#include "Import.h"
#include "Parallel.h"
#include "RegisterFile.h"
#include "TextRoutines.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace textscan {

namespace {

bool isBreak(char c) { return c == '\r' || c == '\n'; }
// What the import may find between two columns: blanks, commas and quotes.
bool isBetweenColumns(char c) { return (c >= 1 && c <= 32) || c == ',' || c == '"'; }
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The lines of 64 stretches spread over the text, A to Z in lower case, to tell which parts of the text
// looked for are rarest in this register.
std::vector<std::string> sampleLines(std::string_view text) {
    std::vector<std::string> lines;
    constexpr std::size_t Stretches = 64, StretchBytes = 4096;
    const std::size_t step = std::max(StretchBytes, text.size() / Stretches);
    for (std::size_t at = 0; at < text.size(); at += step) {
        LineCursor cursor(text.substr(at, StretchBytes));
        std::string_view line;
        while (cursor.next(line)) {
            lines.emplace_back(line);
            for (char& c : lines.back())
                c = lowerAscii(c);
        }
    }
    return lines;
}

// In how many of the lines a text (folded, so in lower case) occurs.
std::size_t linesHolding(const std::vector<std::string>& lines, std::string_view lowered) {
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [lowered](const std::string& line) {
            return line.find(lowered) != std::string::npos;
        }));
}

// The text to find, folded, and what a line must hold to hold it.
struct Needle {
    std::string text;
    // The text holds no blank, comma or quote, which the import puts in or takes out: a record holds it
    // only where its line holds it, but for a field the import puts together.
    bool plain = true;
    // A line is looked at where it holds one of these two marks (letters in either case): a beginning
    // of the text, or of one of its pieces between blanks and commas, and the rest of it from the
    // beginning's last character on. Any occurrence of the text, also one split in two by what lies
    // between two columns, holds one of them whole.
    std::array<std::string, 2> marks;
    // For each byte, the ASCII characters of the text (up to 32) it folds to or into, one bit each: a
    // line must hold a byte for every bit of allCharacters to hold the text in any field.
    std::array<std::uint32_t, 256> characters{};
    std::uint32_t allCharacters = 0;
    // The bytes above 127 whose folding could take part in a match: a line holding one is folded.
    std::array<bool, 256> foldsNear{};
};

Needle needleOf(const std::string& text, std::string_view registerText) {
    Needle n;
    n.text = text;
    n.plain = text.find_first_of(" ,\"") == std::string::npos;
    std::string distinct;
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x80 && c != ' ' && c != ',' &&
            distinct.find(c) == std::string::npos)
            distinct.push_back(c);
    for (std::size_t i = 0; i < distinct.size() && i < 32; ++i) {
        const char c = distinct[i];
        const std::uint32_t bit = std::uint32_t(1) << i;
        n.characters[static_cast<unsigned char>(c)] |= bit;
        n.characters[static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c)] |= bit;
        for (int b = 0x80; b < 0x100; ++b)
            if (folding::foldedByte(static_cast<unsigned char>(b)).find(c) != std::string_view::npos)
                n.characters[static_cast<std::size_t>(b)] |= bit;
        n.allCharacters |= bit;
    }
    for (int b = 0x80; b < 0x100; ++b) {
        const std::string_view folded = folding::foldedByte(static_cast<unsigned char>(b));
        n.foldsNear[static_cast<std::size_t>(b)] =
            folded.empty() || folded.find_first_of(text) != std::string_view::npos;
    }
    // The marks rarest in this register. A piece of the text split in two, N[0..k) and N[k..m), holds its
    // beginning N[0..a) whole when k >= a and the rest N[a-1..m) when k <= a - 1; a text with a blank or
    // comma may be found in pieces from all over its line (a parent's name is turned round), each whole;
    // a quote is two in the line.
    const std::vector<std::string> lines = sampleLines(registerText);
    std::size_t fewest = SIZE_MAX;
    n.marks = {"\"", "\""}; // a text of quotes, blanks and commas alone
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" ,\"", start), text.size());
        const std::string_view piece = std::string_view(text).substr(start, end - start);
        for (std::size_t a = 1; a <= piece.size() && !piece.empty(); ++a) {
            const std::string_view first = piece.substr(0, a);
            const std::string_view rest = piece.substr(a - 1);
            const std::size_t count = linesHolding(lines, first) + linesHolding(lines, rest);
            if (count < fewest) {
                fewest = count;
                n.marks = {std::string(first), std::string(rest)};
            }
        }
        start = end + 1;
    }
    return n;
}

// The bits set in sixteen bits (a table of bytes: no popcount instruction is asked of the processor).
std::size_t bitsSet(unsigned bits) {
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (std::size_t i = 0; i < 256; ++i)
            t[i] = static_cast<unsigned char>((i & 1) + t[i / 2]);
        return t;
    }();
    return table[bits & 0xFFu] + table[(bits >> 8) & 0xFFu];
}

// How many lines with text begin in [from, to): a byte other than CR and LF at the start of the text
// or after a CR or LF (LineCursor's lines; an empty line begins with a break and is no record).
std::size_t linesBeginning(std::string_view text, std::size_t from, std::size_t to) {
    std::size_t count = 0;
    bool afterBreak = from == 0 || isBreak(text[from - 1]);
    std::size_t i = from;
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; i + 16 <= to; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
        const auto breaks = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf))));
        const unsigned before = ((breaks << 1) | (afterBreak ? 1u : 0u)) & 0xFFFFu;
        count += bitsSet(~breaks & before & 0xFFFFu);
        afterBreak = (breaks >> 15) != 0;
    }
#endif
    for (; i < to; ++i) {
        const bool brk = isBreak(text[i]);
        count += !brk && afterBreak;
        afterBreak = brk;
    }
    return count;
}

// Where a line must be looked at: one of the needle's marks, a byte above 127 that could fold into the
// text, or a byte that tells the import to take a parent's name apart (a star, a bracket, the "J" or "S" of
// a "Jr" or "Sr").
class Events {
public:
    explicit Events(const Needle& n) : m_needle(n) {}

    bool at(std::string_view text, std::size_t i) const {
        for (const std::string& mark : m_needle.marks) {
            std::size_t k = 0;
            while (k < mark.size() && i + k < text.size() && lowerAscii(text[i + k]) == mark[k])
                ++k;
            if (k == mark.size())
                return true;
        }
        const char c = text[i];
        const auto b = static_cast<unsigned char>(c);
        return (b >= 0x80 && m_needle.foldsNear[b]) || c == '*' || c == '(' || c == '[' ||
               ((c == 'J' || c == 'S') && i + 1 < text.size() && text[i + 1] == 'r');
    }

    // The first place from `from` (before `to`) where a line must be looked at, or `to`.
    std::size_t next(std::string_view text, std::size_t from, std::size_t to) const {
        std::size_t i = from;
#ifdef __SSE2__
        // Sixteen bytes at a time, compared with 0x20 set, which every letter's two cases share: the places
        // where a mark's first two bytes (or its one byte) may be, and the special bytes, then looked at
        // one by one.
        const __m128i low = _mm_set1_epi8(0x20);
        const __m128i all = _mm_set1_epi8(-1);
        __m128i first[2], second[2];
        bool pair[2];
        for (std::size_t k = 0; k < 2; ++k) {
            const std::string& mark = m_needle.marks[k];
            first[k] = _mm_set1_epi8(static_cast<char>(mark[0] | 0x20));
            pair[k] = mark.size() > 1;
            second[k] = _mm_set1_epi8(static_cast<char>((pair[k] ? mark[1] : mark[0]) | 0x20));
        }
        const __m128i star = _mm_set1_epi8('*'), paren = _mm_set1_epi8('('), bracket = _mm_set1_epi8('[');
        const __m128i r = _mm_set1_epi8('r'), j = _mm_set1_epi8('J'), s = _mm_set1_epi8('S');
        for (; i + 17 <= to; i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i + 1));
            const __m128i lv = _mm_or_si128(v, low);
            const __m128i lw = _mm_or_si128(w, low);
            __m128i hit =
                _mm_and_si128(_mm_cmpeq_epi8(lv, first[0]), pair[0] ? _mm_cmpeq_epi8(lw, second[0]) : all);
            hit = _mm_or_si128(hit, _mm_and_si128(_mm_cmpeq_epi8(lv, first[1]),
                                                  pair[1] ? _mm_cmpeq_epi8(lw, second[1]) : all));
            hit = _mm_or_si128(
                hit, _mm_or_si128(_mm_cmpeq_epi8(v, star),
                                  _mm_or_si128(_mm_cmpeq_epi8(v, paren), _mm_cmpeq_epi8(v, bracket))));
            hit = _mm_or_si128(hit, _mm_and_si128(_mm_cmpeq_epi8(w, r),
                                                  _mm_or_si128(_mm_cmpeq_epi8(v, j), _mm_cmpeq_epi8(v, s))));
            for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(hit) | _mm_movemask_epi8(v)); mask != 0;
                 mask &= mask - 1) {
                const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(mask));
                if (this->at(text, at))
                    return at;
            }
        }
#endif
        for (; i < to; ++i)
            if (at(text, i))
                return i;
        return to;
    }

private:
    const Needle& m_needle;
};

// The first CR or LF at or after `from` (before `to`), or `to`; the last one before `from` (after
// `floor`), or `floor` - 1.
std::size_t breakAfter(std::string_view text, std::size_t from, std::size_t to) {
    const void* lf = std::memchr(text.data() + from, '\n', to - from);
    const std::size_t end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - text.data()) : to;
    const void* cr = std::memchr(text.data() + from, '\r', end - from);
    return cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - text.data()) : end;
}

std::size_t lineStartBefore(std::string_view text, std::size_t at, std::size_t floor) {
    std::size_t begin = at;
    while (begin > floor && !isBreak(text[begin - 1]))
        --begin;
    return begin;
}

// Looks at one line: could the record the import makes of it hold the text?
class LineCheck {
public:
    explicit LineCheck(const Needle& needle)
        : m_needle(needle), m_mostFolded(folding::maxFoldedByteLength()) {}

    bool couldHold(std::string_view line) {
        // Most lines looked at hold the text, or lack it with nothing foldable into it nor a parent taken
        // apart: told without folding.
        if (m_needle.plain && holdsOrSplit(line))
            return true;
        const auto [near, apart] = specialIn(line);
        if (m_needle.plain && !near && !apart)
            return false;
        // A field of the record holds no character its line lacks but blanks and commas.
        std::uint32_t held = 0;
        for (const char c : line)
            held |= m_needle.characters[static_cast<unsigned char>(c)];
        if (held != m_needle.allCharacters)
            return false;
        if (!m_needle.plain)
            return lookAtColumns(line);
        if (near && holdsOrSplit(folded(line)))
            return true;
        // Or a parent's name that the import took apart, as the import stores it.
        if (!apart)
            return false;
        m_columns.read(line);
        for (std::size_t c = 8; c <= 9 && c < m_columns.size(); ++c) {
            const std::string_view parent = m_columns[c];
            bool takenApart = false;
            for (std::size_t i = 0; i < parent.size(); ++i)
                takenApart = takenApart || takesApart(parent, i);
            if (takenApart && holds(text::TrimBoth(NormalizeParentName(parent))))
                return true;
        }
        return false;
    }

private:
    struct Special {
        bool near = false;  // a byte above 127 that could fold into the text
        bool apart = false; // a byte that makes the import take a parent's name apart
    };
    Special specialIn(std::string_view line) const {
        Special found;
        std::size_t i = 0;
#ifdef __SSE2__
        const __m128i star = _mm_set1_epi8('*'), paren = _mm_set1_epi8('('), bracket = _mm_set1_epi8('[');
        const __m128i r = _mm_set1_epi8('r'), j = _mm_set1_epi8('J'), s = _mm_set1_epi8('S');
        for (; i + 17 <= line.size(); i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + i));
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + i + 1));
            const __m128i apart =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, star),
                                          _mm_or_si128(_mm_cmpeq_epi8(v, paren), _mm_cmpeq_epi8(v, bracket))),
                             _mm_and_si128(_mm_cmpeq_epi8(w, r),
                                           _mm_or_si128(_mm_cmpeq_epi8(v, j), _mm_cmpeq_epi8(v, s))));
            found.apart = found.apart || _mm_movemask_epi8(apart) != 0;
            for (auto high = static_cast<unsigned>(_mm_movemask_epi8(v)); high != 0 && !found.near;
                 high &= high - 1)
                found.near = m_needle.foldsNear[static_cast<unsigned char>(
                    line[i + static_cast<std::size_t>(__builtin_ctz(high))])];
        }
#endif
        for (; i < line.size(); ++i) {
            const auto b = static_cast<unsigned char>(line[i]);
            found.near = found.near || (b >= 0x80 && m_needle.foldsNear[b]);
            found.apart = found.apart || takesApart(line, i);
        }
        return found;
    }

    // Whether the byte at i makes the import take a parent's name apart: a star, a bracket, or the "J"
    // or "S" of a "Jr" or "Sr".
    static bool takesApart(std::string_view text, std::size_t i) {
        const char c = text[i];
        return c == '*' || c == '(' || c == '[' ||
               ((c == 'J' || c == 'S') && i + 1 < text.size() && text[i + 1] == 'r');
    }

    // Whether a line (its bytes above 127 folded, or none of them foldable into the text; letters in
    // either case) holds the text, or the text split in two by what lies between two columns (the notes
    // are two columns joined): where a record holds a text without a blank, comma or quote, unless the
    // import took a parent's name apart.
    bool holdsOrSplit(std::string_view line) const {
        const std::string& t = m_needle.text;
        for (std::size_t p = 0; p < line.size(); ++p) {
            if (lowerAscii(line[p]) != t[0])
                continue;
            std::size_t k = 1;
            while (k < t.size() && p + k < line.size() && lowerAscii(line[p + k]) == t[k])
                ++k;
            if (k == t.size())
                return true;
            // The first difference may be where a column ends: then the rest of the text must begin the
            // next one. (The text holds nothing that lies between columns, so no earlier place can be.)
            std::size_t q = p + k;
            if (q >= line.size() || !isBetweenColumns(line[q]))
                continue;
            while (q < line.size() && isBetweenColumns(line[q]))
                ++q;
            std::size_t m = k;
            while (m < t.size() && q < line.size() && lowerAscii(line[q]) == t[m])
                ++m, ++q;
            if (m == t.size())
                return true;
        }
        return false;
    }

    // A text with a blank, comma or quote, column by column as the import reads the line: the columns,
    // the date of death's three joined, the notes' two joined, each parent's name as the import stores it.
    bool lookAtColumns(std::string_view line) {
        m_columns.read(line);
        const std::size_t n = m_columns.size();
        for (std::size_t c = 0; c < n; ++c)
            if (holds(m_columns[c]))
                return true;
        if (n > 15) {
            m_joined.clear();
            for (std::size_t c = 13; c <= 15; ++c) {
                if (c > 13)
                    m_joined.push_back(' ');
                m_joined.append(text::trimBothView(m_columns[c]));
            }
            if (holds(m_joined))
                return true;
        }
        if (n > 23) {
            m_joined.assign(m_columns[22]);
            m_joined.append(m_columns[23]);
            if (holds(m_joined))
                return true;
        }
        for (std::size_t c = 8; c <= 9 && c < n; ++c)
            if (holds(text::TrimBoth(NormalizeParentName(m_columns[c]))))
                return true;
        return false;
    }

    // The bytes folded, in a buffer of the check's own.
    std::string_view folded(std::string_view bytes) {
        const std::size_t room = bytes.size() * m_mostFolded;
        if (m_folded.size() < room)
            m_folded.resize(std::max(room, 2 * m_folded.size()));
        const char* end = folding::foldRegisterInto(m_folded.data(), bytes);
        return {m_folded.data(), static_cast<std::size_t>(end - m_folded.data())};
    }
    bool holds(std::string_view bytes) { return folded(bytes).find(m_needle.text) != std::string_view::npos; }

    const Needle& m_needle;
    std::size_t m_mostFolded; // the most bytes one byte folds to
    ColumnReader m_columns;
    std::string m_folded;
    std::string m_joined;
};

// A stretch of whole lines, what could match in it and how many records it holds.
struct Part {
    std::string_view text; // a view of the whole text
    std::size_t from = 0, to = 0;
    struct Line {
        std::size_t from, to;
        std::uint32_t record; // its ordinal among the part's records
    };
    std::vector<Line> lines;
    std::uint32_t records = 0;
};

void scan(Part& part, const Needle& needle) {
    LineCheck check(needle);
    const Events events(needle);
    const std::string_view text = part.text;
    std::size_t counted = part.from; // the records that begin before here are counted
    std::size_t at = part.from;
    while (at < part.to) {
        const std::size_t event = events.next(text, at, part.to);
        if (event == part.to)
            break;
        const std::size_t begin = lineStartBefore(text, event, part.from);
        const std::size_t end = breakAfter(text, event, part.to);
        if (begin == end) { // the event is a break
            at = end + 1;
            continue;
        }
        part.records += static_cast<std::uint32_t>(linesBeginning(text, counted, begin));
        counted = begin;
        if (check.couldHold(text.substr(begin, end - begin)))
            part.lines.push_back({begin, end, part.records});
        at = end;
    }
    part.records += static_cast<std::uint32_t>(linesBeginning(text, counted, part.to));
}

// The start of the first line that begins at or after `at` (a CR LF stays whole).
std::size_t lineStartFrom(std::string_view text, std::size_t at) {
    if (at == 0 || at >= text.size())
        return std::min(at, text.size());
    const std::size_t cut = text.find_first_of("\r\n", at - 1);
    if (cut == std::string_view::npos)
        return text.size();
    return cut + (text[cut] == '\r' && cut + 1 < text.size() && text[cut + 1] == '\n' ? 2 : 1);
}

bool digitsAlone(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool canSearch(const PersonIndex::Prepared& criteria) {
    if (!criteria.anywhere || digitsAlone(criteria.anywhere->text))
        return false;
    const std::string& text = criteria.anywhere->text;
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80 && c != ' ' && c != ','; });
}

Found search(std::string_view text, const PersonIndex::Prepared& criteria, const Collation& collation,
             const std::function<void(std::size_t from, std::size_t to)>& doneWith) {
    Found found;
    const Needle needle = needleOf(criteria.anywhere->text, text);

    // The text in a part a core, cut at line starts; each part's records are counted as it is scanned.
    const std::size_t count =
        text.size() < ImportInPartsFrom ? 1 : std::min<std::size_t>(parallel::cores(), 16);
    std::vector<Part> parts(count);
    std::size_t from = 0;
    for (std::size_t k = 0; k < count; ++k) {
        parts[k].text = text;
        parts[k].from = from;
        parts[k].to =
            k + 1 == count ? text.size() : std::max(from, lineStartFrom(text, text.size() / count * (k + 1)));
        from = parts[k].to;
    }
    parallel::forEach(count, [&](std::size_t k) { scan(parts[k], needle); });

    // The lines that could match, made records as the import makes them, each on a line of its own; or,
    // when most lines could, the whole text, which then need not be copied.
    std::size_t bytes = 0;
    for (const Part& part : parts)
        for (const Part::Line& line : part.lines)
            bytes += line.to - line.from + 1;
    ImportOptions options;
    options.recordsOnly = true;
    std::vector<std::uint32_t> ordinalOf;
    const bool whole = bytes > text.size() / 2;
    if (whole) {
        parts = {};
        options.doneWith = doneWith;
        found.lines = LoadRecords(text, collation, options);
    } else {
        std::string lines;
        lines.reserve(bytes);
        std::uint32_t base = 0;
        for (Part& part : parts) {
            for (const Part::Line& line : part.lines) {
                lines.append(text.substr(line.from, line.to - line.from));
                lines.push_back('\n');
                ordinalOf.push_back(base + line.record);
            }
            base += part.records;
            part.lines = {};
            // Each part of the text is done with once its lines are copied.
            if (doneWith)
                doneWith(part.from, part.to);
        }
        found.lines = LoadRecords(lines, collation, options);
    }
    const RecordList& records = found.lines->fileOrder;

    const PersonIndex index(records);
    std::vector<std::uint32_t> ordinals(records.size());
    for (std::uint32_t i = 0; i < ordinals.size(); ++i)
        ordinals[i] = i;
    for (const int p : index.search(criteria, ordinals)) {
        found.records.push_back(records[static_cast<std::size_t>(p)]);
        found.ordinals.push_back(whole ? static_cast<std::uint32_t>(p)
                                       : ordinalOf[static_cast<std::size_t>(p)]);
    }
    return found;
}

} // namespace textscan
