#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// The main window's client area. It paints the record view's light green background under the
// transparent labels, on every repaint, wherever the record view's bevel stands.
class ClientArea : public QWidget {
public:
    static const QColor RecordViewColor;

    explicit ClientArea(QWidget* parent = nullptr);
    void setRecordView(QWidget* bevel) { m_recordView = bevel; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> m_recordView;
};
