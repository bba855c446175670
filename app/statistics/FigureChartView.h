#pragma once

#include "FigureChart.h"

#include <QWidget>

#include <memory>
#include <optional>

// The statistics chart on screen: painted in the window's own colours (light or dark theme), as large
// as the chart needs (the window puts it in a scroll area), a bar or cell chosen by a click or by the
// arrow keys and Enter.
class FigureChartView : public QWidget {
    Q_OBJECT

public:
    explicit FigureChartView(QWidget* parent = nullptr);

    void setTable(const figures::Table& table);
    const FigureChart* chart() const { return m_chart.get(); }
    // The chart as it would be drawn now, for saving, copying and printing.
    std::unique_ptr<FigureChart> makeChart() const;
    // Marks a row as chosen (or none).
    void setCurrentRow(std::optional<std::size_t> row);

    QSize sizeHint() const override;

signals:
    // A bar or cell was chosen.
    void rowChosen(std::size_t row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rebuild();

    figures::Table m_table;
    std::unique_ptr<FigureChart> m_chart;
    std::optional<std::size_t> m_current;
};
