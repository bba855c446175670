// The statistics chart as it is painted: bars as long as their counts say, unusual months outlined, and
// every bar found again under the pointer, at a plain and a fractional device pixel ratio.
#include "FigureChart.h"
#include "Collation.h"
#include "Import.h"
#include "RegisterFile.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// Loads the register on first use and hands every later caller the same records. The collation is
// static so that it outlives the lambda; being finished before reg, it is also destroyed after it.
const LoadedRegister& fixture() {
    static const std::unique_ptr<LoadedRegister> reg = [] {
        RegisterReadResult read = ReadRegisterFile(QStringLiteral(TEST_DATA_DIR "/tool_stats.mrv"));
        if (!read.text)
            qFatal("cannot read the fixture register");
        static const Collation collation(QStringLiteral("en_US"));
        return LoadRecords(read.text->view(), collation);
    }();
    return *reg;
}

const FigureChart::Colors Light = FigureChart::Colors::forBackground(Qt::white, Qt::black);

// The painted image together with the chart that painted it, so that a test can ask the chart
// where a mark lies and look there. The chart answers in logical units and the image is read in
// device pixels, hence the factor ratio in the tests.
struct Rendered {
    std::unique_ptr<FigureChart> chart;
    QImage image;
};

// Lays the chart out at its own preferred size from (0, 0), then paints it. A font size in pixels
// keeps the layout independent of the screen's resolution.
Rendered render(figures::Kind kind, qreal ratio, const FigureChart::Colors& colors = Light) {
    Rendered r;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    r.chart = std::make_unique<FigureChart>(figures::count(kind, fixture().fileOrder), font, colors);
    const QSizeF size = r.chart->preferredSize();
    r.chart->layOut(QRectF(QPointF(0, 0), size));
    r.image = QImage((size * ratio).toSize(), QImage::Format_RGB32);
    // Set before the painter is opened, so that the chart paints in logical units and Qt scales
    // them to the larger image.
    r.image.setDevicePixelRatio(ratio);
    QPainter p(&r.image);
    r.chart->paint(p);
    return r;
}

// The run of bar-coloured pixels from a point on, going one way.
int runLength(const QImage& image, QPoint from, QPoint step, const QColor& color) {
    // Colours must match exactly, so a blended edge pixel ends the run, and a start outside the
    // image or off the bar gives 0.
    int n = 0;
    for (QPoint at = from; image.rect().contains(at) && image.pixelColor(at) == color; at += step)
        ++n;
    return n;
}

} // namespace

// QtTest runs each private slot as a test, calling the slot of the same name ending in _data first
// to fill its rows. Each test renders its own charts; only the loaded register is shared.
class FigureChartTest : public QObject {
    Q_OBJECT

private slots:
    void barsAreAsLongAsTheirCounts_data();
    void barsAreAsLongAsTheirCounts();
    void unusualMonthsAreOutlinedAndCellsShadedByCount_data();
    void unusualMonthsAreOutlinedAndCellsShadedByCount();
    void everyBarIsFoundUnderThePointer();
    void darkBackgroundKeepsTextReadable();
};

// Two ratios by six kinds give twelve rows. YearMonth is left out because its marks are cells told
// apart by shade, not length.
void FigureChartTest::barsAreAsLongAsTheirCounts_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 1.5})
        for (figures::Kind kind : {figures::Kind::Year, figures::Kind::Month, figures::Kind::Age,
                                   figures::Kind::Cause, figures::Kind::CauseGroup, figures::Kind::Place})
            QTest::addRow("%s@%.1f", figures::kindName(kind).data(), ratio)
                << static_cast<int>(kind) << ratio;
}

void FigureChartTest::barsAreAsLongAsTheirCounts() {
    QFETCH(int, kind);
    QFETCH(qreal, ratio);
    const Rendered r = render(static_cast<figures::Kind>(kind), ratio);
    const figures::Table& table = r.chart->table();
    const bool upright = kind == int(figures::Kind::Year) || kind == int(figures::Kind::Month) ||
                         kind == int(figures::Kind::Age);
    // Measure each bar in the image from the axis outwards, then compare the lengths with the counts: the
    // longest bar stands for the largest count.
    std::vector<int> lengths;
    std::size_t largest = 0;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        // The mark only gives the line to measure along; the length itself comes from the painted
        // pixels.
        const QRectF mark = r.chart->markRect(i);
        const QRectF plot = r.chart->plotRect();
        // Starts just inside the plot: a bottom edge at 200 is row 300 at ratio 1.5, so an upright
        // bar is measured from row 299.
        const QPoint start = upright ? QPoint(int(mark.center().x() * ratio), int(plot.bottom() * ratio) - 1)
                                     : QPoint(int(plot.left() * ratio) + 1, int(mark.center().y() * ratio));
        lengths.push_back(runLength(r.image, start, upright ? QPoint(0, -1) : QPoint(1, 0), Light.bar));
        largest = std::max(largest, table.rows[i].count);
    }
    const int longest = *std::max_element(lengths.begin(), lengths.end());
    // Without this, a chart with no bars would pass: every length and every expected length would
    // be 0.
    QVERIFY(longest > 20);
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        // With a longest bar of 90 pixels for a count of 9, a count of 3 should give 30, and 28 to
        // 32 pass. The slack takes up rounding at the bar's ends.
        const double expected = double(longest) * double(table.rows[i].count) / double(largest);
        QVERIFY2(std::abs(lengths[i] - expected) <= 2.0,
                 qPrintable(QStringLiteral("%1: %2 pixels for %3 of %4")
                                .arg(FigureChart::labelText(table.rows[i]))
                                .arg(lengths[i])
                                .arg(table.rows[i].count)
                                .arg(largest)));
    }
}

