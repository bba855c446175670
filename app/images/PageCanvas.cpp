/*
 * Draws a page image inside a scroll area and turns wheel and mouse input into zooming, panning
 * and guide moves. Painting, hit testing and zooming share one mapping, pageToView(), worked out
 * afresh from the zoom, the rotation and the scroll bar values. With an image shown, a change of
 * zoom or rotation is therefore followed by updateScrollBars(), so that the mapping rests on
 * values the bars can really take. While a guide is dragged the mouse handlers own the guides, and
 * setGuides() is refused.
 */
#include "PageCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

const QColor Background(72, 72, 72);
const QColor BandFill(255, 196, 0, 64);
const QColor BandEdge(224, 112, 0);
const QColor GuideColour(0, 104, 224);
// How near a guide the pointer must be to take it, in screen pixels.
constexpr double GuideReach = 6;

// Measures to the stretch between a and b, not to the endless line through them. For p (13, 4), a
// (0, 0) and b (10, 0), t is 1.3, clamped to 1; the nearest point is (10, 0) and the distance 5.
double distanceToLine(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    // With both ends in one place the division below would be by zero, so the distance to that
    // point is taken.
    if (length == 0)
        return std::hypot(p.x() - a.x(), p.y() - a.y());
    const double t = std::clamp(QPointF::dotProduct(p - a, d) / (length * length), 0.0, 1.0);
    const QPointF nearest = a + t * d;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

} // namespace

PageCanvas::PageCanvas(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("PageImageCanvas"));
    // Without tracking, move events come only while a button is held, and the cursor would not
    // change over a guide.
    viewport()->setMouseTracking(true);
    // Qt then leaves out erasing the viewport, so paintEvent() has to cover all of it, with or
    // without an image.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    horizontalScrollBar()->setSingleStep(40);
    verticalScrollBar()->setSingleStep(40);
}

void PageCanvas::setImage(const PageSource& source, const PageImage& image) {
    // Compared before the members are overwritten below. A sharper image of the same page leaves
    // zoom and scroll position alone; only another page is fitted again.
    const bool samePage = m_source == source && m_image.fullSize == image.fullSize;
    m_image = image;
    m_source = source;
    if (!samePage)
        refit();
    viewport()->update();
}

// Zoom, fit, rotation, band and guides stay, and the next image is shown with them.
void PageCanvas::clear() {
    m_image = {};
    m_source.reset();
    updateScrollBars();
    viewport()->update();
}

void PageCanvas::setBand(const std::optional<Band>& band) {
    // Setting the same band again must not scroll back a view that the user has since moved.
    if (band == m_band)
        return;
    m_band = band;
    showBand();
    viewport()->update();
}

// Guides passed in during a guide drag are dropped, not kept for when it ends.
void PageCanvas::setGuides(const Guides& guides) {
    if (m_drag == Drag::TopGuide || m_drag == Drag::BottomGuide)
        return; // the user's hand on a guide wins
    m_guides = guides;
    viewport()->update();
}

void PageCanvas::setGuidesShown(bool shown) {
    m_guidesShown = shown;
    viewport()->update();
}

void PageCanvas::setAdjustment(int brightness, int contrast) {
    m_brightness = brightness;
    m_contrast = contrast;
    viewport()->update();
}

QSizeF PageCanvas::turnedSize() const {
    const QSizeF page = m_image.fullSize;
    return m_rotation % 180 == 0 ? page : page.transposed();
}

// Worked out from the viewport's size without scroll bars, so the answer does not depend on
// whether bars happen to be showing. For a page of 2000 x 3000 in a room of 1000 x 800, Fit::Page
// gives min(0.5, 0.267) = 0.267. By width, 0.5 makes the page 1500 high, which needs a bar; if
// that is 16 wide, the zoom becomes 984 / 2000 = 0.492. The lower limit keeps the zoom above zero,
// so pageToView() can be inverted.
double PageCanvas::fitZoom(Fit fit) const {
    const QSizeF page = turnedSize();
    if (page.isEmpty())
        return 1.0;
    const QSize room = maximumViewportSize();
    if (fit == Fit::Page)
        return std::max(1e-4, std::min(room.width() / page.width(), room.height() / page.height()));
    double z = room.width() / page.width();
    // Taller than the window at that width: the scroll bar takes some of the width.
    if (page.height() * z > room.height())
        z = (room.width() - verticalScrollBar()->sizeHint().width()) / page.width();
    return std::max(1e-4, z);
}

