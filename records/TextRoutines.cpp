#include "TextRoutines.h"

#include <algorithm>

namespace text {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }
int clampCount(int n) { return std::clamp(n, 0, static_cast<int>(WorkingLimit)); }
} // namespace

std::string_view Cut255(std::string_view s) { return s.substr(0, std::min(s.size(), WorkingLimit)); }

std::string Join(std::initializer_list<std::string_view> parts) {
    std::string r;
    for (std::string_view p : parts) {
        if (r.size() >= WorkingLimit)
            break;
        r.append(p.substr(0, WorkingLimit - r.size()));
    }
    return r;
}

std::string RTrim(std::string_view s) {
    s = Cut255(s);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return std::string(s);
}

std::string LTrim(std::string_view s) {
    s = Cut255(s);
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    return std::string(s);
}

std::string TrimBoth(std::string_view s) { return LTrim(RTrim(s)); }

std::string PadLeft(std::string_view s, int width) {
    s = Cut255(s);
    const std::size_t w = static_cast<std::size_t>(clampCount(width));
    if (s.size() > w)
        return std::string(s.substr(0, w));
    return std::string(w - s.size(), ' ') + std::string(s);
}

std::string RightChars(std::string_view s, int count) {
    const std::string t = RTrim(s);
    const std::size_t n = static_cast<std::size_t>(clampCount(count));
    if (t.size() <= n)
        return t;
    return t.substr(t.size() - n);
}

std::string LeftChars(std::string_view s, int count) {
    const std::string t = LTrim(s);
    return t.substr(0, std::min(t.size(), static_cast<std::size_t>(clampCount(count))));
}

std::string RepeatChar(char c, int count) { return std::string(static_cast<std::size_t>(clampCount(count)), c); }

std::int32_t TextToInt(std::string_view s) {
    const std::string trimmed = RTrim(LTrim(s));
    std::string t;
    for (char c : trimmed)
        if (c == '+' || c == '-' || (c >= '0' && c <= '9'))
            t.push_back(c);
    if (t.empty())
        return 0;
    std::size_t i = 0;
    bool negative = false;
    if (t[0] == '+' || t[0] == '-') {
        negative = t[0] == '-';
        i = 1;
    }
    std::int32_t value = 0;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c < '0' || c > '9')
            return value; // a further sign stops the reading; the sign is dropped
        const int digit = c - '0';
        // Stop before the value would pass the largest 32-bit integer.
        if (value > 214748364 || (value == 214748364 && digit > 7))
            return value;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

std::string ZeroPad(std::int32_t number, int width) {
    return RightChars(Join({RepeatChar('0', width), std::to_string(number)}), width);
}

int RPosChar(char c, std::string_view s) {
    s = Cut255(s);
    for (std::size_t i = s.size(); i > 0; --i)
        if (s[i - 1] == c)
            return static_cast<int>(i);
    return 0;
}

std::string LowerAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

} // namespace text
