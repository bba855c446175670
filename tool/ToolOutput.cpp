/*
 * Makes one output field from text, escaping backslash and the characters below 32. Register bytes
 * are decoded from code page 1252 first and then take the same path.
 */
#include "ToolOutput.h"

#include "Cp1252.h"

#include <cstdio>

std::string EscapeField(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        switch (u) {
        // Doubled so that a backslash followed by t in the text cannot be taken for an escaped
        // TAB.
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        default:
            if (u < 32) {
                // Holds four characters and the final zero, as in \x1f.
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

std::string EscapeBytes(std::string_view registerBytes) { return EscapeField(cp1252::Decode(registerBytes)); }
