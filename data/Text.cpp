// The Windows-1252 conversion here is written again on purpose rather than
// borrowed from the viewer's records library: the generator must stay
// independent of the code it feeds, so that a fault in the import cannot hide
// itself in the test data.

#include "Text.h"

#include <charconv>

namespace mrvgen {

// The tables are written in UTF-8 so they stay legible; the register is
// Windows-1252, where the Latin-1 letters are single bytes of the same value.
std::string toCp1252(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c == 0xC2 || c == 0xC3) && i + 1 < s.size()) {
            const auto d = static_cast<unsigned char>(s[i + 1]);
            out += static_cast<char>(((c & 0x03) << 6) | (d & 0x3F));
            ++i;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += '?'; // nothing outside Latin-1 belongs in these tables
        }
    }
    return out;
}

std::string num(int v) {
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string zeroPad3(int v) {
    std::string s = num(v);
    while (s.size() < 3)
        s.insert(s.begin(), '0');
    return s;
}

void capitalize(std::string& s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z')
        s[0] = static_cast<char>(s[0] - 'a' + 'A');
}

void lowerFirst(std::string& s) {
    if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z')
        s[0] = static_cast<char>(s[0] - 'A' + 'a');
}

std::string ordinal(int d) {
    const int tens = d % 100;
    const char* suffix = "th";
    if (tens < 11 || tens > 13) {
        switch (d % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    }
    return num(d) + suffix;
}

} // namespace mrvgen
