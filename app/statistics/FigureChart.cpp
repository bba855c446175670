/*
 * Draws a table of figures as upright bars, as bars running across, or as a grid of years by
 * months, the table's kind deciding which. The constructor copies the rows, folding the tail of a
 * long ranking into one bar. layOut must come next: it fills m_plot and m_marks, one rectangle for
 * each row, and paint and rowAt then only read them. Font, labels and counts all enter the layout,
 * so a chart with other ones has to be built anew. Callers ask tooManyToDraw beforehand, as the
 * constructor doesn't refuse a table.
 */
#include "FigureChart.h"

#include "Cp1252.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

using figures::Kind;

// Only marked for translation here; paintGrid translates each one as it draws, so the context
// there must stay "FigureChart".
const char* const MonthAbbreviations[12] = {
    QT_TRANSLATE_NOOP("FigureChart", "Jan"), QT_TRANSLATE_NOOP("FigureChart", "Feb"),
    QT_TRANSLATE_NOOP("FigureChart", "Mar"), QT_TRANSLATE_NOOP("FigureChart", "Apr"),
    QT_TRANSLATE_NOOP("FigureChart", "May"), QT_TRANSLATE_NOOP("FigureChart", "Jun"),
    QT_TRANSLATE_NOOP("FigureChart", "Jul"), QT_TRANSLATE_NOOP("FigureChart", "Aug"),
    QT_TRANSLATE_NOOP("FigureChart", "Sep"), QT_TRANSLATE_NOOP("FigureChart", "Oct"),
    QT_TRANSLATE_NOOP("FigureChart", "Nov"), QT_TRANSLATE_NOOP("FigureChart", "Dec")};

// Runs from 0 for black to 1 for white, the three weights adding up to 1. The callers compare it
// with 0.5 to tell dark from light.
double luminance(const QColor& c) { return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF(); }

// Goes from a at t = 0 to b at t = 1: white towards black at 0.25 gives a grey of 0.75 in each
// component.
QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// The kinds whose surplus rows may be folded into one bar. foldedFrom and tooManyToDraw both rely
// on it, so that a table that is folded is never refused.
bool ranked(Kind kind) { return kind == Kind::Cause || kind == Kind::CauseGroup || kind == Kind::Place; }

// "1,234,567".
std::string withThousands(std::size_t n) {
    // Commas go in from the right, so the places still to come don't shift: "1234567" becomes
    // "1234,567" and then "1,234,567".
    std::string digits = std::to_string(n);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, 1, ',');
    return digits;
}

// "YYYY-MM" of a year-month row.
int yearOf(const figures::Row& row) { return std::stoi(row.label.substr(0, 4)); }
// "1893-07" gives 7. Both readers need the label in exactly this form, as std::stoi throws on text
// without a leading number.
int monthOf(const figures::Row& row) { return std::stoi(row.label.substr(5, 2)); }

} // namespace

FigureChart::Colors FigureChart::Colors::forBackground(const QColor& background, const QColor& text) {
    // The background alone picks the set of bar colours; the text colour only enters the grid
    // lines, a quarter of the way from background to text.
    const bool dark = luminance(background) < 0.5;
    Colors c;
    c.background = background;
    c.text = text;
    // A blue and an orange that both stand out on white and on near-black, and from each other.
    c.bar = dark ? QColor(0x6c, 0xa8, 0xf0) : QColor(0x1f, 0x5f, 0xb4);
    c.flagged = dark ? QColor(0xff, 0x9f, 0x43) : QColor(0xc2, 0x41, 0x0c);
    c.grid = mix(background, text, 0.25);
    return c;
}

// The index of the first row that goes into the folded bar, or the row count when nothing is
// folded. A ranking of exactly MaxRankedBars rows stays whole; one more row and the first
// MaxRankedBars - 1 are kept, so that the folded bar brings the number back to MaxRankedBars.
std::size_t FigureChart::foldedFrom(const figures::Table& table) {
    const std::size_t n = table.rows.size();
    return ranked(table.kind) && n > MaxRankedBars ? MaxRankedBars - 1 : n;
}

