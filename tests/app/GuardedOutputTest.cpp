// Everything the window writes, through the real dialogs (offscreen: Qt's own file, print and preview
// dialogs), as a user types and presses: a register is never written, a device stays a device, a full
// device says so, and a failed print spoils nothing after it.
#include "DialogSeam.h"
#include "FileCommands.h"
#include "FontSetup.h"
#include "FormFixture.h"
#include "ModalDriver.h"
#include "RecentRegisters.h"
#include "TForm1.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The real dialogs, with the message boxes recorded rather than shown (they are the window's own).
class RealDialogs : public QtDialogSeam {
public:
    // Keeps the text alone and returns at once, so a message of the window needs no step in a
    // ModalDriver. Qt's own question whether to replace a file does not come through here: it is a
    // real QMessageBox and needs a step.
    void showMessage(QWidget*, RegisterView::MessageKind, const QString&, const QString& text) override {
        messages << text;
    }
    // Grows in the order the messages came. A new seam is made with each window, so a test that
    // compares the whole list also proves that nothing else was said.
    QStringList messages;
};

// Wraps the text in U+2068 (first strong isolate) and U+2069 (pop directional isolate). Both are
// invisible, yet they take part in the comparison, so an expected message without them would not
// match.
QString isolated(const QString& text) { return QChar(0x2068) + text + QChar(0x2069); }

// The ending is the system's wording for ENOSPC, the error a write to a full device gives.
QString noSpace(const QString& target) {
    return QStringLiteral("Cannot write ") + isolated(target) + QStringLiteral(": No space left on device");
}

// `target` is the path as it was typed and `reg` the register behind it. For a link they differ:
// link.csv is refused with Obitra.mrv named as the register.
QString refusal(const QString& target, const QString& reg) {
    return QStringLiteral("Cannot write ") + isolated(target) + QStringLiteral(": it is the register ") +
           isolated(reg) + QStringLiteral(", which is never overwritten. Please choose another file.");
}

// The marker keeps a file that cannot be opened apart from an empty one, so a missing file cannot
// pass for a file of no bytes.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// Covers the content only, not the times or the inode. If the register vanished, the marker of
// readAll would be hashed instead and the comparison with the earlier sum would fail.
QByteArray checksum(const QString& path) {
    return QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha256).toHex();
}

// Uses lstat so that a symbolic link is reported as S_IFLNK rather than as the file it leads to;
// with stat, a link replaced by an ordinary file would go unnoticed. A path that does not exist
// gives 0, which equals neither S_IFLNK nor S_IFCHR.
mode_t typeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// Returns standard output only. A program that does not start, or prints nothing, gives an empty
// string, so a caller that looks for words in the result fails rather than passes.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF, or nothing (said in the test's output) when pdftotext is not installed.
std::optional<QString> pdfText(const QString& pdf) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        qWarning("pdftotext (poppler-utils) is not installed: the printed words are not checked");
        return std::nullopt;
    }
    // The "-" in place of an output file makes pdftotext write to standard output, where run()
    // collects it.
    return run(pdftotext, {pdf, QStringLiteral("-")});
}

// Steps of the dialogs.
void saveAs(ModalDriver& driver, const QString& path, bool replace) {
    // Steps are queued before the command that opens the dialog, because the command does not
    // return until the dialog is closed. The path is captured by value, as the step runs after
    // this function has returned.
    driver.then("QFileDialog", [path](QWidget& d) {
        ModalDriver::type(d, "fileNameEdit", path);
        ModalDriver::press(d, QDialogButtonBox::Save);
    });
    // `replace` has to be true just when the path already exists, as the device does: Qt asks its
    // question only then. For a new file there is no question to answer.
    if (replace)
        driver.then("QMessageBox", [](QWidget& box) { ModalDriver::answer(box, QMessageBox::Yes); });
}

