#include "PrintSurface.h"

#include "SheetLayout.h"

#include <QFontMetrics>
#include <QPageLayout>

namespace {

// The window's pixel sizes are those of the design at 120 pixels per inch; the printer takes points.
constexpr double DesignDpi = 120.0;

double pointSizeOf(const QFont& font) {
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    return font.pixelSize() * 72.0 / DesignDpi;
}

} // namespace

PrintSurface::PrintSurface() = default;

QFont PrintSurface::captionFont(const QFont& labelFont) {
    QFont font = labelFont;
    font.setPointSizeF(pointSizeOf(labelFont) + 2);
    return font;
}

QFont PrintSurface::valueFont(const QFont& labelFont) {
    QFont font = labelFont;
    font.setPointSizeF(pointSizeOf(labelFont) + 2);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

bool PrintSurface::fail(const QString& what) {
    const QString target = m_printer.outputFileName().isEmpty()
                               ? QStringLiteral("the printer \"%1\"").arg(m_printer.printerName())
                               : QStringLiteral("the file \"%1\"").arg(m_printer.outputFileName());
    m_error = QStringLiteral("Printing failed: %1 on %2.").arg(what, target);
    return false;
}

bool PrintSurface::beginDocument() {
    m_error.clear();
    if (!m_painter.begin(&m_printer))
        return fail(QStringLiteral("the document could not be started"));
    return true;
}

bool PrintSurface::drawRecordSheet(const SheetTexts& texts, bool topHalf, const LabelLook& caption,
                                   const LabelLook& value) {
    if (!m_painter.isActive())
        return fail(QStringLiteral("no document is open"));
    const QPageLayout layout = m_printer.pageLayout();
    const QRect paintRect = layout.paintRectPixels(m_printer.resolution());
    const SheetPage page{paintRect.width(), paintRect.height(),
                         layout.orientation() == QPageLayout::Landscape};

    const QFont fonts[] = {captionFont(caption.font), valueFont(value.font)};
    const QColor colors[] = {caption.color, value.color};
    const QFontMetrics metrics[] = {QFontMetrics(fonts[0], &m_printer), QFontMetrics(fonts[1], &m_printer)};
    SheetMeasures measures;
    measures.captionWidth = [&](const QString& s) { return metrics[0].horizontalAdvance(s); };
    // A text's height on the canvas is the font's full line height.
    measures.captionHeight = [&](const QString&) { return metrics[0].height(); };
    measures.valueWidth = [&](const QString& s) { return metrics[1].horizontalAdvance(s); };

    for (const SheetPlacement& p : layoutRecordSheet(texts, page, topHalf ? 1 : 0, measures)) {
        const int f = p.font == SheetPlacement::Caption ? 0 : 1;
        m_painter.setFont(fonts[f]);
        m_painter.setPen(colors[f]);
        // Placements give the text's top-left corner; drawText wants the baseline.
        m_painter.drawText(p.x, p.y + metrics[f].ascent(), p.text);
    }
    return true;
}

bool PrintSurface::newPage() {
    if (!m_printer.newPage())
        return fail(QStringLiteral("a new page could not be started"));
    return true;
}

bool PrintSurface::endDocument() {
    if (!m_painter.end())
        return fail(QStringLiteral("the document could not be finished"));
    return true;
}

void PrintSurface::abortDocument() {
    if (!m_painter.isActive())
        return;
    m_printer.abort();
    m_painter.end();
}