// The rows the chart draws. Rows before foldedFrom keep their index, so an index into the chart
// below that limit is also one into the table.
figures::Table FigureChart::chartRows(const figures::Table& table) {
    const std::size_t from = foldedFrom(table);
    if (from == table.rows.size())
        return table;
    figures::Table chart{table.kind, {}, table.total};
    chart.rows.reserve(from + 1);
    chart.rows.assign(table.rows.begin(), table.rows.begin() + static_cast<std::ptrdiff_t>(from));
    figures::Row other;
    // The number is that of the rows folded, not of their records: 12 rows give "Other (12 more)",
    // while the bar's length shows the sum of their counts.
    other.label = "Other (" + withThousands(table.rows.size() - from) + " more)";
    for (std::size_t i = from; i < table.rows.size(); ++i)
        other.count += table.rows[i].count;
    // The counts are summed in a loop of their own first, so that the ordinals can be reserved in
    // one step.
    other.ordinals.reserve(other.count);
    for (std::size_t i = from; i < table.rows.size(); ++i)
        other.ordinals.insert(other.ordinals.end(), table.rows[i].ordinals.begin(),
                              table.rows[i].ordinals.end());
    // In file order, as every row's records are.
    std::sort(other.ordinals.begin(), other.ordinals.end());
    chart.rows.push_back(std::move(other));
    return chart;
}

std::optional<QString> FigureChart::tooManyToDraw(const figures::Table& table) {
    if (ranked(table.kind))
        return std::nullopt; // folded
    const bool grid = table.kind == Kind::YearMonth;
    std::size_t n = table.rows.size();
    if (grid) {
        n = 0;
        // A year is counted where it differs from that of the row before, so the rows of one year
        // must stand together. Rows 1893-01, 1893-02 and 1894-01 count as 2 years. The test for i
        // == 0 comes first and keeps the index from going below zero.
        for (std::size_t i = 0; i < table.rows.size(); ++i)
            n += i == 0 || yearOf(table.rows[i]) != yearOf(table.rows[i - 1]) ? 1 : 0;
    }
    // A grid is limited by its years, since its twelve columns are fixed, and upright bars by
    // their number.
    const std::size_t limit = grid ? MaxGridYears : MaxUprightBars;
    if (n <= limit)
        return std::nullopt;
    return (grid ? QCoreApplication::translate("FigureChart", "%1 years, and at most %2 can be drawn legibly")
                 : QCoreApplication::translate("FigureChart", "%1 bars, and at most %2 can be drawn legibly"))
        .arg(QString::fromStdString(withThousands(n)))
        .arg(limit);
}

// The shape is chosen by kind, with bars across for any kind not named. m_marks is sized by the
// chart's own rows, which may be fewer than the table's, and stays empty rectangles until layOut.
FigureChart::FigureChart(const figures::Table& table, QFont font, Colors colors)
    : m_table(chartRows(table)), m_font(std::move(font)), m_colors(colors) {
    switch (table.kind) {
    case Kind::Year:
    case Kind::Month:
    case Kind::Age: m_shape = Shape::Upright; break;
    case Kind::YearMonth: m_shape = Shape::Grid; break;
    default: m_shape = Shape::Across; break;
    }
    // Only the last year kept is compared, so the rows must come in year order. layOutGrid's
    // binary search needs the ascending order too.
    for (const figures::Row& row : m_table.rows)
        if (m_shape == Shape::Grid && (m_gridYears.empty() || m_gridYears.back() != yearOf(row)))
            m_gridYears.push_back(yearOf(row));
    m_marks.resize(m_table.rows.size());
}

QString FigureChart::labelText(const figures::Row& row) {
    // The program's own labels in the window's words; the register's as they stand.
    return row.worded ? QCoreApplication::translate("Figures", row.label.c_str()) : cp1252::decode(row.label);
}

double FigureChart::lineHeight() const { return QFontMetricsF(m_font).height(); }

// 0 for a chart without rows; axisMax and paintGrid both guard their divisions against it.
std::size_t FigureChart::maxCount() const {
    std::size_t m = 0;
    for (const figures::Row& row : m_table.rows)
        m = std::max(m, row.count);
    return m;
}

// A largest count of 37 gives raw 7.4 and power 1, so the step is 10; 1200 gives raw 240 and power
// 100, so it is 500. Raw is at least 1, which keeps the logarithm from going negative and the step
// a whole number.
std::size_t FigureChart::tickStep() const {
    // 1, 2 or 5 times a power of ten, for about five ticks.
    const double raw = std::max<double>(1.0, static_cast<double>(maxCount()) / 5.0);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (f * power >= raw)
            return static_cast<std::size_t>(f * power);
    // Reached only if rounding in the logarithm leaves raw above ten times the power.
    return static_cast<std::size_t>(10 * power);
}

