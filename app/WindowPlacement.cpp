#include "WindowPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

void placeBeside(QWidget& window, const QWidget& mainWindow, QSize minimum) {
    const QRect screen = mainWindow.screen()->availableGeometry();
    const QRect mainFrame = mainWindow.frameGeometry();
    const QSize frame = mainFrame.size() - mainWindow.size(); // the window manager's borders
    window.resize(window.sizeHint().expandedTo(minimum).boundedTo(screen.size() - frame));
    const int outerWidth = window.width() + frame.width();
    const int gap = 8;
    const int roomRight = screen.right() + 1 - (mainFrame.right() + 1 + gap);
    const int roomLeft = mainFrame.left() - gap - screen.left();
    // Where neither side has room for the whole window, it is made narrower to fit on the roomier side
    // while it can still show its controls, so that it never covers the main window's texts.
    const int room = std::max(roomRight, roomLeft);
    if (room < outerWidth && room - frame.width() >= window.minimumSizeHint().width())
        window.resize(room - frame.width(), window.height());
    const int width = window.width() + frame.width();
    int x;
    if (roomRight >= width)
        x = mainFrame.right() + 1 + gap;
    else if (roomLeft >= width)
        x = mainFrame.left() - gap - width;
    else // on the side with more room, as far in as the screen allows
        x = roomRight >= roomLeft ? screen.right() + 1 - width : screen.left();
    const int y = std::clamp(mainFrame.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - window.height() - frame.height()));
    window.move(x, y);
}
