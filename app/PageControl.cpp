#include "PageControl.h"

#include <QProxyStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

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
    auto* style = new CompactTabStyle;
    style->setParent(tabBar());
    tabBar()->setStyle(style);
}

QRect PageControl::pageRect() const {
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
}
