/*
 * Reduces a place of death, as the register writes it, to a key, so that different spellings of
 * one place compare equal. The text is folded, loses a trailing county, then its punctuation and
 * one question mark, and last has its long unit words shortened. The order matters: the county is
 * found by its comma, which the next step turns into a blank.
 */
#include "PlaceKey.h"

#include "PersonRules.h"
#include "Readings.h"

#include <unicode/uchar.h>

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> Abbreviations = {
    {{"township", "twp"}, {"county", "co"}, {"cemetery", "cem"}}};

// Cuts spaces only, which is enough once blanks have been collapsed.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

bool holdsALetter(std::string_view folded) {
    for (std::size_t at = 0; at < folded.size();)
        if (u_isalpha(static_cast<UChar32>(readings::decodeUtf8(folded, at))))
            return true;
    return false;
}

// Whether a ","-separated part names a county: its last blank-separated word, without any ".", is "co"
// or "county".
bool namesACounty(std::string_view part) {
    // Dots are removed before the last word is taken, so " tolvane co." ends in "co", while
    // "colorado" does not count.
    std::string words;
    for (char c : part)
        if (c != '.')
            words.push_back(c);
    std::string_view s = trimmed(words);
    const std::size_t space = s.rfind(' ');
    const std::string_view last = space == std::string_view::npos ? s : s.substr(space + 1);
    return last == "co" || last == "county";
}

} // namespace

std::string placeKey(std::string_view placeBytes) {
    std::string folded = readings::foldedKey(placeBytes);
    // "Pellham Twp., Tolvane Co." is Pellham Township of this county.
    if (const std::size_t comma = folded.rfind(','); comma != std::string::npos) {
        // Without a letter before the comma the county is all that is known, as in "?, hill co.",
        // and it stays in the key.
        if (namesACounty(std::string_view(folded).substr(comma + 1)) &&
            holdsALetter(std::string_view(folded).substr(0, comma)))
            folded.resize(comma);
    }
    for (char& c : folded)
        if (c == '.' || c == ',')
            c = ' ';
    const std::string collapsed = person::collapseBlanks(folded);
    std::string_view s = collapsed;
    if (s.ends_with('?'))
        s.remove_suffix(1);
    // Trim again, since "kettle creek ?" has just become "kettle creek " with a space at its end.
    s = trimmed(s);

    std::string key;
    key.reserve(s.size());
    std::size_t copied = 0;
    readings::forEachWord(s, [&](std::string_view word) {
        for (const auto& [whole, shortForm] : Abbreviations) {
            if (word != whole)
                continue;
            // The offset is right only because word is a view into s. For "hill township" at is 5:
            // "hill " is copied, "twp" added, and copied moves to 13, the end.
            const auto at = static_cast<std::size_t>(word.data() - s.data());
            key.append(s.substr(copied, at - copied));
            key.append(shortForm);
            copied = at + word.size();
        }
    });
    // Whatever follows the last replaced word, or the whole of s when nothing was replaced.
    key.append(s.substr(copied));
    return key;
}

bool isGivenPlaceKey(std::string_view key) { return key.find_first_not_of('-') != std::string_view::npos; }
