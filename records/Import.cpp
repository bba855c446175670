#include "Import.h"

#include "TextRoutines.h"

using namespace text;

namespace {

bool contains(std::string_view s, std::string_view what) { return s.find(what) != std::string_view::npos; }

// 1-based position of the first occurrence, 0 when none (or when what is empty).
int pascalPos(std::string_view what, std::string_view s) {
    // find would report an empty text at the start, and MakeDeathKey would then read a missing
    // month as January.
    if (what.empty())
        return 0;
    const std::size_t p = s.find(what);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

// Characters from 1-based position `from`, at most `count` of them (Pascal's Copy).
std::string_view pascalCopy(std::string_view s, int from, int count) {
    if (from < 1)
        from = 1;
    // substr throws when the start lies beyond the end, so that case is answered here; a count
    // that is too large is simply clipped.
    if (count <= 0 || static_cast<std::size_t>(from) > s.size())
        return {};
    return s.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(count));
}

// Removes `count` characters from 1-based position `from` (Pascal's Delete: nothing when from < 1).
void pascalDelete(std::string& s, int from, int count) {
    if (from < 1 || count <= 0 || static_cast<std::size_t>(from) > s.size())
        return;
    s.erase(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(count));
}

// Moves the characters from the first `open` to the first `close` into extra, with a blank before.
void takeEnclosed(std::string& s, std::string& extra, char open, char close) {
    // In "John (Jack) Smith" i is 6 and j is 11, so six characters move. Without a closing mark j
    // is 0, the count is not positive and s stays whole.
    const int i = pascalPos(std::string_view(&open, 1), s);
    const int j = pascalPos(std::string_view(&close, 1), s);
    extra = join({extra, " ", pascalCopy(s, i, j - i + 1)});
    pascalDelete(s, i, j - i + 1);
}

// The name with A to Z lower-cased, every run of blanks made one space and the blanks at both ends
// dropped.
std::string lowerCollapsed(std::string_view name) {
    std::string t;
    bool pendingSpace = false;
    for (const char c : name) {
        if (isBlank(c)) {
            pendingSpace = !t.empty();
            continue;
        }
        if (pendingSpace)
            t.push_back(' ');
        pendingSpace = false;
        t.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return t;
}

} // namespace

bool isNoParentName(std::string_view t) {
    if (contains(t, "see page"))
        return true;
    if (t.size() >= 2 && ((t.front() == '(' && t.back() == ')') || (t.front() == '[' && t.back() == ']'))) {
        t = t.substr(1, t.size() - 2);
        while (!t.empty() && t.front() == ' ')
            t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ')
            t.remove_suffix(1);
    }
    for (const std::string_view placeholder :
         {"unknown", "not given", "not known", "not stated", "none", "illegible", "?"})
        if (t == placeholder)
            return true;
    return false;
}

std::string StripDashes(std::string_view s) {
    std::string r;
    for (char c : cut255(s))
        if (c != '-')
            r.push_back(c);
    return TrimBoth(r);
}

std::string DashesToZeros(std::string_view s) {
    std::string r(cut255(s));
    for (char& c : r)
        if (c == ' ' || c == '-')
            c = '0';
    return r;
}

int ThanksgivingDay(int year) {
    // Weekday of November 1st (0 = Sunday), Gregorian calendar.
    static constexpr int monthOffset[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    const int y = year;
    const int weekday = (y + y / 4 - y / 100 + y / 400 + monthOffset[10] + 1) % 7;
    const int firstThursday = 1 + (4 - weekday + 7) % 7;
    // The day as it was proclaimed: the last Thursday until 1938, then three years of earlier dates,
    // and the fourth Thursday since 1942.
    switch (year) {
    case 1939: return 23;
    case 1940: return 21;
    case 1941: return 20;
    default: break;
    }
    const int fourth = firstThursday + 21;
    return year <= 1938 && fourth + 7 <= 30 ? fourth + 7 : fourth;
}

namespace {

// Most parents are written as plain words: letters (bytes above 127 among them, which no rule below
// looks at), dots and apostrophes between blanks, no word a placeholder's or a suffix's. Such a name is
// turned as the rules below turn it, last word first, without their copies; nullopt for any other text.
std::optional<std::string> plainParentName(std::string_view name) {
    char lower[255];
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool upper = c >= 'A' && c <= 'Z';
        if (!upper && !(c >= 'a' && c <= 'z') && static_cast<unsigned char>(c) < 128 && c != ' ' &&
            c != '.' && c != '\'')
            return std::nullopt;
        lower[i] = upper ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const std::string_view folded(lower, name.size());
    for (const std::string_view word : {"see", "not", "none", "unknown", "illegible"})
        if (folded.find(word) != std::string_view::npos)
            return std::nullopt;
    for (const std::string_view suffix : {"Jr", "Sr", "Van "})
        if (name.find(suffix) != std::string_view::npos)
            return std::nullopt;
    while (!name.empty() && name.front() == ' ')
        name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    if (name.empty())
        return std::string();
    const std::size_t last = name.rfind(' ');
    if (last == std::string_view::npos)
        return join({name, ", "});
    return join({name.substr(last + 1), ", ", name.substr(0, last)});
}

} // namespace

std::string NormalizeParentName(std::string_view name) {
    name = cut255(name);
    if (std::optional<std::string> plain = plainParentName(name))
        return std::move(*plain);
    // "Not given", "(illegible)" or "See page 40" name nobody: turned round they would read "given, Not".
    if (isNoParentName(lowerCollapsed(name)))
        return std::string(name);
    std::string s(name);
    if (contains(s, "---"))
        return {};
    std::string extra;
    std::string suffix;
    bool suffixFound = false;

    if (const int star = pascalPos("*", s); star > 0) {
        extra = "*";
        pascalDelete(s, star, 1);
    }
    const bool hadParenthesis = contains(s, "(");
    if (hadParenthesis) {
        // "Unknown (not given)" stays as written: turned round it would read
        // "Unknown,  Unknown (not given) (not given)".
        if (contains(s, "Unknown"))
            return TrimBoth(s);
        takeEnclosed(s, extra, '(', ')');
    }
    const bool hadBracket = contains(s, "[");
    if (hadBracket)
        takeEnclosed(s, extra, '[', ']');

    s = TrimBoth(s);
    std::string r;
    if (!s.empty()) {
        int p = pascalPos("Jr", s);
        if (p == 0)
            p = pascalPos("Sr", s);
        if (p > 0) {
            suffixFound = true;
            suffix = std::string(pascalCopy(s, p, 3));
            pascalDelete(s, p - 1, 4);
            if (!s.empty() && s.back() == ',')
                s.pop_back();
        }
        if (const int v = pascalPos("Van ", s); v > 0) {
            r = join({pascalCopy(s, v, 255), ", ", pascalCopy(s, 1, v - 2)});
        } else {
            const int b = RPosChar(' ', s);
            r = join({pascalCopy(s, b + 1, 255), ", ", pascalCopy(s, 1, b - 1)});
        }
    }
    if (suffixFound)
        r = join({r, ", ", suffix});
    if (hadParenthesis || hadBracket)
        r = join({r, " ", extra});
    return r;
}

// Builds the key as year, month and day, so that comparing keys as text sorts by date.
// Thanksgiving is turned into its calendar day, which needs the year; with year 0 the key is all
// zeros.
std::optional<DeathKeyResult> MakeDeathKey(std::string_view monthText, std::string_view dayText,
                                           std::string_view yearText) {
    const std::string month = DashesToZeros(monthText);
    const std::string day = DashesToZeros(dayText);
    std::string year;
    for (char c : DashesToZeros(yearText))
        if (c >= '0' && c <= '9')
            year.push_back(c);

    std::string key;
    if (contains(month, "anksgiving") || contains(day, "anksgiving")) {
        const unsigned y = static_cast<std::uint16_t>(TextToInt(year));
        if (y != 0) {
            if (y > 9999)
                return std::nullopt;
            key = "11" + std::to_string(ThanksgivingDay(static_cast<int>(y)));
        }
    } else {
        const std::string m = lowerAscii(month.substr(0, 3));
        // The names are three letters each, so the position gives the month: "mar" is found at 7,
        // and 7 / 3 + 1 is 3.
        const int p = pascalPos(m, "janfebmaraprmayjunjulaugsepoctnovdec");
        if (p > 0)
            key = ZeroPad(p / 3 + 1, 2);
        key = join({key, ZeroPad(TextToInt(day), 2)});
    }
    key = join({ZeroPad(TextToInt(year), 4), key});
    if (key.size() < 8)
        key = join({key, "00000000"}).substr(0, 8);

    DeathKeyResult result;
    if (TextToInt(year) > 0)
        result.yearText = year;
    result.key = DashesToZeros(key);
    return result;
}

std::string placeOfDeathListText(std::string_view storedPlace) {
    std::string t(storedPlace);
    // "Near Salem" becomes "Salem, Near": the test ignores case, but the word keeps its own.
    if (lowerAscii(LeftChars(t, 5)) == "near ")
        t = join({pascalCopy(t, 6, 100), ", ", pascalCopy(t, 1, 4)});
    // A lone hyphen stays; once three stand in a row, StripDashes removes every dash in the text.
    if (contains(t, "---"))
        t = StripDashes(t);
    return TrimBoth(t);
}

// Unlike a place of death, a leading "near" stays where it is.
std::string placeOfInterListText(std::string_view storedPlace) {
    std::string t(storedPlace);
    if (contains(t, "---"))
        t = StripDashes(t);
    return TrimBoth(t);
}