// The largest count rounded up to a whole step: 37 with step 10 gives 40, and 1200 with step 500
// gives 1500. It is at least one step, so the layouts can divide by it even when all counts are 0.
std::size_t FigureChart::axisMax() const {
    const std::size_t step = tickStep();
    return std::max<std::size_t>(step, (maxCount() + step - 1) / step * step);
}

// The size at which the chart is legible, found before any layout. For bars across with a line of
// 16 pixels, 20 rows need 20 * 24 + 64 = 544 in height, and fewer than 12 rows get the height of
// 12. The width for upright bars adds just what layOutUpright takes away again, so at this size,
// if above the least width, each slot comes out as uprightSlot.
QSizeF FigureChart::preferredSize() const {
    const QFontMetricsF fm(m_font);
    const double line = lineHeight();
    const auto rows = static_cast<double>(m_table.rows.size());
    switch (m_shape) {
    case Shape::Upright:
        return {std::max(480.0,
                         rows * uprightSlot() + fm.horizontalAdvance(QString::number(axisMax())) + 2 * line),
                22 * line};
    case Shape::Across: return {480.0, std::max(12.0, rows) * line * 1.5 + 4 * line};
    case Shape::Grid:
        return {fm.horizontalAdvance(QStringLiteral("0000")) * 1.6 + 12 * std::max(2.6 * line, 34.0) +
                    2 * line,
                (static_cast<double>(m_gridYears.size()) + 2) * line * 1.6};
    }
    return {};
}

void FigureChart::layOut(const QRectF& area) {
    m_area = area;
    switch (m_shape) {
    case Shape::Upright: layOutUpright(); break;
    case Shape::Across: layOutAcross(); break;
    case Shape::Grid: layOutGrid(); break;
    }
}

// Labels can break only at spaces, so the longest word decides whether they fit under their bars.
double FigureChart::widestLabelWord() const {
    const QFontMetricsF fm(m_font);
    double widest = 0;
    for (const figures::Row& row : m_table.rows)
        for (const QString& word : labelText(row).split(QLatin1Char(' ')))
            widest = std::max(widest, fm.horizontalAdvance(word));
    return widest;
}

double FigureChart::uprightSlot() const {
    // Wide enough for the labels' words side by side under their bars ("not given" in two lines), up
    // to a limit beyond which the labels are turned on their side instead.
    const double line = lineHeight();
    // With a line of 16, a widest word of 60 asks for 69 + 4.8 = 73.8 and gets it. One of 90 would
    // ask for 108.3 and is held at 80, of which layOutUpright allows 76 for text, so the labels
    // are turned. No slot is narrower than 25.6.
    return std::max(line * 1.6, std::min(widestLabelWord() * 1.15 + line * 0.3, line * 5));
}

// Works from the outside in: the axis numbers take their width on the left, the rest is shared out
// as slots, the slots decide how the labels stand, and the labels decide the height left for the
// bars.
void FigureChart::layOutUpright() {
    const QFontMetricsF fm(m_font);
    const double line = lineHeight();
    const double axisWidth = fm.horizontalAdvance(QString::number(axisMax())) + line;
    const std::size_t n = std::max<std::size_t>(1, m_table.rows.size());
    double widest = 0;
    for (const figures::Row& row : m_table.rows)
        widest = std::max(widest, fm.horizontalAdvance(labelText(row)));
    const double slot = (m_area.width() - axisWidth - line) / static_cast<double>(n);
    // Uses the real slot of this area, so the same chart may turn its labels in a narrow window
    // and not in a wide one.
    m_rotateLabels = widestLabelWord() > slot * 0.95;
    // Unturned, a label takes as many lines as its words need in the width of its bar's slot.
    m_labelLines = 1;
    if (!m_rotateLabels)
        for (const figures::Row& row : m_table.rows)
            m_labelLines =
                std::max(m_labelLines,
                         static_cast<int>(std::lround(fm.boundingRect(QRectF(0, 0, slot * 0.95, line * 10),
                                                                      Qt::TextWordWrap, labelText(row))
                                                          .height() /
                                                      line)));
    // Turned labels need their full width as height, and unturned ones their lines.
    const double labelSpace = m_rotateLabels ? widest + line * 0.5 : line * (m_labelLines + 0.5);
    // Room above the bars for the largest bar's count.
    m_plot = QRectF(m_area.left() + axisWidth, m_area.top() + line * 1.5, slot * static_cast<double>(n),
                    m_area.height() - labelSpace - line * 2);
    const double top = static_cast<double>(axisMax());
    for (std::size_t i = 0; i < m_table.rows.size(); ++i) {
        const double h = m_plot.height() * static_cast<double>(m_table.rows[i].count) / top;
        // A bar fills the middle 70 percent of its slot, leaving 15 percent on each side.
        // paintUpright divides by the same 0.7 to get the slot back, so the two must change
        // together.
        const double x = m_plot.left() + slot * static_cast<double>(i) + slot * 0.15;
        m_marks[i] = QRectF(x, m_plot.bottom() - h, slot * 0.7, h);
    }
}

