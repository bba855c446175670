#include "FileCommands.h"

#include "CsvWriter.h"
#include "GedcomFile.h"
#include "MemoryGuard.h"
#include "Messages.h"
#include "RecordSetChoice.h"
#include "RegisterDoubt.h"
#include "SheetLayout.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>

namespace {

std::string bytesOf(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    return std::string(encoded.constData(), static_cast<std::size_t>(encoded.size()));
}

QString nameOf(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

} // namespace

FileCommands::FileCommands(QMainWindow& window, MainMenu& menu, RegisterBrowser& browser, DialogSeam& seam,
                           PrintSurface& print)
    : m_window(window), m_browser(browser), m_seam(seam), m_print(print),
      m_guard(seam, [this] { return protectedFiles(); }), m_recentMenu(menu.recentRegisters) {
    connect(&menu.open, &QAction::triggered, this, &FileCommands::open);
    // Files come and go while the program runs, so which entries can open is looked at each time.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &FileCommands::updateRecentMenu);
    // The records to export are listed and written out in full: a register of millions may not fit.
    connect(&menu.exportCsv, &QAction::triggered, this, [this] {
        runWithinMemory(m_seam, &m_window, messages::MemoryTask::ExportTheRecords, [this] { exportCsv(); });
    });
    connect(&menu.exportGedcom, &QAction::triggered, this, [this] {
        runWithinMemory(m_seam, &m_window, messages::MemoryTask::ExportTheRecords,
                        [this] { exportGedcom(); });
    });
    connect(&menu.printPreview, &QAction::triggered, this, &FileCommands::printPreview);
    connect(&menu.exit, &QAction::triggered, &window, &QWidget::close);
    updateRecentMenu();
}

// ---- opening -------------------------------------------------------------------------------------

void FileCommands::started(const RegisterBrowser::LoadResult& result) {
    if (result.ok()) {
        m_recent.add(m_browser.filePath());
        updateRecentMenu();
    }
    m_offerOpen = !result.ok();
}

void FileCommands::windowShown() {
    if (!m_offerOpen)
        return;
    m_offerOpen = false;
    // Once the window is on the screen, so the dialog has it behind it rather than nothing at all.
    QMetaObject::invokeMethod(this, &FileCommands::open, Qt::QueuedConnection);
}

void FileCommands::open() {
    const QString current = m_browser.filePath().empty() ? QString() : nameOf(m_browser.filePath());
    QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    if (!m_startFolder.isEmpty())
        folder = m_startFolder;
    const std::optional<QString> path = m_seam.askOpenFileName(&m_window, tr("Open Register"), folder,
                                                               tr("Registers (*.mrv);;All files (*)"));
    if (path)
        openRegister(bytesOf(*path), *path);
}

bool FileCommands::openRegister(const std::string& path, const QString& name) {
    // Chosen by the user, the file may be anything: what does not read as a register opens only if asked.
    const auto accept = [&](std::string_view text) {
        return acceptAsRegister(m_seam, &m_window, name, text);
    };
    const bool opened = m_browser.openRegister(path, name, accept).ok();
    if (opened) {
        m_recent.add(path);
        m_startFolder.clear();
        emit registerOpened(name);
    }
    updateRecentMenu();
    return opened;
}

void FileCommands::updateRecentMenu() {
    m_recentMenu->clear();
    // The register on view leads, also when another window of the program opened one since.
    const std::vector<std::string> paths = m_recent.paths(m_browser.filePath());
    for (const std::string& path : paths) {
        const QString name = nameOf(path);
        QAction* entry =
            m_recentMenu->addAction(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&")));
        entry->setData(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
        entry->setEnabled(RecentRegisters::exists(path));
        connect(entry, &QAction::triggered, this, [this, path, name] { openRegister(path, name); });
    }
    // Set apart from the registers, and asked about: the keys move through the menu past the
    // separator, and one Down too many must not empty the list.
    m_recentMenu->addSeparator();
    QAction* clear = m_recentMenu->addAction(tr("&Clear Recent"));
    clear->setObjectName(QStringLiteral("mnuClearRecent"));
    connect(clear, &QAction::triggered, this, [this] {
        if (!m_seam.askConfirm(&m_window, tr("Clear Recent"),
                               tr("Empty the list of recent registers? The registers themselves stay "
                                  "where they are."),
                               tr("&Clear Recent")))
            return;
        m_recent.clear();
        updateRecentMenu();
    });
    m_recentMenu->menuAction()->setEnabled(!paths.empty());
}

// ---- saving and export --------------------------------------------------------------------------

ProtectedFiles FileCommands::protectedFiles() const {
    std::vector<std::string> paths = m_recent.paths();
    if (!m_browser.filePath().empty())
        paths.push_back(m_browser.filePath());
    return ProtectedFiles(std::move(paths));
}

QString FileCommands::suggestedName(const QString& extension) const {
    const QFileInfo info(m_browser.fileName());
    const QString name = info.completeBaseName() + extension;
    // A register may itself be named so: then a free name beside it.
    return m_guard.suggestion(info.path() == QStringLiteral(".") ? name
                                                                 : info.path() + QLatin1Char('/') + name);
}

std::optional<RecordList> FileCommands::chooseRecords(RecordSetSources::Use use, const QString& title,
                                                      const QString& question) {
    if (!m_browser.hasRecords())
        return std::nullopt;
    const std::optional<RecordSet> chosen =
        chooseRecordSet(m_seam, &m_window, m_browser.recordSetSources(), use, title, question);
    if (!chosen)
        return std::nullopt;
    return m_browser.recordsOf(*chosen);
}

void FileCommands::exportCsv() {
    const QString title = tr("Export as CSV");
    const std::optional<RecordList> records =
        chooseRecords(RecordSetSources::Export, title, tr("Which records do you want to export?"));
    if (!records)
        return;
    // Off by default: the file is then byte for byte what mrv-tool export writes. Excel reads UTF-8
    // without the mark as another code page.
    DialogSeam::CheckOption mark{tr("Byte-order mark for Excel"), false};
    DialogSeam::CheckOption protect{tr("Protect formulas for spreadsheets"), true, &mark};
    const std::optional<QString> path =
        m_seam.askSaveFileName(&m_window, title, suggestedName(QStringLiteral(".csv")),
                               tr("CSV files (*.csv);;All files (*)"), &protect, m_guard.check(&m_window));
    if (!path)
        return;
    m_guard.save(
        &m_window, *path,
        csvFileWriter(*records,
                      protect.checked ? CsvWriter::Formulas::Protected : CsvWriter::Formulas::AsTheyAre,
                      mark.checked ? ByteOrderMark::With : ByteOrderMark::Without));
}

void FileCommands::exportGedcom() {
    const QString title = tr("Export as GEDCOM");
    // Named and dated as mrv-tool gedcom names and dates it, so the two give the same file (research
    // marks aside, which only the window knows); an export that cannot be dated as asked is not made.
    std::optional<gedcom::ExportInfo> info = gedcom::exportInfo(nameOf(m_browser.filePath()));
    if (!info) {
        showProgramMessage(m_seam, &m_window, RegisterView::MessageKind::Error,
                           messages::badSourceDateEpoch());
        return;
    }
    const std::optional<RecordList> records =
        chooseRecords(RecordSetSources::Export, title, tr("Which records do you want to export?"));
    if (!records)
        return;
    const std::optional<QString> path =
        m_seam.askSaveFileName(&m_window, title, suggestedName(QStringLiteral(".ged")),
                               tr("GEDCOM files (*.ged);;All files (*)"), nullptr, m_guard.check(&m_window));
    if (!path)
        return;
    if (NoteOf noteOf = m_researchNotes ? m_researchNotes() : NoteOf()) {
        const RecordList& chosen = *records;
        info->researchNote = [noteOf = std::move(noteOf), &chosen](std::size_t i) {
            return noteOf(*chosen[i]);
        };
    }
    m_guard.save(&m_window, *path, gedcom::gedcomFileWriter(*records, std::move(*info)));
}

// ---- print preview -------------------------------------------------------------------------------

void FileCommands::printPreview() {
    if (!m_browser.hasRecords())
        return;
    const std::optional<RecordSet> chosen =
        chooseRecordSet(m_seam, &m_window, m_browser.recordSetSources(), RecordSetSources::Print,
                        tr("Print Preview"), tr("Which records do you want to preview?"));
    if (!chosen)
        return;
    const RecordSet set = *chosen;
    // The records are taken once; each page's sheets are made when the preview shows that page.
    const RecordList records = m_browser.recordsOf(set);
    const std::size_t pages = pagesForSheets(records.size());
    if (pages > RegisterBrowser::ManyPages &&
        !m_seam.askConfirm(&m_window, tr("Print Preview"), messages::manyPagesToPreview(pages).forDisplay(),
                           tr("&Preview")))
        return;
    // The preview draws on the window's own printer, with its paper and orientation, the pages a print
    // draws; only nothing is shown in the window and nothing goes to the printer.
    const PagedDocument sheets = m_print.sheets(
        records.size(), [this, &records](std::size_t i) { return m_browser.sheetOf(*records[i]); });
    PagedDocument document;
    document.count = sheets.count;
    document.draw = [this, &sheets](QPainter& painter, std::size_t page) {
        bool drawn = false;
        m_browser.drawAsPrinted([&] { drawn = sheets.draw(painter, page); });
        return drawn;
    };
    m_seam.execPrintPreview(&m_window, m_print.printer(), document,
                            [this, &set] { return m_browser.printSet(set); });
}
