#pragma once

#include <QIcon>

// Pictures of the main window's buttons, drawn here on a 16 x 16 grid and sharp at any size.

// The print button's picture: the desktop theme's printer where the theme has one (as the style's own
// pictures of the other buttons come from the theme there), else a printer drawn here.
QIcon printerIcon();

// The previous and next buttons' picture: a white arrow on a green disc. It owes nothing to the
// desktop's icon theme, whose arrows some dark themes draw as faint dotted glyphs, so it reads the same
// on light and dark buttons.
QIcon arrowIcon(Qt::ArrowType direction);