void FigureChart::layOutAcross() {
    const QFontMetricsF fm(m_font);
    const double line = lineHeight();
    double widest = 0;
    for (const figures::Row& row : m_table.rows)
        widest = std::max(widest, fm.horizontalAdvance(labelText(row)));
    // Labels get at most 40 percent of the width, so that one long label can't squeeze out the
    // bars; paintAcross shortens those that don't fit.
    const double labelWidth = std::min(widest + line, m_area.width() * 0.4);
    // Room on the right for the longest bar's count and for half the last tick's number.
    const double countWidth = std::max(fm.horizontalAdvance(QString::number(maxCount())) + line,
                                       fm.horizontalAdvance(QString::number(axisMax())) / 2 + 4);
    // Bars grow thicker, up to a limit, when there is more room than the chart needs (a printed page).
    const double rows = static_cast<double>(std::max<std::size_t>(1, m_table.rows.size()));
    // With a line of 16, rows are between 24 and 40 pixels high. The lower limit holds even if the
    // area is too low, and the bars then run past its bottom.
    const double rowHeight = std::clamp((m_area.height() - line * 2) / rows, line * 1.5, line * 2.5);
    m_plot =
        QRectF(m_area.left() + labelWidth, m_area.top() + line * 2, m_area.width() - labelWidth - countWidth,
               rowHeight * static_cast<double>(m_table.rows.size()));
    const double most = static_cast<double>(axisMax());
    for (std::size_t i = 0; i < m_table.rows.size(); ++i) {
        const double w = m_plot.width() * static_cast<double>(m_table.rows[i].count) / most;
        // The bar leaves a fifth of a line free above and below, which paintAcross adds again to
        // centre the texts on the row.
        m_marks[i] = QRectF(m_plot.left(), m_plot.top() + rowHeight * static_cast<double>(i) + line * 0.2, w,
                            rowHeight - line * 0.4);
    }
}

void FigureChart::layOutGrid() {
    const QFontMetricsF fm(m_font);
    const double line = lineHeight();
    const double yearWidth = fm.horizontalAdvance(QStringLiteral("0000")) * 1.6;
    const double cellWidth = (m_area.width() - yearWidth) / 12.0;
    const double rows = std::max<double>(1.0, static_cast<double>(m_gridYears.size()));
    // Cells stop growing at 2.5 lines, so on a tall area the grid ends above the bottom.
    const double cellHeight = std::min(line * 2.5, (m_area.height() - line * 1.6) / rows);
    m_plot = QRectF(m_area.left() + yearWidth, m_area.top() + line * 1.6, cellWidth * 12, cellHeight * rows);
    for (std::size_t i = 0; i < m_table.rows.size(); ++i) {
        const figures::Row& row = m_table.rows[i];
        // The place of the row's year among the grid's years. It is always found, as m_gridYears
        // was built from these same rows.
        const auto y = static_cast<double>(
            std::lower_bound(m_gridYears.begin(), m_gridYears.end(), yearOf(row)) - m_gridYears.begin());
        // Months count from 1 and columns from 0, so "1893-07" goes into column 6.
        m_marks[i] = QRectF(m_plot.left() + cellWidth * (monthOf(row) - 1), m_plot.top() + cellHeight * y,
                            cellWidth, cellHeight);
    }
}

// The painter's state is saved and restored, so the caller finds its font, pen and hints as they
// were. Without antialiasing the edges of bars and grid lines stay sharp.
void FigureChart::paint(QPainter& p) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(m_area, m_colors.background);
    p.setFont(m_font);
    switch (m_shape) {
    case Shape::Upright: paintUpright(p); break;
    case Shape::Across: paintAcross(p); break;
    case Shape::Grid: paintGrid(p); break;
    }
    p.restore();
}

