#pragma once

#include "BoxItems.h"

#include <QAbstractListModel>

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
