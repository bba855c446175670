#pragma once

#include "PrintJob.h"
#include "ProtectedFiles.h"
#include "SheetTexts.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QString>

#include <cstddef>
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
    // While set, a document is a page of the print preview: its sheets are drawn with painter (made
    // ready for a page of printer()), measured on printer(), and written nowhere.
    void setPreviewPainter(QPainter* painter) { m_previewPainter = painter; }
    // After each page of a printed document: once the print takes a while, a window over window (the
    // main window) says how far it has come, with a Cancel button. False once the user pressed it.
    bool progress(QWidget* window, std::size_t done, std::size_t pages);

    bool beginDocument();
    // Between beginDocument and the end or abandonment of its document.
    bool documentOpen() const { return m_drawing != nullptr; }
    // caption: the look of the window's "Line:" label; value: that of its page number.
    bool drawRecordSheet(const SheetTexts& texts, bool topHalf, const LabelLook& caption,
                         const LabelLook& value);
    // The open document's painter (the preview's for a page of the preview) and printer, for pages other
    // than record sheets (the printed index, a list of records): nullptr while no document is open.
    QPainter* painter() { return m_drawing && m_drawing->isActive() ? m_drawing : nullptr; }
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
    QPrinter* m_device = nullptr;    // what the open document is measured on
    QPainter m_painter;              // what a printed document is drawn with
    QPainter* m_drawing = nullptr;   // the painter of the open document: m_painter or the preview's
    QString m_error;
    ProtectedFilesSource m_protectedFiles;
    QPainter* m_previewPainter = nullptr;
    QElapsedTimer m_printing; // since the printed document began
    QElapsedTimer m_shown;    // since its progress was last shown
    std::unique_ptr<QProgressDialog> m_progress;
};
