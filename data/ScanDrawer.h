#pragma once

#include "Generator.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace mrvgen {

// One page of a register book as its entries stand on it.
struct ScanPage {
    int book = 1;
    int page = 1;
    int lines = 0; // the highest line number of the page: the ruled rows drawn
    std::vector<Columns> entries;
};

// Where a row went on the scan: its centre line from the left end (x1, y1) to the right end (x2, y2)
// of the ruled table, and its height, in the image's pixels.
struct ScanRow {
    int line = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double height = 0;
    QString written; // what the row holds, column by column (" | " between them)
};

struct DrawnScan {
    QImage image; // grey
    std::vector<ScanRow> rows;
};

// The scan's size in pixels, and the ruled part of each book's pages (the rows share the height
// between top and bottom, as fractions of the page's height): book 1's form has a lower heading than
// book 2's.
inline constexpr int ScanWidth = 2600;
inline constexpr int ScanHeight = 1800;
struct BookForm {
    double top;
    double bottom;
};
BookForm formOf(int book);

// Draws a page as a scan of it: the printed form of the book (a heading, the columns' titles, the ruled
// rows), each entry written in its row in a hand-like face (Comic Neue), the sheet turned a little and
// shifted on the scanner, with specks of dust and uneven paper. The same page and seed draw the same
// picture. Needs a QGuiApplication.
DrawnScan drawScan(const ScanPage& page, std::uint64_t seed);

} // namespace mrvgen
