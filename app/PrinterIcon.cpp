#include "PrinterIcon.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>

namespace {

// A printer in the flat, outlined manner of the style's built-in pictures, drawn on a 16 x 16 grid.
class PrinterIconEngine : public QIconEngine {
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

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // Drawn on a clear pixmap: the base class leaves it uninitialised.
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new PrinterIconEngine; }
};

} // namespace

QIcon printerIcon() {
    return QIcon::fromTheme(QStringLiteral("document-print"), QIcon(new PrinterIconEngine));
}
