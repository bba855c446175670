/*
 * Prints one document on a printer made from the user's settings, and picks a file name to propose
 * beforehand. begin() hands out the printer, the caller paints on it and ends the painting, and
 * finish() completes the job. A PDF with a chosen name goes to a temporary file first and is
 * copied to its target only once it proves complete; other output goes straight to the printer.
 * When begin() returns null or finish() returns false, m_error holds the text for the user.
 */
#include "PrintJob.h"

#include "Messages.h"
#include "SafeSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintEngine>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>

namespace {

// A printer of its own for one document, with every choice the user made on settings.
std::unique_ptr<QPrinter> freshPrinter(QPrinter& settings, const QString& file) {
    auto job = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (settings.outputFormat() == QPrinter::NativeFormat)
        job->setPrinterName(settings.printerName());
    else
        job->setOutputFormat(settings.outputFormat());
    // Copied after the format is set, since the format decides which engine the printer has. Keys
    // the settings' engine does not answer come back invalid and are skipped.
    for (int key = 0; key < QPrintEngine::PPK_CustomBase; ++key) {
        const auto k = static_cast<QPrintEngine::PrintEnginePropertyKey>(key);
        const QVariant value = settings.printEngine()->property(k);
        if (value.isValid())
            job->printEngine()->setProperty(k, value);
    }
    // Set last, because the copied properties include the output file name and would put the
    // user's file back in place of the temporary one.
    if (!file.isEmpty())
        job->setOutputFileName(file);
    return job;
}

// Copies the pages printed to a temporary file into the file the user chose.
SaveWriter copyOf(QIODevice& pages) {
    // The writer holds a reference, so pages must stay open until the save is over. It copies from
    // the current position, which wholePdf has set back to 0.
    return [&pages](QIODevice& out) {
        char buffer[64 * 1024];
        for (;;) {
            const qint64 n = pages.read(buffer, sizeof buffer);
            // read() gives 0 at the end and a negative number on an error, so only 0 counts as a
            // full copy.
            if (n <= 0)
                return n == 0;
            if (out.write(buffer, n) != n)
                return false;
        }
    };
}

// True when a PDF was written to its end: its last line is the end-of-file mark.
bool wholePdf(QIODevice& pdf) {
    // Only the last 32 bytes are searched: a file of 1000 bytes is read from 968, one of 20 bytes
    // from its start. An empty file is not whole.
    const qint64 size = pdf.size();
    if (size <= 0 || !pdf.seek(std::max<qint64>(0, size - 32)))
        return false;
    const bool whole = pdf.readAll().contains("%%EOF");
    return pdf.seek(0) && whole;
}

} // namespace

PrintJob::PrintJob(QPrinter& settings, ProtectedFiles protectedFiles)
    : m_settings(settings), m_protectedFiles(std::move(protectedFiles)) {}

PrintJob::~PrintJob() = default;

// The value of what picks the row, so the rows must stay in the order of Failure; the column is 0
// for a printer and 1 for a file. Only the first row has two places to fill, %1 for the detail and
// %2 for the name; in the others %1 is the name.
QString PrintJob::failure(const QPrinter& settings, Failure what, const QString& detail) {
    // On the printer, and on the file.
    static const char* const Texts[][2] = {
        {QT_TRANSLATE_NOOP("PrintJob", "Printing failed: no temporary file for the pages (%1) on the printer "
                                       "\"%2\"."),
         QT_TRANSLATE_NOOP("PrintJob",
                           "Printing failed: no temporary file for the pages (%1) on the file \"%2\".")},
        {QT_TRANSLATE_NOOP("PrintJob",
                           "Printing failed: the pages could not be written to a temporary file on "
                           "the printer \"%1\"."),
         QT_TRANSLATE_NOOP("PrintJob",
                           "Printing failed: the pages could not be written to a temporary file on "
                           "the file \"%1\".")},
        {QT_TRANSLATE_NOOP("PrintJob", "Printing failed: the document could not be started on the printer "
                                       "\"%1\"."),
         QT_TRANSLATE_NOOP("PrintJob",
                           "Printing failed: the document could not be started on the file \"%1\".")},
        {QT_TRANSLATE_NOOP("PrintJob",
                           "Printing failed: a new page could not be started on the printer \"%1\"."),
         QT_TRANSLATE_NOOP("PrintJob",
                           "Printing failed: a new page could not be started on the file \"%1\".")},
        {QT_TRANSLATE_NOOP("PrintJob", "Printing failed: a page could not be drawn on the printer \"%1\"."),
         QT_TRANSLATE_NOOP("PrintJob", "Printing failed: a page could not be drawn on the file \"%1\".")},
        {QT_TRANSLATE_NOOP("PrintJob", "Printing failed: the document could not be finished on the printer "
                                       "\"%1\"."),
         QT_TRANSLATE_NOOP("PrintJob",
                           "Printing failed: the document could not be finished on the file \"%1\".")},
    };
    const bool onFile = !settings.outputFileName().isEmpty();
    UserMessage message(
        QCoreApplication::translate("PrintJob", Texts[static_cast<int>(what)][onFile ? 1 : 0]));
    if (what == Failure::NoTemporaryFile)
        message.arg(detail);
    message.inserted(onFile ? settings.outputFileName() : settings.printerName());
    return message.forDisplay();
}

