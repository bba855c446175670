#include "PrintSurface.h"

#include "SheetLayout.h"
#include "Translation.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPageLayout>

#include <algorithm>
#include <climits>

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
PrintSurface::~PrintSurface() { abortDocument(); }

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

ProtectedFiles PrintSurface::protectedFiles() const {
    return m_protectedFiles ? m_protectedFiles() : ProtectedFiles();
}

void PrintSurface::offerFreeFileName() { PrintJob::offerFreeFileName(m_printer, protectedFiles()); }

bool PrintSurface::fail(const QString& what) {
    m_error = PrintJob::failure(m_printer, what);
    return false;
}

bool PrintSurface::beginDocument() {
    abortDocument();
    m_error.clear();
    if (m_previewPainter) {
        m_device = &m_printer;
        m_drawing = m_previewPainter;
        return true;
    }
    m_job = std::make_unique<PrintJob>(m_printer, protectedFiles());
    m_device = m_job->begin();
    if (!m_device) {
        m_error = m_job->error();
        m_job.reset();
        return false;
    }
    if (!m_painter.begin(m_device)) {
        endJob();
        return fail(QStringLiteral("the document could not be started"));
    }
    m_drawing = &m_painter;
    m_printing.start();
    return true;
}

bool PrintSurface::drawRecordSheet(const SheetTexts& texts, bool topHalf, const LabelLook& caption,
                                   const LabelLook& value) {
    if (!m_drawing || !m_drawing->isActive() || !m_device)
        return fail(QStringLiteral("no document is open"));
    const QPageLayout layout = m_device->pageLayout();
    const QRect paintRect = layout.paintRectPixels(m_device->resolution());
    const SheetPage page{paintRect.width(), paintRect.height(),
                         layout.orientation() == QPageLayout::Landscape};

    const QFont fonts[] = {captionFont(caption.font), valueFont(value.font)};
    const QColor colors[] = {caption.color, value.color};
    const QFontMetrics metrics[] = {QFontMetrics(fonts[0], m_device), QFontMetrics(fonts[1], m_device)};
    SheetMeasures measures;
    measures.captionWidth = [&](const QString& s) { return metrics[0].horizontalAdvance(s); };
    // A text's height on the canvas is the font's full line height.
    measures.captionHeight = [&](const QString&) { return metrics[0].height(); };
    measures.valueWidth = [&](const QString& s) { return metrics[1].horizontalAdvance(s); };

    for (const SheetPlacement& p : layoutRecordSheet(texts, page, topHalf ? 1 : 0, measures)) {
        const int f = p.font == SheetPlacement::Caption ? 0 : 1;
        m_drawing->setFont(fonts[f]);
        m_drawing->setPen(colors[f]);
        // Placements give the text's top-left corner; drawText wants the baseline.
        m_drawing->drawText(p.x, p.y + metrics[f].ascent(), p.text);
    }
    return true;
}

bool PrintSurface::newPage() {
    if (!m_device || m_drawing != &m_painter || !m_device->newPage())
        return fail(QStringLiteral("a new page could not be started"));
    return true;
}

bool PrintSurface::endDocument() {
    if (m_drawing && m_drawing == m_previewPainter) {
        endJob();
        return true;
    }
    if (!m_painter.end()) {
        endJob();
        return fail(QStringLiteral("the document could not be finished"));
    }
    const bool saved = !m_job || m_job->finish();
    if (!saved)
        m_error = m_job->error();
    endJob();
    return saved;
}

void PrintSurface::abortDocument() {
    if (m_drawing == &m_painter && m_painter.isActive()) {
        m_device->abort();
        m_painter.end();
    }
    endJob();
}

void PrintSurface::endJob() {
    m_device = nullptr;
    m_drawing = nullptr;
    m_job.reset();
    m_progress.reset();
    m_printing.invalidate();
    m_shown.invalidate();
}

bool PrintSurface::progress(QWidget* window, std::size_t done, std::size_t pages) {
    if (!m_printing.isValid() || done >= pages)
        return true;
    // A print done within half a second needs no progress; once shown, it follows ten times a second.
    if (!m_progress) {
        if (m_printing.elapsed() < 500)
            return true;
        m_progress = std::make_unique<QProgressDialog>(
            QString(), QCoreApplication::translate("PrintSurface", "Cancel"), 0,
            static_cast<int>(std::min<std::size_t>(pages, INT_MAX)), window);
        m_progress->setObjectName(QStringLiteral("dlgPrintProgress"));
        m_progress->setWindowTitle(QCoreApplication::translate("PrintSurface", "Printing"));
        m_progress->setWindowModality(Qt::ApplicationModal);
        m_progress->setMinimumDuration(0);
        m_progress->setAutoReset(false);
        m_progress->setAutoClose(false);
    } else if (m_shown.isValid() && m_shown.elapsed() < 100) {
        return !m_progress->wasCanceled();
    }
    m_shown.start();
    const QLocale locale = Translation::installed().locale();
    m_progress->setLabelText(QCoreApplication::translate("PrintSurface", "Printing page %1 of %2\u2026")
                                 .arg(locale.toString(qulonglong(done)), locale.toString(qulonglong(pages))));
    // A modal progress window takes the waiting events as its value changes: the Cancel button among them.
    m_progress->setValue(static_cast<int>(std::min<std::size_t>(done, INT_MAX)));
    return !m_progress->wasCanceled();
}
