/*
 * Takes a transcription from the file the user picks to a register open in the main window. The
 * menu action runs importTranscription() inside the memory guard; it reads the file, builds an
 * ImportSession on the bytes and runs the import window over it. That window calls back into
 * importInto(), which asks for the target, saves through the ImportGuard and opens the result.
 */
#include "ImportCommands.h"

#include "DialogSeam.h"
#include "FileCommands.h"
#include "ImportDialog.h"
#include "ImportGuard.h"
#include "ImportSession.h"
#include "MainMenu.h"
#include "MemoryGuard.h"
#include "Messages.h"
#include "TranscriptionFile.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QMainWindow>

namespace {

// Only marked for translation here; tr() looks it up where it is used, in the language installed
// by then.
const char* const TranscriptionFilter = QT_TRANSLATE_NOOP(
    "ImportCommands", "Transcriptions (*.csv *.tsv *.txt *.ods *.xlsx *.xls);;All files (*)");

} // namespace

ImportCommands::ImportCommands(QMainWindow& window, MainMenu& menu, DialogSeam& seam, FileCommands& files,
                               QString marksDatabase)
    : m_window(window), m_seam(seam), m_files(files), m_marksDatabase(std::move(marksDatabase)) {
    // The whole file is held and read through: one of millions of rows may not fit.
    connect(&menu.importTranscription, &QAction::triggered, this, [this] {
        runWithinMemory(m_seam, &m_window, messages::MemoryTask::ImportTheTranscription,
                        [this] { importTranscription(); });
    });
}

void ImportCommands::importTranscription() {
    const std::optional<QString> path =
        m_seam.askOpenFileName(&m_window, tr("Import Transcription"), m_folder, tr(TranscriptionFilter));
    if (!path)
        return;
    // Remembered before the file is read, so after a failure the next question still starts in
    // this folder.
    m_folder = QFileInfo(*path).absolutePath();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    transcription::FileRead read = transcription::readTranscriptionFile(*path);
    // The wait cursor goes before any message or window opens, or it would lie over them too.
    QApplication::restoreOverrideCursor();
    if (!read.ok()) {
        QString why;
        switch (read.failure) {
        case transcription::FileRead::Failure::NoLibreOffice:
            why = tr(
                "it is a spreadsheet, and LibreOffice is not installed to read it. Please save the sheet as "
                "CSV (Text CSV) and import that.");
            break;
        case transcription::FileRead::Failure::TooLarge: why = tr("it is larger than 2 GiB."); break;
        case transcription::FileRead::Failure::NotConverted:
            why = tr("LibreOffice could not save it as CSV. %1").arg(read.reason);
            break;
        default: why = read.reason; break;
        }
        // trimmed() drops the space left at the end when a reason is empty, as in "LibreOffice
        // could not save it as CSV. " with nothing after it.
        m_seam.showMessage(&m_window, RegisterView::MessageKind::Error,
                           QString::fromLatin1(messages::ProgramName),
                           tr("Cannot read %1: %2").arg(*path, why).trimmed());
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The bytes are moved, not copied, since the file may be very large; read.bytes must not be
    // used after this.
    transcription::ImportSession session(std::make_shared<const std::string>(std::move(read.bytes)));
    QApplication::restoreOverrideCursor();
    const ImportGuard guard(m_seam, m_files.outputGuard(), *path, m_marksDatabase);
    // The callback holds references to session, path and guard. They are declared before the
    // dialog and therefore destroyed after it.
    ImportDialog dialog(
        session, QFileInfo(*path).fileName(), m_seam, guard,
        [&](QWidget& over) { return importInto(over, session, *path, guard); }, &m_window);
    m_seam.execModal(dialog);
}

// Returning false, after a question left without a target or a failed save, keeps the import
// window open with its choices, as ImportDialog::import() closes it only on true.
bool ImportCommands::importInto(QWidget& over, const transcription::ImportSession& session,
                                const QString& source, const ImportGuard& guard) {
    // The suggested name keeps inner dots: "deaths.1890.csv" has the complete base name
    // "deaths.1890" and gives "deaths.1890.mrv" in the same folder.
    const QFileInfo info(source);
    const std::optional<QString> target =
        m_seam.askSaveFileName(&over, tr("Import Transcription"),
                               guard.suggestion(info.absolutePath() + QLatin1Char('/') +
                                                info.completeBaseName() + QStringLiteral(".mrv")),
                               tr("Registers (*.mrv);;All files (*)"), nullptr, guard.check(&over));
    if (!target)
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // write() returns -1 on an error and may take fewer bytes than given. Both differ from the
    // size, so the inner function returns false and writeRegister() learns that the piece was not
    // written.
    const bool written = guard.save(&over, *target, [&session](QIODevice& out) {
        return session.writeRegister([&out](std::string_view bytes) {
            return out.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                   static_cast<qint64>(bytes.size());
        });
    });
    QApplication::restoreOverrideCursor();
    if (!written)
        return false;
    // The window shows the new register as File > Open would.
    m_files.openRegister(QFile::encodeName(*target).toStdString(), *target);
    return true;
}
