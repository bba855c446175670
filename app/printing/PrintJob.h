#pragma once

#include "ProtectedFiles.h"

#include <QPrinter>
#include <QString>

#include <memory>

class QTemporaryFile;

// One printed document, made with the choices the user left on a settings printer (the print dialog's:
// the printer or the file, the page, copies, the printer's own options). Every printer of the program
// prints through a job:
//
// - The document goes to a fresh printer, so a print that failed leaves nothing behind that spoils the
//   next one (Qt's PDF writer stops writing for good after one failed write).
// - A document printed to a file goes to a temporary file first and is saved through saveFile
//   (SafeSave.h): never over a register, never half-written; a device such as /dev/full gets the bytes
//   in place and the failure is reported in the system's words.
class PrintJob {
public:
    PrintJob(QPrinter& settings, ProtectedFiles protectedFiles);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // The printer to draw the document on, or nullptr when the job cannot start (error() says why: the
    // file is a register, or there is no room for the pages).
    QPrinter* begin();
    // Once the document is drawn and its painter has ended: a print to a file is saved where the user
    // chose. False when that failed; error() says why.
    bool finish();
    QString error() const { return m_error; }

    // What went wrong in a document.
    enum class Failure {
        NoTemporaryFile, // detail: the system's words
        PagesNotWritten,
        NotStarted,
        NoNewPage,
        PageNotDrawn,
        NotFinished,
    };
    // "Printing failed: WHAT on the printer "P"." (or on the file "F"), as the window shows it.
    static QString failure(const QPrinter& settings, Failure what, const QString& detail = {});
    // Before the print dialog shows: a file name it would offer that names a protected file gives way to
    // a free name beside it.
    static void offerFreeFileName(QPrinter& settings, const ProtectedFiles& protectedFiles);

private:
    QPrinter& m_settings;
    ProtectedFiles m_protectedFiles;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QTemporaryFile> m_pages; // a print to a file: where the pages go first
    QString m_target;                        // and the file they go to then
    QString m_error;
};