void FigureChartTest::unusualMonthsAreOutlinedAndCellsShadedByCount_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("1.5x") << 1.5;
}

void FigureChartTest::unusualMonthsAreOutlinedAndCellsShadedByCount() {
    QFETCH(qreal, ratio);
    const Rendered r = render(figures::Kind::YearMonth, ratio);
    const figures::Table& table = r.chart->table();
    // Counts 1 1 3 4 6 9 in the fixture: only the 9 of 1901-03 is unusual.
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const QRectF cell = r.chart->markRect(i);
        int flagPixels = 0;
        // Goes over the cell's device pixels and adds 1 for each in the flag colour. An ordinary
        // cell must have none, so a neighbour's outline may not reach into it.
        for (int x = int(cell.left() * ratio); x < int(cell.right() * ratio); ++x)
            for (int y = int(cell.top() * ratio); y < int(cell.bottom() * ratio); ++y)
                flagPixels += r.image.pixelColor(x, y) == Light.flagged;
        QCOMPARE(flagPixels > 0, table.rows[i].flagged);
    }
    // A cell's shade darkens with its count: compare a pixel near the corner of each cell.
    auto shade = [&](std::size_t i) {
        const QRectF cell = r.chart->markRect(i);
        // A higher lightness is a paler pixel, so the smaller count must give the larger value.
        return r.image.pixelColor(int((cell.left() + 4) * ratio), int((cell.top() + 4) * ratio)).lightness();
    };
    // Equal counts are not compared. Of 1 1 3 4 6, the counts left without the flagged 9, nine
    // pairs remain, and even 3 and 4 must differ in shade.
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        for (std::size_t j = 0; j < table.rows.size(); ++j)
            if (table.rows[i].count < table.rows[j].count && !table.rows[i].flagged && !table.rows[j].flagged)
                QVERIFY(shade(i) > shade(j));
}

// Checks that rowAt undoes markRect for upright bars, cells and sideways bars. The last point lies
// outside because the layout starts at (0, 0), and it must give no row rather than the nearest.
void FigureChartTest::everyBarIsFoundUnderThePointer() {
    for (figures::Kind kind : {figures::Kind::Year, figures::Kind::YearMonth, figures::Kind::Place}) {
        const Rendered r = render(kind, 1.0);
        for (std::size_t i = 0; i < r.chart->table().rows.size(); ++i)
            QCOMPARE(r.chart->rowAt(r.chart->markRect(i).center()), std::optional<std::size_t>(i));
        QCOMPARE(r.chart->rowAt(QPointF(-5, -5)), std::optional<std::size_t>());
    }
}

void FigureChartTest::darkBackgroundKeepsTextReadable() {
    const FigureChart::Colors dark =
        FigureChart::Colors::forBackground(QColor(0x20, 0x20, 0x20), QColor(0xee, 0xee, 0xee));
    // Bars and flags stand out from a dark background by at least WCAG's 3:1 for graphics.
    auto contrast = [](const QColor& a, const QColor& b) {
        // Relative luminance: each channel is made linear before weighting, giving 0 for black and
        // 1 for white.
        auto lum = [](const QColor& c) {
            auto ch = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
        };
        const double x = lum(a) + 0.05, y = lum(b) + 0.05;
        // Lighter over darker, so the order of the arguments does not matter; black on white gives
        // 1.05 / 0.05 = 21.
        return std::max(x, y) / std::min(x, y);
    };
    for (const FigureChart::Colors& c : {Light, dark}) {
        QVERIFY(contrast(c.bar, c.background) >= 3.0);
        QVERIFY(contrast(c.flagged, c.background) >= 3.0);
        // Text is held to the stricter 4.5:1 that WCAG asks of normal-sized text, in both
        // palettes.
        QVERIFY(contrast(c.text, c.background) >= 4.5);
    }
    // render does not fill the image, so the corner has this colour only if the chart paints its
    // own background.
    const Rendered r = render(figures::Kind::Year, 1.0, dark);
    QCOMPARE(r.image.pixelColor(1, 1), dark.background);
}

QTEST_MAIN(FigureChartTest)
#include "FigureChartTest.moc"
