#include "ValueLabel.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Where a plain text label draws the baseline of its single line, in its parent's coordinates: QLabel
// aligns the line, ascent plus descent high, in its contents rectangle.
qreal textBaseline(const QLabel& label) {
    const QFontMetricsF metrics(label.font());
    const QRect box =
        label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    const qreal line = metrics.ascent() + metrics.descent();
    const Qt::Alignment vertical = label.alignment() & Qt::AlignVertical_Mask;
    const qreal lineTop = vertical == Qt::AlignTop      ? box.y()
                          : vertical == Qt::AlignBottom ? box.y() + box.height() - line
                                                        : box.y() + (box.height() - line) / 2;
    return label.y() + lineTop + metrics.ascent();
}

} // namespace

ValueLabel::ValueLabel(const QString& caption, int room, QWidget* parent) : QLabel(parent), m_room(room) {
    setFont(screenFont());
    // Register texts are shown as they stand: an ampersand is an ampersand, never a mnemonic or markup.
    setTextFormat(Qt::PlainText);
    // Screen readers name the value by its caption; the buddy of a label is for mnemonics, not this.
    QString name = caption;
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    setAccessibleName(name);
    // One line high, whatever the text; only the width follows the text.
    m_baseline = QFontMetricsF(font()).ascent();
    resize(0, fontMetrics().height());
}

void ValueLabel::setFullText(const QString& text) {
    const QString shown = fontMetrics().elidedText(text, Qt::ElideRight, m_room);
    setText(shown);
    setToolTip(shown == text ? QString() : text);
    // A screen reader gets the whole value, also where the screen shows only its start.
    setAccessibleDescription(text);
    resize(shown.isEmpty() ? 0 : sizeHint().width(), height());
}

void ValueLabel::alignBaselineTo(const QLabel& caption) {
    // The caption's baseline may fall between pixels; drawn at the very same place, both texts land on
    // the same pixel row at every scale of the screen, where whole pixels of the label could not.
    const QFontMetricsF metrics(font());
    const qreal baseline = textBaseline(caption);
    const int top = std::min(y(), static_cast<int>(std::floor(baseline - metrics.ascent())));
    m_baseline = baseline - top;
    setGeometry(x(), top, width(), static_cast<int>(std::ceil(m_baseline + metrics.descent())));
}

void ValueLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QPointF(contentsRect().left(), m_baseline), text());
}

QFont ValueLabel::screenFont() {
    // The design's face is Tahoma Bold. Wine's Tahoma Bold, its only metric twin on Debian, draws
    // strokes hardly heavier than its regular face, so the values would not stand out from their
    // captions. DejaVu Sans Condensed Bold is visibly bold, as wide as Tahoma Bold over the register's
    // texts taken together (single words differ by up to a tenth), so what fits in the design fits
    // here; its capitals and small letters are drawn as tall as Tahoma's (at 15 pixels its hinting
    // rounds them up by a pixel). DejaVu Sans Bold runs a tenth wider. Where the condensed face is not
    // installed, Liberation Sans Bold, the captions' face in bold, stands in: a little narrower on the
    // whole.
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(15);
    font.setBold(true);
    return font;
}

QFont ValueLabel::designedFont() {
    QFont font{QStringLiteral("Tahoma")};
    font.setPixelSize(15);
    font.setBold(true);
    return font;
}