// The print dialog has a file name field only when no printer is installed, which is why the tests
// that use this skip themselves otherwise. As in saveAs, `replace` tells whether the path exists
// already.
void printTo(ModalDriver& driver, const QString& path, bool replace) {
    driver.then("QPrintDialog", [path](QWidget& d) {
        ModalDriver::type(d, "filename", path);
        ModalDriver::press(d, QDialogButtonBox::Ok); // shown as "Print"
    });
    if (replace)
        driver.then("QMessageBox", [](QWidget& box) { ModalDriver::answer(box, QMessageBox::Yes); });
}

} // namespace

// Each test function, and each of its data rows, gets a new folder with a fresh Obitra.mrv and
// opens its own window there; only the settings folder lasts for the whole run. The usual course
// is to queue the steps in a ModalDriver, press the button, check that the driver is done, and
// then compare the messages and the files on disk.
class GuardedOutputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test calls a slot ending in _data first, to fill the table for the slot of the same name,
    // and then runs that slot once a row, with init and cleanup around it.
    void exportNeverWritesARegister_data();
    void exportNeverWritesARegister();
    void exportNeverSuggestsARegister_data();
    void exportNeverSuggestsARegister();
    void exportToAFullDeviceAndTheFormulaBox();
    void printNeverWritesARegister_data();
    void printNeverWritesARegister();
    void printDialogNeverOffersARegister();
    void failedPrintIsReportedAndTheNextPrintIsWhole();
    void statisticsNeverWritesARegister_data();
    void statisticsNeverWritesARegister();
    void statisticsNeverSuggestsARegister();
    void statisticsOnAFullDeviceThenAFile();

private:
    void openForm(RegisterBrowser::Options options = testOptions());
    QString copyRegister(const QString& name);
    // Beside Obitra.mrv a folder "older", a symbolic link linkName and a hard link hard.csv to it; then
    // the window, with another register on view and Obitra.mrv only in Recent when recent is true.
    void openBesideLinks(const QString& linkName, bool recent);
    // A character device node like /dev/full in the test's folder, or /dev/full itself where nodes
    // cannot be made.
    QString fullDevice();
    // A press and release sent to the button itself. The call returns only after the dialogs
    // opened by the click have closed, so results can be checked on the next line.
    void click(const char* name) {
        QTest::mouseClick(m_form->findChild<QAbstractButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    // Activates the action without opening its menu.
    void trigger(const char* name) { m_form->findChild<QAction*>(QString::fromLatin1(name))->trigger(); }
    // Statistics (Ctrl+I) on the register on view.
    QWidget* openStatistics();
    QString obitra() const { return m_dir->filePath(QStringLiteral("Obitra.mrv")); }

    // Takes the place of the user's configuration folder, so a test run neither reads nor changes
    // the recent list of the person running it.
    QTemporaryDir m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Not owned: startWindow hands the seam to the window, so this pointer is valid only as long
    // as m_form, and openForm sets it anew.
    RealDialogs* m_seam = nullptr;
    // Declared after m_dir and so destroyed before it, the same order cleanup keeps.
    std::unique_ptr<TForm1> m_form;
};

void GuardedOutputTest::initTestCase() {
    QVERIFY(m_settings.isValid());
    // Set before a window exists, so that settings kept under XDG_CONFIG_HOME land in the
    // temporary folder from the start.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settings.path()));
    QApplication::setOrganizationName(QStringLiteral("mrv-viewer-test"));
    QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    setUpFonts();
}

void GuardedOutputTest::init() {
    // Forgets the registers of the test before. The rows on the recent list mean something only
    // when the list holds just what this row opened. Where there is no file yet, the failed
    // removal does not matter.
    QFile::remove(RecentRegisters::settingsFile());
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The copy must be there before openForm, since the window reads Obitra.mrv from its working
    // folder while it is created.
    copyRegister(QStringLiteral("Obitra.mrv"));
}

void GuardedOutputTest::cleanup() {
    // The window goes first, so that the folder is not deleted under a window that still has a
    // register of it open.
    m_form.reset();
    m_dir.reset();
}

// A failed check in here returns from this function only, not from the test, so callers look at
// QTest::currentTestFailed() before they go on.
void GuardedOutputTest::openBesideLinks(const QString& linkName, bool recent) {
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("older")));
    QVERIFY(QFile::link(obitra(), m_dir->filePath(linkName)));
    // A hard link is a second name for the same inode. Its path has nothing in common with the
    // register's and resolves to itself, so only a comparison of the files themselves can tell
    // that writing hard.csv would write the register.
    QCOMPARE(::link(QFile::encodeName(obitra()).constData(),
                    QFile::encodeName(m_dir->filePath(QStringLiteral("hard.csv"))).constData()),
             0);
    openForm();
    // Obitra.mrv was on view when the window opened. Opening another register moves it off view
    // and leaves it in the recent list, the case the "recent" rows need.
    if (recent) {
        const QString other = copyRegister(QStringLiteral("older/other.mrv"));
        QVERIFY(m_form->fileCommands().openRegister(QFile::encodeName(other).toStdString(), other));
    }
}

