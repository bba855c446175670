#pragma once

#include "Generator.h"
#include "Rng.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace mrvgen {

// Appends one register line, CRLF included; `style` decides the optional quotes and blanks.
void putLine(std::string& out, const Columns& col, Rng& style);

// Writes a register of `records` entries made from `seed`; false when a write failed.
bool writeRegister(std::FILE* out, long records, std::uint64_t seed);

} // namespace mrvgen
