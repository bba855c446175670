#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The small matching rules of the person search, on folded UTF-8 texts.
namespace person {

// True when the whole text matches the pattern: '*' stands for any run of code points (also
// none), '?' for exactly one, everything else for itself. Time grows with the product of the
// lengths at worst, never exponentially.
bool wildcardMatch(std::string_view text, std::string_view pattern);

// The same pattern with every run of '*' made one: it matches the same texts, and a pattern of many
// stars no longer costs a step for each of them.
std::string collapseStars(std::string_view pattern);
// How many code points a text needs at least to match the pattern: one for each '?' and each
// character that is not '*'.
std::size_t patternMinimumLength(std::string_view pattern);

// The letters and digits of a folded text (Unicode letters and decimal digits), and also its "*" and
// "?" when wildcards are kept: "o'brien" gives "obrien", "van buren" "vanburen", "mc *" "mc*".
std::string lettersAndDigits(std::string_view folded, bool keepWildcards);
// The same written over the text itself (which it never lengthens); returns the new length.
std::size_t keepLettersAndDigits(char* text, std::size_t length, bool keepWildcards);

// Every run of blanks (codes 1 to 32) made one space, blanks at both ends dropped.
std::string collapseBlanks(std::string_view text);
void appendCollapsedBlanks(std::string& out, std::string_view text);

// Given names match a wanted text (both collapsed) when they begin with it or hold it right after
// a space: "ann" finds "mary ann" and "annie", not "hannah".
bool givenNamesMatch(std::string_view names, std::string_view wanted);

// A word of the given names asked for, and the names that may stand in its place.
struct GivenWord {
    std::string typed;
    std::span<const std::string> variants; // none: the word as typed only
};
// The same rule word by word, where a word may also be one of its variants: the names hold the words
// one after the other from the start of a name, each typed word equal to its name (the last one
// beginning it), each variant equal to a whole name with a final "." ignored. "wm henry" with "wm"
// standing for "william" finds "william henry" and "wm. henry".
bool givenNamesMatch(std::string_view names, std::span<const GivenWord> wanted);

// The year of death: the number in the first four characters of a death key, 0 when they are
// not four digits.
int yearOfDeath(std::string_view deathKey);

// Whether a text holds another, byte for byte; an empty needle is found everywhere.
bool contains(std::string_view haystack, std::string_view needle);

// The words of a folded text: its maximal runs of letters, digits and apostrophes ("smith, john"
// has "smith" and "john"; "o'brien" is one word). Letters and digits in the Unicode sense.
std::vector<std::string_view> words(std::string_view folded);
// Whether the word (itself a run of letters, digits and apostrophes) is one of the text's words.
bool hasWord(std::string_view folded, std::string_view word);

} // namespace person
