/*
 * Puts the mark entries of the menu to work: toggling the star of the record on view, opening the
 * marks window and exporting records together with their marks. The marks and the window are made
 * on first need and then kept. Commands that use the marks go through marks(), which also says
 * once what is wrong with the database, while markOnView() opens them quietly. markOnView() and
 * researchNotes() look for the database file first, so that merely looking creates none.
 */
#include "MarkCommands.h"

#include "BrowserMarks.h"
#include "DialogSeam.h"
#include "MainMenu.h"
#include "MarksWindow.h"
#include "MemoryGuard.h"
#include "Messages.h"
#include "OutputGuard.h"
#include "RecordSetChoice.h"
#include "RegisterBrowser.h"

#include <QFileInfo>

#include <QMainWindow>

MarkCommands::MarkCommands(QMainWindow& form, MainMenu& menu, RegisterBrowser& browser, DialogSeam& seam,
                           const OutputGuard& guard, QString dbPath)
    : m_form(form), m_menu(menu), m_browser(browser), m_seam(seam), m_guard(guard),
      m_dbPath(std::move(dbPath)) {
    connect(&menu.mark, &QAction::triggered, this, &MarkCommands::toggleStar);
    connect(&menu.marks, &QAction::triggered, this, &MarkCommands::showMarks);
    // As the record export: the records are listed and written out in full.
    connect(&menu.exportCsvWithMarks, &QAction::triggered, this, [this] {
        runWithinMemory(m_seam, &m_form, messages::MemoryTask::ExportTheRecords,
                        [this] { exportWithMarks(); });
    });
}

// This body runs before m_marks is destroyed, so the window can still save a typed note while it
// closes down.
MarkCommands::~MarkCommands() {
    // The window listens to the marks: it goes first.
    delete m_window;
}

BrowserMarks& MarkCommands::openedQuietly() {
    if (!m_marks)
        m_marks = std::make_unique<BrowserMarks>(m_browser, m_dbPath, tr("Marked Records"),
                                                 [this] { return m_guard.files(); });
    return *m_marks;
}

BrowserMarks& MarkCommands::marks() {
    BrowserMarks& opened = openedQuietly();
    // The flag goes up before the message, so a call that arrives while the message is open does
    // not say it again. It goes up without a problem too; a later failed write is reported by
    // toggleStar() itself.
    if (!m_problemSaid) {
        m_problemSaid = true;
        if (!opened.problem().isEmpty())
            showProgramMessage(m_seam, &m_form,
                               opened.available() ? RegisterView::MessageKind::Information
                                                  : RegisterView::MessageKind::Error,
                               messages::markProblem(opened.problem()));
    }
    return opened;
}

std::optional<Mark> MarkCommands::markOnView() {
    // Looking makes no database, and says nothing of one that cannot be used: a use of the marks does.
    if (!m_marks && !QFileInfo::exists(m_dbPath))
        return std::nullopt;
    // Opening quietly leaves m_problemSaid as it was, so the first real use still reports the
    // problem.
    return openedQuietly().markOnView();
}

std::function<std::string(const TDeathRecord&)> MarkCommands::researchNotes() {
    if (!m_marks && !QFileInfo::exists(m_dbPath))
        return {};
    BrowserMarks& opened = marks();
    // The function holds a reference to the marks, so it must not outlive this object.
    return [&opened](const TDeathRecord& record) { return opened.researchNote(record.Ordinal); };
}

MarksWindow& MarkCommands::window() {
    if (!m_window) {
        // marks() runs before the window is built, so a problem is said before the window appears.
        m_window = new MarksWindow(m_browser, marks(), m_seam, &m_form);
        // The window takes the menu's keys too.
        m_window->addActions({&m_menu.mark, &m_menu.marks});
    }
    return *m_window;
}

bool MarkCommands::mayExit() { return !m_window || m_window->mayClose(true); }

void MarkCommands::toggleStar() {
    // Read before marks() below, which sets the flag.
    const bool firstUse = !m_problemSaid;
    BrowserMarks& marks = this->marks();
    if (!m_browser.curRecord())
        return;
    const MarkWrite write = marks.toggleStarOnView();
    // A problem just shown on first use is not shown again for the same cause.
    if (!write.written() && !write.error.isEmpty() && !(firstUse && write.error == marks.problem()))
        showProgramMessage(m_seam, &m_form, RegisterView::MessageKind::Error,
                           messages::markProblem(write.error));
}

void MarkCommands::showMarks() { window().present(); }

void MarkCommands::exportWithMarks() {
    if (!m_browser.hasRecords())
        return;
    const QString title = tr("Export with Marks as CSV");
    // Opened before the questions, so that a problem is said before the user picks records and a
    // file.
    BrowserMarks& marks = this->marks();
    const std::optional<RecordSet> chosen =
        chooseRecordSet(m_seam, &m_form, m_browser.recordSetSources(), RecordSetSources::Export, title,
                        tr("Which records do you want to export?"));
    if (!chosen)
        return;
    const RecordList records = m_browser.recordsOf(*chosen);
    const QFileInfo info(m_browser.fileName());
    // For "data/reg.dat" the suggestion is "data/reg-marks.csv". A bare "reg.dat" has the path
    // ".", which is left off, giving "reg-marks.csv".
    const QString name = info.completeBaseName() + QStringLiteral("-marks.csv");
    // Ticked at first; the dialog gets a pointer to it, and the state is read back when the file
    // is written.
    DialogSeam::CheckOption protect{tr("Protect formulas for spreadsheets"), true};
    const std::optional<QString> path = m_seam.askSaveFileName(
        &m_form, title,
        m_guard.suggestion(info.path() == QStringLiteral(".") ? name : info.path() + QLatin1Char('/') + name),
        tr("CSV files (*.csv);;All files (*)"), &protect, m_guard.check(&m_form));
    if (!path)
        return;
    m_guard.save(&m_form, *path,
                 marks.csvWithMarksWriter(records, protect.checked ? CsvWriter::Formulas::Protected
                                                                   : CsvWriter::Formulas::AsTheyAre));
}
