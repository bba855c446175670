/*
 * Turns one register page into a grey scan image, together with the position and text of its ruled
 * rows. drawScan works out the column edges once and hands them to the form, the entries and the
 * row positions, so print, writing and reported rows share one geometry. Paper, writing, placement
 * on the glass and specks draw in that order from a single generator seeded for the page, so one
 * draw more or less shifts the chances of what follows it. One helper turns register columns into
 * form texts, both for the ink and for the text reported with a row.
 */
#include "ScanDrawer.h"

#include "Rng.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace mrvgen {
namespace {

// Windows-1252 bytes as text. The generator carries its own table, as it carries its own calendar.
QString fromCp1252(const std::string& bytes) {
    // Covers bytes 0x80 to 0x9F, looked up by c - 0x80. The other bytes already equal their
    // Unicode code, so 0xE9 becomes U+00E9, and a byte always gives exactly one QChar.
    static constexpr std::array<char16_t, 32> high = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (const char ch : bytes) {
        // Plain char may be signed; without the cast 0xE9 would be negative and compare wrongly
        // with the range.
        const auto c = static_cast<unsigned char>(ch);
        text += QChar(c >= 0x80 && c < 0xA0 ? high[c - 0x80] : char16_t(c));
    }
    return text;
}

// A column of the printed form: its title (two lines at most) and its share of the table's width.
struct FormColumn {
    const char* title;
    int share;
};
// Shares are relative: drawScan divides by their sum, 146 here, so of the 2431 pixels between the
// table's edges 16 shares get about 266. The order must match the list that written() returns.
constexpr FormColumn FormColumns[] = {
    {"No.", 3},
    {"Name of\nDeceased", 16},
    {"Color", 4},
    {"Sex", 2},
    {"Age", 5},
    {"Name of\nFather", 13},
    {"Name of\nMother", 13},
    {"M. S.\nW.", 4},
    {"Place of\nBirth", 9},
    {"Occupation", 8},
    {"Date of\nDeath", 8},
    {"Place of\nDeath", 11},
    {"Cause of\nDeath", 11},
    {"Duration\nof Illness", 6},
    {"Place of\nBurial", 11},
    {"Date of\nBurial", 7},
    {"Date of\nRecord", 7},
    {"Remarks", 8},
};
constexpr int ColumnCount = int(std::size(FormColumns));

// Fractions of the scan's width: 91 and 2522 pixels at a width of 2600.
constexpr double TableLeft = 0.035;
constexpr double TableRight = 0.97;

// What the clerk wrote in each column of the form, from the register's columns.
std::array<QString, ColumnCount> written(const Columns& col) {
    const auto f = [&](std::size_t i) { return fromCp1252(col[i]); };
    // The blank goes in only when both parts hold text, so an empty part leaves no stray blank.
    const auto joined = [](QString a, const QString& b) {
        a = a.trimmed();
        const QString t = b.trimmed();
        if (a.isEmpty())
            return t;
        return t.isEmpty() ? a : a + QLatin1Char(' ') + t;
    };
    QString name = f(3).trimmed();
    if (!f(4).trimmed().isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(", ")) + f(4).trimmed();
    // The 24 register columns become 18 texts: 0 and 1 are left out, 3 and 4 share one, 13 to 15
    // share one, and 22 and 23 share one.
    return {f(2),
            name,
            f(5),
            f(6),
            f(7),
            f(8),
            f(9),
            f(10),
            f(11),
            f(12),
            joined(joined(f(13), f(14)), f(15)),
            f(16),
            f(17),
            f(18),
            f(19),
            f(20),
            f(21),
            joined(f(22), f(23))};
}

// Both ends can come up, since below(1000001) gives 0 to 1000000. One call takes one draw.
double uniform(Rng& rng, double lo, double hi) { return lo + (hi - lo) * rng.below(1000001) / 1000000.0; }

void drawPaper(QImage& sheet, Rng& rng) {
    sheet.fill(QColor(228, 228, 228));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    // Uneven paper: broad stains, lighter and darker, and the edges browned with age.
    for (int i = 0; i < 7; ++i) {
        const QPointF centre(uniform(rng, 0, sheet.width()), uniform(rng, 0, sheet.height()));
        const double radius = uniform(rng, 200, 700);
        const int tone = rng.odds(5000) ? 255 : 150;
        QRadialGradient g(centre, radius);
        g.setColorAt(0, QColor(tone, tone, tone, rng.range(10, 26)));
        // The gradient keeps this fully transparent colour beyond its radius, so filling the whole
        // sheet tints only the circle.
        g.setColorAt(1, QColor(tone, tone, tone, 0));
        p.fillRect(sheet.rect(), g);
    }
    // The radius is 1612 pixels and the shade starts at three quarters of it, 1209 from the
    // centre. The sides (1300 away) and corners (about 1581) darken, while the middle of the top
    // and foot (900) stays clear.
    QRadialGradient edge(QPointF(sheet.width() / 2.0, sheet.height() / 2.0), sheet.width() * 0.62);
    edge.setColorAt(0.75, QColor(90, 90, 90, 0));
    edge.setColorAt(1, QColor(90, 90, 90, 60));
    p.fillRect(sheet.rect(), edge);
}

// xs holds the column edges, one more than there are columns: column c lies between xs[c] and xs[c
// + 1].
void drawForm(QPainter& p, const ScanPage& page, const BookForm& form, const std::vector<double>& xs) {
    const double w = ScanWidth;
    const double h = ScanHeight;
    const double top = form.top * h;
    const double bottom = form.bottom * h;
    const QColor print(70, 70, 70);
    p.setPen(print);
    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(page.book == 1 ? 38 : 44);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(title);
    const double titleTop = page.book == 1 ? 0.022 * h : 0.03 * h;
    p.drawText(QRectF(0, titleTop, w, title.pixelSize() * 1.4), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("REGISTER OF DEATHS, COUNTY OF TOLVANE"));
    QFont corner(QStringLiteral("Liberation Serif"));
    corner.setPixelSize(30);
    p.setFont(corner);
    p.drawText(QRectF(xs.front(), titleTop, w * 0.3, 40), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Book %1").arg(page.book));
    p.drawText(QRectF(xs.back() - w * 0.3, titleTop, w * 0.3, 40), Qt::AlignRight | Qt::AlignTop,
               QStringLiteral("Page %1").arg(page.page));

    // The titles of the columns, in the band above the rows.
    const double headTop = top - (page.book == 1 ? 0.06 : 0.075) * h;
    QFont heads(QStringLiteral("Liberation Serif"));
    heads.setPixelSize(20);
    p.setFont(heads);
    for (int c = 0; c < ColumnCount; ++c)
        p.drawText(QRectF(xs[std::size_t(c)] + 2, headTop, xs[std::size_t(c) + 1] - xs[std::size_t(c)] - 4,
                          top - headTop),
                   Qt::AlignCenter, QString::fromLatin1(FormColumns[c].title));

    // The rules: heavy across the top and foot of the rows, light between them.
    p.setPen(QPen(print, 4));
    p.drawLine(QPointF(xs.front(), headTop), QPointF(xs.back(), headTop));
    p.drawLine(QPointF(xs.front(), top), QPointF(xs.back(), top));
    p.drawLine(QPointF(xs.front(), bottom), QPointF(xs.back(), bottom));
    p.setPen(QPen(QColor(120, 120, 120), 1.5));
    // max avoids dividing by zero on a page without lines. drawScan works out the same height to
    // place the writing, so the two must change together. Book 1 with 30 lines: (1674 - 252) / 30
    // = 47.4 pixels.
    const double rowHeight = (bottom - top) / std::max(page.lines, 1);
    for (int r = 1; r < page.lines; ++r)
        p.drawLine(QPointF(xs.front(), top + r * rowHeight), QPointF(xs.back(), top + r * rowHeight));
    p.setPen(QPen(print, 2));
    for (const double x : xs)
        p.drawLine(QPointF(x, headTop), QPointF(x, bottom));
}

// One entry written across its row, each text squeezed to its column when it is long.
void drawEntry(QPainter& p, const Columns& entry, double rowTop, double rowHeight,
               const std::vector<double>& xs, Rng& rng) {
    // Drawn once per entry, so a row is faded or dark as a whole; about 8 in 100 are faded.
    const bool faded = rng.odds(800);
    const int ink = faded ? rng.range(120, 150) : rng.range(25, 60);
    p.setPen(QColor(ink, ink, ink));
    QFont hand(QStringLiteral("Comic Neue"));
    // The size follows the row's height, held to 14 to 34 before the pixel of variation: a row of
    // 47.4 gives 26, so 25 to 27.
    hand.setPixelSize(std::clamp(int(rowHeight * 0.56), 14, 34) + rng.range(-1, 1));
    const std::array<QString, ColumnCount> texts = written(entry);
    const double baseline = rowTop + rowHeight * uniform(rng, 0.70, 0.76);
    for (int c = 0; c < ColumnCount; ++c) {
        const QString& text = texts[std::size_t(c)];
        // An empty column takes no draws, so filling or emptying one changes the chances of the
        // rest of the page.
        if (text.isEmpty())
            continue;
        const double left = xs[std::size_t(c)] + 5 + rng.range(0, 4);
        const double room = xs[std::size_t(c) + 1] - left - 4;
        // A fresh copy for each column, so that one text's squeezing does not carry over to the
        // next.
        QFont f = hand;
        const double width = QFontMetricsF(f).horizontalAdvance(text);
        // A text 300 wide with 200 of room is set at 66 percent. Squeezing stops at 50; what is
        // still too long is cut off by the clip below.
        if (width > room)
            f.setStretch(std::max(50, int(100 * room / width)));
        p.setFont(f);
        // save and restore confine the clip to this one cell.
        p.save();
        p.setClipRect(
            QRectF(xs[std::size_t(c)], rowTop, xs[std::size_t(c) + 1] - xs[std::size_t(c)], rowHeight));
        p.drawText(QPointF(left, baseline + rng.range(-2, 2)), text);
        p.restore();
    }
}

void addSpecks(QImage& image, Rng& rng) {
    // Dust on the scanner's glass and in the paper: single dark and light points, and a few spots.
    const int points = image.width() * image.height() / 260;
    // One point for every 260 pixels, which is 18000 on a scan of 2600 by 1800.
    for (int i = 0; i < points; ++i) {
        const int x = int(rng.below(std::uint32_t(image.width())));
        const int y = int(rng.below(std::uint32_t(image.height())));
        // Indexing by x takes one byte per pixel, so the image must already be 8-bit grey. The new
        // value is held within 0 to 255 because a uchar would wrap round.
        uchar& v = image.scanLine(y)[x];
        v = uchar(rng.odds(7000) ? std::max(0, v - rng.range(25, 90)) : std::min(255, v + rng.range(10, 25)));
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        const int tone = rng.range(60, 150);
        p.setBrush(QColor(tone, tone, tone));
        const double r = uniform(rng, 0.8, 2.6);
        p.drawEllipse(QPointF(uniform(rng, 0, image.width()), uniform(rng, 0, image.height())), r, r);
    }
}

} // namespace

// Odd and even books alternate between the two forms, so book 3 has the rows of book 1. At 1800
// pixels high the rows run from 252 to 1674, or from 342 to 1620.
BookForm formOf(int book) { return book % 2 == 1 ? BookForm{0.14, 0.93} : BookForm{0.19, 0.90}; }

DrawnScan drawScan(const ScanPage& page, std::uint64_t seed) {
    // Book and page go into the seed, so a page looks the same whichever pages were drawn before
    // it. Page 1 of book 1 adds 100004; the factor keeps lower page numbers from running into the
    // next book's.
    Rng rng(seed ^
            (0xA5C3'9E17'0000'0000ull + std::uint64_t(page.book) * 100003u + std::uint64_t(page.page)));
    const BookForm form = formOf(page.book);
    std::vector<double> xs{TableLeft * ScanWidth};
    int shares = 0;
    for (const FormColumn& c : FormColumns)
        shares += c.share;
    for (const FormColumn& c : FormColumns)
        xs.push_back(xs.back() + (TableRight - TableLeft) * ScanWidth * c.share / shares);

    QImage sheet(ScanWidth, ScanHeight, QImage::Format_RGB32);
    drawPaper(sheet, rng);
    const double top = form.top * ScanHeight;
    const double rowHeight = (form.bottom - form.top) * ScanHeight / std::max(page.lines, 1);
    {
        // The block ends this painter before the sheet is used as a picture further down.
        QPainter p(&sheet);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        drawForm(p, page, form, xs);
        for (const Columns& entry : page.entries) {
            // atoi gives 0 for an empty or non-numeric column, and the range check then skips the
            // entry, here and again when the row texts are filled in.
            const int line = std::atoi(entry[2].c_str());
            if (line >= 1 && line <= page.lines)
                drawEntry(p, entry, top + (line - 1) * rowHeight, rowHeight, xs, rng);
        }
    }

    // The sheet on the scanner: turned by a fraction of a degree and not quite in the corner; the lid's
    // shadow where the sheet does not cover the glass.
    const double angle = rng.range(-35, 35) / 100.0;
    const QPointF shift(rng.range(-6, 6), rng.range(-6, 6));
    const QPointF centre(ScanWidth / 2.0, ScanHeight / 2.0);
    // Qt applies the step added last first: the centre moves to the origin, the sheet turns, then
    // it goes back with the shift added. It therefore turns about its middle and not its corner.
    QTransform onGlass;
    onGlass.translate(centre.x() + shift.x(), centre.y() + shift.y());
    onGlass.rotate(angle);
    onGlass.translate(-centre.x(), -centre.y());
    QImage scan(ScanWidth, ScanHeight, QImage::Format_RGB32);
    scan.fill(QColor(52, 52, 52));
    {
        QPainter p(&scan);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(onGlass);
        p.drawImage(QPointF(0, 0), sheet);
    }
    // Converted before addSpecks, which writes single grey bytes. Coming after the turn, the
    // specks also fall on the glass around the sheet.
    DrawnScan drawn{scan.convertToFormat(QImage::Format_Grayscale8), {}};
    addSpecks(drawn.image, rng);

    // Empty lines get a row too, so line n is at rows[n - 1], which the text step below relies on.
    // The ends go through the sheet's own transform to land on the turned row; the height is that
    // of the unturned sheet.
    for (int line = 1; line <= page.lines; ++line) {
        const double y = top + (line - 0.5) * rowHeight;
        const QPointF a = onGlass.map(QPointF(xs.front(), y));
        const QPointF b = onGlass.map(QPointF(xs.back(), y));
        drawn.rows.push_back({line, a.x(), a.y(), b.x(), b.y(), rowHeight, QString()});
    }
    for (const Columns& entry : page.entries) {
        const int line = std::atoi(entry[2].c_str());
        if (line >= 1 && line <= page.lines) {
            QStringList texts;
            for (const QString& t : written(entry))
                texts << QString(t)
                             .replace(QLatin1Char('\t'), QLatin1Char(' '))
                             .replace(QLatin1Char('\n'), QLatin1Char(' '));
            // Holds the full text, even where the ink was cut off at the column's edge. Empty
            // columns keep their separators, so a text's place tells its column.
            drawn.rows[std::size_t(line - 1)].written = texts.join(QStringLiteral(" | "));
        }
    }
    return drawn;
}

} // namespace mrvgen
