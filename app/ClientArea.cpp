#include "ClientArea.h"

#include <QPainter>

const QColor ClientArea::RecordViewColor(232, 255, 235);

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {}

void ClientArea::paintEvent(QPaintEvent*) {
    if (!m_recordView)
        return;
    QPainter painter(this);
    painter.fillRect(m_recordView->geometry(), RecordViewColor);
}
