#include "PrintSurface.h"

#include "SheetLayout.h"
#include "Translation.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPageLayout>

#include <algorithm>
#include <climits>
#include <new>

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

bool PrintSurface::fail(PrintJob::Failure what) {
    m_error = PrintJob::failure(m_printer, what);
    return false;
}

bool PrintSurface::beginDocument() {
    abortDocument();
    m_error.clear();
    m_job = std::make_unique<PrintJob>(m_printer, protectedFiles());
    m_device = m_job->begin();
    if (!m_device) {
        m_error = m_job->error();
        m_job.reset();
        return false;
    }
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_device)) {
        endJob();
        return fail(PrintJob::Failure::NotStarted);
    }
    m_printing.start();
    return true;
}

PrintSurface::Printed PrintSurface::print(const PagedDocument& document, QWidget* window) {
    if (!beginDocument())
        return Printed::Failed;
    const std::size_t pages = document.count();
    for (std::size_t page = 0; page < pages; ++page) {
        const bool drawn = (page == 0 || newPage()) &&
                           (document.draw(*m_painter, page) || fail(PrintJob::Failure::PageNotDrawn));
        if (!drawn) {
            abortDocument();
            return Printed::Failed;
        }
        if (!progress(window, page + 1, pages)) {
            abortDocument();
            return Printed::Cancelled;
        }
    }
    return endDocument() ? Printed::Done : Printed::Failed;
}

namespace {

// Draws a record sheet with painter, made ready for a page of device, in the top or the bottom half.
void drawSheet(QPainter& painter, const QPrinter& device, const SheetTexts& texts, bool topHalf,
               const PrintSurface::SheetLook& look) {
    const QPageLayout layout = device.pageLayout();
    const QRect paintRect = layout.paintRectPixels(device.resolution());
    const SheetPage page{paintRect.width(), paintRect.height(),
                         layout.orientation() == QPageLayout::Landscape};

    const QFont fonts[] = {PrintSurface::captionFont(look.caption.font),
                           PrintSurface::valueFont(look.value.font)};
    const QColor colors[] = {look.caption.color, look.value.color};
    // Measured on the printer, not on the painter's device: the preview's page is an image.
    const QFontMetrics metrics[] = {QFontMetrics(fonts[0], &device), QFontMetrics(fonts[1], &device)};
    SheetMeasures measures;
    measures.captionWidth = [&](const QString& s) { return metrics[0].horizontalAdvance(s); };
    // A text's height on the canvas is the font's full line height.
    measures.captionHeight = [&](const QString&) { return metrics[0].height(); };
    measures.valueWidth = [&](const QString& s) { return metrics[1].horizontalAdvance(s); };

    for (const SheetPlacement& p : layoutRecordSheet(texts, page, topHalf ? 1 : 0, measures)) {
        const int f = p.font == SheetPlacement::Caption ? 0 : 1;
        painter.setFont(fonts[f]);
        painter.setPen(colors[f]);
        // Placements give the text's top-left corner; drawText wants the baseline.
        painter.drawText(p.x, p.y + metrics[f].ascent(), p.text);
    }
}

} // namespace

PagedDocument PrintSurface::sheets(std::size_t count, std::function<SheetTexts(std::size_t)> sheetAt) const {
    PagedDocument document;
    document.count = [count] { return pagesForSheets(count); };
    document.draw = [this, count, sheetAt = std::move(sheetAt)](QPainter& painter, std::size_t page) {
        if (page >= pagesForSheets(count))
            return false;
        const SheetLook look = m_sheetLook ? m_sheetLook() : SheetLook{};
        const SheetsOnPage sheets = sheetsOnPage(count, page);
        for (std::size_t k = 0; k < sheets.count; ++k)
            drawSheet(painter, pageDevice(), sheetAt(sheets.first + k), k == 0, look);
        return true;
    };
    return document;
}

bool PrintSurface::newPage() {
    if (!m_device || !m_painter || !m_device->newPage())
        return fail(PrintJob::Failure::NoNewPage);
    return true;
}

bool PrintSurface::endDocument() {
    if (!m_painter || !m_painter->end()) {
        endJob();
        return fail(PrintJob::Failure::NotFinished);
    }
    const bool saved = !m_job || m_job->finish();
    if (!saved)
        m_error = m_job->error();
    endJob();
    return saved;
}

void PrintSurface::abortDocument() {
    if (m_painter && m_painter->isActive()) {
        m_device->abort();
        try {
            m_painter->end();
        } catch (const std::bad_alloc&) {
            // Memory ran out in the middle of a page, and ending the pages thrown away needs more of it:
            // the painter is let go unended (another end would only fail again), the pages with the job.
            (void)m_painter.release();
        }
    }
    endJob();
}

void PrintSurface::endJob() {
    m_device = nullptr;
    m_painter.reset();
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
