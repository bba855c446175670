#pragma once

#include "PrintJob.h"
#include "ProtectedFiles.h"
#include "SheetTexts.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QString>

#include <functional>
#include <memory>

// The printer behind the window's print commands and its print preview: one document at a time, drawn
// with record sheets.
//
// printer() holds the user's choices (the print dialog and the preview configure it, and the preview
// draws on it). Every printed document is a PrintJob: a fresh printer made with those choices, and a
// print to a file saved through saveFile (SafeSave.h).
class PrintSurface {
public:
    // What a sheet takes over from a label of the window: its font and its current colour.
    struct LabelLook {
        QFont font;
        QColor color;
    };
    using ProtectedFilesSource = std::function<ProtectedFiles()>;

    PrintSurface();
    ~PrintSurface();
    PrintSurface(const PrintSurface&) = delete;
    PrintSurface& operator=(const PrintSurface&) = delete;

    QPrinter& printer() { return m_printer; }
    // The files a print to a file must never write; asked for when a print begins.
    void setProtectedFiles(ProtectedFilesSource source) { m_protectedFiles = std::move(source); }
    // Before the print dialog shows: a file name it would offer that names a protected file gives way to
    // a free name beside it.
    void offerFreeFileName();
    // While on, documents are drawn on printer() for the print preview's screen and written nowhere.
    void setPreviewing(bool on) { m_previewing = on; }

    bool beginDocument();
    // caption: the look of the window's "Line:" label; value: that of its page number.
    bool drawRecordSheet(const SheetTexts& texts, bool topHalf, const LabelLook& caption,
                         const LabelLook& value);
    // The open document's painter and printer, for pages other than record sheets (the printed index, a
    // list of records): nullptr while no document is open.
    QPainter* painter() { return m_painter.isActive() ? &m_painter : nullptr; }
    QPrinter* device() const { return m_device; }
    bool newPage();
    bool endDocument();
    void abortDocument();
    QString error() const { return m_error; }

    // The sheet's fonts: the label's size in points plus 2, the values in plain style.
    static QFont captionFont(const QFont& labelFont);
    static QFont valueFont(const QFont& labelFont);

private:
    bool fail(const QString& what);
    ProtectedFiles protectedFiles() const;
    void endJob();

    QPrinter m_printer{QPrinter::HighResolution};
    std::unique_ptr<PrintJob> m_job; // the printed document while one is open
    QPrinter* m_device = nullptr;    // what the open document is drawn on
    QPainter m_painter;
    QString m_error;
    ProtectedFilesSource m_protectedFiles;
    bool m_previewing = false;
};
