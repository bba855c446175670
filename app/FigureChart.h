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
class FigureChart {
public:
    struct Colors {
        QColor background;
        QColor text;
        QColor bar;
        QColor flagged;
        QColor grid;
        // Colours that read on a light or a dark background (the one given).
        static Colors forBackground(const QColor& background, const QColor& text);
    };

    FigureChart(const figures::Table& table, QFont font, Colors colors);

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
    // Year-month grid: the years down the side, the row of each cell.
    std::vector<int> m_gridYears;
};
