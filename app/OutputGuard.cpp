#include "OutputGuard.h"

#include "Messages.h"
#include "PrintJob.h"

#include <QCoreApplication>

OutputGuard::OutputGuard(DialogSeam& seam, FilesSource files) : m_seam(seam), m_files(std::move(files)) {}

QString OutputGuard::suggestion(const QString& suggested) const { return files().freeName(suggested); }

DialogSeam::FileCheck OutputGuard::check(QWidget* parent) const {
    return [this, parent](const QString& path) {
        const std::optional<std::string> reg = files().match(path);
        if (reg)
            tell(parent, path, {SaveResult::Status::Protected, {}, *reg});
        return !reg;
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
