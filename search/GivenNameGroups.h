#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The groups of given names that stand for each other in a register: written abbreviations ("Wm.",
// "Jno.", "Chas."), nicknames ("Bill", "Polly") and German forms ("Wilhelm"). Members are folded (lower
// case, no accents) and written without a final ".".
namespace given_names {

// Every member of the group a folded word belongs to, the word included; empty when it is in none. A
// final "." of the word is ignored ("wm." is in William's group).
std::span<const std::string> groupOf(std::string_view word);

// Every group, in the table's order, each with its members in the table's order.
std::span<const std::vector<std::string>> allGroups();

// The word without one final ".".
std::string_view withoutFinalDot(std::string_view word);

} // namespace given_names
