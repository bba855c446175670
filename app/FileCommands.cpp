#include "FileCommands.h"

#include "CsvFile.h"
#include "SaveMessage.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

const QString RegisterFilter = QStringLiteral("Registers (*.mrv);;All files (*)");
const QString CsvFilter = QStringLiteral("CSV files (*.csv);;All files (*)");

// The answers to "which records", in the order the question offers them.
enum ExportChoice { ExportRegister, ExportPrintList, ExportFindResults };
const QStringList ExportChoices = {QStringLiteral("Whole Register"), QStringLiteral("Print List"),
                                   QStringLiteral("Find Results")};
enum PreviewChoice { PreviewShownRecord, PreviewPrintList };
const QStringList PreviewChoices = {QStringLiteral("Record on View"), QStringLiteral("Print List")};

QAction* addAction(QMenu* menu, const char* name, const char* text, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(QString::fromLatin1(text));
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

std::string bytesOf(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    return std::string(encoded.constData(), static_cast<std::size_t>(encoded.size()));
}

QString nameOf(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

} // namespace

FileCommands::FileCommands(QMainWindow& window, RegisterView& view, RegisterBrowser& browser,
                           DialogSeam& seam, PrintSurface& print)
    : m_window(window), m_view(view), m_browser(browser), m_seam(seam), m_print(print) {
    auto* file = new QMenu(QStringLiteral("&File"), &window);
    file->setObjectName(QStringLiteral("mnuFile"));
    QMenuBar* bar = window.menuBar();
    bar->insertMenu(bar->actions().value(0), file);

    connect(addAction(file, "mnuOpen", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O)), &QAction::triggered,
            this, &FileCommands::open);
    m_recentMenu = file->addMenu(QStringLiteral("&Recent Registers"));
    m_recentMenu->setObjectName(QStringLiteral("mnuRecent"));
    // Files come and go while the program runs, so which entries can open is looked at each time.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &FileCommands::updateRecentMenu);
    file->addSeparator();
    connect(addAction(file, "mnuExportCsv", "&Export as CSV..."), &QAction::triggered, this,
            &FileCommands::exportCsv);
    connect(addAction(file, "mnuPrintPreview", "Print Pre&view..."), &QAction::triggered, this,
            &FileCommands::printPreview);
    file->addSeparator();
    connect(addAction(file, "mnuExit", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q)), &QAction::triggered,
            &window, &QWidget::close);
    updateRecentMenu();
}

void FileCommands::setResultsProvider(ResultsProvider provider) { m_results = std::move(provider); }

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
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    const std::optional<QString> path =
        m_seam.askOpenFileName(&m_window, QStringLiteral("Open Register"), folder, RegisterFilter);
    if (path)
        openRegister(bytesOf(*path), *path);
}

bool FileCommands::openRegister(const std::string& path, const QString& name) {
    const bool opened = m_browser.OpenRegister(path, name).ok();
    if (opened)
        m_recent.add(path);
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
    m_recentMenu->menuAction()->setEnabled(!paths.empty());
}

// ---- saving and export --------------------------------------------------------------------------

ProtectedFiles FileCommands::protectedFiles() const {
    std::vector<std::string> paths = m_recent.paths();
    if (!m_browser.filePath().empty())
        paths.push_back(m_browser.filePath());
    return ProtectedFiles(std::move(paths));
}

bool FileCommands::mayWrite(const QString& path) {
    const std::optional<std::string> reg = protectedFiles().match(path);
    if (reg)
        m_view.showMessage(RegisterView::MessageKind::Error,
                           saveFailureMessage(path, {SaveResult::Status::Protected, {}, *reg}));
    return !reg;
}

bool FileCommands::save(const QString& path, const SaveWriter& write) {
    const SaveResult result = saveFile(path, protectedFiles(), write);
    if (!result.ok())
        m_view.showMessage(RegisterView::MessageKind::Error, saveFailureMessage(path, result));
    return result.ok();
}

QString FileCommands::suggestedCsvName() const {
    const QFileInfo info(m_browser.fileName());
    const QString name = info.completeBaseName() + QStringLiteral(".csv");
    // A register may itself be named so: then a free name beside it.
    return protectedFiles().freeName(
        info.path() == QStringLiteral(".") ? name : info.path() + QLatin1Char('/') + name);
}

void FileCommands::exportCsv() {
    if (!m_browser.hasRecords())
        return;
    // The Find window's results are offered while that window exists.
    std::optional<RecordList> results = m_results ? m_results() : std::nullopt;
    const std::vector<bool> enabled = {true, !m_browser.printList().empty(), results.has_value()};
    int choice = ExportRegister;
    // With nothing else to offer, there is nothing to ask.
    if (enabled[ExportPrintList] || enabled[ExportFindResults]) {
        const std::optional<int> answer =
            m_seam.askChoice(&m_window, QStringLiteral("Export as CSV"),
                             QStringLiteral("Which records do you want to export?"), ExportChoices, enabled);
        if (!answer || *answer < 0 || *answer >= static_cast<int>(enabled.size()) ||
            !enabled[static_cast<std::size_t>(*answer)])
            return;
        choice = *answer;
    }
    RecordList records;
    if (choice == ExportRegister) {
        records = m_browser.records();
    } else if (choice == ExportPrintList) {
        records = m_browser.printList();
    } else {
        records = std::move(*results);
    }

    DialogSeam::CheckOption protect{QStringLiteral("Protect formulas for spreadsheets"), true};
    const std::optional<QString> path =
        m_seam.askSaveFileName(&m_window, QStringLiteral("Export as CSV"), suggestedCsvName(), CsvFilter,
                               &protect, [this](const QString& chosen) { return mayWrite(chosen); });
    if (!path)
        return;
    save(*path, csvFileWriter(records, protect.checked ? CsvWriter::Formulas::Protected
                                                       : CsvWriter::Formulas::AsTheyAre));
}

// ---- print preview -------------------------------------------------------------------------------

void FileCommands::printPreview() {
    if (!m_browser.hasRecords())
        return;
    auto source = RegisterBrowser::SheetSource::ShownRecord;
    if (!m_browser.printList().empty()) {
        const std::optional<int> answer = m_seam.askChoice(
            &m_window, QStringLiteral("Print Preview"),
            QStringLiteral("Which records do you want to preview?"), PreviewChoices, {true, true});
        if (!answer)
            return;
        if (*answer == PreviewPrintList)
            source = RegisterBrowser::SheetSource::PrintList;
    }
    m_previewError.clear();
    // The preview draws on the window's own printer, with its paper and orientation, by the very steps
    // that print; only nothing is shown in the window and nothing goes to the printer.
    const auto paint = [this, source](QPrinter&) {
        m_print.setPreviewing(true);
        if (!m_browser.drawPreview(source))
            m_previewError = m_view.printerError();
        m_print.setPreviewing(false);
    };
    m_seam.execPrintPreview(&m_window, m_print.printer(), paint,
                            [this, source] { return m_browser.print(source); });
    if (!m_previewError.isEmpty())
        m_view.showMessage(RegisterView::MessageKind::Error, m_previewError);
}
