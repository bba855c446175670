/*
 * Compares folded texts for the person search: wildcard patterns, given names with or without
 * variants, single words and plain substrings. Other functions bring texts to a common form first,
 * by dropping all but letters and digits or by collapsing stars and blanks. Comparison is byte for
 * byte, so a record's text and the criterion must have gone through the same preparation before
 * they meet here. The functions keep no state between calls; everything they need comes in as
 * arguments.
 */
#include "PersonRules.h"

#include "TextRoutines.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstring>

namespace person {

namespace {

// The length of the UTF-8 sequence that begins with this byte (folded texts are valid UTF-8).
std::size_t sequenceLength(char lead) {
    // A stray continuation byte (0x80 to 0xBF) counts as a sequence of one, so a loop stepping by
    // this length moves on whatever it meets.
    const auto u = static_cast<unsigned char>(lead);
    if (u < 0xC0)
        return 1;
    if (u < 0xE0)
        return 2;
    if (u < 0xF0)
        return 3;
    return 4;
}

bool isWordCodePoint(UChar32 c) {
    // ICU's macros give a negative value for malformed bytes. It lands in this branch and comes
    // out false, so such bytes separate words.
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '\'';
    return u_isalpha(c) || u_isdigit(c);
}

// The code point that begins at `at`, and the one that ends right before it.
// Folded texts are fields and typed criteria, far below 2 GiB, so int32_t offsets (ICU's) hold them.
UChar32 codePointAt(std::string_view text, std::size_t at) {
    auto i = static_cast<int32_t>(at);
    UChar32 c;
    U8_NEXT(text.data(), i, static_cast<int32_t>(text.size()), c);
    return c;
}

UChar32 codePointBefore(std::string_view text, std::size_t at) {
    // Needs at > 0, because U8_PREV steps back before it reads; hasWord tests at == 0 first for
    // this reason.
    auto i = static_cast<int32_t>(at);
    UChar32 c;
    U8_PREV(text.data(), 0, i, c);
    return c;
}

} // namespace

// Compacts in place: out never runs ahead of start, so a kept sequence moves left or stays and no
// unread byte is overwritten. Apostrophes are dropped here, whereas words() keeps them inside a
// word.
std::size_t keepLettersAndDigits(char* text, std::size_t length, bool keepWildcards) {
    std::size_t out = 0;
    for (std::size_t at = 0; at < length;) {
        const std::size_t start = at;
        const auto b = static_cast<unsigned char>(text[at]);
        bool keep;
        if (b < 0x80) {
            keep = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
                   (keepWildcards && (b == '*' || b == '?'));
            ++at;
        } else {
            auto i = static_cast<int32_t>(at);
            UChar32 c;
            U8_NEXT(text, i, static_cast<int32_t>(length), c);
            at = static_cast<std::size_t>(i);
            keep = c >= 0 && (u_isalpha(c) || u_isdigit(c));
        }
        if (keep) {
            // Source and target can overlap, as when a three-byte letter follows one dropped
            // blank, hence memmove and not memcpy.
            std::memmove(text + out, text + start, at - start);
            out += at - start;
        }
    }
    return out;
}

std::string lettersAndDigits(std::string_view folded, bool keepWildcards) {
    std::string s(folded);
    s.resize(keepLettersAndDigits(s.data(), s.size(), keepWildcards));
    return s;
}

bool wildcardMatch(std::string_view text, std::string_view pattern) {
    // Greedy scan that remembers only the last '*': on a mismatch the star takes one more code
    // point and the rest of the pattern is tried again from there. Earlier stars never need to
    // take more, because the last one can absorb anything they could.
    constexpr std::size_t None = std::string_view::npos;
    std::size_t t = 0, p = 0;
    std::size_t star = None, starText = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            // Let the star take nothing at first and note where its text begins. With "a*b" on
            // "abcb", the first 'b' matches but "cb" is left over, so the star grows to "b", then
            // to "bc", and the last 'b' ends both texts.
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
            // compare and substr both stop at the end of their text, so a character cut short
            // there compares unequal instead of being read past the end.
            if (text.compare(t, n, pattern.substr(p, n)) == 0) {
                p += n;
                t += n;
                continue;
            }
        }
        if (star == None)
            return false;
        // Grow by a whole sequence, not a byte, or the next '?' could begin in the middle of a
        // character.
        starText += sequenceLength(text[starText]);
        t = starText;
        p = star;
    }
    // The text is used up; what is left of the pattern may only be stars, which can stand for
    // nothing.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size() && t == text.size();
}

