#pragma once

#include <string>
#include <string_view>

// The small matching rules of the person search, on folded UTF-8 texts.
namespace person {

// True when the whole text matches the pattern: '*' stands for any run of code points (also
// none), '?' for exactly one, everything else for itself. Time grows with the product of the
// lengths at worst, never exponentially.
bool wildcardMatch(std::string_view text, std::string_view pattern);

// Every run of blanks (codes 1 to 32) made one space, blanks at both ends dropped.
std::string collapseBlanks(std::string_view text);
void appendCollapsedBlanks(std::string& out, std::string_view text);

// Given names match a wanted text (both collapsed) when they begin with it or hold it right after
// a space: "ann" finds "mary ann" and "annie", not "hannah".
bool givenNamesMatch(std::string_view names, std::string_view wanted);

// The year of death: the number in the first four characters of a death key, 0 when they are
// not four digits.
int yearOfDeath(std::string_view deathKey);

// Whether a text holds another, byte for byte; an empty needle is found everywhere.
bool contains(std::string_view haystack, std::string_view needle);

} // namespace person
