#include "PrintSurface.h"

#include "SafeSave.h"
#include "SaveMessage.h"
#include "SheetLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPrintEngine>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>

namespace {

// The window's pixel sizes are those of the design at 120 pixels per inch; the printer takes points.
constexpr double DesignDpi = 120.0;

double pointSizeOf(const QFont& font) {
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    return font.pixelSize() * 72.0 / DesignDpi;
}

// A printer of its own for one document, with every choice the user made on settings: the printer or
// the file, the page, copies, and the printer's own options.
std::unique_ptr<QPrinter> freshPrinter(QPrinter& settings, const QString& file) {
    auto job = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (settings.outputFormat() == QPrinter::NativeFormat)
        job->setPrinterName(settings.printerName());
    else
        job->setOutputFormat(settings.outputFormat());
    for (int key = 0; key < QPrintEngine::PPK_CustomBase; ++key) {
        const auto k = static_cast<QPrintEngine::PrintEnginePropertyKey>(key);
        const QVariant value = settings.printEngine()->property(k);
        if (value.isValid())
            job->printEngine()->setProperty(k, value);
    }
    if (!file.isEmpty())
        job->setOutputFileName(file);
    return job;
}

// Copies the pages printed to a temporary file into the file the user chose.
SaveWriter copyOf(QIODevice& pages) {
    return [&pages](QIODevice& out) {
        char buffer[64 * 1024];
        for (;;) {
            const qint64 n = pages.read(buffer, sizeof buffer);
            if (n <= 0)
                return n == 0;
            if (out.write(buffer, n) != n)
                return false;
        }
    };
}

// True when a PDF was written to its end: its last line is the end-of-file mark.
bool wholePdf(QIODevice& pdf) {
    const qint64 size = pdf.size();
    if (size <= 0 || !pdf.seek(std::max<qint64>(0, size - 32)))
        return false;
    const bool whole = pdf.readAll().contains("%%EOF");
    return pdf.seek(0) && whole;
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

QString PrintSurface::targetFile() const {
    return m_printer.outputFormat() == QPrinter::PdfFormat ? m_printer.outputFileName() : QString();
}

void PrintSurface::offerFreeFileName() {
    const ProtectedFiles files = protectedFiles();
    const QString named = m_printer.outputFileName();
    if (!named.isEmpty()) {
        const QString free = files.freeName(named);
        if (free != named && !free.isEmpty())
            m_printer.setOutputFileName(free);
        return;
    }
    // With no file named yet, Qt's print dialog proposes one after the document's name (its last
    // extension replaced by ".pdf"; "print.pdf" without a name), in the working folder when that lies in
    // the home folder and in the home folder otherwise.
    const QString home = QDir::homePath();
    QString folder = QDir::currentPath();
    if (!(folder + QLatin1Char('/')).startsWith(home + QLatin1Char('/')))
        folder = home;
    QString name = m_printer.docName();
    name = name.isEmpty()
               ? QStringLiteral("print")
               : name.replace(QRegularExpression(QStringLiteral("^(.*)\\.\\S+$")), QStringLiteral("\\1"));
    const QString proposal = folder + QLatin1Char('/') + name + QStringLiteral(".pdf");
    const QString free = files.freeName(proposal);
    if (free != proposal && !free.isEmpty())
        m_printer.setDocName(QFileInfo(free).fileName());
}

bool PrintSurface::fail(const QString& what) {
    const QString target = m_printer.outputFileName().isEmpty()
                               ? QStringLiteral("the printer \"%1\"").arg(m_printer.printerName())
                               : QStringLiteral("the file \"%1\"").arg(m_printer.outputFileName());
    m_error = QStringLiteral("Printing failed: %1 on %2.").arg(what, target);
    return false;
}

bool PrintSurface::beginDocument() {
    abortDocument();
    m_error.clear();
    if (m_previewing) {
        m_device = &m_printer;
    } else {
        m_target = targetFile();
        if (!m_target.isEmpty()) {
            if (const std::optional<std::string> reg = protectedFiles().match(m_target)) {
                m_error =
                    saveFailureMessage(m_target, {SaveResult::Status::Protected, {}, *reg}).forDisplay();
                endJob();
                return false;
            }
            m_pages =
                std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/mrv-viewer-XXXXXX.pdf"));
            if (!m_pages->open()) {
                const QString why = m_pages->errorString();
                endJob();
                return fail(QStringLiteral("no temporary file for the pages (%1)").arg(why));
            }
        }
        m_job = freshPrinter(m_printer, m_pages ? m_pages->fileName() : QString());
        m_device = m_job.get();
    }
    if (!m_painter.begin(m_device)) {
        endJob();
        return fail(QStringLiteral("the document could not be started"));
    }
    return true;
}

bool PrintSurface::drawRecordSheet(const SheetTexts& texts, bool topHalf, const LabelLook& caption,
                                   const LabelLook& value) {
    if (!m_painter.isActive() || !m_device)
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

    for (const SheetPlacement& p : LayoutRecordSheet(texts, page, topHalf ? 1 : 0, measures)) {
        const int f = p.font == SheetPlacement::Caption ? 0 : 1;
        m_painter.setFont(fonts[f]);
        m_painter.setPen(colors[f]);
        // Placements give the text's top-left corner; drawText wants the baseline.
        m_painter.drawText(p.x, p.y + metrics[f].ascent(), p.text);
    }
    return true;
}

bool PrintSurface::newPage() {
    if (!m_device || !m_device->newPage())
        return fail(QStringLiteral("a new page could not be started"));
    return true;
}

bool PrintSurface::endDocument() {
    if (!m_painter.end()) {
        endJob();
        return fail(QStringLiteral("the document could not be finished"));
    }
    const bool saved = !m_pages || saveToTarget();
    endJob();
    return saved;
}

bool PrintSurface::saveToTarget() {
    QFile pages(m_pages->fileName());
    if (!pages.open(QIODevice::ReadOnly) || !wholePdf(pages))
        return fail(QStringLiteral("the pages could not be written to a temporary file"));
    const SaveResult saved = saveFile(m_target, protectedFiles(), copyOf(pages));
    if (!saved.ok())
        m_error = saveFailureMessage(m_target, saved).forDisplay();
    return saved.ok();
}

void PrintSurface::abortDocument() {
    if (m_painter.isActive()) {
        m_device->abort();
        m_painter.end();
    }
    endJob();
}

void PrintSurface::endJob() {
    m_device = nullptr;
    m_job.reset();
    m_pages.reset();
    m_target.clear();
}
