#pragma once

#include "SortKeys.h"

#include <QString>

#include <array>

// The letter bar on the Name tab and the keys that move through the register.

// Target of each letter A..Z (position in name order of the first record whose surname gives
// that letter, -1 for none). A surname whose first character is not an upper-case letter is
// looked at from its second character.
std::array<int, 26> LetterTargets(const RecordList& recordsInNameOrder);

QString LetterHint(int letter);   // Jumps to first name beginning with the letter "A"  (two blanks)
QString NoNamesHint(int letter);  // No names begin with the letter "Q"  (two blanks)

struct LetterBarGeometry {
    int panelWidth = 0;   // Panel2 after the bar is built
    int panelLeft = 0;
    int buttonWidth = 0;
    std::array<int, 26> buttonLefts{};
    int buttonTop = 3;
    int buttonHeight = 20;
};
// tabWidth: the Name tab's width; frame: the panel's border on each side (width - client width) / 2.
LetterBarGeometry LayoutLetterBar(int tabWidth, int frame);

enum class NavCommand { None, First, Prev, Next, Last, JumpLeft, JumpRight };
inline constexpr int KeyEnd = 35, KeyHome = 36, KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40, KeyC = 67;
NavCommand NavigationFor(int key, bool ctrl);
