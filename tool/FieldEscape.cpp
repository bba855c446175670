#include "FieldEscape.h"

#include "Cp1252.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

std::string escapeField(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        switch (u) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        default:
            // Character 7 becomes \x07. The sequence takes four characters and a terminator, well
            // within the buffer.
            if (u < 32) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned>(u));
                out += QLatin1String(hex);
            } else {
                out += ch;
            }
        }
    }
    const QByteArray utf8 = out.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

namespace {

// What each register byte is printed as, in four bytes of which the first `length` count: the
// control characters escaped are all below 0x80, where the code page is ASCII, so escaping a byte at
// a time gives what escaping the decoded text gives.
struct EscapeTable {
    std::array<std::array<char, MaxEscapedByteLength>, 256> bytes{};
    std::array<unsigned char, 256> length{};

    EscapeTable() {
        for (int b = 0; b < 256; ++b) {
            std::array<char, MaxEscapedByteLength>& out = bytes[static_cast<std::size_t>(b)];
            const auto set = [&](std::string_view text) {
                std::memcpy(out.data(), text.data(), text.size());
                length[static_cast<std::size_t>(b)] = static_cast<unsigned char>(text.size());
            };
            switch (b) {
            case '\\': set("\\\\"); break;
            case '\t': set("\\t"); break;
            case '\r': set("\\r"); break;
            case '\n': set("\\n"); break;
            default:
                if (b < 32) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned>(b));
                    set(hex);
                } else {
                    set(cp1252::utf8(static_cast<unsigned char>(b)));
                }
            }
        }
    }
};

const EscapeTable& escapeTable() {
    static const EscapeTable table;
    return table;
}

} // namespace

namespace {

// Whether eight bytes are all printed as they are: none below 32, none above 127, no backslash.
bool allPlain(std::uint64_t w) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t high = 0x8080808080808080ull;
    const std::uint64_t belowBlank = (w - 0x20 * ones) & ~w;
    const std::uint64_t backslash = w ^ (0x5C * ones);
    const std::uint64_t isBackslash = (backslash - ones) & ~backslash;
    return ((w | belowBlank | isBackslash) & high) == 0;
}

} // namespace

char* escapeBytesInto(char* out, std::string_view registerBytes) {
    const EscapeTable& table = escapeTable();
    const char* p = registerBytes.data();
    const char* const end = p + registerBytes.size();
    // Most texts are plain ASCII: eight bytes at a time while they are.
    while (end - p >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        if (!allPlain(w))
            break;
        std::memcpy(out, p, 8);
        out += 8;
        p += 8;
    }
    for (; p < end; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        // Four bytes are copied whatever the length: one store, no branch.
        std::memcpy(out, table.bytes[b].data(), MaxEscapedByteLength);
        out += table.length[b];
    }
    return out;
}

char* escapeFieldsInto(char* out, const std::array<std::uint8_t, FieldCount>& lengths,
                       std::string_view bytes) {
    const EscapeTable& table = escapeTable();
    // The record's bytes, then room to read a word past the end of the last field.
    char copy[FieldCount * 255 + 16];
    std::memcpy(copy, bytes.data(), bytes.size());
    std::memset(copy + bytes.size(), 'a', 16);
    // Most records are plain ASCII without a control character or a backslash: looked at in one go,
    // their fields are copied sixteen bytes at a time.
    std::uint64_t special = 0;
    for (std::size_t at = 0; at < bytes.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, copy + at, 8);
        special |= allPlain(word) ? 0 : 1;
    }
    const char* p = copy;
    if (special == 0) {
        for (const std::uint8_t length : lengths) {
            *out++ = '\t';
            for (std::size_t at = 0; at < length; at += 16)
                std::memcpy(out + at, p + at, 16);
            out += length;
            p += length;
        }
        return out;
    }
    for (const std::uint8_t length : lengths) {
        *out++ = '\t';
        const char* const end = p + length;
        // A field of plain bytes is copied sixteen bytes at a time (what is copied past its end is
        // written over); the bytes past it in its last word count as plain.
        bool plain = true;
        for (const char* w = p; plain && w < end; w += 8) {
            std::uint64_t word;
            std::memcpy(&word, w, 8);
            if (end - w < 8) {
                const std::uint64_t kept = (std::uint64_t(1) << (8 * (end - w))) - 1;
                word = (word & kept) | (0x6161616161616161ull & ~kept);
            }
            plain = allPlain(word);
        }
        if (plain) {
            for (const char* from = p; from < end; from += 16, out += 16)
                std::memcpy(out, from, 16);
            out -= (16 - length % 16) % 16;
        } else {
            for (const char* b = p; b < end; ++b) {
                const auto c = static_cast<unsigned char>(*b);
                std::memcpy(out, table.bytes[c].data(), MaxEscapedByteLength);
                out += table.length[c];
            }
        }
        p = end;
    }
    return out;
}

std::string escapeBytes(std::string_view registerBytes) {
    std::string out(registerBytes.size() * MaxEscapedByteLength, '\0');
    out.resize(static_cast<std::size_t>(escapeBytesInto(out.data(), registerBytes) - out.data()));
    return out;
}
