#pragma once

#include <QObject>
#include <QString>

class DialogSeam;
class FileCommands;
struct MainMenu;
class QMainWindow;
class QWidget;

namespace transcription {
class ImportSession;
}

// File > Import Transcription... at work: asks for a transcription (CSV, TSV or a spreadsheet), reads
// it, shows the import window; its Import asks where to save the register, writes it through the
// program's guarded save (never over the transcription, a register in use or the marks database) and
// opens it in the main window as File > Open does.
class ImportCommands : public QObject {
    Q_OBJECT

public:
    ImportCommands(QMainWindow& window, MainMenu& menu, DialogSeam& seam, FileCommands& files,
                   QString marksDatabase);

    void importTranscription();

private:
    // Writes the session's register where the user says, then opens it; true when it opened.
    bool importInto(QWidget& over, const transcription::ImportSession& session, const QString& source,
                    const class ImportGuard& guard);

    QMainWindow& m_window;
    DialogSeam& m_seam;
    FileCommands& m_files;
    QString m_marksDatabase;
    QString m_folder; // where the last transcription was
};
