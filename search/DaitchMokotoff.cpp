#include "DaitchMokotoff.h"

#include <algorithm>
#include <array>

namespace dm {

namespace {

// The coding chart: each letter or combination of letters with the digits it is coded as at the
// start of a name, before a vowel, and anywhere else ("" when it is not coded there). A combination
// that may sound two ways has a second row of digits; a name is then coded both ways.
struct Sounds {
    const char* start;
    const char* beforeVowel;
    const char* other;
};

struct ChartRow {
    const char* letters; // comma-separated spellings that share the codes
    Sounds first;
    Sounds second; // start == nullptr when the spelling has one sound
};

constexpr Sounds One{nullptr, nullptr, nullptr};

constexpr ChartRow Chart[] = {
    {"ai,aj,ay", {"0", "1", ""}, One},
    {"au", {"0", "7", ""}, One},
    {"a", {"0", "", ""}, One},
    {"b", {"7", "7", "7"}, One},
    {"chs", {"5", "54", "54"}, One},
    {"ch", {"5", "5", "5"}, {"4", "4", "4"}},
    {"ck", {"5", "5", "5"}, {"45", "45", "45"}},
    {"cz,cs,csz,czs", {"4", "4", "4"}, One},
    {"c", {"5", "5", "5"}, {"4", "4", "4"}},
    {"drz,drs", {"4", "4", "4"}, One},
    {"ds,dsh,dsz", {"4", "4", "4"}, One},
    {"dz,dzh,dzs", {"4", "4", "4"}, One},
    {"d,dt", {"3", "3", "3"}, One},
    {"ei,ej,ey", {"0", "1", ""}, One},
    {"eu", {"1", "1", ""}, One},
    {"e", {"0", "", ""}, One},
    {"fb", {"7", "7", "7"}, One},
    {"f", {"7", "7", "7"}, One},
    {"g", {"5", "5", "5"}, One},
    {"h", {"5", "5", ""}, One},
    {"ia,ie,io,iu", {"1", "", ""}, One},
    {"i", {"0", "", ""}, One},
    {"j", {"1", "", ""}, {"4", "4", "4"}},
    {"ks", {"5", "54", "54"}, One},
    {"kh", {"5", "5", "5"}, One},
    {"k", {"5", "5", "5"}, One},
    {"l", {"8", "8", "8"}, One},
    {"mn", {"66", "66", "66"}, One},
    {"m", {"6", "6", "6"}, One},
    {"nm", {"66", "66", "66"}, One},
    {"n", {"6", "6", "6"}, One},
    {"oi,oj,oy", {"0", "1", ""}, One},
    {"o", {"0", "", ""}, One},
    {"p,pf,ph", {"7", "7", "7"}, One},
    {"q", {"5", "5", "5"}, One},
    {"rz,rs", {"94", "94", "94"}, {"4", "4", "4"}},
    {"r", {"9", "9", "9"}, One},
    {"schtsch,schtsh,schtch", {"2", "4", "4"}, One},
    {"sch", {"4", "4", "4"}, One},
    {"shtch,shch,shtsh", {"2", "4", "4"}, One},
    {"sht,scht,schd", {"2", "43", "43"}, One},
    {"sh", {"4", "4", "4"}, One},
    {"stch,stsch,sc", {"2", "4", "4"}, One},
    {"strz,strs,stsh", {"2", "4", "4"}, One},
    {"st", {"2", "43", "43"}, One},
    {"szcz,szcs", {"2", "4", "4"}, One},
    {"szt,shd,szd,sd", {"2", "43", "43"}, One},
    {"sz", {"4", "4", "4"}, One},
    {"s", {"4", "4", "4"}, One},
    {"tch,ttch,ttsch", {"4", "4", "4"}, One},
    {"th", {"3", "3", "3"}, One},
    {"trz,trs", {"4", "4", "4"}, One},
    {"tsch,tsh", {"4", "4", "4"}, One},
    {"ts,tts,ttsz,tc", {"4", "4", "4"}, One},
    {"tz,ttz,tzs,tsz", {"4", "4", "4"}, One},
    {"t", {"3", "3", "3"}, One},
    {"ui,uj,uy", {"0", "1", ""}, One},
    {"u,ue", {"0", "", ""}, One},
    {"v", {"7", "7", "7"}, One},
    {"w", {"7", "7", "7"}, One},
    {"x", {"5", "54", "54"}, One},
    {"y", {"1", "", ""}, One},
    {"zdz,zdzh,zhdzh", {"2", "4", "4"}, One},
    {"zd,zhd", {"2", "43", "43"}, One},
    {"zh,zs,zsch,zsh", {"4", "4", "4"}, One},
    {"z", {"4", "4", "4"}, One},
};

struct Spelling {
    std::string_view letters;
    const ChartRow* row;
};

// The chart's spellings by their first letter, longest first, so that the first that fits is the
// longest combination at a place in the name.
const std::array<std::vector<Spelling>, 26>& spellingsByFirstLetter() {
    static const std::array<std::vector<Spelling>, 26> table = [] {
        std::array<std::vector<Spelling>, 26> t;
        for (const ChartRow& row : Chart) {
            std::string_view all = row.letters;
            for (;;) {
                const std::size_t comma = all.find(',');
                const std::string_view one = all.substr(0, comma);
                t[static_cast<std::size_t>(one[0] - 'a')].push_back({one, &row});
                if (comma == std::string_view::npos)
                    break;
                all.remove_prefix(comma + 1);
            }
        }
        for (std::vector<Spelling>& spellings : t)
            std::stable_sort(spellings.begin(), spellings.end(), [](const Spelling& a, const Spelling& b) {
                return a.letters.size() > b.letters.size();
            });
        return t;
    }();
    return table;
}

bool isVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

constexpr std::size_t CodeLength = 6;

// One way of coding the name so far.
struct Branch {
    std::array<char, CodeLength> digits{};
    std::size_t length = 0;
    char lastDigit = 0; // the last digit of the previous letter's code, 0 when it had none

