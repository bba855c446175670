/*
 * Runs three menu commands that share a course: stop if no register records are there, ask which
 * record set to take, ask for the command's own choices, then produce the output. The web site
 * goes to the publisher with a progress callback, the index either to a PDF writer or to the
 * printer, and the list through a print preview. Printed output is described as a PagedDocument,
 * whose callbacks measure and draw on whatever device PrintSurface names at that moment. Any
 * dialog step that is cancelled ends the command without a message.
 */
#include "PublishingCommands.h"

#include "Cp1252.h"
#include "DialogSeam.h"
#include "IndexDocument.h"
#include "IndexPdf.h"
#include "ListLayout.h"
#include "MainMenu.h"
#include "MemoryGuard.h"
#include "OutputGuard.h"
#include "PrintSurface.h"
#include "PrintedIndex.h"
#include "ProjectVersion.h"
#include "PublishDialog.h"
#include "Publisher.h"
#include "RecordSetChoice.h"
#include "RecordTexts.h"
#include "RegisterBrowser.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMainWindow>
#include <QPageLayout>
#include <QPainter>
#include <QProgressDialog>

// The collaborators are kept as references, so they must outlive this object. Passing this as the
// connections' context drops them when it is destroyed.
PublishingCommands::PublishingCommands(QMainWindow& window, MainMenu& menu, RegisterBrowser& browser,
                                       DialogSeam& seam, PrintSurface& print, const OutputGuard& guard)
    : m_window(window), m_browser(browser), m_seam(seam), m_print(print), m_guard(guard) {
    // Each lists its records in full first: a register of millions may not fit.
    connect(&menu.publishSite, &QAction::triggered, this, [this] {
        runWithinMemory(m_seam, &m_window, messages::MemoryTask::PublishTheRecords,
                        [this] { publishSite(); });
    });
    connect(&menu.printIndex, &QAction::triggered, this, [this] {
        runWithinMemory(m_seam, &m_window, messages::MemoryTask::PrintTheIndex, [this] { printIndex(); });
    });
    connect(&menu.printList, &QAction::triggered, this, [this] {
        runWithinMemory(m_seam, &m_window, messages::MemoryTask::PrintTheList, [this] { printList(); });
    });
}

// ---- the web site --------------------------------------------------------------------------------

