#include "WindowPlacement.h"

#include "RecentRegisters.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace {

// Kept beside the recent registers, under the same care: without an organisation name (tests) the program
// keeps no settings, and a settings file that is no regular file, or too large, is neither read nor
// written.
bool keepsSettings() { return RecentRegisters::settingsFileUsable(); }
QSettings settings() { return QSettings(RecentRegisters::settingsFile(), QSettings::IniFormat); }
// The window's frame where it was last closed.
QString settingsKey(const QString& key) { return key + QStringLiteral("/frame"); }

QRect screenOf(const QWidget& mainWindow) {
    const QScreen* screen = mainWindow.screen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

} // namespace

WindowPlacement::WindowPlacement(QWidget& mainWindow) : QObject(&mainWindow), m_main(mainWindow) {
    setObjectName(QStringLiteral("windowPlacement"));
}

WindowPlacement& WindowPlacement::of(QWidget& mainWindow) {
    if (auto* placement = mainWindow.findChild<WindowPlacement*>(QString(), Qt::FindDirectChildrenOnly))
        return *placement;
    return *new WindowPlacement(mainWindow);
}

void WindowPlacement::keepOnScreen(QWidget& mainWindow) {
    const QRect frame(mainWindow.pos(), mainWindow.frameGeometry().size());
    mainWindow.move(placement::keptOnScreen(frame, screenOf(mainWindow)).topLeft());
}

WindowPlacement::Member* WindowPlacement::memberOf(const QWidget& window) {
    for (Member& m : m_members)
        if (m.window == &window)
            return &m;
    return nullptr;
}

QSize WindowPlacement::frameMargins(const QWidget& window) const {
    // Before a window is first shown the window manager has given it no frame yet: it will get the one
    // the others beside the main window have (a resizable window's frame may differ from the fixed main
    // window's), or the main window's.
    if (window.isVisible())
        return window.frameGeometry().size() - window.size();
    for (const Member& m : m_members)
        if (m.window && m.window->isVisible())
            return m.window->frameGeometry().size() - m.window->size();
    return m_main.frameGeometry().size() - m_main.size();
}

QSize WindowPlacement::leastOf(const Member& member) const {
    const QSize least = member.how.least.isEmpty() ? member.window->minimumSizeHint() : member.how.least;
    return least.expandedTo(member.window->minimumSizeHint()).boundedTo(member.how.wanted.expandedTo(least));
}

void WindowPlacement::present(QWidget& window, const Window& how) {
    Member* member = memberOf(window);
    if (!member) {
        m_members.push_back({&window, how, false});
        member = &m_members.back();
        window.installEventFilter(this);
    }
    member->how = how;
    if (!window.isVisible())
        place(*member);
    window.show();
    window.raise();
    window.activateWindow();
    for (const QPointer<QWidget>& above : m_onTop)
        if (above && above != &window)
            above->raise();
    m_onTop.clear();
}

