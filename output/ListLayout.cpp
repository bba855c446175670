/*
 * Lays out a single page of a table from the page size and the text measures passed in. The rows a
 * page holds follow from its height and the line heights, and both the page count and the slice of
 * rows shown follow from that number. Every page of one list therefore needs the same page size
 * and measures, or rows would be repeated or lost between pages.
 */
#include "ListLayout.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

// The columns' shares of the width, left to right.
constexpr std::array<double, 6> Shares = {0.07, 0.29, 0.08, 0.16, 0.24, 0.16};

// The left edge of each column and the right edge of the last.
std::array<int, 7> columnEdges(const SheetPage& page) {
    // Each edge is the running sum of the shares times the width, cut to a whole pixel: a width of
    // 1001 gives 0, 70, 360, 440, 600, 840 and 1001.
    std::array<int, 7> edges{};
    double x = 0;
    for (std::size_t i = 0; i < Shares.size(); ++i) {
        edges[i] = static_cast<int>(x * page.width);
        x += Shares[i];
    }
    // Taken from the width itself, since a sum of rounded fractions could land a pixel short.
    edges[6] = page.width;
    return edges;
}

QString fitted(const QString& text, int room, bool heading, const ListMeasures& m) {
    if (m.width(text, heading) <= room)
        return text;
    const QString ellipsis = QStringLiteral("...");
    QString cut = text;
    // Drops one character at a time until the rest fits together with the dots. When not even the
    // dots fit, they are returned alone.
    while (!cut.isEmpty() && m.width(cut + ellipsis, heading) > room)
        cut.chop(1);
    return cut + ellipsis;
}

int gap(const ListMeasures& m) { return std::max(1, m.lineHeight(false) / 2); }

} // namespace

// Translated on the first call and then kept, so a translator has to be installed before it. The
// order must match Shares and the cells in layoutListPage.
const std::vector<QString>& listColumnTitles() {
    static const std::vector<QString> titles = {
        QCoreApplication::translate("RecordList", "No."),
        QCoreApplication::translate("RecordList", "Name"),
        QCoreApplication::translate("RecordList", "Age"),
        QCoreApplication::translate("RecordList", "Date of Death"),
        QCoreApplication::translate("RecordList", "Place of Death"),
        QCoreApplication::translate("RecordList", "Book/Page/Line"),
    };
    return titles;
}

int listRowsPerPage(const SheetPage& page, const ListMeasures& m) {
    // The title and the headings above, a gap, the rows, a gap and the page number below.
    const int head = m.lineHeight(true) * 2 + gap(m) * 2;
    const int foot = m.lineHeight(true) + gap(m);
    // With a height of 1000, heading lines of 20 and body lines of 16, the gap is 8, the head 56
    // and the foot 28, which leaves 916 / 16 = 57 rows. The result is at least 1 because
    // listPageCount divides by it.
    return std::max(1, (page.height - head - foot) / std::max(1, m.lineHeight(false)));
}

int listPageCount(std::size_t rows, const SheetPage& page, const ListMeasures& m) {
    const auto perPage = static_cast<std::size_t>(listRowsPerPage(page, m));
    // Rounds up: 115 rows at 57 a page give (115 + 56) / 57 = 3 pages. An empty list still takes
    // one.
    return static_cast<int>(std::max<std::size_t>(1, (rows + perPage - 1) / perPage));
}

ListPage layoutListPage(const QString& title, const std::vector<ListRow>& rows, int index,
                        const SheetPage& page, const ListMeasures& m) {
    ListPage out;
    const std::array<int, 7> edges = columnEdges(page);
    // Half a digit's width, held back at the right of each cell so that neighbouring texts don't
    // touch.
    const int pad = std::max(1, m.width(QStringLiteral("0"), false) / 2);
    int y = 0;
    out.texts.push_back({fitted(title, page.width, true, m), true, 0, y});
    y += m.lineHeight(true) + gap(m);
    const std::vector<QString>& titles = listColumnTitles();
    for (std::size_t c = 0; c < titles.size(); ++c)
        out.texts.push_back({fitted(titles[c], edges[c + 1] - edges[c] - pad, true, m), true, edges[c], y});
    y += m.lineHeight(true);
    out.rules.push_back({0, y + gap(m) / 2, page.width, y + gap(m) / 2});
    y += gap(m);

    const std::size_t perPage = static_cast<std::size_t>(listRowsPerPage(page, m));
    const std::size_t first = static_cast<std::size_t>(index) * perPage;
    // At 57 rows a page, index 2 of 115 rows starts at row 114 and shows that one alone. An index
    // past the end shows no rows.
    for (std::size_t r = first; r < std::min(rows.size(), first + perPage); ++r) {
        const ListRow& row = rows[r];
        const QString* cells[] = {&row.number,      &row.name,         &row.age,
                                  &row.dateOfDeath, &row.placeOfDeath, &row.bookPageLine};
        for (std::size_t c = 0; c < 6; ++c)
            out.texts.push_back(
                {fitted(*cells[c], edges[c + 1] - edges[c] - pad, false, m), false, edges[c], y});
        y += m.lineHeight(false);
    }
    const QString number = QCoreApplication::translate("RecordList", "Page %1 of %2")
                               .arg(index + 1)
                               .arg(listPageCount(rows.size(), page, m));
    out.texts.push_back(
        {number, true, (page.width - m.width(number, true)) / 2, page.height - m.lineHeight(true)});
    return out;
}
