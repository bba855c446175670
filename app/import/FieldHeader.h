#pragma once

#include <QHeaderView>

#include <functional>
#include <vector>

class QComboBox;

// The header of the import window's table of columns: above each column's title a box that says what
// the column goes to. The boxes move with the columns as they are scrolled and resized.
class FieldHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit FieldHeader(QWidget* parent = nullptr);

    // Makes one box for each section, each filled by fill and named "cbField1", "cbField2", ...; chosen
    // is called with the section and the box's new index when the user picks another entry.
    void makeBoxes(const std::function<void(QComboBox&)>& fill,
                   std::function<void(int section, int index)> chosen);
    QComboBox* box(int section) const;
    int boxCount() const { return static_cast<int>(m_boxes.size()); }

    // Puts each box above its column again (after a scroll, say).
    void placeBoxes();

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int boxHeight() const;

    std::vector<QComboBox*> m_boxes;
    std::function<void(int, int)> m_chosen;
};
