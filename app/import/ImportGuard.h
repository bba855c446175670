#pragma once

#include "DialogSeam.h"
#include "OutputGuard.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

// What the import window may not write: what no writer of the program writes (the register on view,
// the recent registers and the marks database), and besides them the transcription being imported. A
// refused file is named in a message, and the save dialog stays open for another.
class ImportGuard {
    Q_DECLARE_TR_FUNCTIONS(ImportGuard)

public:
    ImportGuard(DialogSeam& seam, const OutputGuard& guard, QString source, QString marksDatabase);

    ProtectedFiles files() const;
    // suggested, or a free name beside it when that is a file never written.
    QString suggestion(const QString& suggested) const;
    DialogSeam::FileCheck check(QWidget* parent) const;
    // Saves path with write; a failure is shown over parent. True when the file was written.
    bool save(QWidget* parent, const QString& path, const SaveWriter& write) const;

    const QString& source() const { return m_source; }

private:
    void tell(QWidget* parent, const QString& path, const SaveResult& result) const;

    DialogSeam& m_seam;
    const OutputGuard& m_guard;
    QString m_source;
    QString m_marksDatabase;
};
