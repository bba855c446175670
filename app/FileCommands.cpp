#include "FileCommands.h"

#include "CsvFile.h"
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

QString FileCommands::suggestedCsvName() const {
    const QFileInfo info(m_browser.fileName());
    const QString name = info.completeBaseName() + QStringLiteral(".csv");
    return info.path() == QStringLiteral(".") ? name : info.path() + QLatin1Char('/') + name;
}

void FileCommands::exportCsv() {
    if (!m_browser.hasRecords())
        return;
    const std::optional<RecordSet> chosen = chooseRecordSet(
        m_seam, &m_window, m_browser.recordSetSources(), RecordSetSources::Export,
        QStringLiteral("Export as CSV"), QStringLiteral("Which records do you want to export?"));
    if (!chosen)
        return;
    const RecordList records = m_browser.recordsOf(*chosen);

    const std::optional<QString> path =
        m_seam.askSaveFileName(&m_window, QStringLiteral("Export as CSV"), suggestedCsvName(), CsvFilter);
    if (!path)
        return;
    if (const std::optional<QString> error = SaveCsvFile(*path, records))
        m_view.showMessage(RegisterView::MessageKind::Error, UserMessage()
                                                                 .fixed(QStringLiteral("Cannot write "))
                                                                 .inserted(*path)
                                                                 .fixed(QStringLiteral(": ") + *error));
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
