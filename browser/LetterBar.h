#pragma once

#include "TDeathRecord.h"

#include <QString>

#include <array>

// The letter bar on the Name tab: where each letter jumps to, and the buttons' hints.

// Target of each letter A..Z (position in name order of the first record whose surname gives
// that letter, -1 for none). A surname whose first character is not an upper-case letter is
// looked at from its second character.
std::array<int, 26> letterTargetsOf(const RecordList& recordsInNameOrder);

QString letterHint(int letter);  // Jumps to first name beginning with the letter "A"  (two blanks)
QString noNamesHint(int letter); // No names begin with the letter "Q"  (two blanks)
