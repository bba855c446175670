#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Whole numbers written compactly into the text of a script: each number is a few characters of an alphabet
// of 91 (the printable ASCII characters from '#' on, without the backslash, so that a string in double quotes
// holds them as they are). The last character of a number is one of the first 60 ("terminal"); the ones
// before it, most significant first, are of the other 31: 0 to 59 take one character, up to 1,859 two, up to
// 57,659 three. search.js reads them back (codes()).
namespace publish {

inline constexpr std::string_view CodeAlphabet =
    "#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`abcdefghijklmnopqrstuvwxyz{|}~";
inline constexpr std::uint32_t TerminalDigits = 60;

void appendCode(std::string& out, std::uint32_t value);
// How many characters appendCode writes for the value.
std::size_t codeLength(std::uint32_t value);

// Ascending ranks as runs [first, end), never touching, written as codes: for each run, twice the gap since
// the end of the run before (0 at first), plus 1 when the run is longer than one rank, then, if so, its
// length less 2.
void appendRunCodes(std::string& out, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& runs);

} // namespace publish
