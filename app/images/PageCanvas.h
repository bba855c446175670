#pragma once

#include "ImageFolder.h"
#include "LineBand.h"
#include "PageImageReader.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QTransform>

#include <optional>

// The scan of a page as the Page Image window shows it: zoomed to fit the page, its width, or as the
// user zooms it (Ctrl and the wheel, or the window's keys), moved by dragging and scrolling, turned by
// quarter turns, lighter or darker and with more or less contrast (for the display only). Over it, the
// band of the record's line and the two guides of the book's ruled lines, which the user drags.
//
// Page coordinates are the page's pixels at full resolution; guides and bands are fractions of the
// page's height.
class PageCanvas : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class Fit { None, Width, Page };
    static constexpr double ZoomStep = 1.25;
    // The most screen pixels a page pixel is enlarged to.
    static constexpr double MaxZoom = 8.0;

    explicit PageCanvas(QWidget* parent = nullptr);

    // Another image, or a better one of the same page; a new page keeps the fit (or the zoom) and
    // brings the band into view.
    void setImage(const PageSource& source, const PageImage& image);
    void clear();
    bool hasImage() const { return !m_image.isNull(); }
    const PageImage& image() const { return m_image; }
    const std::optional<PageSource>& source() const { return m_source; }

    void setBand(const std::optional<Band>& band);
    void setGuides(const Guides& guides);
    void setGuidesShown(bool shown);
    void setAdjustment(int brightness, int contrast);

    void zoomIn();
    void zoomOut();
    void fitWidth();
    void fitPage();
    void rotate(); // a quarter turn clockwise
    // Zooms by factor, the page point under anchor (viewport coordinates) staying where it is.
    void zoomBy(double factor, QPointF anchor);

    double zoom() const { return m_zoom; }
    Fit fit() const { return m_fit; }
    int rotation() const { return m_rotation; } // degrees: 0, 90, 180, 270
    const Guides& guides() const { return m_guides; }

    // Page coordinates to viewport coordinates, and back.
    QTransform pageToView() const;
    // Where a stretch of the page's height (fractions) is on the screen: the band, a guide.
    QPolygonF onScreen(double top, double bottom) const;
    QRectF pageOnScreen() const;
    // How many frames were painted with an image in them, for tests and the benchmarks.
    int paintedFrames() const { return m_painted; }

signals:
    // A guide is being dragged: where the guides are now.
    void guidesMoving(const Guides& guides);
    // A guide was let go.
    void guidesMoved(const Guides& guides);
    // The zoom, fit or rotation changed.
    void viewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    enum class Drag { None, Pan, TopGuide, BottomGuide };

    QSizeF turnedSize() const; // the page's size in page pixels, turned as shown
    double fitZoom(Fit fit) const;
    void setZoom(double zoom, std::optional<QPointF> anchor = std::nullopt);
    void applyFit();
    // Another page or another turn: fitted again (or the zoom kept), the band brought into view.
    void refit();
    void updateScrollBars();
    void showBand();
    Drag guideAt(QPointF viewPoint) const;
    double pageFractionAt(QPointF viewPoint) const;
    void updateCursor(QPointF viewPoint);

    PageImage m_image;
    std::optional<PageSource> m_source;
    std::optional<Band> m_band;
    Guides m_guides;
    bool m_guidesShown = true;
    int m_brightness = 0;
    int m_contrast = 0;
    double m_zoom = 1.0;
    Fit m_fit = Fit::Page;
    int m_rotation = 0;
    Drag m_drag = Drag::None;
    QPointF m_dragFrom;
    int m_painted = 0;
};
