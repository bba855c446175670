#include "ChartImages.h"

#include "FigureChart.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>

namespace chartimages {

namespace {

const FigureChart::Colors Paper = FigureChart::Colors::forBackground(Qt::white, Qt::black);

// The font sized in pixels of the screen (96 per inch), so that a painter scaled onto a printer's
// resolution draws it at the size it has on the screen.
QFont inPixels(QFont font) {
    if (font.pixelSize() <= 0)
        font.setPixelSize(std::max(1, qRound(font.pointSizeF() * 96.0 / 72.0)));
    return font;
}

// The chart with its title above it, laid out for the page.
struct Document {
    FigureChart chart;
    QString title;
    QFont titleFont;
    double titleHeight;
    QSizeF size;

    Document(const figures::Table& table, const QString& title, const QFont& font)
        : chart(table, inPixels(font), Paper), title(title), titleFont(inPixels(font)) {
        titleFont.setBold(true);
        titleFont.setPixelSize(titleFont.pixelSize() * 6 / 5);
        titleHeight = QFontMetricsF(titleFont).height() * 2;
        const QSizeF chartSize = chart.preferredSize();
        size = QSizeF(chartSize.width() + 24, chartSize.height() + titleHeight + 12);
        chart.layOut(QRectF(QPointF(12, titleHeight), chartSize));
    }

    void paint(QPainter& p) const {
        p.fillRect(QRectF(QPointF(0, 0), size), Paper.background);
        p.setFont(titleFont);
        p.setPen(Paper.text);
        p.drawText(QRectF(12, 0, size.width() - 24, titleHeight), Qt::AlignLeft | Qt::AlignVCenter, title);
        chart.paint(p);
    }
};

} // namespace

QImage image(const figures::Table& table, const QString& title, const QFont& font, qreal pixelRatio) {
    const Document doc(table, title, font);
    QImage img((doc.size * pixelRatio).toSize(), QImage::Format_RGB32);
    img.setDevicePixelRatio(pixelRatio);
    QPainter p(&img);
    doc.paint(p);
    return img;
}

QByteArray png(const figures::Table& table, const QString& title, const QFont& font) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image(table, title, font).save(&buffer, "PNG");
    return bytes;
}

QByteArray svg(const figures::Table& table, const QString& title, const QFont& font) {
    const Document doc(table, title, font);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(doc.size.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), doc.size));
    generator.setTitle(title);
    generator.setDescription(QStringLiteral("Tolvane County Death Records - Brenholm"));
    QPainter p(&generator);
    doc.paint(p);
    p.end();
    return bytes;
}

bool print(QPrinter& printer, const figures::Table& table, const QString& title, const QFont& font) {
    const Document doc(table, title, font);
    QPainter p;
    if (!p.begin(&printer))
        return false;
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    // Logical pixels of the screen (96 per inch) onto the printer's resolution, smaller still when the
    // chart is wider or taller than the page.
    const double perPixel = printer.resolution() / 96.0;
    const double scale =
        std::min({perPixel, page.width() / doc.size.width(), page.height() / doc.size.height()});
    p.scale(scale, scale);
    doc.paint(p);
    return p.end();
}

} // namespace chartimages
