/*
 * Escapes texts for HTML and for JavaScript string literals, appending to the caller's buffer.
 * Register bytes go through a table of 256 ready replacements for each of the two forms, with a
 * shortcut for plain ASCII. Program texts are first turned into UTF-8 and then escaped byte by
 * byte; the QString form for scripts hands its bytes to the UTF-8 one.
 */
#include "WebText.h"

#include "Cp1252.h"

#include <array>
#include <cstdio>

namespace publish {

namespace {

// What each register byte becomes in HTML and in a script's string.
struct ByteTexts {
    std::array<std::string, 256> html;
    std::array<std::string, 256> js;
};

std::string jsEscape(char16_t c) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
    return buffer;
}

// The table is built on the first call and shared from then on; initialization of a local static
// is safe when several threads arrive at once.
const ByteTexts& byteTexts() {
    static const ByteTexts table = [] {
        ByteTexts t;
        for (int b = 0; b < 256; ++b) {
            const auto byte = static_cast<unsigned char>(b);
            const char16_t c = cp1252::toUnicode(byte);
            const std::string utf8(cp1252::utf8(byte));
            // Built anew rather than assigned: g++ 12 at -O3 warns, wrongly, of an overlap in an assignment.
            const bool control = c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
            // This view points into utf8 or at a literal, so utf8 has to stay alive and unchanged
            // until the text is copied into the table.
            std::string_view html = utf8;
            if (c == '&')
                html = "&amp;";
            else if (c == '<')
                html = "&lt;";
            else if (c == '>')
                html = "&gt;";
            else if (c == '"')
                html = "&quot;";
            else if (c == '\t' || c == '\n' || c == '\r')
                html = " ";
            else if (control)
                html = "\xEF\xBF\xBD";
            t.html[static_cast<std::size_t>(b)] = std::string(html);
            std::string js(utf8);
            if (c == '"' || c == '\\')
                js = std::string({'\\', static_cast<char>(c)});
            else if (control)
                js = jsEscape(c);
            t.js[static_cast<std::size_t>(b)] = std::move(js);
        }
        return t;
    }();
    return table;
}

} // namespace

void appendHtml(std::string& out, std::string_view registerBytes) {
    const ByteTexts& t = byteTexts();
    for (const char b : registerBytes) {
        const auto u = static_cast<unsigned char>(b);
        // Printable ASCII is the same byte in Windows-1252 and UTF-8 and is copied directly; the
        // four characters excluded here need their references from the table.
        if (u >= 0x20 && u < 0x7F && b != '&' && b != '<' && b != '>' && b != '"')
            out.push_back(b);
        else
            out += t.html[u];
    }
}

void appendHtml(std::string& out, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // Going byte by byte works because every byte of a multi-byte UTF-8 character is 0x80 or more
    // and cannot match a case below. Unlike register bytes, all control characters under 0x20
    // become spaces here.
    for (const char b : utf8) {
        switch (b) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            // Without the cast, a signed char would make bytes from 0x80 up negative, and accented
            // letters would turn into spaces.
            if (static_cast<unsigned char>(b) < 0x20)
                out.push_back(' ');
            else
                out.push_back(b);
        }
    }
}

void appendJsString(std::string& out, std::string_view registerBytes) {
    const ByteTexts& t = byteTexts();
    out.push_back('"');
    for (const char b : registerBytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x20 && u < 0x7F && b != '"' && b != '\\')
            out.push_back(b);
        else
            out += t.js[u];
    }
    out.push_back('"');
}

void appendJsUtf8(std::string& out, std::string_view utf8) {
    out.push_back('"');
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char b = utf8[i];
        const auto u = static_cast<unsigned char>(b);
        if (b == '"' || b == '\\') {
            out.push_back('\\');
            out.push_back(b);
        } else if (u < 0x20 || u == 0x7F) {
            out += jsEscape(u);
        } else if (u == 0xE2 && i + 2 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) == 0x80 &&
                   (static_cast<unsigned char>(utf8[i + 2]) == 0xA8 ||
                    static_cast<unsigned char>(utf8[i + 2]) == 0xA9)) {
            // U+2028 and U+2029 end a line in older scripts.
            out += static_cast<unsigned char>(utf8[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            // Together with the loop's own step this passes all three bytes of the separator.
            i += 2;
        } else {
            out.push_back(b);
        }
    }
    out.push_back('"');
}

// utf8 owns the bytes the view refers to, so it must last until the call returns.
void appendJsString(std::string& out, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    appendJsUtf8(out, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

} // namespace publish
