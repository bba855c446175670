#pragma once

#include <QSize>

class QWidget;

// Puts a window that works beside the main window (Find, Related Records, Statistics) next to it: on the
// side with room for it, never over the main window where the screen has room, as much in sight as the
// screen allows where it has not. Its size is its size hint, at least minimum, at most the screen.
void placeBeside(QWidget& window, const QWidget& mainWindow, QSize minimum);
