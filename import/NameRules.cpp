/*
 * Takes apart and rearranges names by commas, blanks and a short list of particles, without shared
 * state. A comma decides first; the word rule in surnameStart is used for names that have none,
 * both by splitName and, through sharedSurname, when splitParents completes a parent written with
 * one name. Results are copies, so the text passed in need not outlive the call.
 */
#include "NameRules.h"

#include "CsvCursor.h"

#include <array>
#include <vector>

namespace transcription {

namespace {

// Changes A to Z and leaves other bytes alone. The length stays the same, so a position found in
// the lowered copy is good in the original, which splitParents depends on.
std::string lower(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// The bytes from "from" up to but not including "to". Offsets let callers cut several words out of
// the text with the blanks between them.
struct Word {
    std::size_t from, to;
};

std::vector<Word> wordsOf(std::string_view s) {
    std::vector<Word> w;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i]))
            ++i;
        std::size_t e = i;
        while (e < s.size() && !isBlank(s[e]))
            ++e;
        // Blanks at the end of the text leave e equal to i, and no empty word is added.
        if (e > i)
            w.push_back({i, e});
        i = e;
    }
    return w;
}

bool isParticle(std::string_view word) {
    static constexpr std::array<std::string_view, 12> Particles = {"van", "von", "de", "del",   "la",  "le",
                                                                   "mc",  "mac", "o'", "o\x92", "st.", "st"};
    // The whole word must match, so "O'Brien" written together is no particle.
    const std::string w = lower(word);
    for (const std::string_view p : Particles)
        if (w == p)
            return true;
    return false;
}

bool isSuffix(std::string_view word) {
    return word == "Jr" || word == "Jr." || word == "Sr" || word == "Sr.";
}

// Where the surname begins among the words: the last word, with the particles before it.
std::size_t surnameStart(std::string_view s, const std::vector<Word>& w, std::size_t end) {
    // Needs end to be at least 1, or the subtraction wraps round. For "Jean de la Fontaine" i goes
    // from 3 back over "la" and "de" and stops at 1.
    std::size_t i = end - 1;
    while (i > 0 && isParticle(s.substr(w[i - 1].from, w[i - 1].to - w[i - 1].from)))
        --i;
    return i;
}

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string r;
    for (const std::string_view p : parts) {
        if (p.empty())
            continue;
        if (!r.empty())
            r += ' ';
        r += p;
    }
    return r;
}

// The surname a parent's name gives to the other parent: before the comma of a name written surname
// first, else the surname of the name rule (a Jr. or Sr. at the end passed over); nothing for a name of
// one word.
std::string sharedSurname(std::string_view parent) {
    if (const std::size_t comma = parent.find(','); comma != std::string_view::npos)
        return std::string(trimBlanks(parent.substr(0, comma)));
    std::vector<Word> w = wordsOf(parent);
    std::size_t end = w.size();
    if (end > 1 && isSuffix(parent.substr(w[end - 1].from, w[end - 1].to - w[end - 1].from)))
        --end;
    // Checked after the suffix is passed over, so "John Jr." also counts as one word.
    if (end < 2)
        return {};
    const std::size_t start = surnameStart(parent, w, end);
    // The surname rule took the words from the first on, as in "Van Dyke", leaving no given name;
    // nothing is shared.
    if (start == 0)
        return {};
    // Stops before a suffix: "John Van Dyke Jr." gives "Van Dyke".
    return std::string(parent.substr(w[start].from, w[end - 1].to - w[start].from));
}

bool oneName(std::string_view parent) {
    return parent.find(',') == std::string_view::npos && wordsOf(parent).size() == 1;
}

} // namespace

PersonName splitName(std::string_view text) {
    const std::string_view s = trimBlanks(text);
    if (const std::size_t comma = s.find(','); comma != std::string_view::npos)
        return {std::string(trimBlanks(s.substr(0, comma))), std::string(trimBlanks(s.substr(comma + 1)))};
    const std::vector<Word> w = wordsOf(s);
    if (w.empty())
        return {};
    const std::size_t start = surnameStart(s, w, w.size());
    return {std::string(s.substr(w[start].from)), std::string(trimBlanks(s.substr(0, w[start].from)))};
}

Parents splitParents(std::string_view text) {
    const std::string_view s = trimBlanks(text);
    const std::string low = lower(s);
    const std::size_t andAt = low.find(" and ");
    const std::size_t ampersandAt = low.find(" & ");
    // npos is the largest value, so the minimum is the earlier separator, or npos when neither is
    // there.
    const std::size_t at = std::min(andAt, ampersandAt);
    if (at == std::string::npos)
        return {std::string(s), {}};
    // The lengths of " and " and " & ". In "John & Mary Smith" at is 4 and after is 7.
    const std::size_t after = at + (at == andAt ? 5 : 3);
    Parents p{std::string(trimBlanks(s.substr(0, at))), std::string(trimBlanks(s.substr(after)))};
    // When both parents have one name, sharedSurname finds nothing and both stay as written.
    if (oneName(p.mother)) {
        if (const std::string surname = sharedSurname(p.father); !surname.empty())
            p.mother = joined({p.mother, surname});
    } else if (oneName(p.father)) {
        if (const std::string surname = sharedSurname(p.mother); !surname.empty())
            p.father = joined({p.father, surname});
    }
    return p;
}

std::string parentForRegister(std::string_view text) {
    const std::string_view s = trimBlanks(text);
    if (s.find(',') == std::string_view::npos || lower(s).find("see page") != std::string::npos)
        return std::string(s);
    // A Jr. or Sr. after the last comma stays last.
    std::string_view rest = s;
    std::string_view suffix;
    // "Smith, John, Jr." is cut at its last comma to "Smith, John" and "Jr.", then at the first to
    // "Smith" and "John". "Smith, Jr." has no comma left after the first cut, so the rest is the
    // surname and the result is "Smith Jr.".
    const std::size_t last = s.rfind(',');
    if (isSuffix(trimBlanks(s.substr(last + 1)))) {
        suffix = trimBlanks(s.substr(last + 1));
        rest = s.substr(0, last);
    }
    std::string_view surname = trimBlanks(rest);
    std::string_view given;
    if (const std::size_t comma = rest.find(','); comma != std::string_view::npos) {
        surname = trimBlanks(rest.substr(0, comma));
        given = trimBlanks(rest.substr(comma + 1));
    }
    return joined({given, surname, suffix});
}

} // namespace transcription