// The content is the same whatever the name. QFile::copy does not overwrite, so the name must
// still be free: a second copy to the same path ends the run. Missing folders on the way are
// created.
QString GuardedOutputTest::copyRegister(const QString& name) {
    const QString target = m_dir->filePath(name);
    QDir().mkpath(QFileInfo(target).path());
    if (!QFile::copy(QStringLiteral(TEST_DATA_DIR "/window_register.mrv"), target))
        qFatal("cannot copy the fixture register");
    return target;
}

// 1 and 7 are the device numbers of Linux's /dev/full, where writes fail with ENOSPC. Making a
// node takes privileges; without them the system's own device serves. Call it once a test: a
// second mknod would find the name taken and the answer would change to /dev/full.
QString GuardedOutputTest::fullDevice() {
    const QString node = m_dir->filePath(QStringLiteral("full"));
    if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0)
        return node;
    return QStringLiteral("/dev/full");
}

// startWindow takes the kind of seam from the type of m_seam, so the window gets a RealDialogs
// here. The window must be active because openStatistics sends it a keyboard shortcut.
void GuardedOutputTest::openForm(RegisterBrowser::Options options) {
    m_form = startWindow(m_dir->path(), m_seam, std::move(options));
    QVERIFY(m_form->isActiveWindow());
}

void GuardedOutputTest::exportNeverWritesARegister_data() {
    QTest::addColumn<QString>("action"); // Export as CSV or Export as GEDCOM
    QTest::addColumn<QString>("target"); // in the test's folder
    QTest::addColumn<bool>("recent");    // the register meant is only in the recent list
    // Two commands by four targets make eight rows. The command's name stands first in the row's
    // name to keep the names distinct.
    for (const char* action : {"mnuExportCsv", "mnuExportGedcom"}) {
        const QString row = QString::fromLatin1(action) + QStringLiteral(": ");
        QTest::newRow(qPrintable(row + "the register on view")) << action << "Obitra.mrv" << false;
        QTest::newRow(qPrintable(row + "a symbolic link to it")) << action << "link.csv" << false;
        QTest::newRow(qPrintable(row + "a hard link to it")) << action << "hard.csv" << false;
        QTest::newRow(qPrintable(row + "a register in the recent list")) << action << "Obitra.mrv" << true;
    }
}

