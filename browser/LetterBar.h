#pragma once

#include "TDeathRecord.h"

#include <array>

// The letter bar on the Name tab: where each letter jumps to.

// Target of each letter A..Z (position in name order of the first record whose surname gives
// that letter, -1 for none). A surname whose first character is not an upper-case letter is
// looked at from its second character.
std::array<int, 26> letterTargetsOf(const RecordList& recordsInNameOrder);
