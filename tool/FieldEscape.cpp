/*
 * Makes a text fit into one field of a tab-separated line, as UTF-8. Tabs, line breaks and other
 * control characters become backslash sequences, and the backslash itself is doubled so that a
 * reader can tell a sequence from literal text. One function takes decoded text, the other the
 * register's code page bytes.
 */
#include "FieldEscape.h"

#include "Cp1252.h"

#include <cstdio>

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

std::string escapeBytes(std::string_view registerBytes) {
    // As escapeField of the decoded text, a byte at a time: the control characters escaped are all below
    // 0x80, where the code page is ASCII.
    std::string out;
    out.reserve(registerBytes.size());
    for (const char c : registerBytes) {
        // Where char is signed, byte 0xE9 would be negative and pass the test for control
        // characters; as unsigned it is 233 and is converted to UTF-8.
        const auto b = static_cast<unsigned char>(c);
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        default:
            if (b < 32) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned>(b));
                out += hex;
            } else {
                out += cp1252::utf8(b);
            }
        }
    }
    return out;
}
