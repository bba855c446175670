#pragma once

#include <optional>
#include <string>
#include <string_view>

// American Soundex of a folded text (see folding::foldText / foldRegister): the first letter in
// upper case and three digits, "R163" for "robert". Only the letters a to z count; a text without
// any has no code.
std::optional<std::string> soundex(std::string_view folded);
