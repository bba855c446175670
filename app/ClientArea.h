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

    // The background stays light green under any desktop theme, so a label or line standing on it
    // keeps the colours of a light theme too: black text, and the light theme's shades for lines.
    static void useRecordViewColors(QWidget& widget);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> m_recordView;
};
