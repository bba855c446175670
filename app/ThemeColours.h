#pragma once

#include <QColor>
#include <QIcon>

class QPalette;

// Colours and pictures that stay readable under the desktop's theme, light or dark.

// The contrast of two colours as WCAG 2 defines it, from 1 (the same) to 21 (black and white).
double contrastRatio(const QColor& a, const QColor& b);

// The red of an error message on this background: the window's dark red on a light background, a
// lighter red on a dark one, always at least 4.5:1 against it.
QColor errorTextColour(const QColor& background);

// A picture drawn in black for light themes (the style's arrows and crosses), its dark strokes redrawn
// in the button text colour of the palette when its buttons are dark; as it is on light buttons.
QIcon iconForPalette(const QIcon& icon, const QPalette& palette);
