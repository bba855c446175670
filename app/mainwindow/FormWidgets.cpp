/*
 * Fills the rectangle of one chosen widget with a light colour on repaint, gives widgets standing
 * there a matching palette, and makes a tab control whose page area can be computed from its
 * style.
 */
#include "FormWidgets.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

const QColor ClientArea::RecordViewColor(232, 255, 235);

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {}

// Nothing is painted before setRecordView(), nor after the bevel is destroyed, when the QPointer
// reads null.
void ClientArea::paintEvent(QPaintEvent*) {
    if (!m_recordView)
        return;
    QPainter painter(this);
    painter.fillRect(m_recordView->geometry(), RecordViewColor);
}

void ClientArea::useRecordViewColors(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    const QPalette light = widget.style()->standardPalette();
    // setColor() without a group writes the active shade into every colour group, so lines look
    // the same in an inactive window.
    for (const QPalette::ColorRole role :
         {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
        palette.setColor(role, light.color(QPalette::Active, role));
    widget.setPalette(palette);
}

namespace {

// Tabs with narrow margins around their text, so the seven of them fit side by side as designed.
class CompactTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace)
            return 8;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
    // setStyle() does not take ownership, so the tab bar is made the style's parent and deletes
    // it.
    auto* style = new CompactTabStyle;
    style->setParent(tabBar());
    tabBar()->setStyle(style);
}

QRect PageControl::pageRect() const {
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
}
