#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

class QWidget;
namespace placement {
struct Arrangement;
}

// Where the windows that work beside the main window stand: Find Person, Related Records, Marks,
// Statistics, and any other a feature adds. Each opens in room that is free beside the main window and
// the windows already open, as large as it wants where there is room and down to the least size it
// still works at where there is not. When no room is left, the open windows are laid out again
// together, side by side or one above the other, and the main window moves to the side of the screen
// if that makes room. A window reopens where the user left it (in this run, or in the last one when
// the program keeps settings), and once the last of them is closed the main window goes back to where
// it was before any of them moved it, unless the user has moved it since.
//
// A window takes part by presenting itself through the main window's placement:
//     WindowPlacement::of(mainWindow).present(*this, {QStringLiteral("statsWindow"), wanted, least});
// in place of show(); present() also raises and activates it.
class WindowPlacement : public QObject {
    Q_OBJECT

public:
    struct Window {
        QString key;      // its name among the settings ("findWindow"); also what tells windows apart
        QSize wanted;     // the size it would like, without the window manager's frame
        QSize least = {}; // the least it works at; empty: its minimum size hint
    };

    // How far apart the windows stand.
    static constexpr int Gap = 8;

    // The placement of this main window, made on first use as a child of it.
    static WindowPlacement& of(QWidget& mainWindow);

    // Shows the window where it belongs (see above), brings it to the front and activates it.
    void present(QWidget& window, const Window& how);

    // Takes the main window out of the screen's corner when it is larger than the screen: its menu bar
    // and its left edge stay in sight. For the main window's start; does nothing when it fits.
    static void keepOnScreen(QWidget& mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowPlacement(QWidget& mainWindow);
    struct Member {
        QPointer<QWidget> window;
        Window how;
        bool placed = false; // has stood on the screen in this run
    };
    Member* memberOf(const QWidget& window);
    void place(Member& member);
    // The windows open and member laid out together; applied by arrangeWith.
    placement::Arrangement arrangementWith(Member& member, std::vector<Member*>& together);
    void arrangeWith(const std::vector<Member*>& together, const placement::Arrangement& a);
    void hidden(Member& member);
    QSize frameMargins(const QWidget& window) const;
    QSize leastOf(const Member& member) const;
    void moveMain(const QPoint& frameTopLeft);
    // Windows laid over others by the last arrangement, to raise once the window presented is up.
    std::vector<QPointer<QWidget>> m_onTop;

    QWidget& m_main;
    std::vector<Member> m_members;
    // Where the main window stood before the placement first moved it, and where it put it last.
    std::optional<QPoint> m_mainHome;
    QPoint m_mainPut;
    // Where the placement last put the main window aside, for windows that reopen where they were.
    std::optional<QPoint> m_mainAside;
};

// The rules of the placement, on rectangles alone: every size and rectangle includes the window
// manager's frame, and windows stand gap pixels apart.
namespace placement {

struct Want {
    QSize wanted;
    QSize least;
};

// The best room for a window among the frames taken (the main window's and those open), inside the
// screen, without covering any of them: as large as wanted where there is room, at least least;
// nearest to near (the main window). Nothing when there is no such room.
std::optional<QRect> findRoom(const QRect& screen, const std::vector<QRect>& taken, const Want& want,
                              const QRect& near, int gap);

struct Arrangement {
    QRect main;                 // where the main window stands
    std::vector<QRect> windows; // in the order of the wants
    // The windows that could only be placed over others: they go on top, where the title bars of those
    // they cover stay in sight.
    std::vector<bool> onTop;
    bool overlaps = false;
    bool roomy = false; // every window at least at its roomier() least
};

// A window's least size a third of the way to the size it wants: what it is given where the screen has
// the room, before any window is made as small as it works at.
Want roomier(const Want& want);

// Lays out the windows together beside the main window, moving the main window to a side or a corner
// of the screen only when that makes room that its own place does not: each at least at its roomier()
// size where the screen has room for that, else at its least. When even that leaves too little room,
// the windows that do not fit go where they cover the least, the main window last of all.
Arrangement arrange(const QRect& screen, const QRect& main, const std::vector<Want>& wants, int gap);

// The main window's frame moved as little as it takes to lie inside the screen: a frame larger than
// the screen keeps its top left corner (the menu bar) in sight.
QRect keptOnScreen(const QRect& frame, const QRect& screen);

} // namespace placement
