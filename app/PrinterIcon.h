#pragma once

#include <QIcon>

// The print button's picture: the desktop theme's printer where the theme has one (as the style's own
// pictures of the other buttons come from the theme there), else a printer drawn here, sharp at any size.
QIcon printerIcon();
