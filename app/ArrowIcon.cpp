#include "ArrowIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace {

// Drawn on a 16 x 16 grid: the disc, then the arrow's shaft and head pointing left, mirrored for right.
class ArrowIconEngine : public QIconEngine {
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

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // Drawn on a clear pixmap: the base class leaves it uninitialised.
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new ArrowIconEngine(m_direction); }

private:
    Qt::ArrowType m_direction;
};

} // namespace

QIcon arrowIcon(Qt::ArrowType direction) { return QIcon(new ArrowIconEngine(direction)); }