void GuardedOutputTest::exportNeverWritesARegister() {
    QFETCH(QString, action);
    QFETCH(QString, target);
    QFETCH(bool, recent);
    openBesideLinks(QStringLiteral("link.csv"), recent);
    // QVERIFY in openBesideLinks cannot leave this function, and without its links and window the
    // rest would fail for the wrong reason.
    if (QTest::currentTestFailed())
        return;
    // Taken once the window is open and before the command, so a difference later can only come
    // from the export.
    const QByteArray before = checksum(obitra());
    // Hidden entries are included so that a temporary file left beside the target would show up in
    // the comparison below.
    const QStringList files =
        QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    // Refused as soon as it is chosen: the dialog neither takes it nor asks whether to replace it, and
    // stays open for another name.
    ModalDriver driver;
    bool stillOpen = false;
    driver.then("QFileDialog", [&](QWidget& d) {
        ModalDriver::type(d, "fileNameEdit", m_dir->filePath(target));
        ModalDriver::press(d, QDialogButtonBox::Save);
        // An accepted dialog would be hidden by now, so this is read right after the press and
        // before the step closes the dialog itself. Without the reject the dialog would stay open
        // and the command would not return.
        stillOpen = d.isVisible();
        static_cast<QDialog&>(d).reject();
    });
    trigger(qPrintable(action));

    QVERIFY2(driver.done(), qPrintable(driver.failure()));
    QVERIFY(stillOpen);
    // Exactly one message, with the typed path and the register it stands for. No step answers a
    // QMessageBox here, as the refusal comes before Qt's question.
    QCOMPARE(m_seam->messages, QStringList{refusal(m_dir->filePath(target), obitra())});
    QCOMPARE(checksum(obitra()), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), files);
    // The checksum alone would not show a link that was replaced by a new file, because the
    // register behind it would be untouched.
    QCOMPARE(typeOf(m_dir->filePath(QStringLiteral("link.csv"))), mode_t(S_IFLNK));
}

void GuardedOutputTest::exportNeverSuggestsARegister_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("extension"); // of the export's name
    QTest::newRow("Export as CSV") << "mnuExportCsv"
                                   << ".csv";
    QTest::newRow("Export as GEDCOM") << "mnuExportGedcom"
                                      << ".ged";
}

void GuardedOutputTest::exportNeverSuggestsARegister() {
    QFETCH(QString, action);
    QFETCH(QString, extension);
    // A register named as its export would be: the suggestion moves to a free name beside it.
    RegisterBrowser::Options options = testOptions();
    // For CSV the register is deaths.csv, so the export's plain name would be the register itself
    // and "deaths (2).csv" has to be offered.
    const QString reg = copyRegister(QStringLiteral("deaths") + extension);
    options.filePath = QFile::encodeName(reg).toStdString();
    options.fileName = reg;
    openForm(options);
    QString offered;
    ModalDriver driver;
    driver.then("QFileDialog", [&offered](QWidget& d) {
        auto& dialog = static_cast<QFileDialog&>(d);
        // The field may hold a bare name, which is completed with the dialog's folder;
        // QDir::filePath leaves an absolute path as it is.
        offered = QDir(dialog.directory().path())
                      .filePath(dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text());
        dialog.reject();
    });
    trigger(qPrintable(action));
    QVERIFY2(driver.done(), qPrintable(driver.failure()));
    QCOMPARE(offered, m_dir->filePath(QStringLiteral("deaths (2)") + extension));
    QVERIFY(m_seam->messages.isEmpty());
}

