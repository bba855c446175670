#pragma once

#include "SheetTexts.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QString>

// The printer behind the window's print commands: one document at a time, drawn with record sheets.
class PrintSurface {
public:
    // What a sheet takes over from a label of the window: its font and its current colour.
    struct LabelLook {
        QFont font;
        QColor color;
    };

    PrintSurface();
    PrintSurface(const PrintSurface&) = delete;
    PrintSurface& operator=(const PrintSurface&) = delete;

    QPrinter& printer() { return m_printer; }

    bool beginDocument();
    // caption: the look of the window's "Line:" label; value: that of its page number.
    bool drawRecordSheet(const SheetTexts& texts, bool topHalf, const LabelLook& caption,
                         const LabelLook& value);
    bool newPage();
    bool endDocument();
    void abortDocument();
    QString error() const { return m_error; }

    // The sheet's fonts: the label's size in points plus 2, the values in plain style.
    static QFont captionFont(const QFont& labelFont);
    static QFont valueFont(const QFont& labelFont);

private:
    bool fail(const QString& what);

    QPrinter m_printer{QPrinter::HighResolution};
    QPainter m_painter;
    QString m_error;
};
