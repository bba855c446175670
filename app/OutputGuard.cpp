#include "OutputGuard.h"

#include "Messages.h"
#include "PrintJob.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

OutputGuard::OutputGuard(DialogSeam& seam, FilesSource files) : m_seam(seam), m_files(std::move(files)) {}

ProtectedFiles OutputGuard::files() const {
    ProtectedFiles protectedFiles = m_files();
    protectedFiles.addMarksDatabase(m_marksDatabase);
    return protectedFiles;
}

void OutputGuard::protectMarksDatabase(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    m_marksDatabase.assign(native.constData(), static_cast<std::size_t>(native.size()));
}

QString OutputGuard::suggestion(const QString& suggested) const {
    QString proposed = suggested;
    // Beside the register only where the user may write (not the installed sample's folder): else in
    // the user's documents folder, or home.
    const QFileInfo info(suggested);
    if (!QFileInfo(info.absolutePath()).isWritable()) {
        const QFileInfo documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        const QString folder =
            documents.isDir() && documents.isWritable() ? documents.absoluteFilePath() : QDir::homePath();
        if (QFileInfo(folder).isWritable())
            proposed = QDir(folder).filePath(info.fileName());
    }
    return files().freeName(proposed);
}

DialogSeam::FileCheck OutputGuard::check(QWidget* parent) const {
    return [this, parent](const QString& path) {
        const std::optional<SaveResult> refused = refusal(path, files());
        if (refused)
            tell(parent, path, *refused);
        return !refused;
    };
}

bool OutputGuard::save(QWidget* parent, const QString& path, const SaveWriter& write) const {
    const SaveResult result = saveFile(path, files(), write);
    if (!result.ok())
        tell(parent, path, result);
    return result.ok();
}

void OutputGuard::tell(QWidget* parent, const QString& path, const SaveResult& result) const {
    m_seam.showMessage(parent, RegisterView::MessageKind::Error,
                       QCoreApplication::translate("Messages", messages::ProgramName),
                       messages::cannotWrite(path, result).forDisplay());
}

void OutputGuard::offerFreeFileName(QPrinter& printer) const {
    PrintJob::offerFreeFileName(printer, files());
}
