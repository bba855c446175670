#pragma once

#include <QFont>

// Makes the faces the window asks for by name available: Tahoma from Wine's font files (they lie outside
// fontconfig's path), for the printed sheet, and a stand-in for Comic Sans MS. Arial and Arial Narrow
// come through fontconfig's metric aliases. Needs a running QApplication.
void setUpFonts();

// A face asked for by name at a size in pixels, as the window's design gives every size.
QFont pixelFont(const char* family, int pixels, bool bold = false);
