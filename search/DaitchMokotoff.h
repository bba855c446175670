#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Daitch-Mokotoff Soundex of a folded text (see folding::foldText / foldRegister): six digits a code,
// and every code of the name where the coding chart gives a letter two sounds ("ch" is 5 or 4, so
// "Auerbach" is 097500 and 097400). Only the letters a to z count, as one word; a text without any
// has no code.
namespace dm {

// Every code of the text as a number from 0 to 999999, ascending, each once; empty without a letter.
std::vector<std::uint32_t> codes(std::string_view folded);

// A code as its six digits, "097500".
std::string codeText(std::uint32_t code);

} // namespace dm
