/*
 * Converts between register bytes and Unicode, one byte to one UTF-16 unit. Both directions rest
 * on the High table: decoding indexes it and encoding searches it, so changing an entry changes
 * both. The UTF-8 table is filled through toUnicode and follows as well.
 */
#include "Cp1252.h"

#include <array>

namespace cp1252 {

namespace {
// Entry i belongs to byte 0x80 + i, so the order counts. A value entered twice would always encode
// to the lower byte.
constexpr std::array<char16_t, 32> High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

char16_t toUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return High[byte - 0x80];
    return byte;
}

namespace {

struct Utf8Table {
    std::array<std::array<char, 3>, 256> bytes{};
    std::array<unsigned char, 256> length{};

    Utf8Table() {
        for (int b = 0; b < 256; ++b) {
            const char16_t u = toUnicode(static_cast<unsigned char>(b));
            auto& out = bytes[static_cast<std::size_t>(b)];
            auto& n = length[static_cast<std::size_t>(b)];
            if (u < 0x80) {
                out[0] = static_cast<char>(u);
                n = 1;
            } else if (u < 0x800) {
                // Byte 0xE9 becomes 0xC3 0xA9: the top bits 3, then the low six bits 0x29.
                out[0] = static_cast<char>(0xC0 | (u >> 6));
                out[1] = static_cast<char>(0x80 | (u & 0x3F));
                n = 2;
            } else {
                // The code page reaches no surrogate, so three bytes always suffice.
                out[0] = static_cast<char>(0xE0 | (u >> 12));
                out[1] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
                out[2] = static_cast<char>(0x80 | (u & 0x3F));
                n = 3;
            }
        }
    }
};

} // namespace

std::string_view utf8(unsigned char byte) {
    // Built on the first call and kept until the program ends, so the returned views stay valid.
    // They carry no terminating NUL.
    static const Utf8Table table;
    return {table.bytes[byte].data(), table.length[byte]};
}

QString decode(std::string_view bytes) {
    QString r(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = r.data();
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out[i] = QChar(toUnicode(static_cast<unsigned char>(bytes[i])));
    return r;
}

namespace {
// The byte of one character, or -1 when the code page has none.
int byteFor(char16_t u) {
    // 0x80 to 0x9F must go through the table: 0x81 is found there, 0x80 is not and gives -1.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (std::size_t i = 0; i < High.size(); ++i)
        if (High[i] == u)
            return static_cast<int>(0x80 + i);
    return -1;
}
} // namespace

std::string encode(const QString& text) {
    std::string r;
    r.reserve(static_cast<std::size_t>(text.size()));
    // Goes by UTF-16 unit, so a character stored as a surrogate pair becomes two question marks.
    for (QChar ch : text) {
        const int b = byteFor(ch.unicode());
        r.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return r;
}

std::optional<std::string> encodeExact(const QString& text) {
    std::string r;
    r.reserve(static_cast<std::size_t>(text.size()));
    for (QChar ch : text) {
        const int b = byteFor(ch.unicode());
        // One such character drops the whole result; an empty text still gives an empty string.
        if (b < 0)
            return std::nullopt;
        r.push_back(static_cast<char>(b));
    }
    return r;
}

} // namespace cp1252
