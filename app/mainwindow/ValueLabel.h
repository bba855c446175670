#pragma once

#include <QLabel>
#include <QString>

// A value label of the record view. It shows as much of its text as fits in its room, ending in "…"
// when the text is longer, with the whole text as its tooltip; it tells screen readers which caption
// it belongs to; and it draws its text on its caption's baseline.
class ValueLabel : public QLabel {
    Q_OBJECT

public:
    // caption: the caption's text ("Place of Death:"); room: the label's greatest width from its left.
    ValueLabel(const QString& caption, int room, QWidget* parent);

    void setFullText(const QString& text);
    // The label's greatest width.
    int room() const { return m_room; }

    // Draws the text on the caption's baseline. The label keeps its top and reaches down to the text's
    // descent, or moves up where the caption's baseline lies too high for a whole line below that top.
    void alignBaselineTo(const QLabel& caption);
    // Where the text's baseline lies, in the label's coordinates.
    qreal baseline() const { return m_baseline; }

    // The face the value labels show on screen, and the design's own face (Tahoma), which the printed
    // sheet keeps.
    static QFont screenFont();
    static QFont designedFont();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_room;
    qreal m_baseline = 0;
};
