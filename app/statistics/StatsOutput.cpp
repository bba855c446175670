// What leaves the Statistics window: the chart as an image, on the clipboard or on paper, and the
// table of figures as a CSV file.
#include "StatsWindow.h"

#include "ChartImages.h"
#include "CsvWriter.h"
#include "DialogSeam.h"
#include "FigureChart.h"
#include "OutputGuard.h"
#include "PrintSurface.h"
#include "StatsFiguresModel.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>

#include <string>
#include <vector>

namespace {

// The writer of bytes made beforehand.
SaveWriter bytesWriter(const QByteArray& bytes) {
    // Holds a reference: the bytes must live until the writer has run. A short write counts as a
    // failure.
    return [&bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); };
}

// The table of figures as CSV, written as the register's export writes its records.
SaveWriter tableWriter(const figures::Table& table, const QStringList& titles, CsvWriter::Formulas formulas) {
    // The table is held by reference and must outlive the writer; the titles and the formula
    // choice are copied.
    return [&table, titles, formulas](QIODevice& out) {
        CsvWriter csv(
            [&out](std::string_view line) {
                return out.write(line.data(), static_cast<qint64>(line.size())) ==
                       static_cast<qint64>(line.size());
            },
            formulas);
        // These strings own the UTF-8 text that the views passed to csv.line() point into, so the
        // list is filled before any view is made.
        std::vector<std::string> header;
        for (const QString& title : titles)
            header.push_back(title.toStdString());
        if (!csv.line(std::vector<std::string_view>(header.begin(), header.end())))
            return false;
        // showTable() gives three titles for year-month figures and two for the others; the third
        // field is written only with the third title.
        const bool months = titles.size() > 2;
        for (const figures::Row& row : table.rows) {
            const std::string count = std::to_string(row.count);
            // The label as stored and an untranslated "yes", where the model shows labelText() and
            // a translated word.
            const std::string_view fields[] = {row.label, count, row.flagged ? "yes" : ""};
            if (!csv.line(std::span<const std::string_view>(fields, months ? 3 : 2)))
                return false;
        }
        return true;
    };
}

} // namespace

// Shows the error itself, so callers just return on false. They ask before any dialog opens, and
// the user is not made to choose a file or printer for nothing. The %1 in cannot takes the reason,
// such as "2,400 bars, and at most 200 can be drawn legibly".
bool StatsWindow::drawable(const QString& cannot) {
    const std::optional<QString> tooMany = FigureChart::tooManyToDraw(m_table);
    if (tooMany)
        showError(cannot.arg(*tooMany));
    return !tooMany;
}

void StatsWindow::saveChart() {
    if (!drawable(tr("The chart cannot be saved: it has %1. Export Table writes every figure.")))
        return;
    std::optional<QString> path = m_seam.askSaveFileName(
        this, tr("Save Chart"), m_guard.suggestion(suggestedName(QStringLiteral(".png"))),
        tr("PNG images (*.png);;SVG images (*.svg)"), nullptr, m_guard.check(this));
    if (!path)
        return;
    // The last extension only: a new "deaths" becomes "deaths.png" and a new "deaths.v2" becomes
    // "deaths.v2.png", while "deaths.SVG" counts as svg.
    const QString suffix = QFileInfo(*path).suffix().toLower();
    // A new name without a picture's extension is a PNG image; a file that exists (one the user agreed
    // to replace, or a device) is written as chosen.
    if (suffix != QStringLiteral("svg") && suffix != QStringLiteral("png") && !QFileInfo::exists(*path)) {
        *path += QStringLiteral(".png");
        // The dialog asked about the name as typed; the picture's own name may be a file already.
        if (QFileInfo::exists(*path) &&
            !m_seam.askConfirm(
                this, tr("Save Chart"),
                tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(*path).fileName()),
                tr("&Replace")))
            return;
    }
    // Still right after a ".png" was added above, since that happens only to names whose suffix
    // was not svg.
    const bool svg = suffix == QStringLiteral("svg");
    withinMemory(messages::MemoryTask::SaveTheChart, [&] {
        // The whole picture is made in memory first, so a failed drawing never reaches the chosen
        // file. It also outlives the save() call whose writer refers to its bytes.
        const chartimages::PictureFile picture = svg ? chartimages::svg(m_table, captions(), font())
                                                     : chartimages::png(m_table, captions(), font());
        if (!picture.error.isEmpty())
            showError(tr("The chart cannot be saved: %1.").arg(picture.error));
        else
            m_guard.save(this, *path, bytesWriter(picture.bytes));
    });
}

void StatsWindow::copyChart() {
    if (!drawable(tr("The chart cannot be copied: it has %1. Export Table writes every figure.")))
        return;
    withinMemory(messages::MemoryTask::CopyTheChart, [&] {
        const chartimages::Picture picture = chartimages::image(m_table, captions(), font());
        if (picture.image.isNull())
            showError(tr("The chart cannot be copied: %1.").arg(picture.error));
        else
            QGuiApplication::clipboard()->setImage(picture.image);
    });
}

void StatsWindow::printChart() {
    if (!drawable(tr("The chart cannot be printed: it has %1. Export Table writes every figure.")))
        return;
    // The printer's settings too take memory.
    withinMemory(messages::MemoryTask::PrintTheChart, [&] {
        // Declared before the document, whose function refers to it, and alive until print() has
        // returned.
        PrintSurface surface;
        surface.setProtectedFiles([this] { return m_guard.files(); });
        surface.offerFreeFileName();
        if (!m_seam.execPrintDialog(this, surface.printer()))
            return;
        // Taken once, so that one set of captions and one font serve the whole printout.
        const chartimages::Captions texts = captions();
        const QFont look = font();
        // Gets a function rather than a printer, so the page device is looked up when the document
        // asks for it, after the dialog has set the printer up.
        const PagedDocument chart = chartimages::document(
            [&surface]() -> const QPrinter& { return surface.pageDevice(); }, m_table, texts, look);
        // Only a failure is reported; any other outcome ends quietly.
        if (surface.print(chart, this) == PrintSurface::Printed::Failed)
            showError(surface.error());
    });
}

void StatsWindow::exportTable() {
    // Starts out ticked. The dialog gets its address, so checked is read only after the dialog has
    // returned.
    DialogSeam::CheckOption protect{tr("Protect formulas for spreadsheets"), true};
    const std::optional<QString> path = m_seam.askSaveFileName(
        this, tr("Export Table"), m_guard.suggestion(suggestedName(QStringLiteral(".csv"))),
        tr("CSV files (*.csv);;All files (*)"), &protect, m_guard.check(this));
    if (!path)
        return;
    withinMemory(messages::MemoryTask::ExportTheTable, [&] {
        // Writes m_table itself, with the ranked rows the chart folds into its last bar, under the
        // titles the model shows.
        m_guard.save(
            this, *path,
            tableWriter(m_table, m_figuresModel->titles(),
                        protect.checked ? CsvWriter::Formulas::Protected : CsvWriter::Formulas::AsTheyAre));
    });
}