void WindowPlacement::place(Member& member) {
    QWidget& window = *member.window;
    const QRect screen = screenOf(m_main);
    // Where the user left it: earlier in this run, else in the last run.
    std::optional<QRect> remembered;
    if (member.placed)
        remembered = QRect(window.pos(), window.size() + frameMargins(window));
    else if (keepsSettings())
        if (const QRect frame = settings().value(settingsKey(member.how.key)).toRect(); frame.isValid())
            remembered = frame;
    member.placed = true;
    if (remembered) {
        // On the screen, whatever screen the last run had.
        QRect frame(remembered->topLeft(), remembered->size().boundedTo(screen.size()));
        frame = placement::keptOnScreen(frame, screen);
        window.resize(frame.size() - frameMargins(window));
        window.move(frame.topLeft());
        const QRect main = m_main.frameGeometry();
        if (!frame.intersects(main.adjusted(-1, -1, 1, 1)))
            return;
        // The main window (back where it started, say) makes room: where it stood beside these windows
        // before, else aside as little as it must, clear of the windows open.
        std::vector<QRect> aside;
        if (m_mainAside)
            aside.emplace_back(*m_mainAside, main.size());
        const QRect toLeft(QPoint(frame.left() - Gap - main.width(), main.top()), main.size());
        const QRect toRight(QPoint(frame.right() + 1 + Gap, main.top()), main.size());
        if (main.left() - toLeft.left() <= toRight.left() - main.left())
            aside.insert(aside.end(), {toLeft, toRight});
        else
            aside.insert(aside.end(), {toRight, toLeft});
        for (const QRect& m : aside)
            if (screen.contains(m) && !m.intersects(frame) &&
                std::none_of(m_members.begin(), m_members.end(), [&](const Member& o) {
                    return o.window && o.window != &window && o.window->isVisible() &&
                           o.window->frameGeometry().intersects(m);
                })) {
                moveMain(m.topLeft());
                return;
            }
        // No room for both where the user left it: a place of its own after all.
    }
    const QSize margins = frameMargins(window);
    std::vector<QRect> taken{m_main.frameGeometry()};
    for (const Member& m : m_members)
        if (m.window && m.window != &window && m.window->isVisible())
            taken.push_back(m.window->frameGeometry());
    const placement::Want want{member.how.wanted + margins, leastOf(member) + margins};
    const auto roomFor = [&](const placement::Want& w) {
        const std::optional<QRect> room = placement::findRoom(screen, taken, w, m_main.frameGeometry(), Gap);
        if (room) {
            window.resize(room->size() - margins);
            window.move(room->topLeft());
        }
        return room.has_value();
    };
    // Free room where it is roomy; else all laid out again where that makes them all roomy; else free
    // room at the least size; else laid out again as small as they work at.
    if (roomFor(placement::roomier(want)))
        return;
    std::vector<Member*> together;
    const placement::Arrangement a = arrangementWith(member, together);
    if (!a.roomy && roomFor(want))
        return;
    arrangeWith(together, a);
}

placement::Arrangement WindowPlacement::arrangementWith(Member& member, std::vector<Member*>& together) {
    std::vector<placement::Want> wants;
    for (Member& m : m_members)
        if (m.window && (&m == &member || m.window->isVisible())) {
            together.push_back(&m);
            const QSize margins = frameMargins(*m.window);
            wants.push_back({m.how.wanted + margins, leastOf(m) + margins});
        }
    return placement::arrange(screenOf(m_main), m_main.frameGeometry(), wants, Gap);
}

void WindowPlacement::arrangeWith(const std::vector<Member*>& together, const placement::Arrangement& a) {
    if (a.main.topLeft() != m_main.frameGeometry().topLeft())
        moveMain(a.main.topLeft());
    m_onTop.clear();
    for (std::size_t i = 0; i < together.size(); ++i) {
        QWidget& w = *together[i]->window;
        w.resize(a.windows[i].size() - frameMargins(w));
        w.move(a.windows[i].topLeft());
        if (a.onTop[i])
            m_onTop.emplace_back(&w);
    }
}

void WindowPlacement::moveMain(const QPoint& frameTopLeft) {
    if (!m_mainHome)
        m_mainHome = m_main.pos();
    m_main.move(frameTopLeft);
    m_mainPut = frameTopLeft;
    m_mainAside = frameTopLeft;
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    // Closed, not minimised.
    if (event->type() == QEvent::Hide && !event->spontaneous())
        if (Member* member = memberOf(*static_cast<QWidget*>(watched)))
            hidden(*member);
    return QObject::eventFilter(watched, event);
}

void WindowPlacement::hidden(Member& member) {
    if (keepsSettings())
        settings().setValue(settingsKey(member.how.key), member.window->frameGeometry());
    if (std::any_of(m_members.begin(), m_members.end(),
                    [](const Member& m) { return m.window && m.window->isVisible(); }))
        return;
    // The last of them closed: the main window goes back, unless the user has moved it since.
    if (m_mainHome && (m_main.pos() - m_mainPut).manhattanLength() <= Gap)
        m_main.move(*m_mainHome);
    m_mainHome.reset();
}