void GuardedOutputTest::exportToAFullDeviceAndTheFormulaBox() {
    RegisterBrowser::Options options = testOptions();
    options.filePath = TEST_DATA_DIR "/tool_formulas.mrv";
    options.fileName = QStringLiteral(TEST_DATA_DIR "/tool_formulas.mrv");
    openForm(options);

    const QString full = fullDevice();
    // The expected list grows with the loop: one message after the CSV export, two after the
    // GEDCOM export. The last check of the test compares it again, to show that the successful
    // exports added none.
    QStringList messages;
    for (const char* action : {"mnuExportCsv", "mnuExportGedcom"}) {
        ModalDriver driver;
        saveAs(driver, full, true);
        trigger(action);
        QVERIFY2(driver.done(), qPrintable(driver.failure()));
        messages << noSpace(full);
        QCOMPARE(m_seam->messages, messages);
        // An export that wrote a temporary file and renamed it over the target would leave an
        // ordinary file where the device was.
        QCOMPARE(typeOf(full), mode_t(S_IFCHR));
    }

    // "Protect formulas for spreadsheets", on when offered, gives what mrv-tool gives with
    // --protect-formulas; off, the fields as they are.
    for (const bool protect : {true, false}) {
        const QString csv =
            m_dir->filePath(protect ? QStringLiteral("protected.csv") : QStringLiteral("plain.csv"));
        bool offeredOn = false;
        ModalDriver exporting;
        exporting.then("QFileDialog", [&](QWidget& d) {
            auto* box = d.findChild<QCheckBox*>(QStringLiteral("saveOption"));
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("Protect formulas for spreadsheets"));
            // Read before the click below, so it tells how the box was offered and not how the
            // test left it.
            offeredOn = box->isChecked();
            if (!protect) // on the box itself, which spans the dialog's width
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
            ModalDriver::type(d, "fileNameEdit", csv);
            ModalDriver::press(d, QDialogButtonBox::Save);
        });
        trigger("mnuExportCsv");
        QVERIFY2(exporting.done(), qPrintable(exporting.failure()));
        QVERIFY(offeredOn);
        // The order and the locale have to agree with the window's, which starts with en_US from
        // testOptions(); otherwise the same records could come out in another order and the
        // byte-for-byte comparison would fail.
        QStringList arguments{QStringLiteral("export"),
                              QStringLiteral("--order"),
                              QStringLiteral("name"),
                              QStringLiteral("--locale"),
                              QStringLiteral("en_US"),
                              QStringLiteral("--file"),
                              QStringLiteral(TEST_DATA_DIR "/tool_formulas.mrv")};
        if (protect)
            arguments << QStringLiteral("--protect-formulas");
        QProcess tool;
        tool.start(QStringLiteral(MRV_TOOL_PATH), arguments);
        QVERIFY(tool.waitForFinished());
        const QByteArray expected = tool.readAllStandardOutput();
        QCOMPARE(readAll(csv), expected);
        // Shows that the fixture really has a formula to protect: =1+2 comes out as "'=1+2" with
        // the option and without the apostrophe otherwise. Without this, two equal files with no
        // formula in them would pass.
        QCOMPARE(expected.contains("\"'=1+2\""), protect);
    }
    QCOMPARE(m_seam->messages, messages);
}

void GuardedOutputTest::printNeverWritesARegister_data() {
    QTest::addColumn<QString>("command"); // "Print", "Print List" or "Print Preview"
    QTest::newRow("Print") << "Print";
    QTest::newRow("Print List") << "Print List";
    QTest::newRow("the print button of the preview") << "Print Preview";
}

void GuardedOutputTest::printNeverWritesARegister() {
    QFETCH(QString, command);
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed: the print dialog offers no file");
    openForm();
    // Gives the print list a record, so that Print List has something to print.
    click("btnAddToPL");
    const QByteArray before = checksum(obitra());

    ModalDriver driver;
    if (command == QStringLiteral("Print Preview")) {
        // The preview of the record on view; its print button goes through the window's print.
        driver.then("QMessageBox", [](QWidget& question) {
            // The question has several buttons, so the one wanted is found by its text. It prints
            // a single record.
            for (QAbstractButton* button : question.findChildren<QAbstractButton*>())
                if (button->text() == QStringLiteral("Record on View (1 record)"))
                    QTest::mouseClick(button, Qt::LeftButton);
        });
        driver.then("PrintPreview", [](QWidget& preview) {
            // The print dialog opens from inside this call, while the preview is still open. The
            // steps queued by printTo therefore run before this one has returned.
            preview.findChild<QAction*>(QStringLiteral("actPreviewPrint"))->trigger();
        });
        printTo(driver, obitra(), true);
        // Refused, the preview stays open until the user closes it.
        driver.then("PrintPreview", [](QWidget& preview) { preview.close(); });
        m_form->findChild<QAction*>(QStringLiteral("mnuPrintPreview"))->trigger();
    } else {
        // Here Qt asks first whether to replace the file, and the answer is yes: the register is
        // saved by the window's own check, which comes after the dialog.
        printTo(driver, obitra(), true);
        click(command == QStringLiteral("Print") ? "btnPrint" : "btnPrintPL");
    }
    QVERIFY2(driver.done(), qPrintable(driver.failure()));
    QCOMPARE(m_seam->messages, QStringList{refusal(obitra(), obitra())});
    QCOMPARE(checksum(obitra()), before);
    // This test makes no links, so the register is the one entry the folder may hold; a partly
    // written or temporary file would be a second.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("Obitra.mrv")});
}