// Drawn before the bars, so that they cover the grid lines. upright means that values rise along
// y; otherwise they run along x, with the numbers above the plot.
void FigureChart::paintValueAxis(QPainter& p, bool upright) const {
    const std::size_t step = tickStep();
    const double top = static_cast<double>(axisMax());
    const QFontMetricsF fm(m_font);
    // axisMax is a multiple of the step, so the last tick lies on the plot's far edge: 0, 10, 20,
    // 30, 40 for a largest count of 37.
    for (std::size_t v = 0; v <= axisMax(); v += step) {
        const double f = static_cast<double>(v) / top;
        const QString text = QString::number(v);
        p.setPen(m_colors.grid);
        if (upright) {
            const double y = m_plot.bottom() - m_plot.height() * f;
            p.drawLine(QPointF(m_plot.left(), y), QPointF(m_plot.right(), y));
            p.setPen(m_colors.text);
            p.drawText(
                QRectF(m_area.left(), y - fm.height() / 2, m_plot.left() - m_area.left() - 4, fm.height()),
                Qt::AlignRight | Qt::AlignVCenter, text);
        } else {
            const double x = m_plot.left() + m_plot.width() * f;
            p.drawLine(QPointF(x, m_plot.top()), QPointF(x, m_plot.bottom()));
            p.setPen(m_colors.text);
            p.drawText(QRectF(x - 40, m_area.top(), 80, fm.height() * 1.5),
                       Qt::AlignHCenter | Qt::AlignVCenter, text);
        }
    }
}

