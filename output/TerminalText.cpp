#include "TerminalText.h"

#include <cstdio>

namespace {

// The length of the UTF-8 sequence of a character at the start of bytes, 0 when none starts there
// (a stray byte, an overlong form, a surrogate, a code past U+10FFFF, a sequence cut short).
std::size_t sequenceLength(std::string_view bytes) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf; // the second byte's range
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    if (bytes.size() < length || at(1) < low || at(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (at(i) < 0x80 || at(i) > 0xbf)
            return 0;
    return length;
}

void appendEscaped(std::string& out, std::string_view bytes) {
    for (const char c : bytes) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
        out += hex;
    }
}

} // namespace

std::string terminalText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = sequenceLength(bytes);
        const std::string_view character = bytes.substr(0, length == 0 ? 1 : length);
        const auto first = static_cast<unsigned char>(character[0]);
        // The C1 controls U+0080 to U+009F are C2 80 to C2 9F.
        const bool control =
            first < 0x20 || first == 0x7f ||
            (length == 2 && first == 0xc2 && static_cast<unsigned char>(character[1]) < 0xa0);
        if (length == 0 || control)
            appendEscaped(out, character);
        else if (first == '\\')
            out += "\\\\";
        else
            out += character;
        bytes.remove_prefix(character.size());
    }
    return out;
}

std::string terminalText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return terminalText(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}
