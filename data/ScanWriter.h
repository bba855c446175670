#pragma once

#include "Generator.h"
#include "ScanDrawer.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

class QPdfWriter;
class QPainter;

namespace mrvgen {

// Writes the scans of a register's pages as its entries come (they come page by page, in order):
// PNG files "book1_page001.png", or one PDF a book ("book1.pdf") whose pages are the book's pages in
// order; and "lines.tsv", where each line of each page went on its scan (see ScanRow), so that tests
// can measure what the viewer marks against what was written.
class ScanWriter {
public:
    enum class Format { Png, Pdf };

    // pagesPerBook: only the first so many pages of each book (0: every page).
    ScanWriter(QString folder, Format format, int pagesPerBook, std::uint64_t seed);
    ~ScanWriter();

    // Makes the folder and starts lines.tsv; false (see error()) when it cannot.
    bool open();
    bool add(const Columns& entry);
    // Draws the last page and closes the files.
    bool finish();
    const QString& error() const { return m_error; }

private:
    bool flush();
    bool fail(const QString& what);
    bool closeBook();

    QString m_folder;
    Format m_format;
    int m_pagesPerBook;
    std::uint64_t m_seed;
    ScanPage m_page;
    int m_pagesDrawn = 0; // of the current book
    int m_pdfPages = 0;
    std::FILE* m_lines = nullptr;
    std::unique_ptr<QPdfWriter> m_pdf;
    std::unique_ptr<QPainter> m_pdfPainter;
    QString m_error;
};

} // namespace mrvgen
