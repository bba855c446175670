/*
 * Folds and cleans the register's bytes first, then copies the result word by word with the
 * Abbreviations put in, working on views into one local string that has to outlive them.
 */
#include "PlaceKey.h"

#include "Folding.h"
#include "PersonRules.h"
#include "Readings.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> Abbreviations = {
    {{"township", "twp"}, {"county", "co"}, {"cemetery", "cem"}}};

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

} // namespace

std::string placeKey(std::string_view placeBytes) {
    std::string folded = folding::foldRegister(placeBytes);
    for (char& c : folded)
        if (c == '.' || c == ',')
            c = ' ';
    const std::string collapsed = person::collapseBlanks(folded);
    std::string_view s = collapsed;
    if (s.ends_with('?'))
        s.remove_suffix(1);
    // Trimming follows the "?" because dropping it can bare a blank, as in "kettle creek ?".
    s = trimmed(s);

    std::string key;
    key.reserve(s.size());
    std::size_t copied = 0;
    readings::forEachWord(s, [&](std::string_view word) {
        for (const auto& [whole, shortForm] : Abbreviations) {
            if (word != whole)
                continue;
            // This offset holds only because word is a view into s: in "kettle creek township" it
            // is 13, so "kettle creek " is copied before "twp".
            const auto at = static_cast<std::size_t>(word.data() - s.data());
            key.append(s.substr(copied, at - copied));
            key.append(shortForm);
            copied = at + word.size();
        }
    });
    key.append(s.substr(copied));
    return key;
}
