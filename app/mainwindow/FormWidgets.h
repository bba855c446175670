#pragma once

#include "BoxItems.h"

#include <QAbstractListModel>
#include <QColor>
#include <QPointer>
#include <QRect>
#include <QTabWidget>
#include <QWidget>

// Widgets of the main window's own make, beside the value labels (ValueLabel) and the letter bar.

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

// The tab control. Its tabs are as narrow as the design's, so the seven of them fit in its width
// without scroll buttons. Its pages get their final size only once the control is shown, but the letter
// bar is laid out from the Name page's width while the window is still being built: pageRect() says where
// the pages will stand, from the control's present size and style.
class PageControl : public QTabWidget {
public:
    explicit PageControl(QWidget* parent = nullptr);
    QRect pageRect() const;
};

// A drop-down box's items as a Qt model: each text is made when the box shows it, so a list of tens of
// thousands of names costs nothing until the user opens it.
class BoxModel : public QAbstractListModel {
public:
    BoxModel(BoxItemsPtr items, QObject* parent) : QAbstractListModel(parent), m_items(std::move(items)) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !m_items ? 0 : m_items->count();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return m_items->text(index.row());
    }

private:
    BoxItemsPtr m_items;
};
