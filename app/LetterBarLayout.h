#pragma once

#include <array>

// Where the letter bar's 26 buttons stand on the Name tab, in the window's pixels.
struct LetterBarGeometry {
    int panelWidth = 0; // Panel2 after the bar is built
    int panelLeft = 0;
    int buttonWidth = 0;
    std::array<int, 26> buttonLefts{};
    int buttonTop = 3;
    int buttonHeight = 20;
};
// tabWidth: the Name tab's width; frame: the panel's border on each side (width - client width) / 2.
LetterBarGeometry layoutLetterBar(int tabWidth, int frame);
