#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Puts a window that works beside the main window (Find, Related Records, Statistics) next to it: on the
// side with room for it, never over the main window where the screen has room, as much in sight as the
// screen allows where it has not. Its size is its size hint, at least minimum, at most the screen.
//
// With leastWidth (a width below the wanted one that the window still works at), the window may be
// narrower, down to leastWidth, to stand beside the main window; and when neither side has that much
// room, the main window moves aside, as little as it must, so that the two stand side by side (a
// 1280-pixel screen has less than 340 pixels beside a centred main window).
void placeBeside(QWidget& window, QWidget& mainWindow, QSize minimum, int leastWidth = -1);

// Moves the main window sideways, as little as it must, so that it no longer lies under a window whose
// frame (the window manager's borders included) is windowFrame. False, and nothing moves, when the
// screen has no room for that.
bool moveMainWindowClearOf(QWidget& mainWindow, const QRect& windowFrame);
