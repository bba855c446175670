/*
 * Holds a laid-out chart of its own copy of a table and turns paint, mouse, key, tooltip and
 * resize events into calls on it. setTable() stores the table and goes through rebuild(), which
 * makes the chart, takes its size and lays it out; m_chart is null until that has happened once,
 * so the handlers check for it. Row numbers here are the chart's, where a folded last bar is one
 * row, so whoever receives rowChosen has to map them back to the table.
 */
#include "FigureChartView.h"

#include "MemoryGuard.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

FigureChartView::FigureChartView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    // Qt no longer clears the background before a paint, so paintEvent() fills the whole widget
    // itself, even with no chart.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FigureChartView::setTable(const figures::Table& table) {
    m_table = table;
    m_current.reset();
    rebuild();
}

std::unique_ptr<FigureChart> FigureChartView::makeChart() const {
    return std::make_unique<FigureChart>(
        m_table, font(),
        FigureChart::Colors::forBackground(palette().color(QPalette::Base), palette().color(QPalette::Text)));
}

void FigureChartView::rebuild() {
    m_chart = makeChart();
    const QSizeF preferred = m_chart->preferredSize();
    setMinimumSize(preferred.toSize());
    // The larger of the present and the needed size: 500 wide with a chart needing 640 is laid out
    // at 640. rowAt() and markRect() work from this layout.
    m_chart->layOut(QRectF(QPointF(0, 0), QSizeF(std::max<double>(width(), preferred.width()),
                                                 std::max<double>(height(), preferred.height()))));
    updateGeometry();
    update();
}

// Emits nothing, so a receiver of rowChosen can call it without being called again.
void FigureChartView::setCurrentRow(std::optional<std::size_t> row) {
    m_current = row;
    update();
}

QSize FigureChartView::sizeHint() const {
    return m_chart ? m_chart->preferredSize().toSize() : QSize(480, 320);
}

void FigureChartView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!m_chart) {
        p.fillRect(rect(), palette().color(QPalette::Base));
        return;
    }
    // Painting needs a little memory of its own (texts); without it, the chart is left blank.
    if (!runWithinMemory([&] { m_chart->paint(p); }))
        return;
    // setCurrentRow() takes any number unchecked; markRect() would throw for one beyond the rows.
    if (m_current && *m_current < m_chart->table().rows.size()) {
        QPen pen(palette().color(QPalette::Text));
        pen.setWidth(2);
        pen.setStyle(Qt::DashLine);
        p.setPen(pen);
        p.drawRect(m_chart->markRect(*m_current).adjusted(-3, -3, 3, 3));
    }
}

void FigureChartView::mousePressEvent(QMouseEvent* event) {
    if (!m_chart || event->button() != Qt::LeftButton)
        return;
    if (const std::optional<std::size_t> row = m_chart->rowAt(event->position())) {
        setCurrentRow(row);
        emit rowChosen(*row);
    }
}

// Arrows only move the mark, and Enter or Space chooses it. The first arrow marks row 0; with 5
// rows, Right on row 4 stays at min(5, 4) = 4.
void FigureChartView::keyPressEvent(QKeyEvent* event) {
    // The chart's own rows: its last bar may stand for many rows of the table.
    const std::size_t n = m_chart ? m_chart->table().rows.size() : 0;
    if (n == 0)
        return QWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: setCurrentRow(m_current && *m_current > 0 ? *m_current - 1 : 0); break;
    case Qt::Key_Right:
    case Qt::Key_Down: setCurrentRow(m_current ? std::min(*m_current + 1, n - 1) : 0); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_current)
            emit rowChosen(*m_current);
        break;
    default: return QWidget::keyPressEvent(event);
    }
}

bool FigureChartView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && m_chart) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const std::optional<std::size_t> row = m_chart->rowAt(help->pos())) {
            const figures::Row& r = m_chart->table().rows[*row];
            QToolTip::showText(help->globalPos(), tr("%1: %2").arg(FigureChart::labelText(r)).arg(r.count),
                               this);
        } else {
            QToolTip::hideText();
        }
        // Handled even where no bar is, or the event would go on to the base class.
        return true;
    }
    return QWidget::event(event);
}

void FigureChartView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_chart)
        m_chart->layOut(QRectF(rect()));
}

void FigureChartView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new theme or font: new colours and measures.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        runWithinMemory([this] { rebuild(); });
}