void GuardedOutputTest::printDialogNeverOffersARegister() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed: the print dialog offers no file");
    openForm();
    // Print to a file; then that file's name becomes a register's, and the register is opened.
    const QString sheets = m_dir->filePath(QStringLiteral("sheets.pdf"));
    // This first print makes sheets.pdf the file last printed to, the name the next print dialog
    // would offer again.
    ModalDriver first;
    printTo(first, sheets, false);
    click("btnPrint");
    QVERIFY2(first.done(), qPrintable(first.failure()));
    // The printed file has to go first, because copyRegister cannot write over an existing one.
    QVERIFY(QFile::remove(sheets));
    copyRegister(QStringLiteral("sheets.pdf"));
    QVERIFY(m_form->fileCommands().openRegister(QFile::encodeName(sheets).toStdString(), sheets));

    QString offered;
    ModalDriver second;
    second.then("QPrintDialog", [&offered](QWidget& d) {
        offered = d.findChild<QLineEdit*>(QStringLiteral("filename"))->text();
        static_cast<QDialog&>(d).reject();
    });
    click("btnPrint");
    QVERIFY2(second.done(), qPrintable(second.failure()));
    QCOMPARE(offered, m_dir->filePath(QStringLiteral("sheets (2).pdf")));
    QVERIFY(m_seam->messages.isEmpty());
}

void GuardedOutputTest::failedPrintIsReportedAndTheNextPrintIsWhole() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed: the print dialog offers no file");
    openForm();
    for (int i = 0; i < 3; ++i)
        click("btnAddToPL");
    const QString full = fullDevice();
    ModalDriver failing;
    printTo(failing, full, true);
    click("btnPrintPL");
    QVERIFY2(failing.done(), qPrintable(failing.failure()));
    QCOMPARE(m_seam->messages, QStringList{noSpace(full)});
    // As with the exports, the device must be written to in place and not replaced by a file.
    QCOMPARE(typeOf(full), mode_t(S_IFCHR));

    // The next print, to an ordinary file, is a whole document: both prints, both commands.
    for (const char* button : {"btnPrintPL", "btnPrint"}) {
        // Named after the button, so the two prints go to two new files and Qt has nothing to ask
        // about replacing.
        const QString pdf = m_dir->filePath(QString::fromLatin1(button) + QStringLiteral(".pdf"));
        ModalDriver good;
        printTo(good, pdf, false);
        click(button);
        QVERIFY2(good.done(), qPrintable(good.failure()));
        const QByteArray bytes = readAll(pdf);
        // The header shows that the document was begun, and the %%EOF mark within the last 16
        // bytes that it was finished; a print cut short would lack the second.
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.right(16).contains("%%EOF"));
        if (const std::optional<QString> text = pdfText(pdf))
            QVERIFY2(text->contains(QStringLiteral("Abbott, Mary Ann")), qPrintable(*text));
    }
    // Still the one message of the full device: neither of the good prints reported anything.
    QCOMPARE(m_seam->messages.size(), 1);
}

// ---- the Statistics window: its chart saved and printed, its table exported ---------------------------