void PageCanvas::applyFit() {
    m_zoom = fitZoom(m_fit);
    updateScrollBars();
    viewport()->update();
}

void PageCanvas::updateScrollBars() {
    const QSizeF content = turnedSize() * m_zoom;
    const QSize room = viewport()->size();
    // Rounded up so that the last part of a pixel can be reached: content 1200.4 wide in a room of
    // 1000 gives a range of 0 to 201. Content that fits gives 0 to 0.
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(content.width() - room.width()))));
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(content.height() - room.height()))));
    horizontalScrollBar()->setPageStep(room.width());
    verticalScrollBar()->setPageStep(room.height());
}

// The calls on t apply to a point in reverse order: it is scaled, turned about the page's corner,
// pushed back into view, then centred or scrolled. Each axis is centred when the content is
// smaller than the viewport and follows its scroll bar otherwise.
QTransform PageCanvas::pageToView() const {
    const QSizeF page = m_image.fullSize;
    const double z = m_zoom;
    const QSizeF content = turnedSize() * z;
    const QSize room = viewport()->size();
    const double ox = content.width() < room.width() ? (room.width() - content.width()) / 2
                                                     : -double(horizontalScrollBar()->value());
    const double oy = content.height() < room.height() ? (room.height() - content.height()) / 2
                                                       : -double(verticalScrollBar()->value());
    QTransform t;
    t.translate(ox, oy);
    // Turning about the top left corner leaves the page at negative coordinates, and these shifts
    // bring it back. For a page of 2000 x 3000 at zoom 0.5 turned by 90 degrees, x runs from -1500
    // to 0, so 1500 is added and the page's top left corner lands at the top right.
    switch (m_rotation) {
    case 90: t.translate(page.height() * z, 0); break;
    case 180: t.translate(page.width() * z, page.height() * z); break;
    case 270: t.translate(0, page.width() * z); break;
    default: break;
    }
    t.rotate(m_rotation);
    t.scale(z, z);
    return t;
}

// The corners come in page order, whatever the rotation: points 0 and 1 are the ends of the top
// edge, 2 and 3 those of the bottom edge. Painting and guideAt() rely on this. With top equal to
// bottom, points 0 and 1 are the ends of a single line across the page.
QPolygonF PageCanvas::onScreen(double top, double bottom) const {
    const double w = m_image.fullSize.width();
    const double h = m_image.fullSize.height();
    return pageToView().map(QPolygonF(QRectF(0, top * h, w, (bottom - top) * h)));
}

QRectF PageCanvas::pageOnScreen() const { return onScreen(0, 1).boundingRect(); }

void PageCanvas::setZoom(double zoom, std::optional<QPointF> anchor) {
    // Without an image there is nothing to measure limits against, so the zoom is stored
    // unclamped; refit() clamps it when a page comes and no fit is set.
    if (m_image.isNull()) {
        m_zoom = zoom;
        return;
    }
    // A page that fits at 0.2 can be shrunk to 0.05; one that fits at 3 stops at 0.25. The limit
    // is at most 0.25, so it stays below MaxZoom, as std::clamp needs.
    const double least = std::min(fitZoom(Fit::Page), 1.0) / 4;
    zoom = std::clamp(zoom, least, MaxZoom);
    const QPointF at = anchor.value_or(QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0));
    // The page point under the anchor must be taken while m_zoom still has its old value.
    const QPointF onPage = pageToView().inverted().map(at);
    m_zoom = zoom;
    // The new ranges have to be set before mapping again, since they may change the bars' values
    // and setValue() cannot go beyond them.
    updateScrollBars();
    const QPointF now = pageToView().map(onPage);
    // If the point has gone from x 400 to 500, the bar moves on by 100 and the content goes back
    // left by as much. Along an axis where the page fits, the range is 0 and the page stays
    // centred instead.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + int(std::lround(now.x() - at.x())));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + int(std::lround(now.y() - at.y())));
    viewport()->update();
}

void PageCanvas::zoomBy(double factor, QPointF anchor) {
    // Giving up the fit first keeps the next resize from undoing the user's zoom.
    m_fit = Fit::None;
    setZoom(m_zoom * factor, anchor);
    emit viewChanged();
}

void PageCanvas::zoomIn() {
    m_fit = Fit::None;
    setZoom(m_zoom * ZoomStep);
    emit viewChanged();
}

