#pragma once

#include <QRect>
#include <QTabWidget>

// The tab control. Its tabs are as narrow as the design's, so the seven of them fit in its width
// without scroll buttons. Its pages get their final size only once the control is shown, but the letter
// bar is laid out from the Name page's width while the window is still being built: pageRect() says where
// the pages will stand, from the control's present size and style.
class PageControl : public QTabWidget {
public:
    explicit PageControl(QWidget* parent = nullptr);
    QRect pageRect() const;
};
