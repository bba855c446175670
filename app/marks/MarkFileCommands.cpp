#include "MarkFileCommands.h"

#include "BrowserMarks.h"
#include "DialogSeam.h"
#include "MainMenu.h"
#include "MarkCommands.h"
#include "MarksCsvFile.h"
#include "Messages.h"
#include "OutputGuard.h"
#include "RecordTexts.h"
#include "RegisterBrowser.h"
#include "UserMessage.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString markFileFilter() { return MarkFileCommands::tr("Mark files (*.csv);;All files (*)"); }
// So many lines of a report; the rest are counted.
constexpr int ReportLines = 25;

QString recordOf(const MarkKey& k) {
    return MarkFileCommands::tr("Book %1, Page %2, Line %3: %4")
        .arg(k.book, k.page, k.line, recordtexts::listedName(k.surname, k.givenNames));
}

QString shortened(const QString& text) {
    QString one = text;
    one.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return one.size() > 80 ? one.left(79) + QChar(0x2026) : one;
}

// A status ("to do") as the Marks window words it; a note as it was written.
QString valueWord(const MarkConflict& c, const QString& value) {
    if (c.field != QLatin1String("status"))
        return value;
    // The status names of the Marks window.
    return value.isEmpty() ? value : QCoreApplication::translate("MarksWindow", value.toLatin1().constData());
}

} // namespace

MarkFileCommands::MarkFileCommands(QWidget& window, MainMenu& menu, RegisterBrowser& browser,
                                   MarkCommands& marks, DialogSeam& seam, const OutputGuard& guard)
    : m_window(window), m_browser(browser), m_marks(marks), m_seam(seam), m_guard(guard) {
    connect(&menu.exportMarks, &QAction::triggered, this, &MarkFileCommands::exportMarks);
    connect(&menu.importMarks, &QAction::triggered, this, &MarkFileCommands::importMarks);
}

void MarkFileCommands::exportMarks() {
    if (!m_browser.hasRecords())
        return;
    BrowserMarks& marks = m_marks.marks();
    if (!marks.available())
        return; // what is wrong was said
    if (marks.markCount() == 0) {
        showProgramMessage(m_seam, &m_window, RegisterView::MessageKind::Information,
                           tr("This register has no marks to export."));
        return;
    }
    const QFileInfo info(m_browser.fileName());
    const QString name = info.completeBaseName() + QStringLiteral("-mark-file.csv");
    // Off at first: a mark file is mostly read back by the program, and a protected note keeps its
    // apostrophe there.
    DialogSeam::CheckOption protect{tr("Protect formulas for spreadsheets"), false};
    const std::optional<QString> path = m_seam.askSaveFileName(
        &m_window, tr("Export Marks"),
        m_guard.suggestion(info.path() == QStringLiteral(".") ? name : info.path() + QLatin1Char('/') + name),
        markFileFilter(), &protect, m_guard.check(&m_window));
    if (path)
        m_guard.save(&m_window, *path,
                     marks.markFileWriter(protect.checked ? CsvWriter::Formulas::Protected
                                                          : CsvWriter::Formulas::AsTheyAre));
}

void MarkFileCommands::importMarks() {
    if (!m_browser.hasRecords())
        return;
    BrowserMarks& marks = m_marks.marks();
    if (!marks.writable())
        return; // what is wrong was said
    const QString title = tr("Import Marks");
    const std::optional<QString> path = m_seam.askOpenFileName(&m_window, title, QString(), markFileFilter());
    if (!path)
        return;
    // Read through once, so that a file with a line that cannot be read is refused before anything is
    // asked or written.
    const auto refuse = [&](const std::vector<MarkFileProblem>& errors) {
        UserMessage message(tr("%1 cannot be imported; nothing was imported:"));
        message.inserted(QFileInfo(*path).fileName());
        for (std::size_t i = 0; i < errors.size() && i < ReportLines; ++i)
            message.line(messages::markFileProblem(errors[i]));
        if (errors.size() > ReportLines)
            message.line(tr("and %1 more.").arg(errors.size() - ReportLines));
        showProgramMessage(m_seam, &m_window, RegisterView::MessageKind::Error, message);
    };
    if (const MarkFileCheck check = checkMarkFile(*path); !check.ok())
        return refuse(check.errors);
    // Where a mark of the file and the user's both hold a status or a note and they differ.
    const std::optional<int> prefer = m_seam.askChoice(
        &m_window, title, tr("Where a mark of the file and yours differ, which do you want to keep?"),
        {tr("Keep Mine"), tr("Take Theirs")}, {true, true});
    if (!prefer)
        return;
    // The first lines of the report are kept as they come, the others only counted: a file of a
    // million conflicts is not held whole for a message of a few lines.
    std::vector<MarkConflict> conflicts;
    std::vector<MarkKey> unmatched;
    int notShown = 0;
    const MergeSink sink{[&](const MarkConflict& c) {
                             if (conflicts.size() < ReportLines)
                                 conflicts.push_back(c);
                             else
                                 ++notShown;
                         },
                         [&](const MarkKey& key, int) {
                             if (unmatched.size() < ReportLines)
                                 unmatched.push_back(key);
                             else
                                 ++notShown;
                         }};
    const MergeReport report =
        marks.importMarkFile(*path, *prefer == 1 ? MergePreference::Theirs : MergePreference::Mine, sink);
    if (!report.lineErrors.empty())
        return refuse(report.lineErrors);
    if (!report.ok()) {
        showProgramMessage(m_seam, &m_window, RegisterView::MessageKind::Error,
                           messages::markProblem(report.error));
        return;
    }
    UserMessage message(tr("Added: %1. Updated: %2. Unchanged: %3.")
                            .arg(report.added)
                            .arg(report.updated)
                            .arg(report.unchanged));
    // The conflicts, then the marks that fit no record, as mrv-tool marks import lists them; the notes
    // are the users' own texts, shown as such.
    int listed = 0;
    const int more = static_cast<int>(conflicts.size() + unmatched.size()) + notShown - ReportLines;
    for (const MarkConflict& c : conflicts) {
        if (listed++ == ReportLines)
            break;
        const bool status = c.field == QStringLiteral("status");
        QString text;
        if (status)
            text = c.tookTheirs ? tr("%1: the status was \"%2\" here and \"%3\" in the file; kept theirs.")
                                : tr("%1: the status was \"%2\" here and \"%3\" in the file; kept yours.");
        else
            text = c.tookTheirs ? tr("%1: the note was \"%2\" here and \"%3\" in the file; kept theirs.")
                                : tr("%1: the note was \"%2\" here and \"%3\" in the file; kept yours.");
        message.line(UserMessage(text)
                         .arg(recordOf(c.key))
                         .inserted(shortened(valueWord(c, c.mine)))
                         .inserted(shortened(valueWord(c, c.theirs))));
    }
    for (const MarkKey& key : unmatched) {
        if (listed++ >= ReportLines)
            break;
        message.line(tr("%1: fits no record of this register.").arg(recordOf(key)));
    }
    if (more > 0)
        message.line(tr("and %1 more.").arg(more));
    showProgramMessage(m_seam, &m_window, RegisterView::MessageKind::Information, message);
}
