#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a published site looks a surname up by: the keys of the data files a surname search starts from.
// Register bytes in; the texts out are folded UTF-8, as the person search compares them.
namespace publish {

struct SurnameKeys {
    std::string stripped;             // folded, letters and digits only: begins, exact and pattern
    std::optional<std::string> sound; // Soundex, when the surname has a letter a to z
    std::vector<std::uint32_t> dm;    // Daitch-Mokotoff codes, ascending
    std::string group;                // folded equality: the surname index groups by it
};

SurnameKeys surnameKeys(std::string_view surnameBytes);

// The first count code points of a UTF-8 text (all of it when it is shorter).
std::string_view firstCodePoints(std::string_view text, std::size_t count);

// A key as a file name that every file system takes as it is, whatever it folds letter case to: a to z
// and 0 to 9 stand for themselves, every other code point is "_" and its hexadecimal value and "_"; the
// empty key is "-".
std::string keyFileName(std::string_view utf8Key);

} // namespace publish