    bool complete() const { return length == CodeLength; }
    friend bool operator==(const Branch&, const Branch&) = default;
};

Branch extended(Branch b, const char* code) {
    if (*code == '\0') {
        b.lastDigit = 0;
        return b;
    }
    const char* digit = code;
    // The same sound as the letter before is coded once.
    if (*digit == b.lastDigit)
        ++digit;
    for (; *digit != '\0' && !b.complete(); ++digit)
        b.digits[b.length++] = *digit;
    while (code[1] != '\0')
        ++code;
    b.lastDigit = *code;
    return b;
}

const char* soundAt(const Sounds& sounds, bool atStart, bool beforeVowel) {
    return atStart ? sounds.start : beforeVowel ? sounds.beforeVowel : sounds.other;
}

} // namespace

std::vector<std::uint32_t> codes(std::string_view folded) {
    std::string letters;
    for (const char c : folded)
        if (c >= 'a' && c <= 'z')
            letters.push_back(c);
    if (letters.empty())
        return {};

    std::vector<Branch> branches(1);
    std::vector<Branch> next;
    const auto& spellings = spellingsByFirstLetter();
    for (std::size_t at = 0; at < letters.size();) {
        const std::string_view rest = std::string_view(letters).substr(at);
        const Spelling* found = nullptr;
        for (const Spelling& s : spellings[static_cast<std::size_t>(rest[0] - 'a')])
            if (rest.starts_with(s.letters)) {
                found = &s;
                break;
            }
        // Every letter a to z is in the chart on its own, so a spelling always fits.
        const std::size_t after = at + found->letters.size();
        const bool atStart = at == 0;
        const bool beforeVowel = after < letters.size() && isVowel(letters[after]);
        next.clear();
        // Ways that come to the same code are kept once, so their number stays small.
        const auto keep = [&next](const Branch& b) {
            if (std::find(next.begin(), next.end(), b) == next.end())
                next.push_back(b);
        };
        for (const Branch& b : branches) {
            if (b.complete()) {
                keep(b);
                continue;
            }
            for (const Sounds* sounds : {&found->row->first, &found->row->second})
                if (sounds->start)
                    keep(extended(b, soundAt(*sounds, atStart, beforeVowel)));
        }
        branches.swap(next);
        at = after;
        if (std::all_of(branches.begin(), branches.end(), [](const Branch& b) { return b.complete(); }))
            break;
    }

    std::vector<std::uint32_t> result;
    for (const Branch& b : branches) {
        std::uint32_t code = 0;
        for (std::size_t i = 0; i < CodeLength; ++i)
            code = code * 10 + static_cast<std::uint32_t>(i < b.length ? b.digits[i] - '0' : 0);
        result.push_back(code);
    }
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

std::string codeText(std::uint32_t code) {
    std::string text(CodeLength, '0');
    for (std::size_t i = CodeLength; i-- > 0; code /= 10)
        text[i] = static_cast<char>('0' + code % 10);
    return text;
}

} // namespace dm
