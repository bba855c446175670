/*
 * Lays a combo box over the top strip of each column's header and paints the title beneath it.
 * sizeHint() adds the room for the boxes, paintSection() moves the title down by the same height,
 * and placeBoxes() puts the boxes back over their columns after a resize, a move or a geometry
 * update. Until makeBoxes() has run the added height is 0 and the header looks like a plain one.
 */
#include "FieldHeader.h"

#include <QComboBox>
#include <QPainter>

FieldHeader::FieldHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(false);
    setHighlightSections(false);
    connect(this, &QHeaderView::sectionResized, this, &FieldHeader::placeBoxes);
    connect(this, &QHeaderView::sectionMoved, this, &FieldHeader::placeBoxes);
}

void FieldHeader::makeBoxes(const std::function<void(QComboBox&)>& fill,
                            std::function<void(int, int)> chosen) {
    for (QComboBox* b : m_boxes)
        delete b;
    m_boxes.clear();
    m_chosen = std::move(chosen);
    for (int section = 0; section < count(); ++section) {
        auto* b = new QComboBox(viewport());
        b->setObjectName(QStringLiteral("cbField%1").arg(section + 1));
        fill(*b);
        // activated comes from the user's pick alone, so setting a box's index in code does not
        // call chosen.
        connect(b, &QComboBox::activated, this, [this, section](int index) {
            if (m_chosen)
                m_chosen(section, index);
        });
        m_boxes.push_back(b);
        b->show();
        // Each column as wide as its box needs for the longest field's name (a translation's names are
        // longer than the English ones), so that what is chosen is never cut.
        if (sectionSize(section) < b->sizeHint().width())
            resizeSection(section, b->sizeHint().width());
    }
    updateGeometry();
    placeBoxes();
}

// Null for a section without a box, which includes every section before makeBoxes().
QComboBox* FieldHeader::box(int section) const {
    return section >= 0 && section < boxCount() ? m_boxes[static_cast<std::size_t>(section)] : nullptr;
}

// The first box stands for all of them.
int FieldHeader::boxHeight() const { return m_boxes.empty() ? 0 : m_boxes.front()->sizeHint().height(); }

QSize FieldHeader::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    size.setHeight(size.height() + boxHeight());
    return size;
}

void FieldHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    // The title below the box.
    QHeaderView::paintSection(painter, rect.adjusted(0, boxHeight(), 0, 0), logicalIndex);
}

void FieldHeader::updateGeometries() {
    QHeaderView::updateGeometries();
    placeBoxes();
}

void FieldHeader::resizeEvent(QResizeEvent* event) {
    QHeaderView::resizeEvent(event);
    placeBoxes();
}

void FieldHeader::placeBoxes() {
    const int height = boxHeight();
    for (int section = 0; section < boxCount(); ++section) {
        QComboBox* b = m_boxes[static_cast<std::size_t>(section)];
        // The position allows for scrolling: a column starting at 30 in a header scrolled by 50
        // gets x = -20, and its box is partly or wholly cut off at the left.
        const int x = sectionViewportPosition(section);
        const QRect place(x, 0, sectionSize(section), height);
        if (b->geometry() != place)
            b->setGeometry(place);
        b->setVisible(!isSectionHidden(section));
    }
}
