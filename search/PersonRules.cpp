#include "PersonRules.h"

#include "TextRoutines.h"

#include <cstring>

namespace person {

namespace {

// The length of the UTF-8 sequence that begins with this byte (folded texts are valid UTF-8).
std::size_t sequenceLength(char lead) {
    const auto u = static_cast<unsigned char>(lead);
    if (u < 0xC0)
        return 1;
    if (u < 0xE0)
        return 2;
    if (u < 0xF0)
        return 3;
    return 4;
}

} // namespace

bool wildcardMatch(std::string_view text, std::string_view pattern) {
    // Greedy scan that remembers only the last '*': on a mismatch the star takes one more code
    // point and the rest of the pattern is tried again from there. Earlier stars never need to
    // take more, because the last one can absorb anything they could.
    constexpr std::size_t None = std::string_view::npos;
    std::size_t t = 0, p = 0;
    std::size_t star = None, starText = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = ++p;
            starText = t;
            continue;
        }
        if (p < pattern.size()) {
            const std::size_t n = pattern[p] == '?' ? 0 : sequenceLength(pattern[p]);
            if (n == 0) {
                ++p;
                t += sequenceLength(text[t]);
                continue;
            }
            if (text.compare(t, n, pattern.substr(p, n)) == 0) {
                p += n;
                t += n;
                continue;
            }
        }
        if (star == None)
            return false;
        starText += sequenceLength(text[starText]);
        t = starText;
        p = star;
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size() && t == text.size();
}

void appendCollapsedBlanks(std::string& out, std::string_view text) {
    bool pendingSpace = false;
    bool any = false;
    for (const char c : text) {
        if (text::isBlank(c)) {
            pendingSpace = any;
            continue;
        }
        if (pendingSpace)
            out.push_back(' ');
        pendingSpace = false;
        any = true;
        out.push_back(c);
    }
}

std::string collapseBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendCollapsedBlanks(out, text);
    return out;
}

bool contains(std::string_view haystack, std::string_view needle) {
    if (needle.empty())
        return true;
    if (haystack.size() < needle.size())
        return false;
    // Fields are short, so finding the first byte and comparing the rest beats memmem, whose set-up
    // costs more than the search. Should the first byte keep turning up without a match, memmem
    // finishes in linear time.
    const char* p = haystack.data();
    const char* const end = haystack.data() + haystack.size();
    const char* const lastStart = end - needle.size();
    for (int tries = 0; tries < 8; ++tries) {
        p = static_cast<const char*>(std::memchr(p, needle[0], static_cast<std::size_t>(lastStart - p) + 1));
        if (!p)
            return false;
        if (std::memcmp(p + 1, needle.data() + 1, needle.size() - 1) == 0)
            return true;
        if (++p > lastStart)
            return false;
    }
    return memmem(p, static_cast<std::size_t>(end - p), needle.data(), needle.size()) != nullptr;
}

bool givenNamesMatch(std::string_view names, std::string_view wanted) {
    if (names.starts_with(wanted))
        return true;
    // Look for " wanted" without building it: each hit of wanted preceded by a space counts.
    for (std::size_t from = 1; from < names.size();) {
        const std::size_t at = names.find(wanted, from);
        if (at == std::string_view::npos)
            return false;
        if (names[at - 1] == ' ')
            return true;
        from = at + 1;
    }
    return false;
}

int yearOfDeath(std::string_view deathKey) {
    if (deathKey.size() < 4)
        return 0;
    int year = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const char c = deathKey[i];
        if (c < '0' || c > '9')
            return 0;
        year = year * 10 + (c - '0');
    }
    return year;
}

} // namespace person
