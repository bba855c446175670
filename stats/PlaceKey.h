#pragma once

#include <string>
#include <string_view>

// The key under which places of death are counted together, so that "Kettle Creek Twp.",
// "kettle creek township" and "Kettle Creek Township?" are one place: the folded text with "." and ","
// made blanks, runs of blanks made one space and trimmed, one final "?" dropped, and the whole words
// "township", "county" and "cemetery" written "twp", "co" and "cem". Register bytes in, folded UTF-8 out.
std::string placeKey(std::string_view placeBytes);
