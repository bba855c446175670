/*
 * Turns register entries, fed in page order, into scan images plus a tab-separated list of where
 * each row landed. open() must succeed first, since the later steps write to the list it starts.
 * add() gathers entries into m_page, and an entry for another page makes flush() draw the gathered
 * one; a change of book also goes through closeBook(). finish() draws the last page, which no
 * later entry pushes out.
 */
#include "ScanWriter.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace mrvgen {
namespace {

// The scans' resolution: the viewer renders a PDF page at the same, so both come out alike.
constexpr int Dpi = 200;

QString pngName(int book, int page) {
    return QStringLiteral("book%1_page%2.png").arg(book).arg(page, 3, 10, QLatin1Char('0'));
}
QString pdfName(int book) { return QStringLiteral("book%1.pdf").arg(book); }

} // namespace

ScanWriter::ScanWriter(QString folder, Format format, int pagesPerBook, std::uint64_t seed)
    : m_folder(std::move(folder)), m_format(format), m_pagesPerBook(pagesPerBook), m_seed(seed) {
    m_page.page = 0;
}

// Covers a run that stopped before finish(): the painter is ended while the PDF writer it draws on
// still exists.
ScanWriter::~ScanWriter() {
    if (m_pdfPainter)
        m_pdfPainter->end();
    if (m_lines)
        std::fclose(m_lines);
}

bool ScanWriter::fail(const QString& what) {
    m_error = what;
    return false;
}

bool ScanWriter::open() {
    if (!QDir().mkpath(m_folder))
        return fail(QStringLiteral("cannot make the folder %1").arg(m_folder));
    const QString lines = QDir(m_folder).filePath(QStringLiteral("lines.tsv"));
    m_lines = std::fopen(QFile::encodeName(lines).constData(), "wb");
    if (!m_lines)
        return fail(lines + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)));
    std::fputs(
        "# where each line of each page went on its scan, in the image's pixels: the centre of its row "
        "from (x1, y1) to (x2, y2), the row's height, and what is written in it (UTF-8)\n"
        "book\tpage\tline\tfile\tindex\twidth\theight\tx1\ty1\tx2\ty2\trow_height\twritten\n",
        m_lines);
    return true;
}

bool ScanWriter::add(const Columns& entry) {
    const int book = std::atoi(entry[0].c_str());
    const int page = std::atoi(entry[1].c_str());
    // The old page is flushed before m_page is replaced, so the file names and closeBook()'s error
    // still carry the old book's number. On the first entry nothing is gathered yet and flush()
    // returns at once.
    if (book != m_page.book || page != m_page.page) {
        if (!flush())
            return false;
        if (book != m_page.book) {
            if (!closeBook())
                return false;
            m_pagesDrawn = 0;
        }
        m_page = ScanPage{book, page, 0, {}};
    }
    m_page.lines = std::max(m_page.lines, std::atoi(entry[2].c_str()));
    m_page.entries.push_back(entry);
    return true;
}

bool ScanWriter::flush() {
    // A page past the limit counts as success: with a limit of 2, a book's third page gets neither
    // an image nor rows in lines.tsv.
    if (m_page.entries.empty() || (m_pagesPerBook > 0 && m_pagesDrawn >= m_pagesPerBook))
        return true;
    ++m_pagesDrawn;
    const DrawnScan scan = drawScan(m_page, m_seed);
    QString file;
    int index = -1;
    if (m_format == Format::Png) {
        file = pngName(m_page.book, m_page.page);
        // The strongest compression: the files go into the repository.
        if (!scan.image.save(QDir(m_folder).filePath(file), "PNG", -1))
            return fail(QStringLiteral("cannot write %1").arg(QDir(m_folder).filePath(file)));
    } else {
        file = pdfName(m_page.book);
        if (!m_pdf) {
            m_pdf = std::make_unique<QPdfWriter>(QDir(m_folder).filePath(file));
            m_pdf->setResolution(Dpi);
            // The size in inches is pixels over Dpi with no margins, so one image pixel falls on
            // one PDF dot; 1600 pixels would make 8 inches.
            m_pdf->setPageLayout(QPageLayout(
                QPageSize(QSizeF(double(ScanWidth) / Dpi, double(ScanHeight) / Dpi), QPageSize::Inch),
                QPageLayout::Portrait, QMarginsF()));
            m_pdf->setCreator(QStringLiteral("mrv-gen"));
            m_pdfPainter = std::make_unique<QPainter>();
            // Beginning to paint opens the PDF's first page, so newPage() is needed only from the
            // second drawn page on.
            if (!m_pdfPainter->begin(m_pdf.get()))
                return fail(QStringLiteral("cannot write %1").arg(QDir(m_folder).filePath(file)));
        } else if (!m_pdf->newPage()) {
            return fail(QStringLiteral("cannot write %1").arg(QDir(m_folder).filePath(file)));
        }
        m_pdfPainter->drawImage(QRect(0, 0, ScanWidth, ScanHeight), scan.image);
        // Counts from 0 within this book's PDF; rows for PNG files keep -1.
        index = m_pdfPages++;
    }
    for (const ScanRow& r : scan.rows)
        std::fprintf(m_lines, "%d\t%d\t%d\t%s\t%d\t%d\t%d\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%s\n", m_page.book,
                     m_page.page, r.line, file.toUtf8().constData(), index, ScanWidth, ScanHeight, r.x1, r.y1,
                     r.x2, r.y2, r.height, r.written.toUtf8().constData());
    // The stream's error flag stays set, so one check after the loop catches a failure in any of
    // the rows.
    return std::ferror(m_lines) ? fail(QStringLiteral("cannot write lines.tsv")) : true;
}

bool ScanWriter::closeBook() {
    if (!m_pdfPainter)
        return true;
    const bool ended = m_pdfPainter->end();
    m_pdfPainter.reset();
    m_pdf.reset();
    m_pdfPages = 0;
    return ended ? true : fail(QStringLiteral("cannot finish the PDF of book %1").arg(m_page.book));
}

bool ScanWriter::finish() {
    if (!flush() || !closeBook())
        return false;
    // Closing writes out what is still buffered, so a full disk may show only here. The pointer is
    // cleared so that the destructor does not close the stream again.
    const bool ok = std::fclose(m_lines) == 0;
    m_lines = nullptr;
    return ok ? true : fail(QStringLiteral("cannot write lines.tsv"));
}

} // namespace mrvgen