std::string collapseStars(std::string_view pattern) {
    std::string out;
    out.reserve(pattern.size());
    for (const char c : pattern)
        if (c != '*' || out.empty() || out.back() != '*')
            out.push_back(c);
    return out;
}

std::size_t patternMinimumLength(std::string_view pattern) {
    std::size_t length = 0;
    // The comparison adds 1 or 0, so "j?n*" gives 3. A text with fewer code points can be ruled
    // out without running wildcardMatch.
    for (std::size_t p = 0; p < pattern.size(); p += sequenceLength(pattern[p]))
        length += pattern[p] != '*';
    return length;
}

void appendCollapsedBlanks(std::string& out, std::string_view text) {
    bool pendingSpace = false;
    bool any = false;
    for (const char c : text) {
        if (text::isBlank(c)) {
            // The space is only noted here and written when another character follows, which drops
            // blanks at the end. While any is false nothing is noted, which drops those at the
            // start. Both flags belong to this call: text already in out gets no space after it.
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
    // The last place where the needle still fits; the size check above keeps it from falling
    // before the haystack.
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

// The views point into folded, so the caller must keep that text alive and unchanged while using
// them.
std::vector<std::string_view> words(std::string_view folded) {
    std::vector<std::string_view> found;
    std::size_t start = std::string_view::npos;
    const auto size = static_cast<int32_t>(folded.size());
    for (int32_t at = 0; at < size;) {
        const auto here = static_cast<std::size_t>(at);
        UChar32 c;
        U8_NEXT(folded.data(), at, size, c);
        if (isWordCodePoint(c)) {
            if (start == std::string_view::npos)
                start = here;
        } else if (start != std::string_view::npos) {
            found.push_back(folded.substr(start, here - start));
            start = std::string_view::npos;
        }
    }
    if (start != std::string_view::npos)
        found.push_back(folded.substr(start));
    return found;
}

bool hasWord(std::string_view folded, std::string_view word) {
    if (word.empty())
        return false;
    for (std::size_t from = 0;;) {
        const std::size_t at = folded.find(word, from);
        if (at == std::string_view::npos)
            return false;
        const std::size_t end = at + word.size();
        if ((at == 0 || !isWordCodePoint(codePointBefore(folded, at))) &&
            (end == folded.size() || !isWordCodePoint(codePointAt(folded, end))))
            return true;
        // Try again one byte on, since a rejected hit may be followed by a real one: "ann" in
        // "anna ann" fails at 0, where an 'a' follows, and succeeds at 5.
        from = at + 1;
    }
}

bool givenNamesMatch(std::string_view names, std::span<const GivenWord> wanted) {
    if (wanted.empty())
        return true;
    std::vector<std::string_view> nameWords;
    for (std::size_t start = 0; start <= names.size();) {
        // Cuts at single spaces, so the names must be collapsed first: a double space would yield
        // an empty word and break up neighbours.
        const std::size_t space = std::min(names.find(' ', start), names.size());
        nameWords.push_back(names.substr(start, space - start));
        start = space + 1;
    }
    const auto fits = [&](std::size_t i, std::string_view name) {
        const GivenWord& w = wanted[i];
        // Only the last word asked for may be a mere beginning, as if still being typed; those
        // before it must be complete.
        if (i + 1 < wanted.size() ? name == w.typed : name.starts_with(w.typed))
            return true;
        std::string_view whole = name;
        if (!whole.empty() && whole.back() == '.')
            whole.remove_suffix(1);
        for (const std::string& variant : w.variants)
            if (whole == variant)
                return true;
        return false;
    };
    // Tries each run of neighbouring names. For "william" (variant "wm") and "hen" against "mary
    // wm. henry", the run at "mary" fails, then "wm." fits by its variant and "henry" by its
    // beginning. Adding on the left avoids an unsigned subtraction that would wrap when more words
    // are wanted than there are names.
    for (std::size_t first = 0; first + wanted.size() <= nameWords.size(); ++first) {
        std::size_t i = 0;
        while (i < wanted.size() && fits(i, nameWords[first + i]))
            ++i;
        if (i == wanted.size())
            return true;
    }
    return false;
}

// "18930412" gives 1893 and "189?" gives 0. A key beginning "0000" also gives 0, so callers cannot
// tell it from a missing year.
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
