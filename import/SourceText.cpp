/*
 * Settles which encoding a file's bytes are in and hands them on as a view of the text with the
 * owner of the bytes beside it. UTF-16 is rewritten as UTF-8 at this point, so later code meets
 * two encodings only. The validity check decides between them when the user names none, and the
 * two decoding functions then turn single pieces into a QString or UTF-8.
 */
#include "SourceText.h"

#include "Cp1252.h"

#include <cstring>

namespace transcription {

namespace {

std::string lower(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

} // namespace

std::optional<Encoding> encodingNamed(std::string_view name) {
    const std::string n = lower(name);
    if (n == "utf-8" || n == "utf8")
        return Encoding::Utf8;
    if (n == "windows-1252" || n == "cp1252")
        return Encoding::Windows1252;
    return std::nullopt;
}

std::string_view encodingName(Encoding e) { return e == Encoding::Utf8 ? "utf-8" : "windows-1252"; }

bool isValidUtf8(std::string_view bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        // Eight ASCII bytes at a time: most of a transcription is ASCII.
        if (i + 8 <= n) {
            std::uint64_t block;
            std::memcpy(&block, s + i, 8);
            // The mask picks the top bit of each byte, so zero means all eight are ASCII. It is
            // the same for every byte, which makes the machine's byte order of no matter.
            if ((block & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        // min is the smallest code point that needs this many bytes. C3 A9 gives 3 << 6 | 0x29 =
        // 0xE9, which is above 0x80 and passes; C0 80 gives 0 and is refused as overlong.
        std::size_t length = 0;
        char32_t min = 0;
        char32_t cp = 0;
        if ((c & 0xE0) == 0xC0) {
            length = 2, min = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3, min = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4, min = 0x10000, cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the bytes is invalid; the test also keeps the loop
        // below from reading past them.
        if (i + length > n)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // No overlong forms, no surrogates, nothing past the last code point.
        if (cp < min || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

SourceText prepareText(std::shared_ptr<const std::string> raw, std::optional<Encoding> given) {
    SourceText text;
    const std::string& s = *raw;
    const bool utf16le = startsWith(s, "\xFF\xFE");
    const bool utf16be = startsWith(s, "\xFE\xFF");
    if (!given && (utf16le || utf16be)) {
        // A mark was found, so there are at least two bytes and the subtraction cannot wrap. An
        // odd last byte has no partner and is left out. After FF FE, the bytes 41 00 make 0x0041,
        // "A".
        const std::size_t units = (s.size() - 2) / 2;
        std::u16string wide(units, u'\0');
        for (std::size_t i = 0; i < units; ++i) {
            const auto a = static_cast<unsigned char>(s[2 + 2 * i]);
            const auto b = static_cast<unsigned char>(s[3 + 2 * i]);
            wide[i] = static_cast<char16_t>(utf16le ? a | (b << 8) : (a << 8) | b);
        }
        text.bytes = std::make_shared<const std::string>(
            QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size())).toStdString());
        // The view must point into the new UTF-8 string, which text.bytes keeps alive, and not
        // into raw.
        text.text = *text.bytes;
        text.encoding = Encoding::Utf8;
        return text;
    }
    text.encoding = given ? *given : isValidUtf8(s) ? Encoding::Utf8 : Encoding::Windows1252;
    text.text = s;
    if (text.encoding == Encoding::Utf8 && startsWith(s, "\xEF\xBB\xBF"))
        text.text.remove_prefix(3);
    // Moving the pointer leaves the string where it is, so the view taken above stays good.
    text.bytes = std::move(raw);
    return text;
}

SourceText prepareText(std::string raw, std::optional<Encoding> given) {
    return prepareText(std::make_shared<const std::string>(std::move(raw)), given);
}

QString decode(std::string_view bytes, Encoding encoding) {
    if (encoding == Encoding::Utf8)
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return cp1252::decode(bytes);
}

std::string toUtf8(std::string_view bytes, Encoding encoding) {
    if (encoding == Encoding::Utf8)
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size());
    for (const char b : bytes)
        out += cp1252::utf8(static_cast<unsigned char>(b));
    return out;
}

} // namespace transcription
