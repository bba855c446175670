#pragma once

#include "DialogSeam.h"
#include "MainMenu.h"
#include "OutputGuard.h"
#include "PrintSurface.h"
#include "RecentRegisters.h"
#include "RegisterBrowser.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QMainWindow;
class QMenu;

// The main window's File menu: open a register (from a dialog or the recent list), export records as CSV
// or GEDCOM, preview printing, exit. Every question goes through the dialog seam; the window's state stays
// with the browser, which swaps a register in only once it has been read.
class FileCommands : public QObject {
    Q_OBJECT

public:
    // Carries out the File menu's actions of menu. view is the window's own RegisterView; print is the
    // window's printer, which the preview shows and its print button prints on.
    FileCommands(QMainWindow& window, MainMenu& menu, RegisterBrowser& browser, DialogSeam& seam,
                 PrintSurface& print);

    // The outcome of the start-up load: a register that opened joins the recent list; when none did,
    // the window offers the Open dialog as soon as it is shown.
    void started(const RegisterBrowser::LoadResult& result);
    void windowShown();
    // Where the Open dialog starts until a register is opened from the File menu; then, and without a
    // start folder, it starts in the folder of the register on view.
    void setStartFolder(const QString& folder) { m_startFolder = folder; }

    // File > Open...: asks for a register and opens it.
    void open();
    // Opens the register at path (the file system's bytes), named in messages as name. True when it
    // opened; otherwise the message was shown and the window is as it was.
    bool openRegister(const std::string& path, const QString& name);
    // File > Export as CSV...: asks which records and where, then writes them.
    void exportCsv();
    // File > Export as GEDCOM...: the same question, then the records as a family-tree file.
    void exportGedcom();
    // File > Print Preview...: the sheets Print or Print List would print, on screen.
    void printPreview();

    // What every writer of the program's windows checks and saves with: the register on view and the
    // recent registers are never written.
    const OutputGuard& outputGuard() const { return m_guard; }
    OutputGuard& outputGuard() { return m_guard; }

    QMenu* recentMenu() const { return m_recentMenu; }

    // The researcher's notes for one export: a record's note (UTF-8, empty for none), which the GEDCOM
    // export writes as the person's last NOTE; no function when there are no notes to ask for.
    using NoteOf = std::function<std::string(const TDeathRecord&)>;
    using ResearchNotes = std::function<NoteOf()>;
    void setResearchNotes(ResearchNotes notes) { m_researchNotes = std::move(notes); }

signals:
    // A register the user named (File > Open, Recent Registers) is on view now; name as in messages.
    void registerOpened(const QString& name);

private:
    // The files no writer may write: the register on view and the recent registers.
    ProtectedFiles protectedFiles() const;
    void updateRecentMenu();
    // The records a command takes: asks which set (see chooseRecordSet) under title; nothing when there
    // are none or the question was cancelled.
    std::optional<RecordList> chooseRecords(RecordSetSources::Use use, const QString& title,
                                            const QString& question);
    // The register's name with extension beside it, for a save dialog to start with; never a protected
    // file's name.
    QString suggestedName(const QString& extension) const;

    QMainWindow& m_window;
    RegisterBrowser& m_browser;
    DialogSeam& m_seam;
    PrintSurface& m_print;
    RecentRegisters m_recent;
    OutputGuard m_guard;
    QMenu* m_recentMenu = nullptr;
    bool m_offerOpen = false;
    QString m_startFolder;
    ResearchNotes m_researchNotes;
};
