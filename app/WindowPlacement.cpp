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
    int x;
    if (roomRight >= outerWidth)
        x = mainFrame.right() + 1 + gap;
    else if (roomLeft >= outerWidth)
        x = mainFrame.left() - gap - outerWidth;
    else // on the side with more room, as far in as the screen allows
        x = roomRight >= roomLeft ? screen.right() + 1 - outerWidth : screen.left();
    const int y = std::clamp(mainFrame.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - window.height() - frame.height()));
    window.move(x, y);
}
