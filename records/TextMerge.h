#pragma once

#include "TextInterner.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The import reads its text in parts at once, and each part numbers the distinct texts of a column in
// the order it meets them. This numbers them once for the whole text, as one reader going through the
// parts one after the other would have: the texts of the first part in its order, then the texts the
// second part met that the first did not, in the second part's order, and so on. The work is cut by
// the texts' hashes into shards, so every core takes a share of it, whatever the number of parts.
struct MergedTexts {
    std::vector<std::string_view> texts;              // by number; views into the parts' interners
    std::vector<std::vector<std::uint32_t>> numberOf; // numberOf[part][the part's own number]
};

// columns[c][k] is part k's interner of column c; the result holds one MergedTexts per column.
std::vector<MergedTexts> mergeTexts(const std::vector<std::vector<const TextInterner*>>& columns);