void PageCanvas::zoomOut() {
    m_fit = Fit::None;
    setZoom(m_zoom / ZoomStep);
    emit viewChanged();
}

void PageCanvas::fitWidth() {
    m_fit = Fit::Width;
    applyFit();
    // At full width the page may be longer than the window, so the band may need scrolling to.
    showBand();
    emit viewChanged();
}

void PageCanvas::fitPage() {
    m_fit = Fit::Page;
    applyFit();
    emit viewChanged();
}

void PageCanvas::rotate() {
    m_rotation = (m_rotation + 90) % 360;
    refit();
    viewport()->update();
    emit viewChanged();
}

void PageCanvas::refit() {
    // With no fit set, setting the same zoom again still has work to do: it clamps the zoom to the
    // new page's limits and renews the scroll bar ranges.
    if (m_fit != Fit::None)
        applyFit();
    else
        setZoom(m_zoom);
    showBand();
}

// After a quarter turn the text lines run up and down the screen, so the horizontal bar is the one
// that moves across them. A band centred at y 900 in a room 600 high moves the vertical bar on by
// 600, as far as its range allows.
void PageCanvas::showBand() {
    if (m_image.isNull() || !m_band)
        return;
    const QRectF band = onScreen(m_band->top, m_band->bottom).boundingRect();
    const QRectF room(QPointF(0, 0), QSizeF(viewport()->size()));
    // Brought to the middle across the lines when it is not wholly in sight; along them the view stays.
    if (m_rotation % 180 == 0) {
        if (band.top() < room.top() || band.bottom() > room.bottom())
            verticalScrollBar()->setValue(verticalScrollBar()->value() +
                                          int(std::lround(band.center().y() - room.center().y())));
    } else if (band.left() < room.left() || band.right() > room.right()) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() +
                                        int(std::lround(band.center().x() - room.center().x())));
    }
}

void PageCanvas::paintEvent(QPaintEvent*) {
    QPainter screen(viewport());
    if (m_image.isNull()) {
        screen.fillRect(viewport()->rect(), Background);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // Made in device pixels for sharpness: a viewport of 800 x 600 at ratio 1.5 gets 1200 x 900.
    // With the ratio set on the image, painting on it still uses viewport coordinates.
    QImage frame(viewport()->size() * ratio, QImage::Format_RGB32);
    frame.setDevicePixelRatio(ratio);
    frame.fill(Background);
    const QTransform toView = pageToView();
    {
        // Kept in a scope of its own, so that this painter has finished with the frame before its
        // pixels are adjusted.
        QPainter p(&frame);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setTransform(toView);
        const QImage& level = m_image.levelFor(m_zoom * ratio);
        const double scale = m_image.scaleOf(level);
        // The transform expects page pixels at full resolution. A level at scale 0.25 is therefore
        // drawn 4 times larger, and covers the same place as the full image would.
        p.scale(1 / scale, 1 / scale);
        p.drawImage(QPointF(0, 0), level);
    }
    // Adjusting the finished frame leaves the stored image untouched. The band and the guides are
    // drawn afterwards, so they keep their colours at any brightness.
    pageimages::adjust(frame, m_brightness, m_contrast);
    screen.drawImage(QPointF(0, 0), frame);

    screen.setRenderHint(QPainter::Antialiasing);
    if (m_band) {
        const QPolygonF band = onScreen(m_band->top, m_band->bottom);
        screen.setPen(Qt::NoPen);
        screen.setBrush(BandFill);
        screen.drawPolygon(band);
        screen.setPen(QPen(BandEdge, 2));
        // Only the edges along the text lines are drawn, not the band's two sides.
        screen.drawLine(band[0], band[1]);
        screen.drawLine(band[2], band[3]);
    }
    if (m_guidesShown) {
        for (const double y : {m_guides.top, m_guides.bottom}) {
            const QPolygonF line = onScreen(y, y);
            screen.setPen(QPen(GuideColour, 2, Qt::DashLine));
            screen.drawLine(line[0], line[1]);
            screen.setPen(Qt::NoPen);
            screen.setBrush(GuideColour);
            for (const QPointF& end : {line[0], line[1]})
                screen.drawEllipse(end, 5, 5);
        }
    }
    ++m_painted;
}

void PageCanvas::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A fit follows the window's size; a zoom set by the user is kept, and only the scroll range
    // changes.
    if (m_fit != Fit::None && !m_image.isNull())
        applyFit();
    else
        updateScrollBars();
}

