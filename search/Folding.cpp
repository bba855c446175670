#include "Folding.h"

#include "Cp1252.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace folding {

namespace {

void appendUtf8(std::string& out, char32_t c) {
    if (c >= 0xD800 && c <= 0xDFFF)
        c = 0xFFFD; // an unpaired surrogate has no UTF-8 form
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Runs an ICU function of the usual preflighting shape (capacity in, needed length out) until
// the output fits.
template <typename Call> std::vector<UChar> runGrowing(std::size_t firstCapacity, Call call) {
    std::vector<UChar> out(firstCapacity == 0 ? 1 : firstCapacity);
    for (;;) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t n = call(out.data(), static_cast<int32_t>(out.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.resize(static_cast<std::size_t>(n) + 1);
            continue;
        }
        if (U_FAILURE(status))
            return {};
        out.resize(static_cast<std::size_t>(n));
        return out;
    }
}

std::string foldUtf16(const UChar* text, int32_t length) {
    if (length == 0)
        return {};
    const std::vector<UChar> caseFolded =
        runGrowing(static_cast<std::size_t>(length) * 3, [&](UChar* dest, int32_t cap, UErrorCode* status) {
            return u_strFoldCase(dest, cap, text, length, U_FOLD_CASE_DEFAULT, status);
        });

    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfkd = unorm2_getNFKDInstance(&status);
    if (U_FAILURE(status))
        return {};
    const std::vector<UChar> decomposed =
        runGrowing(caseFolded.size() * 2, [&](UChar* dest, int32_t cap, UErrorCode* st) {
            return unorm2_normalize(nfkd, caseFolded.data(), static_cast<int32_t>(caseFolded.size()), dest,
                                    cap, st);
        });

    std::string out;
    out.reserve(decomposed.size());
    const int32_t n = static_cast<int32_t>(decomposed.size());
    for (int32_t i = 0; i < n;) {
        UChar32 c;
        U16_NEXT(decomposed.data(), i, n, c);
        if (u_charType(c) == U_NON_SPACING_MARK)
            continue;
        if (const std::string_view letters = writtenOut(static_cast<char32_t>(c)); !letters.empty())
            out.append(letters);
        else
            appendUtf8(out, static_cast<char32_t>(c));
    }
    return out;
}

// The folded UTF-8 of every byte, side by side in one text, so that folding a field is a copy per
// byte without any allocation beyond the result.
struct ByteTable {
    std::string text;
    std::array<std::uint16_t, 256> start{};
    std::array<std::uint8_t, 256> length{};
};

const ByteTable& byteTable() {
    static const ByteTable table = [] {
        ByteTable t;
        for (int b = 0; b < 256; ++b) {
            const UChar c = cp1252::toUnicode(static_cast<unsigned char>(b));
            const std::string folded = foldUtf16(&c, 1);
            t.start[static_cast<std::size_t>(b)] = static_cast<std::uint16_t>(t.text.size());
            t.length[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(folded.size());
            t.text += folded;
        }
        return t;
    }();
    return table;
}

} // namespace

std::string_view writtenOut(char32_t c) {
    switch (c) {
    case U'\u00E6': return "ae"; // æ
    case U'\u0153': return "oe"; // œ
    case U'\u00F8': return "o";  // ø
    case U'\u0142': return "l";  // ł
    case U'\u0111': return "d";  // đ
    case U'\u00F0': return "d";  // ð
    case U'\u00FE': return "th"; // þ
    case U'\u0131': return "i";  // ı
    default: return {};
    }
}

std::string foldText(const QString& text) {
    return foldUtf16(reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
}

bool isAscii(std::string_view bytes) {
    unsigned char all = 0;
    for (const char b : bytes)
        all |= static_cast<unsigned char>(b);
    return all < 0x80;
}

char* lowerAsciiInto(char* out, std::string_view bytes) {
    for (const char b : bytes)
        *out++ = static_cast<char>(b + (static_cast<unsigned char>(b - 'A') < 26 ? 'a' - 'A' : 0));
    return out;
}

std::size_t foldedLength(std::string_view bytes) {
    if (isAscii(bytes))
        return bytes.size();
    const ByteTable& table = byteTable();
    std::size_t length = 0;
    for (const char b : bytes)
        length += table.length[static_cast<unsigned char>(b)];
    return length;
}

std::string_view foldedByte(unsigned char byte) {
    const ByteTable& table = byteTable();
    return std::string_view(table.text).substr(table.start[byte], table.length[byte]);
}

std::size_t maxFoldedByteLength() {
    const ByteTable& table = byteTable();
    return *std::max_element(table.length.begin(), table.length.end());
}

char* foldRegisterInto(char* out, std::string_view bytes) {
    // Most of a register is ASCII, where folding is only lower case.
    if (isAscii(bytes))
        return lowerAsciiInto(out, bytes);
    const ByteTable& table = byteTable();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        const std::size_t n = table.length[u];
        if (n == 1)
            *out = table.text[table.start[u]];
        else
            std::memcpy(out, table.text.data() + table.start[u], n);
        out += n;
    }
    return out;
}

void appendFoldedRegister(std::string& out, std::string_view bytes) {
    const std::size_t old = out.size();
    out.resize(old + foldedLength(bytes));
    foldRegisterInto(out.data() + old, bytes);
}

std::string foldRegister(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    appendFoldedRegister(out, bytes);
    return out;
}

} // namespace folding
