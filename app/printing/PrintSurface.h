#pragma once

#include "PagedDocument.h"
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

// The printer behind a window's print commands and its print preview: one document at a time, a
// paged document (PagedDocument.h): the record sheets (sheets()), a list of records, the printed index,
// a chart.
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
    // caption: the look of the window's "Line:" label; value: that of its page number.
    struct SheetLook {
        LabelLook caption;
        LabelLook value;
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
    // How the record sheets look, asked for as each page is drawn.
    void setSheetLook(std::function<SheetLook()> look) { m_sheetLook = std::move(look); }

    enum class Printed { Done, Cancelled, Failed };
    // Prints document with the choices of printer(): each page in turn, after each page the progress
    // over window once the print takes a while, whose Cancel ends it with nothing printed to a file.
    // Failed: error() says why.
    Printed print(const PagedDocument& document, QWidget* window);
    // What a document's pages are measured on: the open document's printer, else printer() (the
    // preview's pages, which a print on the same choices draws the same).
    const QPrinter& pageDevice() const { return m_device ? *m_device : m_printer; }
    QString error() const { return m_error; }

    // count record sheets, two to a page (SheetLayout), sheetAt(i) giving the texts of the i-th as it
    // is drawn.
    PagedDocument sheets(std::size_t count, std::function<SheetTexts(std::size_t)> sheetAt) const;

    // The sheet's fonts: the label's size in points plus 2, the values in plain style.
    static QFont captionFont(const QFont& labelFont);
    static QFont valueFont(const QFont& labelFont);

private:
    bool beginDocument();
    bool newPage();
    bool endDocument();
    void abortDocument();
    // After each page of a printed document: once the print takes a while, a window over window (the
    // main window) says how far it has come, with a Cancel button. False once the user pressed it.
    bool progress(QWidget* window, std::size_t done, std::size_t pages);
    bool fail(PrintJob::Failure what);
    ProtectedFiles protectedFiles() const;
    void endJob();

    QPrinter m_printer{QPrinter::HighResolution};
    std::unique_ptr<PrintJob> m_job;     // the printed document while one is open
    QPrinter* m_device = nullptr;        // what the open document is measured on
    std::unique_ptr<QPainter> m_painter; // what the open document is drawn with
    QString m_error;
    ProtectedFilesSource m_protectedFiles;
    std::function<SheetLook()> m_sheetLook;
    QElapsedTimer m_printing; // since the printed document began
    QElapsedTimer m_shown;    // since its progress was last shown
    std::unique_ptr<QProgressDialog> m_progress;
};
