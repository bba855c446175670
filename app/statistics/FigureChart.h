#pragma once

#include "Figures.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

// A chart of one table of figures, drawn with QPainter alone so that the same drawing goes to the screen,
// a printer, a PNG and an SVG. Ordered figures (years, months, ages) stand as upright bars along their
// order; ranked figures (causes, groups, places) as bars across, largest first, each with its label
// beside it; year-month figures as a grid of years by months whose cells are shaded by the count, the
// unusual months outlined and starred. Every bar or cell carries its count.
//
// A chart stays legible: ranked figures beyond the first MaxRankedBars - 1 are drawn as one last bar,
// "Other (N more)", and ordered figures or grid years beyond their limit are drawn, but not made into a
// picture or a page (tooManyToDraw).
class FigureChart {
public:
    static constexpr std::size_t MaxRankedBars = 40;
    static constexpr std::size_t MaxUprightBars = 200;
    static constexpr std::size_t MaxGridYears = 200;

    struct Colors {
        QColor background;
        QColor text;
        QColor bar;
        QColor flagged;
        QColor grid;
        // Colours that read on a light or a dark background (the one given).
        static Colors forBackground(const QColor& background, const QColor& text);
    };

    // The chart of table, its ranked figures folded as said above.
    FigureChart(const figures::Table& table, QFont font, Colors colors);

    // The rows a chart of table draws: table's own, or the first MaxRankedBars - 1 of ranked figures and
    // then "Other (N more)", which counts the records of all the others.
    static figures::Table chartRows(const figures::Table& table);
    // The first row of table that the chart's last bar stands for with others, when it folds them; the
    // number of table's rows when it does not.
    static std::size_t foldedFrom(const figures::Table& table);
    // Why a picture or a page of table's chart would not be legible ("2,400 bars, and at most 200 can
    // be drawn legibly"), or nothing when it would be.
    static std::optional<QString> tooManyToDraw(const figures::Table& table);

    // The size the chart needs to be read at its font: ranked bars and grid rows grow with the rows.
    QSizeF preferredSize() const;
    // Lays the chart out in area; paint() and rowAt() then use that layout.
    void layOut(const QRectF& area);
    void paint(QPainter& painter) const;
    // The row of the table whose bar or cell holds the point, if any.
    std::optional<std::size_t> rowAt(const QPointF& point) const;
    // Where the bar or cell of a row stands (empty for a row with a count of 0 in a bar chart).
    QRectF markRect(std::size_t row) const { return m_marks.at(row); }
    // The area of the bars, between the axes (upright bars: the count 0 at its bottom, the largest count at
    // its top).
    QRectF plotRect() const { return m_plot; }
    // Upright bars: whether their labels are turned on their side, for want of room beside each other.
    bool labelsTurned() const { return m_rotateLabels; }
    const figures::Table& table() const { return m_table; }

    static QString labelText(const figures::Row& row);

private:
    enum class Shape { Upright, Across, Grid };

    void layOutUpright();
    void layOutAcross();
    void layOutGrid();
    void paintUpright(QPainter& p) const;
    void paintAcross(QPainter& p) const;
    void paintGrid(QPainter& p) const;
    void paintValueAxis(QPainter& p, bool upright) const;
    double lineHeight() const;
    double widestLabelWord() const;
    // The width an upright bar's slot needs for its label.
    double uprightSlot() const;
    std::size_t maxCount() const;
    // The count at the end of the value axis: the largest count rounded up to a tick.
    std::size_t axisMax() const;
    std::size_t tickStep() const;

    figures::Table m_table;
    QFont m_font;
    Colors m_colors;
    Shape m_shape;
    QRectF m_area;
    QRectF m_plot;
    std::vector<QRectF> m_marks; // by row
    bool m_rotateLabels = false;
    int m_labelLines = 1; // upright labels not turned: the lines the longest takes
    // Year-month grid: the years down the side, the row of each cell.
    std::vector<int> m_gridYears;
};
