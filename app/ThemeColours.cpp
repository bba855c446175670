#include "ThemeColours.h"

#include <QIconEngine>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) + 0.0722 * channel(rgb.blue());
}

bool isDark(const QColor& colour) { return luminance(colour) < 0.18; }

// The picture of another icon with its dark strokes in one colour.
class TintedIconEngine : public QIconEngine {
public:
    TintedIconEngine(QIcon icon, QColor colour) : m_icon(std::move(icon)), m_colour(std::move(colour)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatioF(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap = m_icon.pixmap(size, mode, state);
        if (pixmap.isNull())
            return pixmap;
        // The dark strokes take the colour, keeping their opacity; coloured and light parts (the
        // white arrow on a green disc) stay as they are.
        QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        const float fade = mode == QIcon::Disabled ? 0.45f : 1.0f;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() == 0 || c.lightness() >= 110)
                    continue;
                QColor tinted = m_colour;
                tinted.setAlphaF(c.alphaF() * fade);
                image.setPixelColor(x, y, tinted);
            }
        QPixmap result = QPixmap::fromImage(image);
        result.setDevicePixelRatio(pixmap.devicePixelRatio());
        return result;
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return m_icon.actualSize(size, mode, state);
    }

    QIconEngine* clone() const override { return new TintedIconEngine(m_icon, m_colour); }

private:
    QIcon m_icon;
    QColor m_colour;
};

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor errorTextColour(const QColor& background) {
    QColor red(0xc0, 0x00, 0x00);
    // Towards white on a dark background, towards black on a light one, until it reads.
    const QColor towards = isDark(background) ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 0; step < 20 && contrastRatio(red, background) < 4.5; ++step)
        red = QColor((red.red() * 3 + towards.red()) / 4, (red.green() * 3 + towards.green()) / 4,
                     (red.blue() * 3 + towards.blue()) / 4);
    return red;
}

QIcon iconForPalette(const QIcon& icon, const QPalette& palette) {
    if (!isDark(palette.color(QPalette::Button)))
        return icon;
    return QIcon(new TintedIconEngine(icon, palette.color(QPalette::ButtonText)));
}
