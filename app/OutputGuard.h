#pragma once

#include "DialogSeam.h"
#include "ProtectedFiles.h"
#include "SafeSave.h"

#include <QString>

#include <functional>
#include <string>

class QPrinter;
class QWidget;

// What every writer of the program's windows shares: the files none of them may write (the register on
// view, the recent registers and the marks database), the check a save dialog makes before it takes a file,
// and one way to save (saveFile, SafeSave.h) and to report a failure. A window that writes files is given the
// guard of the main window:
//
//     const std::optional<QString> path = m_seam.askSaveFileName(this, title, m_guard.suggestion(name),
//                                                                 filter, nullptr, m_guard.check(this));
//     if (path)
//         m_guard.save(this, *path, writer);
//
// Printing goes through a PrintJob made with files().
class OutputGuard {
public:
    using FilesSource = std::function<ProtectedFiles()>;

    OutputGuard(DialogSeam& seam, FilesSource files);

    // The protected files as they are now: files's and the marks database.
    ProtectedFiles files() const;
    // The research marks database (and the files SQLite keeps beside it), which no writer may write
    // whether it is open or not.
    void protectMarksDatabase(const QString& path);
    // suggested, or a free name beside it when that is a protected file. A folder the user may not
    // write (the installed sample's) gives way to the user's documents folder, or home.
    QString suggestion(const QString& suggested) const;
    // For DialogSeam::askSaveFileName: a protected file is refused, with a message over parent.
    DialogSeam::FileCheck check(QWidget* parent) const;
    // Saves path with write; a failure is shown over parent. True when the file was written.
    bool save(QWidget* parent, const QString& path, const SaveWriter& write) const;
    // Shows why a file could not be written (result is not Saved).
    void tell(QWidget* parent, const QString& path, const SaveResult& result) const;
    // Before a print dialog: see PrintJob::offerFreeFileName.
    void offerFreeFileName(QPrinter& printer) const;

private:
    DialogSeam& m_seam;
    FilesSource m_files;
    std::string m_marksDatabase;
};
