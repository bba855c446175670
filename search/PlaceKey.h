#pragma once

#include <string>
#include <string_view>

// The key under which places of death are taken as one place, so that "Kettle Creek Twp.", "kettle creek
// township", "Kettle Creek Township?" and "Kettle Creek Twp., Tolvane Co." are one: the folded key
// (readings::foldedKey) without a last ","-separated part that names a county ("Tolvane Co.", "Hill
// County") after a part with a letter, then with "." and "," made blanks, runs of blanks made one space and
// trimmed, one final "?" dropped, and the whole words "township", "county" and "cemetery" written "twp",
// "co" and "cem". Register bytes in, folded UTF-8 out.
std::string placeKey(std::string_view placeBytes);

// True for the key of a place that is given: neither empty nor dashes only.
bool isGivenPlaceKey(std::string_view key);
