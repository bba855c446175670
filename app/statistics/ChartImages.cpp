/*
 * Turns a statistics table into a picture, PNG or SVG bytes, or a printed page. All of them build
 * a Document, which lays out a FigureChart between a title and a source line when constructed and
 * can then be painted on any QPainter. png goes through image, while svg and document paint
 * straight onto their own devices. Failures come back as an error text beside an empty result, not
 * as exceptions.
 */
#include "ChartImages.h"

#include "FigureChart.h"
#include "Translation.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>

#include <algorithm>

namespace chartimages {

namespace {

const FigureChart::Colors Paper = FigureChart::Colors::forBackground(Qt::white, Qt::black);

// The screen's logical pixels per inch, which the documents are laid out in.
constexpr double LogicalDpi = 96.0;
constexpr double Margin = 12.0;

// The font sized in pixels of the screen (96 per inch), so that a painter scaled onto a printer's
// resolution draws it at the size it has on the screen.
QFont inPixels(QFont font) {
    if (font.pixelSize() <= 0)
        font.setPixelSize(std::max(1, qRound(font.pointSizeF() * LogicalDpi / 72.0)));
    return font;
}

// The chart with its title above it and its source under it, laid out at the size it needs, or for a
// page: stretched to the page's proportions, so that scaled onto the page it fills it.
struct Document {
    FigureChart chart;
    Captions captions;
    QFont titleFont;
    QFont sourceFont;
    double titleHeight;
    double sourceHeight;
    QSizeF size;

    // The sizes build on each other, so the order matters: the fonts give the heights of title and
    // source, these give the room left for the chart, and only then can the chart be laid out. The
    // default page is an empty size, which leaves the chart at its preferred size.
    Document(const figures::Table& table, Captions texts, const QFont& font, QSizeF page = {})
        : chart(table, inPixels(font), Paper), captions(std::move(texts)), titleFont(inPixels(font)),
          sourceFont(inPixels(font)) {
        titleFont.setBold(true);
        titleFont.setPixelSize(titleFont.pixelSize() * 6 / 5);
        titleHeight = QFontMetricsF(titleFont).height() * 2;
        sourceHeight = QFontMetricsF(sourceFont).height() * 2;
        QSizeF chartSize = chart.preferredSize();
        const QSizeF around(2 * Margin, titleHeight + sourceHeight + Margin);
        if (!page.isEmpty()) {
            const QSizeF room = page - around;
            // The chart takes the proportions of the room and is enlarged until its preferred size
            // fits. A chart needing 480 x 550 in a room of 600 x 300 grows by 550 / 300, about
            // 1.83, to 1100 x 550. The least factor of 1 makes a small chart fill the room.
            const double grow =
                std::max({1.0, chartSize.width() / room.width(), chartSize.height() / room.height()});
            chartSize = room * grow;
        }
        size = chartSize + around;
        chart.layOut(QRectF(QPointF(Margin, titleHeight), chartSize));
    }

    // Draws from the origin in logical pixels, leaving any scaling to the painter. Texts too long
    // for the width are cut: the title at its end, the source in its middle, so that both ends of
    // the source stay readable.
    void paint(QPainter& p) const {
        p.fillRect(QRectF(QPointF(0, 0), size), Paper.background);
        p.setPen(Paper.text);
        const double width = size.width() - 2 * Margin;
        p.setFont(titleFont);
        p.drawText(QRectF(Margin, 0, width, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(titleFont).elidedText(captions.title, Qt::ElideRight, width));
        chart.paint(p);
        p.setFont(sourceFont);
        p.setPen(Paper.text);
        p.drawText(QRectF(Margin, size.height() - sourceHeight - Margin / 2, width, sourceHeight),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(sourceFont).elidedText(captions.source, Qt::ElideMiddle, width));
    }
};

QString noRoom(const QSize& pixels) {
    const QLocale locale = Translation::installed().locale();
    return QCoreApplication::translate("ChartImages",
                                       "there is not enough memory for a picture of %1 \u00d7 %2 pixels")
        .arg(locale.toString(pixels.width()), locale.toString(pixels.height()));
}

} // namespace

Picture image(const figures::Table& table, const Captions& captions, const QFont& font, qreal pixelRatio) {
    const Document doc(table, captions, font);
    // The document's size is in logical pixels: 504 x 400 at a ratio of 2 makes an image of 1008 x
    // 800.
    const QSize pixels = (doc.size * pixelRatio).toSize();
    Picture picture{QImage(pixels, QImage::Format_RGB32), {}};
    // QImage reports a failed allocation by being null, and a painter could not be opened on it.
    if (picture.image.isNull()) {
        picture.error = noRoom(pixels);
        return picture;
    }
    // Set before the painter is opened, so that the document's logical coordinates cover the whole
    // image and not just a corner.
    picture.image.setDevicePixelRatio(pixelRatio);
    QPainter p(&picture.image);
    doc.paint(p);
    return picture;
}

PictureFile png(const figures::Table& table, const Captions& captions, const QFont& font) {
    const Picture picture = image(table, captions, font);
    if (picture.image.isNull())
        return {{}, picture.error};
    PictureFile file;
    QBuffer buffer(&file.bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.image.save(&buffer, "PNG") || file.bytes.isEmpty())
        file = {{}, QCoreApplication::translate("ChartImages", "the PNG image could not be made")};
    return file;
}

PictureFile svg(const figures::Table& table, const Captions& captions, const QFont& font) {
    const Document doc(table, captions, font);
    PictureFile file;
    QBuffer buffer(&file.bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(doc.size.toSize());
    // The size above is rounded to whole pixels; the view box keeps the exact one, so the drawing
    // is scaled to fit and not clipped.
    generator.setViewBox(QRectF(QPointF(0, 0), doc.size));
    generator.setTitle(captions.title);
    generator.setDescription(captions.source);
    QPainter p;
    if (!p.begin(&generator))
        return {{}, QCoreApplication::translate("ChartImages", "the SVG image could not be made")};
    doc.paint(p);
    // The generator completes its output when painting ends, so the bytes are looked at only after
    // end().
    if (!p.end() || file.bytes.isEmpty())
        return {{}, QCoreApplication::translate("ChartImages", "the SVG image could not be made")};
    return file;
}

// The returned functions hold their own copy of pageDevice but only references to the table,
// captions and font. The layout is made anew at each drawing, from the printer as it is then.
PagedDocument document(const std::function<const QPrinter&()>& pageDevice, const figures::Table& table,
                       const Captions& captions, const QFont& font) {
    PagedDocument pages;
    pages.count = [] { return std::size_t(1); };
    pages.draw = [pageDevice, &table, &captions, &font](QPainter& p, std::size_t) {
        const QPrinter& printer = pageDevice();
        const QRectF page = printer.pageRect(QPrinter::DevicePixel);
        // Laid out in logical pixels of the screen for a page of the printer's size, then scaled onto it.
        const double perPixel = printer.resolution() / LogicalDpi;
        const Document doc(table, captions, font, page.size() / perPixel);
        // The margins and captions don't grow with the chart, so an enlarged document can differ a
        // little from the page's proportions. The smaller of the two scales keeps all of it on the
        // page.
        const double scale = std::min(page.width() / doc.size.width(), page.height() / doc.size.height());
        p.save();
        p.scale(scale, scale);
        doc.paint(p);
        p.restore();
        return true;
    };
    return pages;
}

} // namespace chartimages
