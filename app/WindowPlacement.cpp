#include "WindowPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

void placeBeside(QWidget& window, QWidget& mainWindow, QSize minimum, int leastWidth) {
    const QRect screen = mainWindow.screen()->availableGeometry();
    QRect mainFrame = mainWindow.frameGeometry();
    const QSize frame = mainFrame.size() - mainWindow.size(); // the window manager's borders
    const QSize wanted = window.sizeHint().expandedTo(minimum).boundedTo(screen.size() - frame);
    const int least = leastWidth < 0 ? wanted.width() : std::min(leastWidth, wanted.width());
    const int gap = 8;
    const auto roomRight = [&] { return screen.right() + 1 - (mainFrame.right() + 1 + gap) - frame.width(); };
    const auto roomLeft = [&] { return mainFrame.left() - gap - screen.left() - frame.width(); };
    int width = wanted.width();
    bool right = true;
    bool over = false; // no room beside the main window even when it moves
    if (roomRight() >= width) {
        right = true;
    } else if (roomLeft() >= width) {
        right = false;
    } else if (std::max(roomRight(), roomLeft()) >= least) {
        right = roomRight() >= roomLeft();
        width = std::max(roomRight(), roomLeft());
    } else if (const int across = screen.width() - mainFrame.width() - gap - frame.width(); across >= least) {
        // The main window moves towards the side it is nearer to, the window goes to the other.
        width = std::min(width, across);
        right = roomRight() >= roomLeft();
        const int shift = right ? width - roomRight() : width - roomLeft();
        mainFrame.translate(right ? -shift : shift, 0);
        mainWindow.move(mainFrame.topLeft());
    } else {
        over = true;
    }
    window.resize(width, wanted.height());
    const int outerWidth = width + frame.width();
    int x;
    if (!over)
        x = right ? mainFrame.right() + 1 + gap : mainFrame.left() - gap - outerWidth;
    else // on the side with more room, as far in as the screen allows
        x = roomRight() >= roomLeft() ? screen.right() + 1 - outerWidth : screen.left();
    const int y = std::clamp(mainFrame.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - window.height() - frame.height()));
    window.move(x, y);
}

bool moveMainWindowClearOf(QWidget& mainWindow, const QRect& windowFrame) {
    const QRect screen = mainWindow.screen()->availableGeometry();
    const QRect mainFrame = mainWindow.frameGeometry();
    if (!mainFrame.intersects(windowFrame))
        return true;
    const int gap = 8;
    const int toLeft = windowFrame.left() - gap - mainFrame.width(); // the main window's left edge then
    const int toRight = windowFrame.right() + 1 + gap;               // and on the other side
    const bool leftFits = toLeft >= screen.left();
    const bool rightFits = toRight + mainFrame.width() <= screen.right() + 1;
    if (!leftFits && !rightFits)
        return false;
    const bool left = leftFits && (!rightFits || mainFrame.left() - toLeft <= toRight - mainFrame.left());
    mainWindow.move(left ? toLeft : toRight, mainFrame.top());
    return true;
}