void PublishingCommands::publishSite() {
    if (!m_browser.hasRecords())
        return;
    const QString title = tr("Publish as Web Site");
    const std::optional<RecordSet> set =
        chooseRecordSet(m_seam, &m_window, m_browser.recordSetSources(), RecordSetSources::Export, title,
                        tr("Which records do you want to publish?"));
    if (!set)
        return;
    // A folder published to earlier in this session is offered again. Otherwise the name comes
    // from the register's file: parish.old.reg gives parish.old-site beside it, as
    // completeBaseName() cuts just the last suffix.
    QString folder = m_lastFolder;
    if (folder.isEmpty()) {
        const QFileInfo reg(m_browser.fileName());
        folder = QDir(reg.absolutePath()).filePath(reg.completeBaseName() + tr("-site"));
    }
    PublishDialog dialog(&m_window, m_browser.caption(), folder);
    m_seam.execModal(dialog);
    if (dialog.result() != QDialog::Accepted)
        return;
    const RecordList records = m_browser.inNameOrder(*set);

    // The bar runs over a fixed 0 to 1000 rather than the record count, so its range fits an int
    // for a register of any size.
    QProgressDialog progress(tr("Publishing %1 records...").arg(records.size()), tr("Cancel"), 0, 1000,
                             &m_window);
    progress.setObjectName(QStringLiteral("dlgPublishProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    publish::SiteOptions options;
    options.title = dialog.siteTitle();
    options.language = Translation::of(dialog.language()).value_or(Translation());
    // Called by the publisher as it works; returning false asks it to stop. 250 of 2000 done gives
    // 125 on the bar, and a total of 0 shows it full instead of dividing by zero. Handling events
    // here lets a click on Cancel arrive while the publishing keeps this thread busy.
    options.progress = [&progress](std::size_t done, std::size_t total) {
        progress.setValue(total ? static_cast<int>(done * 1000 / total) : 1000);
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    };
    const publish::PublishResult result =
        publish::publishSite(dialog.folder(), records, options, m_guard.files());
    // Closes the progress window before any message is shown over the main window.
    progress.reset();
    if (result.status == publish::PublishResult::Status::Cancelled)
        return;
    if (!result.ok()) {
        m_seam.showMessage(&m_window, RegisterView::MessageKind::Error, title,
                           tr("The site was not published: %1.").arg(result.reason));
        return;
    }
    // Remembered after a success alone, so a failed or cancelled run does not change the folder
    // offered next time.
    m_lastFolder = dialog.folder();
    m_seam.showMessage(
        &m_window, RegisterView::MessageKind::Information, title,
        tr("%1 records are published in %2. Open index.html there in a web browser, or copy the "
           "folder to a USB stick or a web host.")
            .arg(records.size())
            .arg(QDir::toNativeSeparators(dialog.folder())));
}

// ---- the printed index -----------------------------------------------------------------------------

void PublishingCommands::printIndex() {
    if (!m_browser.hasRecords())
        return;
    const QString title = tr("Print Index");
    const std::optional<RecordSet> set =
        chooseRecordSet(m_seam, &m_window, m_browser.recordSetSources(), RecordSetSources::Export, title,
                        tr("Which records do you want in the index?"));
    if (!set)
        return;
    // The order must match the texts of the question below, since the answer is used as an index
    // into this array.
    const printed_index::By kinds[] = {printed_index::By::Surname, printed_index::By::Interment,
                                       printed_index::By::Place, printed_index::By::Year};
    const std::optional<int> kind = m_seam.askChoice(
        &m_window, title, tr("How do you want the index arranged?"),
        {tr("By surname"), tr("By place of interment"), tr("By place of death"), tr("By year of death")},
        {true, true, true, true});
    // No answer means cancelled; the range check keeps the index within the four kinds.
    if (!kind || *kind < 0 || *kind > 3)
        return;
    const printed_index::By by = kinds[*kind];
    const RecordList records = m_browser.inNameOrder(*set);
    const std::vector<printed_index::Entry> entries =
        printed_index::indexEntries(by, records, m_browser.collation());
    if (!askPrinter())
        return;

    // Read after the print dialog, which may have changed the paper. The full sheet is taken,
    // margins included, in points of 1/72 inch: a sheet of 8.5 by 11 inches gives 612 by 792.
    QPrinter& printer = m_print.printer();
    const QSizeF size = printer.pageLayout().fullRect(QPageLayout::Point).size();
    IndexPdfOptions options;
    options.paper = {size.width(), size.height()};
    // One day serves both the title page and the date fields of the options, so the two cannot
    // differ.
    const QDate day = publish::publishedDay();
    options.titlePage =
        printed_index::titlePage(by, m_browser.caption(), records, Translation::installed().dayText(day));
    options.runningTitle = cp1252::encode(m_browser.caption());
    // Set for the surname arrangement alone; the other three kinds go without.
    options.bookmarkInitials = by == printed_index::By::Surname;
    options.title = m_browser.caption();
    options.producer = QStringLiteral("mrv-viewer " MRV_VERSION);
    options.year = day.year();
    options.month = day.month();
    options.day = day.day();
    // A file: the PDF as mrv-tool index --pdf writes it, bookmarks and all, saved as every file is.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // The options are moved into the writer, so they must not be used after this; the return
        // keeps the printer's path below from reaching them.
        m_guard.save(&m_window, printer.outputFileName(), indexPdfWriter(entries, std::move(options)));
        return;
    }
    // A printer: the same pages, drawn page by page.
    IndexDocument document(entries, options, [this]() -> const QPrinter& { return m_print.pageDevice(); });
    print(document.pages());
}

// ---- a list of records ----------------------------------------------------------------------------

namespace {

// The list's fonts, and the measures of its texts and page on a printer.
struct ListLook {
    // The members are initialised in this order, and it matters: heading is made from body, and
    // the metrics from both fonts.
    QFont body;
    QFont heading;
    QFontMetrics metrics[2];
    ListMeasures measures;
    SheetPage page;

    // The metrics are taken for the given device, so text widths and heights come out in its
    // pixels, the same unit as the page size below.
    ListLook(const QFont& windowFont, const QPrinter& device)
        : body(bodyFont(windowFont)),
          heading(headingFont(body)), metrics{QFontMetrics(body, &device), QFontMetrics(heading, &device)} {
        // The area within the margins, at the device's own resolution.
        const QRect printable = device.pageLayout().paintRectPixels(device.resolution());
        page = {printable.width(), printable.height(),
                device.pageLayout().orientation() == QPageLayout::Landscape};
        // Both measures capture this and read metrics when called, so they hold just as long as
        // this object stays where it is.
        measures.width = [this](const QString& s, bool h) { return metrics[h ? 1 : 0].horizontalAdvance(s); };
        // Line spacing is the font height plus a fifth, in whole pixels: a height of 101 gives 606
        // / 5 = 121.
        measures.lineHeight = [this](bool h) { return metrics[h ? 1 : 0].height() * 6 / 5; };
    }
    // A copy would carry measures that still point at the first object's metrics.
    ListLook(const ListLook&) = delete;
    ListLook& operator=(const ListLook&) = delete;

    static QFont bodyFont(QFont font) {
        font.setPointSizeF(9);
        return font;
    }
    static QFont headingFont(QFont font) {
        font.setBold(true);
        return font;
    }
};

} // namespace

// Turns the set into finished texts, in the order positionsOf() gives. The position p serves both
// as index into records() and as the number handed to listColumnText().
std::vector<ListRow> PublishingCommands::listRows(const RecordSet& set) const {
    const std::vector<int> positions = m_browser.positionsOf(set);
    std::vector<ListRow> rows;
    rows.reserve(positions.size());
    for (const int p : positions) {
        const TDeathRecord& rec = *m_browser.records()[static_cast<std::size_t>(p)];
        // The columns as the record lists of the window show them.
        const auto text = [&rec, p](recordtexts::ListColumn column) {
            return recordtexts::listColumnText(column, rec, p);
        };
        using recordtexts::ListColumn;
        rows.push_back({text(ListColumn::RecordNumber), text(ListColumn::Name), text(ListColumn::Age),
                        text(ListColumn::DateOfDeath), text(ListColumn::PlaceOfDeath),
                        text(ListColumn::BookPageLine)});
    }
    return rows;
}

// The callbacks hold title and rows by reference, so both must outlive the returned document.
PagedDocument PublishingCommands::listDocument(const QString& title, const std::vector<ListRow>& rows) const {
    PagedDocument document;
    document.count = [this, &rows] {
        // A look is made anew on each call because pageDevice() changes: the preview is measured
        // on the user's printer, an open print job on its own. Page count and drawing thus use the
        // same measures for the same device.
        const ListLook look(m_window.font(), m_print.pageDevice());
        return static_cast<std::size_t>(listPageCount(rows.size(), look.page, look.measures));
    };
    document.draw = [this, &title, &rows](QPainter& painter, std::size_t page) {
        const ListLook look(m_window.font(), m_print.pageDevice());
        const ListPage laid = layoutListPage(title, rows, static_cast<int>(page), look.page, look.measures);
        for (const ListPlacement& t : laid.texts) {
            painter.setFont(t.heading ? look.heading : look.body);
            // The layout gives the top of a text while drawText() wants its baseline, so the
            // font's ascent is added: top 200 with ascent 80 draws at 280.
            painter.drawText(t.x, t.y + look.metrics[t.heading ? 1 : 0].ascent(), t.text);
        }
        for (const ListRule& r : laid.rules)
            painter.drawLine(r.x1, r.y1, r.x2, r.y2);
        return true;
    };
    return document;
}

void PublishingCommands::printList() {
    if (!m_browser.hasRecords())
        return;
    const std::optional<RecordSet> chosen =
        chooseRecordSet(m_seam, &m_window, m_browser.recordSetSources(), RecordSetSources::Export,
                        tr("Print as List"), tr("Which records do you want to print as a list?"));
    if (!chosen)
        return;
    // Rows, title and document live here for the whole preview, whose callbacks refer to them.
    const std::vector<ListRow> rows = listRows(*chosen);
    const QString title = tr("%1: %2 records").arg(m_browser.caption()).arg(rows.size());
    // The preview shows the pages a print draws, a page at a time as it shows them.
    const PagedDocument document = listDocument(title, rows);
    // The callback is what the preview runs to print. It yields false when the print dialog was
    // cancelled or the print did not finish.
    m_seam.execPrintPreview(&m_window, m_print.printer(), document,
                            [this, &document] { return askPrinter() && print(document); });
}

bool PublishingCommands::print(const PagedDocument& document) {
    switch (m_print.print(document, &m_window)) {
    case PrintSurface::Printed::Done: return true;
    case PrintSurface::Printed::Cancelled: return false;
    // Leaves the switch for the message below; a cancelled print returns without one.
    case PrintSurface::Printed::Failed: break;
    }
    showProgramMessage(m_seam, &m_window, RegisterView::MessageKind::Error, m_print.error());
    return false;
}

bool PublishingCommands::askPrinter() {
    // Has to come before the dialog, which shows the file name the printer holds.
    m_print.offerFreeFileName();
    return m_seam.execPrintDialog(&m_window, m_print.printer());
}
