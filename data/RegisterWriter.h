#pragma once

#include "Generator.h"
#include "Rng.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace mrvgen {

// Appends one register line, CRLF included; `style` decides the optional quotes and blanks.
void putLine(std::string& out, const Columns& col, Rng& style);

struct WriteOptions {
    std::vector<int> pageLines; // see Generator
    // Sees every entry as it is written; false stops the writing as a failed write does.
    std::function<bool(const Columns&)> onEntry;
};

// Writes a register of `records` entries made from `seed`; false when a write failed.
bool writeRegister(std::FILE* out, long records, std::uint64_t seed, const WriteOptions& options = {});

} // namespace mrvgen