// The offsets are not needed, because pageToView() reads the bars' values when the frame is
// painted.
void PageCanvas::scrollContentsBy(int, int) { viewport()->update(); }

void PageCanvas::wheelEvent(QWheelEvent* event) {
    if (event->modifiers().testFlag(Qt::ControlModifier) && !m_image.isNull()) {
        // A usual wheel notch is 120 units. Two notches give 1.25 squared, about 1.56, and half a
        // notch from a fine wheel about 1.12, so small steps add up to the same zoom as large
        // ones.
        const double steps = event->angleDelta().y() / 120.0;
        if (steps != 0)
            zoomBy(std::pow(ZoomStep, steps), event->position());
        // Accepted even when there is no vertical movement, so Ctrl with the wheel does not scroll
        // the page.
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

// Distances are taken on the screen, so guides are equally easy to take at every zoom. The nearer
// guide wins, and the top one when both are equally near.
PageCanvas::Drag PageCanvas::guideAt(QPointF viewPoint) const {
    if (!m_guidesShown || m_image.isNull())
        return Drag::None;
    const QPolygonF top = onScreen(m_guides.top, m_guides.top);
    const QPolygonF bottom = onScreen(m_guides.bottom, m_guides.bottom);
    const double toTop = distanceToLine(viewPoint, top[0], top[1]);
    const double toBottom = distanceToLine(viewPoint, bottom[0], bottom[1]);
    if (std::min(toTop, toBottom) > GuideReach)
        return Drag::None;
    return toTop <= toBottom ? Drag::TopGuide : Drag::BottomGuide;
}

// Mapping back through the inverse makes this work at every rotation. A pointer beyond the page's
// top or bottom gives 0 or 1, and a page without height gives 0.
double PageCanvas::pageFractionAt(QPointF viewPoint) const {
    const double h = m_image.fullSize.height();
    return h > 0 ? std::clamp(pageToView().inverted().map(viewPoint).y() / h, 0.0, 1.0) : 0.0;
}

// Reads m_drag to choose between the open and the closed hand, so the mouse handlers set m_drag
// before calling this.
void PageCanvas::updateCursor(QPointF viewPoint) {
    if (guideAt(viewPoint) != Drag::None)
        viewport()->setCursor(m_rotation % 180 == 0 ? Qt::SplitVCursor : Qt::SplitHCursor);
    else if (horizontalScrollBar()->maximum() > 0 || verticalScrollBar()->maximum() > 0)
        viewport()->setCursor(m_drag == Drag::Pan ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
    else
        viewport()->unsetCursor();
}

void PageCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_image.isNull()) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    m_drag = guideAt(event->position());
    if (m_drag == Drag::None)
        m_drag = Drag::Pan;
    m_dragFrom = event->position();
    updateCursor(event->position());
    event->accept();
}

void PageCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    switch (m_drag) {
    case Drag::None: updateCursor(at); break;
    case Drag::Pan: {
        const QPointF moved = at - m_dragFrom;
        // The start moves along with the pointer, so each event scrolls only by what was added
        // since the last one.
        m_dragFrom = at;
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - int(std::lround(moved.x())));
        verticalScrollBar()->setValue(verticalScrollBar()->value() - int(std::lround(moved.y())));
        break;
    }
    case Drag::TopGuide:
    case Drag::BottomGuide: {
        // The guide being dragged stops at LeastGap from the other, which does not move. When
        // Guides::fitted() gives nothing, the guides stay as they were.
        const double f = pageFractionAt(at);
        // A guide stays on its side of the other.
        const std::optional<Guides> moved =
            m_drag == Drag::TopGuide
                ? Guides::fitted(std::min(f, m_guides.bottom - Guides::LeastGap), m_guides.bottom)
                : Guides::fitted(m_guides.top, std::max(f, m_guides.top + Guides::LeastGap));
        if (moved && *moved != m_guides) {
            m_guides = *moved;
            viewport()->update();
            emit guidesMoving(m_guides);
        }
        break;
    }
    }
    event->accept();
}

void PageCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    // The drag is ended before guidesMoved() goes out, so a slot that answers with setGuides() is
    // no longer refused. The signal comes even when the guide was pressed and let go without
    // moving.
    const Drag was = std::exchange(m_drag, Drag::None);
    updateCursor(event->position());
    if (was == Drag::TopGuide || was == Drag::BottomGuide)
        emit guidesMoved(m_guides);
    event->accept();
}
