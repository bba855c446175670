#include "ClientArea.h"

#include <QPainter>
#include <QStyle>

const QColor ClientArea::RecordViewColor(232, 255, 235);

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {}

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
    for (const QPalette::ColorRole role :
         {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
        palette.setColor(role, light.color(QPalette::Active, role));
    widget.setPalette(palette);
}
