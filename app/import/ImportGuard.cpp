/*
 * Keeps the import from writing over the files it must leave alone, and words the refusals. The
 * protected list is put together anew for each question, from the program's own list, the source
 * and the marks database. The save dialog asks through check() while the user chooses, and save()
 * passes the same kind of list to the writing itself; both report a failure through tell().
 */
#include "ImportGuard.h"

#include "Messages.h"

#include <QCoreApplication>
#include <QFile>

namespace {

std::string bytesOf(const QString& path) { return QFile::encodeName(path).toStdString(); }

} // namespace

ImportGuard::ImportGuard(DialogSeam& seam, const OutputGuard& guard, QString source, QString marksDatabase)
    : m_seam(seam), m_guard(guard), m_source(std::move(source)), m_marksDatabase(std::move(marksDatabase)) {}

ProtectedFiles ImportGuard::files() const {
    std::vector<std::string> paths = m_guard.files().paths();
    paths.push_back(bytesOf(m_source));
    ProtectedFiles files(std::move(paths));
    if (!m_marksDatabase.isEmpty())
        files.addMarksDatabase(bytesOf(m_marksDatabase));
    return files;
}

QString ImportGuard::suggestion(const QString& suggested) const {
    return files().freeName(m_guard.suggestion(suggested));
}

DialogSeam::FileCheck ImportGuard::check(QWidget* parent) const {
    // The function returned keeps this guard and parent by pointer, so it must not outlive either.
    // True accepts the path.
    return [this, parent](const QString& path) {
        const std::optional<SaveResult> refused = refusal(path, files());
        if (refused)
            tell(parent, path, *refused);
        return !refused;
    };
}

bool ImportGuard::save(QWidget* parent, const QString& path, const SaveWriter& write) const {
    const SaveResult result = saveFile(path, files(), write);
    if (!result.ok())
        tell(parent, path, result);
    return result.ok();
}

void ImportGuard::tell(QWidget* parent, const QString& path, const SaveResult& result) const {
    QString text;
    // Only a refusal that names the source itself gets this text; the paths are compared as
    // encoded bytes, the form in which files() added it.
    if (result.status == SaveResult::Status::Protected &&
        result.protectedKind == ProtectedFiles::Kind::Register && result.protectedPath == bytesOf(m_source))
        text = tr("Cannot write %1: it is the transcription being imported, which is only read. Please "
                  "choose another file.")
                   .arg(path);
    else
        text = messages::cannotWrite(path, result).forDisplay();
    m_seam.showMessage(parent, RegisterView::MessageKind::Error, QString::fromLatin1(messages::ProgramName),
                       text);
}
