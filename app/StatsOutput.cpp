// What leaves the Statistics window: the chart as an image, on the clipboard or on paper, and the
// table of figures as a CSV file.
#include "StatsWindow.h"

#include "ChartImages.h"
#include "DialogSeam.h"
#include "FigureChart.h"
#include "OutputGuard.h"
#include "PrintJob.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QTableWidget>

namespace {

// A CSV field as the register's export writes them: in double quotes, inner quotes doubled.
QString csvField(const QString& text) {
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

// The writer of bytes made beforehand.
SaveWriter bytesWriter(const QByteArray& bytes) {
    return [&bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); };
}

} // namespace

void StatsWindow::saveChart() {
    std::optional<QString> path = m_seam.askSaveFileName(
        this, tr("Save Chart"), m_guard.suggestion(suggestedName(QStringLiteral(".png"))),
        tr("PNG images (*.png);;SVG images (*.svg)"), nullptr, m_guard.check(this));
    if (!path)
        return;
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
    const bool svg = suffix == QStringLiteral("svg");
    const QByteArray bytes = svg ? chartimages::svg(m_table, chartTitle(), font())
                                 : chartimages::png(m_table, chartTitle(), font());
    m_guard.save(this, *path, bytesWriter(bytes));
}

void StatsWindow::copyChart() {
    QGuiApplication::clipboard()->setImage(chartimages::image(m_table, chartTitle(), font()));
}

void StatsWindow::printChart() {
    QPrinter printer(QPrinter::HighResolution);
    m_guard.offerFreeFileName(printer);
    if (!m_seam.execPrintDialog(this, printer))
        return;
    PrintJob job(printer, m_guard.files());
    QPrinter* page = job.begin();
    if (!page)
        showError(job.error());
    else if (!chartimages::print(*page, m_table, chartTitle(), font()))
        showError(tr("The chart could not be printed."));
    else if (!job.finish())
        showError(job.error());
}

void StatsWindow::exportTable() {
    const std::optional<QString> path = m_seam.askSaveFileName(
        this, tr("Export Table"), m_guard.suggestion(suggestedName(QStringLiteral(".csv"))),
        tr("CSV files (*.csv);;All files (*)"), nullptr, m_guard.check(this));
    if (!path)
        return;
    const bool months = m_table.kind == figures::Kind::YearMonth;
    QString csv = csvField(m_figures->horizontalHeaderItem(0)->text()) + QLatin1Char(',') +
                  csvField(tr("Deaths")) + (months ? QLatin1Char(',') + csvField(tr("Unusual")) : QString()) +
                  QStringLiteral("\r\n");
    for (const figures::Row& row : m_table.rows)
        csv += csvField(FigureChart::labelText(row)) + QLatin1Char(',') +
               csvField(QString::number(row.count)) +
               (months ? QLatin1Char(',') + csvField(row.flagged ? tr("yes") : QString()) : QString()) +
               QStringLiteral("\r\n");
    const QByteArray bytes = csv.toUtf8();
    m_guard.save(this, *path, bytesWriter(bytes));
}
