/*
 * Trimming, padding and number conversion on byte texts, with no state kept between calls. Most
 * routines pass their argument through cut255() first, so blanks or digits past byte 255 have no
 * effect; trimBlanks() and lowerAscii() take the whole text. Counts and widths are clamped to 0 to
 * 255, so a negative one means 0.
 */
#include "TextRoutines.h"

#include <algorithm>

namespace text {

namespace {
int clampCount(int n) { return std::clamp(n, 0, static_cast<int>(WorkingLimit)); }
} // namespace

std::string_view cut255(std::string_view s) { return s.substr(0, std::min(s.size(), WorkingLimit)); }

std::string join(std::initializer_list<std::string_view> parts) {
    std::string r;
    for (std::string_view p : parts) {
        if (r.size() >= WorkingLimit)
            break;
        // With 250 characters gathered, a part of 10 adds its first 5.
        r.append(p.substr(0, WorkingLimit - r.size()));
    }
    return r;
}

std::string RTrim(std::string_view s) {
    s = cut255(s);
    while (!s.empty() && isSpaceOrTab(s.back()))
        s.remove_suffix(1);
    return std::string(s);
}

std::string LTrim(std::string_view s) {
    s = cut255(s);
    while (!s.empty() && isSpaceOrTab(s.front()))
        s.remove_prefix(1);
    return std::string(s);
}

std::string TrimBoth(std::string_view s) { return LTrim(RTrim(s)); }

std::string_view trimBothView(std::string_view s) {
    s = cut255(s);
    while (!s.empty() && isSpaceOrTab(s.back()))
        s.remove_suffix(1);
    while (!s.empty() && isSpaceOrTab(s.front()))
        s.remove_prefix(1);
    return s;
}

std::string PadLeft(std::string_view s, int width) {
    s = cut255(s);
    const std::size_t w = static_cast<std::size_t>(clampCount(width));
    // A text that is too wide keeps its left end: "1234" at width 3 gives "123", while "7" gives
    // two spaces and the 7.
    if (s.size() > w)
        return std::string(s.substr(0, w));
    return std::string(w - s.size(), ' ') + std::string(s);
}

std::string LeftChars(std::string_view s, int count) {
    const std::string t = LTrim(s);
    return t.substr(0, std::min(t.size(), static_cast<std::size_t>(clampCount(count))));
}

std::int32_t TextToInt(std::string_view s) {
    // Trimming is left out: blanks are among the characters dropped anyway. What is kept is a first
    // sign or digit, then digits until anything else that is kept (a further sign) ends the reading.
    bool first = true;
    bool negative = false;
    std::int32_t value = 0;
    for (const char c : cut255(s)) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit && c != '+' && c != '-')
            continue;
        // "A-12B3+4" gives 123: A and B are dropped, the minus is taken as the first sign, and the
        // plus ends the reading.
        if (first) {
            first = false;
            if (!digit) {
                negative = c == '-';
                continue;
            }
        }
        if (!digit)
            return value; // a further sign stops the reading; the sign is dropped
        // For "2147483648" the value is 214748364 when d is 8, so 214748364 is returned.
        const int d = c - '0';
        // Stop before the value would pass the largest 32-bit integer.
        if (value > 214748364 || (value == 214748364 && d > 7))
            return value;
        value = value * 10 + d;
    }
    return negative ? -value : value;
}

std::string ZeroPad(std::int32_t number, int width) {
    // Zeros in front of the decimal text, then its last `width` characters.
    const std::size_t w = static_cast<std::size_t>(clampCount(width));
    char digits[16];
    std::size_t n = 0;
    // Negating as unsigned also works for -2147483648, whose positive value does not fit the
    // signed type.
    std::uint32_t magnitude =
        number < 0 ? 0u - static_cast<std::uint32_t>(number) : static_cast<std::uint32_t>(number);
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (number < 0)
        digits[n++] = '-';
    std::string r(w, '0');
    // The digits lie lowest first, so they fill the result from the right: -5 at width 3 gives
    // "0-5", and 123 at width 2 gives "23".
    for (std::size_t k = 0; k < n && k < w; ++k)
        r[w - 1 - k] = digits[k];
    return r;
}

// Positions count from 1, which leaves 0 for a character not found: '/' in "a/b/c" gives 4.
int RPosChar(char c, std::string_view s) {
    s = cut255(s);
    for (std::size_t i = s.size(); i > 0; --i)
        if (s[i - 1] == c)
            return static_cast<int>(i);
    return 0;
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string lowerAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

} // namespace text
