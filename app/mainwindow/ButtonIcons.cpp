#include "ButtonIcons.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// A picture drawn by its paint(), on a clear pixmap where one is asked for.
class DrawnIcon : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // Drawn on a clear pixmap: the base class leaves it uninitialised.
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
};

// A printer in the flat, outlined manner of the style's built-in pictures, drawn on a 16 x 16 grid.
class PrinterIconEngine : public DrawnIcon {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const bool disabled = mode == QIcon::Disabled;
        const auto tone = [disabled](QColor c) {
            if (!disabled)
                return c;
            const int grey = qGray(c.rgb());
            return QColor(grey, grey, grey, c.alpha() / 2);
        };
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const qreal side = qMin(rect.width(), rect.height());
        painter->translate(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
        painter->scale(side / 16.0, side / 16.0);

        const QPen outline(tone(QColor(60, 60, 60)), 1.0);
        const QColor paper = tone(Qt::white);
        // The sheet waiting at the back.
        painter->setPen(outline);
        painter->setBrush(paper);
        painter->drawRect(QRectF(4.5, 1.5, 7, 5));
        // The body.
        QLinearGradient body(0, 6, 0, 12);
        body.setColorAt(0, tone(QColor(205, 205, 205)));
        body.setColorAt(1, tone(QColor(135, 135, 135)));
        painter->setBrush(body);
        painter->drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.5, 1.5);
        // The power light.
        painter->setPen(Qt::NoPen);
        painter->setBrush(tone(QColor(40, 170, 60)));
        painter->drawEllipse(QRectF(11.5, 7, 1.6, 1.6));
        // The printed sheet coming out, with two lines of print.
        painter->setPen(outline);
        painter->setBrush(paper);
        painter->drawRect(QRectF(4.5, 9.5, 7, 5));
        painter->setPen(QPen(tone(QColor(90, 90, 90)), 0.8));
        painter->drawLine(QPointF(6, 11.5), QPointF(10, 11.5));
        painter->drawLine(QPointF(6, 13), QPointF(9, 13));
        painter->restore();
    }

    QIconEngine* clone() const override { return new PrinterIconEngine; }
};

// Drawn on a 16 x 16 grid: the disc, then the arrow's shaft and head pointing left, mirrored for right.
class ArrowIconEngine : public DrawnIcon {
public:
    explicit ArrowIconEngine(Qt::ArrowType direction) : m_direction(direction) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const bool disabled = mode == QIcon::Disabled;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const qreal side = qMin(rect.width(), rect.height());
        painter->translate(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
        painter->scale(side / 16.0, side / 16.0);
        if (m_direction == Qt::RightArrow) {
            painter->translate(16, 0);
            painter->scale(-1, 1);
        }
        // A dark rim keeps the disc apart from a green or a dark button.
        painter->setPen(QPen(disabled ? QColor(90, 90, 90, 140) : QColor(20, 90, 30), 0.8));
        painter->setBrush(disabled ? QColor(150, 150, 150, 140) : QColor(46, 160, 62));
        painter->drawEllipse(QRectF(0.9, 0.9, 14.2, 14.2));
        QPainterPath arrow;
        arrow.moveTo(3.2, 8);
        arrow.lineTo(7.6, 3.8);
        arrow.lineTo(7.6, 6.4);
        arrow.lineTo(12.6, 6.4);
        arrow.lineTo(12.6, 9.6);
        arrow.lineTo(7.6, 9.6);
        arrow.lineTo(7.6, 12.2);
        arrow.closeSubpath();
        painter->setPen(Qt::NoPen);
        painter->setBrush(disabled ? QColor(235, 235, 235, 160) : QColor(Qt::white));
        painter->drawPath(arrow);
        painter->restore();
    }

    QIconEngine* clone() const override { return new ArrowIconEngine(m_direction); }

private:
    Qt::ArrowType m_direction;
};

} // namespace

QIcon printerIcon() {
    return QIcon::fromTheme(QStringLiteral("document-print"), QIcon(new PrinterIconEngine));
}

QIcon arrowIcon(Qt::ArrowType direction) { return QIcon(new ArrowIconEngine(direction)); }
