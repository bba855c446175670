#include "FileCommands.h"

#include "CsvFile.h"
#include "GedcomFile.h"
#include "MemoryGuard.h"
#include "RecordRows.h"
#include "RecordSetChoice.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>

namespace {

const QString RegisterFilter = QStringLiteral("Registers (*.mrv);;All files (*)");
const QString CsvFilter = QStringLiteral("CSV files (*.csv);;All files (*)");
const QString GedcomFilter = QStringLiteral("GEDCOM files (*.ged);;All files (*)");

std::string bytesOf(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    return std::string(encoded.constData(), static_cast<std::size_t>(encoded.size()));
}

QString nameOf(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

} // namespace

FileCommands::FileCommands(QMainWindow& window, MainMenu& menu, RegisterView& view, RegisterBrowser& browser,
                           DialogSeam& seam)
    : m_window(window), m_view(view), m_browser(browser), m_seam(seam), m_recentMenu(menu.recentRegisters) {
    connect(&menu.open, &QAction::triggered, this, &FileCommands::open);
    // Files come and go while the program runs, so which entries can open is looked at each time.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &FileCommands::updateRecentMenu);
    // The records to export are listed and written out in full: a register of millions may not fit.
    connect(&menu.exportCsv, &QAction::triggered, this, [this] {
        runWithinMemory(m_view, QStringLiteral("export the records"), [this] { exportCsv(); });
    });
    connect(&menu.exportGedcom, &QAction::triggered, this, [this] {
        runWithinMemory(m_view, QStringLiteral("export the records"), [this] { exportGedcom(); });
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

// ---- export --------------------------------------------------------------------------------------

QString FileCommands::suggestedName(const QString& extension) const {
    const QFileInfo info(m_browser.fileName());
    const QString name = info.completeBaseName() + extension;
    return info.path() == QStringLiteral(".") ? name : info.path() + QLatin1Char('/') + name;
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

void FileCommands::save(const QString& path, const SaveWriter& write) {
    if (const std::optional<QString> error = saveWith(path, write))
        m_view.showMessage(RegisterView::MessageKind::Error, UserMessage()
                                                                 .fixed(QStringLiteral("Cannot write "))
                                                                 .inserted(path)
                                                                 .fixed(QStringLiteral(": ") + *error));
}

void FileCommands::exportCsv() {
    const QString title = QStringLiteral("Export as CSV");
    const std::optional<RecordList> records = chooseRecords(
        RecordSetSources::Export, title, QStringLiteral("Which records do you want to export?"));
    if (!records)
        return;
    const std::optional<QString> path =
        m_seam.askSaveFileName(&m_window, title, suggestedName(QStringLiteral(".csv")), CsvFilter);
    if (path)
        save(*path, csvFileWriter(*records));
}

void FileCommands::exportGedcom() {
    const QString title = QStringLiteral("Export as GEDCOM");
    const std::optional<RecordList> records = chooseRecords(
        RecordSetSources::Export, title, QStringLiteral("Which records do you want to export?"));
    if (!records)
        return;
    const std::optional<QString> path =
        m_seam.askSaveFileName(&m_window, title, suggestedName(QStringLiteral(".ged")), GedcomFilter);
    // Named and dated as mrv-tool gedcom names and dates it, so the two give the same file.
    if (path)
        save(*path, gedcom::gedcomFileWriter(*records, gedcom::exportInfo(nameOf(m_browser.filePath()))));
}

// ---- print preview -------------------------------------------------------------------------------

PrintSurface::LabelLook FileCommands::sheetLook(const char* label) const {
    // The fonts of the labels Print takes them from, in black, as Print draws with the highlight off.
    const auto* l = m_window.findChild<QLabel*>(QString::fromLatin1(label));
    return {l ? l->font() : m_window.font(), QColor::fromRgb(RegisterBrowser::Black)};
}

void FileCommands::paintSheets(const std::vector<SheetTexts>& sheets) {
    const PrintSurface::LabelLook caption = sheetLook(RecordRows[RowLine].captionLabel);
    const PrintSurface::LabelLook value = sheetLook(RecordRows[RowPage].valueLabel);
    const std::size_t n = sheets.size();
    bool ok = m_preview.beginDocument();
    for (std::size_t i = 0; ok && i < n; ++i)
        ok = m_preview.drawRecordSheet(sheets[i], i % 2 == 0, caption, value) &&
             (i % 2 == 0 || i == n - 1 || m_preview.newPage());
    if (ok && m_preview.endDocument())
        return;
    m_previewError = m_preview.error();
    m_preview.abortDocument();
}

void FileCommands::printPreview() {
    if (!m_browser.hasRecords())
        return;
    const std::optional<RecordSet> chosen = chooseRecordSet(
        m_seam, &m_window, m_browser.recordSetSources(), RecordSetSources::Print,
        QStringLiteral("Print Preview"), QStringLiteral("Which records do you want to preview?"));
    if (!chosen)
        return;
    const std::vector<SheetTexts> sheets = m_browser.sheetsOf(*chosen);
    m_previewError.clear();
    m_seam.execPrintPreview(&m_window, m_preview.printer(),
                            [this, &sheets](QPrinter&) { paintSheets(sheets); });
    if (!m_previewError.isEmpty())
        m_view.showMessage(RegisterView::MessageKind::Error, m_previewError);
}
