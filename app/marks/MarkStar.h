#pragma once

#include "Mark.h"

#include <QLabel>

#include <functional>
#include <optional>

struct Mark;
class RegisterBrowser;

// A small star beside the main window's record number, drawn only while the record on view is marked:
// filled when it is starred, an outline when it has only a status or a note. Its tooltip says which
// mark it is. It changes no control of the window: it stands in the free room right of "Record #".
class MarkStar : public QLabel {
    Q_OBJECT

public:
    // markOnView: the mark of the record on view, none when it has none (or no marks are kept yet).
    // recordNumber: the label it stands beside.
    MarkStar(QWidget* parent, RegisterBrowser& browser, QLabel& recordNumber,
             std::function<std::optional<Mark>()> markOnView);

    // Shows the mark of the record on view.
    void refresh();

protected:
    void changeEvent(QEvent* event) override;

private:
    void colour();

    QLabel& m_recordNumber;
    std::function<std::optional<Mark>()> m_markOnView;
};
