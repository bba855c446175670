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

std::string escapeBytes(std::string_view registerBytes) {
    std::string out(registerBytes.size() * MaxEscapedByteLength, '\0');
    out.resize(static_cast<std::size_t>(escapeBytesInto(out.data(), registerBytes) - out.data()));
    return out;
}
