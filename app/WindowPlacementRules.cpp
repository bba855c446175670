// The rules of WindowPlacement on rectangles alone: free room among the windows on the screen, and
// the windows laid out together when there is none.
#include "WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace placement {

namespace {

// Half-open rectangles: [x1, x2) x [y1, y2).
struct Box {
    int x1, y1, x2, y2;
    int width() const { return x2 - x1; }
    int height() const { return y2 - y1; }
    bool meets(const Box& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
    long long overlap(const Box& o) const {
        const long long w = std::min(x2, o.x2) - std::max(x1, o.x1);
        const long long h = std::min(y2, o.y2) - std::max(y1, o.y1);
        return w > 0 && h > 0 ? w * h : 0;
    }
    Box grown(int by) const { return {x1 - by, y1 - by, x2 + by, y2 + by}; }
};

Box boxOf(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
QRect rectOf(const Box& b) { return QRect(b.x1, b.y1, b.width(), b.height()); }

// How far apart two boxes are (0 when they touch or meet).
double distance(const Box& a, const Box& b) {
    const int dx = std::max({0, b.x1 - a.x2, a.x1 - b.x2});
    const int dy = std::max({0, b.y1 - a.y2, a.y1 - b.y2});
    return std::hypot(dx, dy);
}

// The share of the wanted size a size gives, from 0 to 1.
double fit(const QSize& size, const QSize& wanted) {
    const auto part = [](int got, int want) { return want <= 0 ? 1.0 : std::min(1.0, double(got) / want); };
    return part(size.width(), wanted.width()) * part(size.height(), wanted.height());
}

QSize boundedTo(const QSize& size, const Box& screen) {
    return size.boundedTo(QSize(screen.width(), screen.height())).expandedTo(QSize(1, 1));
}

// The free cells of the screen between the edges of the windows taken (each kept gap away), and the
// free rectangles they make up.
class FreeRoom {
public:
    FreeRoom(const Box& screen, const std::vector<Box>& taken, int gap) {
        m_xs = {screen.x1, screen.x2};
        m_ys = {screen.y1, screen.y2};
        std::vector<Box> kept;
        for (const Box& t : taken) {
            const Box k = t.grown(gap);
            kept.push_back(k);
            for (int x : {k.x1, k.x2})
                m_xs.push_back(std::clamp(x, screen.x1, screen.x2));
            for (int y : {k.y1, k.y2})
                m_ys.push_back(std::clamp(y, screen.y1, screen.y2));
        }
        for (std::vector<int>* v : {&m_xs, &m_ys}) {
            std::sort(v->begin(), v->end());
            v->erase(std::unique(v->begin(), v->end()), v->end());
        }
        const std::size_t nx = m_xs.size() - 1, ny = m_ys.size() - 1;
        // m_used[(i + 1) * (ny + 1) + j + 1]: taken cells among those left of i and above j, inclusive.
        m_used.assign((nx + 1) * (ny + 1), 0);
        for (std::size_t i = 0; i < nx; ++i)
            for (std::size_t j = 0; j < ny; ++j) {
                const Box cell{m_xs[i], m_ys[j], m_xs[i + 1], m_ys[j + 1]};
                const bool used =
                    std::any_of(kept.begin(), kept.end(), [&](const Box& k) { return k.meets(cell); });
                m_used[(i + 1) * (ny + 1) + j + 1] = (used ? 1 : 0) + m_used[i * (ny + 1) + j + 1] +
                                                     m_used[(i + 1) * (ny + 1) + j] -
                                                     m_used[i * (ny + 1) + j];
            }
    }

    // Calls f with every free rectangle made of whole cells.
    template <class F> void forEachFree(F f) const {
        const std::size_t nx = m_xs.size() - 1, ny = m_ys.size() - 1;
        for (std::size_t i1 = 0; i1 < nx; ++i1)
            for (std::size_t i2 = i1 + 1; i2 <= nx; ++i2)
                for (std::size_t j1 = 0; j1 < ny; ++j1)
                    for (std::size_t j2 = j1 + 1; j2 <= ny; ++j2) {
                        const int used = m_used[i2 * (ny + 1) + j2] - m_used[i1 * (ny + 1) + j2] -
                                         m_used[i2 * (ny + 1) + j1] + m_used[i1 * (ny + 1) + j1];
                        if (used != 0)
                            break; // a taller rectangle from j1 holds the same taken cell
                        f(Box{m_xs[i1], m_ys[j1], m_xs[i2], m_ys[j2]});
                    }
    }

private:
    std::vector<int> m_xs, m_ys;
    std::vector<int> m_used;
};

// A window of size in the free rectangle room, as near to the main window as the room allows: against
// the main window's side, level with its top.
Box placeIn(const Box& room, const QSize& size, const Box& near) {
    const int w = size.width(), h = size.height();
    int x = std::clamp(near.x1, room.x1, room.x2 - w);
    if (room.x1 >= near.x2)
        x = room.x1;
    else if (room.x2 <= near.x1)
        x = room.x2 - w;
    int y = std::clamp(near.y1, room.y1, room.y2 - h);
    if (room.y1 >= near.y2 && room.x1 < near.x2 && room.x2 > near.x1)
        y = room.y1;
    else if (room.y2 <= near.y1 && room.x1 < near.x2 && room.x2 > near.x1)
        y = room.y2 - h;
    return {x, y, x + w, y + h};
}

std::optional<Box> roomFor(const Box& screen, const std::vector<Box>& taken, const Want& want,
                           const Box& near, int gap) {
    const QSize wanted = boundedTo(want.wanted, screen);
    const QSize least = boundedTo(want.least, screen).boundedTo(wanted);
    std::optional<Box> best;
    double bestFit = -1, bestDistance = 0;
    FreeRoom(screen, taken, gap).forEachFree([&](const Box& room) {
        if (room.width() < least.width() || room.height() < least.height())
            return;
        const QSize size(std::min(wanted.width(), room.width()), std::min(wanted.height(), room.height()));
        const Box placed = placeIn(room, size, near);
        // A pixel or two is no better; a place beside the main window, level with it, is worth a quarter
        // of the size: windows stand side by side before they stand above or below.
        const bool beside =
            (placed.x1 >= near.x2 || placed.x2 <= near.x1) && placed.y1 < near.y2 && placed.y2 > near.y1;
        const double f = std::round(fit(size, wanted) * 100) / 100 + (beside ? 0.25 : 0);
        const double d = distance(placed, near);
        // Of two places alike, the one right of the main window, then below it, then the higher.
        const auto order = [&near](const Box& b) {
            return std::tuple(b.x1 >= near.x2 ? 0 : 1, b.y1 >= near.y2 ? 0 : 1, b.y1, b.x1);
        };
        if (!best || f > bestFit ||
            (f == bestFit && (d < bestDistance || (d == bestDistance && order(placed) < order(*best))))) {
            best = placed;
            bestFit = f;
            bestDistance = d;
        }
    });
    return best;
}

// A placed window grown towards its wanted size into the room around it, right, left, down, up.
Box grow(Box box, const QSize& wanted, const Box& screen, const std::vector<Box>& others, int gap) {
    const auto clear = [&](const Box& b) {
        return b.x1 >= screen.x1 && b.y1 >= screen.y1 && b.x2 <= screen.x2 && b.y2 <= screen.y2 &&
               std::none_of(others.begin(), others.end(),
                            [&](const Box& o) { return o.grown(gap).meets(b); });
    };
    // Each side as far as it goes, by halving steps.
    const auto extend = [&](int Box::*edge, int direction, int room) {
        for (int step = room; step > 0; step /= 2)
            while (room >= step) {
                Box tried = box;
                tried.*edge += direction * step;
                if (!clear(tried))
                    break;
                box = tried;
                room -= step;
            }
    };
    extend(&Box::x2, 1, std::max(0, wanted.width() - box.width()));
    extend(&Box::x1, -1, std::max(0, wanted.width() - box.width()));
    extend(&Box::y2, 1, std::max(0, wanted.height() - box.height()));
    extend(&Box::y1, -1, std::max(0, wanted.height() - box.height()));
    return box;
}

// How much of a window's frame is its title bar, at most: what must stay in sight for it to be raised
// and moved.
constexpr int TitleBar = 32;

// Where a window that finds no free room covers the least: nothing of the main window if it can, no
// other window's title bar if it can, then as little of the others as it can.
// cost: what it covers, the main window's and the title bars' pixels weighing a thousand times more.
Box leastCovering(const Box& screen, const Box& main, const std::vector<Box>& others, const QSize& size,
                  int gap, long long& cost) {
    const int w = size.width(), h = size.height();
    std::vector<int> xs{screen.x1, screen.x2 - w, main.x1, main.x2 + gap, main.x1 - gap - w};
    std::vector<int> ys{screen.y1, screen.y2 - h, main.y1, main.y2 + gap, main.y1 - gap - h};
    for (const Box& o : others) {
        xs.insert(xs.end(), {o.x1, o.x2 + gap, o.x1 - gap - w, o.x2 - w});
        // Below another's title bar, so that both title bars show.
        ys.insert(ys.end(), {o.y1, o.y2 + gap, o.y1 - gap - h, o.y2 - h, o.y1 + TitleBar});
    }
    const auto title = [](const Box& b) { return Box{b.x1, b.y1, b.x2, b.y1 + TitleBar}; };
    Box best{};
    long long bestCost = -1;
    for (int x : xs)
        for (int y : ys) {
            const int cx = std::clamp(x, screen.x1, std::max(screen.x1, screen.x2 - size.width()));
            const int cy = std::clamp(y, screen.y1, std::max(screen.y1, screen.y2 - size.height()));
            const Box b{cx, cy, cx + size.width(), cy + size.height()};
            long long cost = b.overlap(main.grown(gap)) * 1000;
            // Whichever lies on top, both title bars stay in sight.
            for (const Box& o : others)
                cost += b.overlap(o) + (b.overlap(title(o)) + title(b).overlap(o)) * 1000;
            if (bestCost < 0 || cost < bestCost) {
                best = b;
                bestCost = cost;
            }
        }
    cost = bestCost;
    return best;
}

struct Tried {
    Box main;
    std::vector<Box> windows;
    std::vector<bool> onTop;
    bool overlaps = false;
    double score = 0; // lower is better
};

Tried tryArrangement(const Box& screen, const Box& main, const std::vector<Want>& wants,
                     const std::vector<int>& order, int gap) {
    Tried t{main, std::vector<Box>(wants.size()), std::vector<bool>(wants.size(), false), false, 0};
    std::vector<Box> taken{main};
    std::vector<bool> placed(wants.size(), false);
    // Every window at its least first, so that the room goes round; those that find none go where they
    // cover least; then the others grow into what is left.
    for (int i : order) {
        const QSize least = boundedTo(wants[static_cast<std::size_t>(i)].least, screen);
        if (const std::optional<Box> room = roomFor(screen, taken, {least, least}, main, gap)) {
            t.windows[static_cast<std::size_t>(i)] = *room;
            placed[static_cast<std::size_t>(i)] = true;
            taken.push_back(*room);
        }
    }
    for (int i : order) {
        const auto k = static_cast<std::size_t>(i);
        if (placed[k])
            continue;
        long long cost = 0;
        t.windows[k] = leastCovering(screen, main, std::vector<Box>(taken.begin() + 1, taken.end()),
                                     boundedTo(wants[k].least, screen), gap, cost);
        taken.push_back(t.windows[k]);
        t.onTop[k] = true;
        t.overlaps = true;
        // The fewer that cover others the better, and of those the ones that cover least.
        t.score += 100 + 10.0 * double(cost) / (double(screen.width()) * screen.height());
    }
    for (int i : order) {
        const auto k = static_cast<std::size_t>(i);
        if (t.onTop[k])
            continue;
        std::vector<Box> others{main};
        for (std::size_t j = 0; j < wants.size(); ++j)
            if (j != k)
                others.push_back(t.windows[j]);
        t.windows[k] = grow(t.windows[k], boundedTo(wants[k].wanted, screen), screen, others, gap);
    }
    for (std::size_t k = 0; k < wants.size(); ++k)
        t.score += 1 - fit(QSize(t.windows[k].width(), t.windows[k].height()), wants[k].wanted);
    return t;
}

} // namespace

std::optional<QRect> findRoom(const QRect& screen, const std::vector<QRect>& taken, const Want& want,
                              const QRect& near, int gap) {
    std::vector<Box> boxes;
    for (const QRect& t : taken)
        boxes.push_back(boxOf(t));
    const std::optional<Box> room = roomFor(boxOf(screen), boxes, want, boxOf(near), gap);
    return room ? std::optional(rectOf(*room)) : std::nullopt;
}

QRect keptOnScreen(const QRect& frame, const QRect& screen) {
    const auto within = [](int at, int size, int start, int room) {
        return size >= room ? start : std::clamp(at, start, start + room - size);
    };
    return QRect(QPoint(within(frame.x(), frame.width(), screen.x(), screen.width()),
                        within(frame.y(), frame.height(), screen.y(), screen.height())),
                 frame.size());
}

Want roomier(const Want& want) {
    const QSize wanted = want.wanted.expandedTo(want.least);
    return {want.wanted, want.least + (wanted - want.least) / 3};
}

namespace {

Arrangement arrangeAtLeast(const QRect& screenRect, const QRect& mainRect, const std::vector<Want>& wants,
                           int gap) {
    const Box screen = boxOf(screenRect);
    const Box home = boxOf(keptOnScreen(mainRect, screenRect));
    // The main window where it stands, at either side level with where it stands, or in a corner.
    std::vector<Box> mains{home};
    const int w = home.width(), h = home.height();
    for (int x : {screen.x1, screen.x2 - w})
        for (int y : {home.y1, screen.y1, screen.y2 - h}) {
            const QRect r = keptOnScreen(QRect(x, y, w, h), screenRect);
            const Box b = boxOf(r);
            if (std::none_of(mains.begin(), mains.end(),
                             [&](const Box& m) { return m.x1 == b.x1 && m.y1 == b.y1; }))
                mains.push_back(b);
        }
    // Every order of the windows when there are four or fewer; else as given, and the largest first.
    std::vector<std::vector<int>> orders;
    std::vector<int> order(wants.size());
    std::iota(order.begin(), order.end(), 0);
    if (wants.size() <= 4) {
        do
            orders.push_back(order);
        while (std::next_permutation(order.begin(), order.end()));
    } else {
        orders.push_back(order);
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            const QSize la = wants[static_cast<std::size_t>(a)].least;
            const QSize lb = wants[static_cast<std::size_t>(b)].least;
            return la.width() * la.height() > lb.width() * lb.height();
        });
        orders.push_back(order);
    }
    std::optional<Tried> best;
    for (const Box& main : mains) {
        // Moving the main window costs half a window's room.
        const double moved = main.x1 == home.x1 && main.y1 == home.y1 ? 0 : 0.5;
        for (const std::vector<int>& o : orders) {
            Tried t = tryArrangement(screen, main, wants, o, gap);
            t.score += moved;
            if (!best || t.score < best->score - 1e-9)
                best = std::move(t);
            if (best->score < 1e-9)
                break; // every window as large as it wants, the main window where it was
        }
        if (best->score < 1e-9)
            break;
    }
    Arrangement a;
    a.main = rectOf(best->main);
    a.overlaps = best->overlaps;
    a.onTop = best->onTop;
    for (const Box& b : best->windows)
        a.windows.push_back(rectOf(b));
    return a;
}

} // namespace

Arrangement arrange(const QRect& screen, const QRect& main, const std::vector<Want>& wants, int gap) {
    std::vector<Want> roomy;
    for (const Want& w : wants)
        roomy.push_back(roomier(w));
    Arrangement a = arrangeAtLeast(screen, main, roomy, gap);
    if (!a.overlaps) {
        a.roomy = true;
        return a;
    }
    return arrangeAtLeast(screen, main, wants, gap);
}

} // namespace placement