QWidget* GuardedOutputTest::openStatistics() {
    // The shortcut goes to the main window, and the Statistics window is then looked up among its
    // children. The result is null when there is no such window or it does not appear in time, so
    // callers check it before use.
    QTest::keyClick(m_form.get(), Qt::Key_I, Qt::ControlModifier);
    auto* window = m_form->findChild<QWidget*>(QStringLiteral("StatsWindow"));
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

void GuardedOutputTest::statisticsNeverWritesARegister_data() {
    QTest::addColumn<QString>("button"); // of the Statistics window
    QTest::addColumn<QString>("target"); // in the test's folder
    QTest::addColumn<bool>("recent");    // the register meant is only in the recent list
    const QString save = QStringLiteral("btnStatsSaveChart");
    const QString table = QStringLiteral("btnStatsExportTable");
    const QString print = QStringLiteral("btnStatsPrintChart");
    // Nine rows, three for each button: the register on view, a link to it, and the register when
    // it is only remembered. The link is symbolic for the chart and hard for the table.
    QTest::newRow("Save Chart: the register on view") << save << "Obitra.mrv" << false;
    QTest::newRow("Save Chart: a symbolic link to it") << save << "link.png" << false;
    QTest::newRow("Save Chart: a register in the recent list") << save << "Obitra.mrv" << true;
    QTest::newRow("Export Table: the register on view") << table << "Obitra.mrv" << false;
    QTest::newRow("Export Table: a hard link to it") << table << "hard.csv" << false;
    QTest::newRow("Export Table: a register in the recent list") << table << "Obitra.mrv" << true;
    QTest::newRow("Print Chart: the register on view") << print << "Obitra.mrv" << false;
    QTest::newRow("Print Chart: a symbolic link to it") << print << "link.png" << false;
    QTest::newRow("Print Chart: a register in the recent list") << print << "Obitra.mrv" << true;
}

void GuardedOutputTest::statisticsNeverWritesARegister() {
    QFETCH(QString, button);
    QFETCH(QString, target);
    QFETCH(bool, recent);
    // Saving and printing refuse at different moments, so this decides both the steps to queue and
    // whether the dialog is expected to stay open.
    const bool printing = button == QStringLiteral("btnStatsPrintChart");
    if (printing && !QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed: the print dialog offers no file");
    openBesideLinks(QStringLiteral("link.png"), recent);
    if (QTest::currentTestFailed())
        return;
    QWidget* statistics = openStatistics();
    QVERIFY(statistics);
    const QByteArray before = checksum(obitra());
    const QStringList files =
        QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    ModalDriver driver;
    bool stillOpen = false;
    if (printing) {
        // Refused when the print starts, after Qt's own question whether to replace the file.
        printTo(driver, m_dir->filePath(target), true);
    } else {
        // Refused as soon as it is chosen; the dialog stays open for another name.
        driver.then("QFileDialog", [&](QWidget& d) {
            ModalDriver::type(d, "fileNameEdit", m_dir->filePath(target));
            ModalDriver::press(d, QDialogButtonBox::Save);
            stillOpen = d.isVisible();
            static_cast<QDialog&>(d).reject();
        });
    }
    QTest::mouseClick(statistics->findChild<QAbstractButton*>(button), Qt::LeftButton);

    QVERIFY2(driver.done(), qPrintable(driver.failure()));
    // Only the file dialog step sets stillOpen. A print is refused after its dialog has closed, so
    // there it stays false.
    QVERIFY(stillOpen || printing);
    QCOMPARE(m_seam->messages, QStringList{refusal(m_dir->filePath(target), obitra())});
    QCOMPARE(checksum(obitra()), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), files);
    QCOMPARE(typeOf(m_dir->filePath(QStringLiteral("link.png"))), mode_t(S_IFLNK));
}

void GuardedOutputTest::statisticsNeverSuggestsARegister() {
    // Registers named as the chart and the table of Obitra.mrv would be, both remembered: each dialog
    // offers a free name beside them instead.
    openForm();
    // The order matters: Obitra.mrv is opened last and is on view when Statistics opens, so the
    // suggested names come from it, while the other two registers are only remembered.
    for (const char* name : {"Obitra-deaths-by-year.png", "Obitra-deaths-by-year.csv", "Obitra.mrv"}) {
        // Comparing with a QByteArray compares the characters, not the pointers. Obitra.mrv was
        // already copied by init, and copying it again would end the run.
        const QString reg =
            name == QByteArray("Obitra.mrv") ? obitra() : copyRegister(QString::fromLatin1(name));
        QVERIFY(m_form->fileCommands().openRegister(QFile::encodeName(reg).toStdString(), reg));
    }
    QWidget* statistics = openStatistics();
    QVERIFY(statistics);

    struct Case {
        const char* button;
        const char* offered;
    };
    // The number goes before the extension: Obitra-deaths-by-year.png is taken, so
    // Obitra-deaths-by-year (2).png is offered.
    for (const Case& c : {Case{"btnStatsSaveChart", "Obitra-deaths-by-year (2).png"},
                          Case{"btnStatsExportTable", "Obitra-deaths-by-year (2).csv"}}) {
        QString offered;
        ModalDriver driver;
        driver.then("QFileDialog", [&offered](QWidget& d) {
            auto& dialog = static_cast<QFileDialog&>(d);
            offered = QDir(dialog.directory().path())
                          .filePath(dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text());
            dialog.reject();
        });
        QTest::mouseClick(statistics->findChild<QAbstractButton*>(QString::fromLatin1(c.button)),
                          Qt::LeftButton);
        QVERIFY2(driver.done(), qPrintable(driver.failure()));
        QCOMPARE(offered, m_dir->filePath(QString::fromLatin1(c.offered)));
    }
    QVERIFY(m_seam->messages.isEmpty());
}

void GuardedOutputTest::statisticsOnAFullDeviceThenAFile() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed: the print dialog offers no file");
    openForm();
    QWidget* statistics = openStatistics();
    QVERIFY(statistics);
    const QString full = fullDevice();
    struct Case {
        const char* button;
        const char* file;  // the ordinary file after the full device
        const char* start; // what that file begins with
    };
    // Each round fails on the device first and then uses the same button for an ordinary file, so
    // anything the failure left behind in the window would spoil the second output. The starts are
    // the PNG signature, the table's quoted heading line with its CR LF, and the PDF header.
    for (const Case& c : {Case{"btnStatsSaveChart", "chart.png", "\x89PNG"},
                          Case{"btnStatsExportTable", "table.csv", "\"Year\",\"Deaths\"\r\n"},
                          Case{"btnStatsPrintChart", "chart.pdf", "%PDF-"}}) {
        const bool printing = QByteArray(c.button) == "btnStatsPrintChart";
        auto* button = statistics->findChild<QAbstractButton*>(QString::fromLatin1(c.button));
        // Emptied each round, so the count of one at the end means this round's failure and no
        // message from the good output.
        m_seam->messages.clear();
        ModalDriver failing;
        printing ? printTo(failing, full, true) : saveAs(failing, full, true);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY2(failing.done(), qPrintable(failing.failure()));
        QVERIFY2(m_seam->messages == QStringList{noSpace(full)},
                 qPrintable(QString::fromLatin1(c.button) + QLatin1Char(' ') +
                            m_seam->messages.join(QLatin1Char('|'))));
        QCOMPARE(typeOf(full), mode_t(S_IFCHR));

        const QString file = m_dir->filePath(QString::fromLatin1(c.file));
        ModalDriver good;
        printing ? printTo(good, file, false) : saveAs(good, file, false);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY2(good.done(), qPrintable(good.failure()));
        const QByteArray bytes = readAll(file);
        // On failure the first 40 bytes are shown, enough to tell what was written instead.
        QVERIFY2(bytes.startsWith(c.start), bytes.left(40).constData());
        if (printing) {
            QVERIFY(bytes.right(16).contains("%%EOF"));
            if (const std::optional<QString> text = pdfText(file))
                QVERIFY2(text->contains(QStringLiteral("Deaths by year")), qPrintable(*text));
        }
        QCOMPARE(m_seam->messages.size(), 1);
    }
}

// Supplies main() with a QApplication. The class with Q_OBJECT is defined in this source file
// rather than a header, so its .moc has to be included after it.
QTEST_MAIN(GuardedOutputTest)
#include "GuardedOutputTest.moc"