void FigureChart::paintUpright(QPainter& p) const {
    paintValueAxis(p, true);
    p.setPen(m_colors.text);
    p.drawLine(m_plot.bottomLeft(), m_plot.bottomRight());
    p.drawLine(m_plot.bottomLeft(), m_plot.topLeft());
    const QFontMetricsF fm(m_font);
    for (std::size_t i = 0; i < m_table.rows.size(); ++i) {
        const QRectF bar = m_marks[i];
        p.fillRect(bar, m_colors.bar);
        p.setPen(m_colors.text);
        p.drawText(QRectF(bar.center().x() - 40, bar.top() - fm.height() * 1.2, 80, fm.height()),
                   Qt::AlignHCenter | Qt::AlignBottom, QString::number(m_table.rows[i].count));
        const QString label = labelText(m_table.rows[i]);
        if (m_rotateLabels) {
            p.save();
            // After the turn by 90 degrees, x runs down the page and y to the left. The text
            // therefore starts just under the axis and reads downwards, centred on its bar.
            p.translate(bar.center().x(), m_plot.bottom() + 4);
            p.rotate(90);
            p.drawText(QRectF(0, -fm.height() / 2, m_area.bottom() - m_plot.bottom(), fm.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, label);
            p.restore();
        } else {
            // The slot's width from the bar's, for a text box of the same 95 percent that
            // layOutUpright measured the label lines with.
            const double slot = bar.width() / 0.7;
            p.drawText(QRectF(bar.center().x() - slot * 0.475, m_plot.bottom() + 2, slot * 0.95,
                              fm.height() * (m_labelLines + 0.4)),
                       Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, label);
        }
    }
}

void FigureChart::paintAcross(QPainter& p) const {
    paintValueAxis(p, false);
    p.setPen(m_colors.text);
    p.drawLine(m_plot.topLeft(), m_plot.bottomLeft());
    const QFontMetricsF fm(m_font);
    for (std::size_t i = 0; i < m_table.rows.size(); ++i) {
        const QRectF bar = m_marks[i];
        // The bar grown back to its full row, the band in which label and count are centred.
        const QRectF rowBand(m_area.left(), bar.top() - fm.height() * 0.2, m_area.width(),
                             bar.height() + fm.height() * 0.4);
        p.fillRect(bar, m_colors.bar);
        p.setPen(m_colors.text);
        const QString label =
            fm.elidedText(labelText(m_table.rows[i]), Qt::ElideRight, m_plot.left() - m_area.left() - 8);
        p.drawText(QRectF(m_area.left(), rowBand.top(), m_plot.left() - m_area.left() - 6, rowBand.height()),
                   Qt::AlignRight | Qt::AlignVCenter, label);
        p.drawText(QRectF(bar.right() + 4, rowBand.top(), m_area.right() - bar.right(), rowBand.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::number(m_table.rows[i].count));
    }
}

// Only months that have a row are filled, and the others stay bare background. Lines go in before
// the cells, which are drawn a pixel smaller on each side and so leave them visible.
void FigureChart::paintGrid(QPainter& p) const {
    const QFontMetricsF fm(m_font);
    const double cellWidth = m_plot.width() / 12.0;
    // Without years there is no height to share out, and the division is avoided.
    const double cellHeight =
        m_gridYears.empty() ? 0 : m_plot.height() / static_cast<double>(m_gridYears.size());
    p.setPen(m_colors.text);
    for (int m = 0; m < 12; ++m)
        p.drawText(
            QRectF(m_plot.left() + cellWidth * m, m_area.top(), cellWidth, m_plot.top() - m_area.top()),
            Qt::AlignCenter, QCoreApplication::translate("FigureChart", MonthAbbreviations[m]));
    for (std::size_t y = 0; y < m_gridYears.size(); ++y)
        p.drawText(QRectF(m_area.left(), m_plot.top() + cellHeight * static_cast<double>(y),
                          m_plot.left() - m_area.left() - 6, cellHeight),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(m_gridYears[y]));
    p.setPen(m_colors.grid);
    for (std::size_t y = 0; y <= m_gridYears.size(); ++y) {
        const double at = m_plot.top() + cellHeight * static_cast<double>(y);
        p.drawLine(QPointF(m_plot.left(), at), QPointF(m_plot.right(), at));
    }
    for (int m = 0; m <= 12; ++m)
        p.drawLine(QPointF(m_plot.left() + cellWidth * m, m_plot.top()),
                   QPointF(m_plot.left() + cellWidth * m, m_plot.bottom()));

    const double most = static_cast<double>(std::max<std::size_t>(1, maxCount()));
    for (std::size_t i = 0; i < m_table.rows.size(); ++i) {
        const figures::Row& row = m_table.rows[i];
        const double share = static_cast<double>(row.count) / most;
        const QRectF cell = m_marks[i].adjusted(1, 1, -1, -1);
        // The shade starts at 15 percent, so that a month with a small count still differs from an
        // empty one. Half the largest count gives 0.15 + 0.425 = 0.575, and the largest the full
        // bar colour.
        const QColor fill = mix(m_colors.background, m_colors.bar, 0.15 + 0.85 * share);
        p.fillRect(cell, fill);
        // The count in whichever of the text and background colours stands out more on the shade.
        const bool darkFill = luminance(fill) < 0.5;
        const bool darkText = luminance(m_colors.text) < 0.5;
        // If shade and text are both dark or both light, the background colour is used. This
        // counts on text and background lying on opposite sides of 0.5.
        p.setPen(darkFill == darkText ? m_colors.background : m_colors.text);
        const QString text = QString::number(row.count) + (row.flagged ? QStringLiteral("*") : QString());
        p.drawText(cell, Qt::AlignCenter, text);
        if (row.flagged) {
            QPen pen(m_colors.flagged);
            pen.setWidthF(std::max(2.0, fm.height() / 8));
            p.setPen(pen);
            // The frame is drawn inside the cell and after the fill, which would cover it. With
            // the asterisk, the mark doesn't depend on colour alone.
            p.drawRect(cell.adjusted(1, 1, -1, -1));
        }
    }
}

// Needs layOut first, and a point in the coordinates of the area given to it. The index is into
// the chart's rows, so the folded bar has one of its own. The widened rectangles also let a row
// with a count of 0 be found, whose own mark is empty and contains no point; a grid cell is taken
// as it is.
std::optional<std::size_t> FigureChart::rowAt(const QPointF& point) const {
    for (std::size_t i = 0; i < m_marks.size(); ++i) {
        QRectF hit = m_marks[i];
        // A bar is found by its whole slot, also above a short bar or beside a thin one.
        if (m_shape == Shape::Upright)
            hit = QRectF(hit.left(), m_plot.top(), hit.width(), m_plot.height());
        else if (m_shape == Shape::Across)
            hit = QRectF(m_area.left(), hit.top(), m_area.width(), hit.height());
        if (hit.contains(point))
            return i;
    }
    return std::nullopt;
}