// The job keeps ownership of the returned printer. m_target stays empty unless the output is a PDF
// with a name, and then neither the check nor the temporary file is needed.
QPrinter* PrintJob::begin() {
    if (m_settings.outputFormat() == QPrinter::PdfFormat)
        m_target = m_settings.outputFileName();
    if (!m_target.isEmpty()) {
        // Asked before a page is drawn, so that a target that may not be written is reported at
        // once and not after a long print.
        if (const std::optional<SaveResult> refused = refusal(m_target, m_protectedFiles)) {
            m_error = messages::cannotWrite(m_target, *refused).forDisplay();
            return nullptr;
        }
        m_pages =
            std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/mrv-viewer-XXXXXX.pdf"));
        // The temporary file gets its final name only when opened, and the printer below needs
        // that name. It is removed when m_pages is destroyed.
        if (!m_pages->open()) {
            m_error = failure(m_settings, Failure::NoTemporaryFile, m_pages->errorString());
            return nullptr;
        }
    }
    m_printer = freshPrinter(m_settings, m_pages ? m_pages->fileName() : QString());
    return m_printer.get();
}

bool PrintJob::finish() {
    if (!m_pages)
        return true;
    // The printer wrote by file name, so the pages are read back through a file object of their
    // own. Painting must have ended by now, or the end mark that wholePdf looks for is missing.
    QFile pages(m_pages->fileName());
    if (!pages.open(QIODevice::ReadOnly) || !wholePdf(pages)) {
        m_error = failure(m_settings, Failure::PagesNotWritten);
        return false;
    }
    const SaveResult saved = saveFile(m_target, m_protectedFiles, copyOf(pages));
    if (!saved.ok())
        m_error = messages::cannotWrite(m_target, saved).forDisplay();
    return saved.ok();
}

// Works on the settings before the user is asked, and leaves them alone when the name is already
// free or no free one is found.
void PrintJob::offerFreeFileName(QPrinter& settings, const ProtectedFiles& protectedFiles) {
    const QString named = settings.outputFileName();
    if (!named.isEmpty()) {
        const QString free = protectedFiles.freeName(named);
        if (free != named && !free.isEmpty())
            settings.setOutputFileName(free);
        return;
    }
    // With no file named yet, Qt's print dialog proposes one after the document's name (its last
    // extension replaced by ".pdf"; "print.pdf" without a name), in the working folder when that lies in
    // the home folder and in the home folder otherwise.
    const QString home = QDir::homePath();
    QString folder = QDir::currentPath();
    // The added slashes keep /home/u2 from passing as a folder inside /home/u, and let the home
    // folder itself pass.
    if (!(folder + QLatin1Char('/')).startsWith(home + QLatin1Char('/')))
        folder = home;
    QString name = settings.docName();
    // Only the last extension goes: "list.v2.txt" becomes "list.v2". A dot followed by a blank
    // starts none, so "No. 5" stays whole.
    name = name.isEmpty()
               ? QStringLiteral("print")
               : name.replace(QRegularExpression(QStringLiteral("^(.*)\\.\\S+$")), QStringLiteral("\\1"));
    const QString proposal = folder + QLatin1Char('/') + name + QStringLiteral(".pdf");
    const QString free = protectedFiles.freeName(proposal);
    // The dialog builds its proposal from the document's name, so the free name is passed on that
    // way, without its folder. Its ".pdf" does no harm: "list-2.pdf" is cut to "list-2" and gets
    // the extension again.
    if (free != proposal && !free.isEmpty())
        settings.setDocName(QFileInfo(free).fileName());
}
