// The File menu, Copy Citation and the version in the real window, offscreen, every dialog answered in
// advance through the seam.
#include "FileCommands.h"
#include "DesktopStart.h"
#include "FontSetup.h"
#include "FormFixture.h"
#include "ProjectVersion.h"
#include "TForm1.h"
#include "TestSeam.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <sys/stat.h>

namespace {

const QString Title = QStringLiteral("Tolvane County Death Records - Brenholm");
const QString ObitraCaption = Title + QStringLiteral(" (1892 - 1915)");
const QString SecondCaption = Title + QStringLiteral(" (1900 - 1903)");
const QColor Green(0, 128, 0);

// A text the window put into a message, as it shows it: isolated for display.
QString isolated(const QString& text) { return QChar(0x2068) + text + QChar(0x2069); }

int pdfPages(const QString& file) {
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        return -1;
    return QString::fromLatin1(pdf.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")));
}

QByteArray readAll(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

QByteArray mrvTool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral(MRV_TOOL_PATH), arguments);
    if (!tool.waitForFinished() || tool.exitCode() != 0)
        return "(mrv-tool failed: " + tool.readAllStandardError() + ")";
    return tool.readAllStandardOutput();
}

// An action's text as it shows: a single "&" marks the mnemonic, "&&" shows one "&".
QString visibleText(const QAction* a) {
    QString text = a->text();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

QStringList actionTexts(const QWidget* menu) {
    QStringList texts;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            texts << visibleText(a);
    return texts;
}

} // namespace

class FileCommandsTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileMenuStandsBeforeEdit();
    void openReplacesTheRegister();
    void failedOpenKeepsTheWindow();
    void captionNamesTheRegisterTheUserNamed();
    void missingStartRegisterOffersTheOpenDialog();
    void recentRegisters();
    void recentListFromSettingsItDidNotWrite_data();
    void recentListFromSettingsItDidNotWrite();
    void clearRecent();
    void openingWhatIsNoRegisterAsks_data();
    void openingWhatIsNoRegisterAsks();
    void startUpOpensWhatIsNoRegisterWithoutAsking();
    void theQuestionDefaultsToCancel();
    void desktopStartChoosesARegister_data();
    void desktopStartChoosesARegister();
    void openDialogStartsInTheDesktopStartFolder();
    void exportToAPlaceThatCannotBeWritten_data();
    void exportToAPlaceThatCannotBeWritten();
    void exportWritesWhatMrvToolExports_data();
    void exportWritesWhatMrvToolExports();
    void gedcomExportWritesWhatMrvToolWrites_data();
    void gedcomExportWritesWhatMrvToolWrites();
    void gedcomExportThatCannotBeDatedIsNotMade();
    void copyCitation_data();
    void copyCitation();
    void previewShowsThePrintedPagesAndChangesNothing();
    void aboutWindowNamesTheVersion();

private:
    // Opens the window in the test's folder, over its Obitra.mrv when there is one.
    void openForm();
    // Makes a record set in the window: a tab (-1: the Name tab stays), records added to the print list
    // (positions in the order of the tab), the Find window's matches for a surname (empty: none).
    void makeRecordSets(int tab, const QList<int>& printList, const QString& surname);
    // Opens the window, makes those record sets, and exports with action into target, answering the
    // question which records with choice (-1: it must not be asked). Checks the question's choices.
    void exportRecordSet(const char* action, int tab, const QList<int>& printList, const QString& surname,
                         int choice, const QString& target);
    QString copyRegister(const QString& source, const QString& name);
    QString obitra() const { return QStringLiteral(TEST_DATA_DIR "/window_register.mrv"); }
    QString second() const { return QStringLiteral(TEST_DATA_DIR "/browser_second.mrv"); }
    // The recent menu as it is about to be shown: entry texts, and which can be chosen.
    QStringList recentEntries(std::vector<bool>* enabled = nullptr);

    QTemporaryDir m_settings;
};

void FileCommandsTest::initTestCase() {
    // The recent list lives in settings of the test's own, in a folder of its own.
    QVERIFY(m_settings.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settings.path()));
    QApplication::setOrganizationName(QStringLiteral("mrv-viewer-test"));
    QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    setUpFonts();
}

void FileCommandsTest::init() {
    QFile::remove(RecentRegisters::settingsFile());
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void FileCommandsTest::cleanup() {
    m_form.reset();
    m_dir.reset();
}

QString FileCommandsTest::copyRegister(const QString& source, const QString& name) {
    const QString target = m_dir->filePath(name);
    QDir().mkpath(QFileInfo(target).path());
    if (!QFile::copy(source, target))
        qFatal("cannot copy %s", qPrintable(source));
    return target;
}

void FileCommandsTest::openForm() {
    m_form = startWindow(m_dir->path(), m_seam);
    QVERIFY(m_form->isActiveWindow());
}

void FileCommandsTest::makeRecordSets(int tab, const QList<int>& printList, const QString& surname) {
    if (tab >= 0) {
        QTabBar* bar = find<QTabWidget>("PageControl1")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    }
    for (int position : printList) {
        click("btnFirst");
        for (int i = 0; i < position; ++i)
            click("btnNext");
        click("btnAddToPL");
    }
    if (!surname.isEmpty()) {
        trigger("mnuFindPerson");
        find<QLineEdit>("edSurname")->setText(surname);
        click("btnFind");
    }
}

void FileCommandsTest::exportRecordSet(const char* action, int tab, const QList<int>& printList,
                                       const QString& surname, int choice, const QString& target) {
    openForm();
    makeRecordSets(tab, printList, surname);
    if (choice >= 0)
        m_seam->choiceAnswer = choice;
    m_seam->saveAnswer = target;
    trigger(action);

    QCOMPARE(m_seam->choiceQuestions.size(), std::size_t(choice >= 0 ? 1 : 0));
    if (choice >= 0) {
        // Each with how many records it holds.
        const auto holding = [](const char* name, qsizetype n) {
            return QString::fromLatin1(name) + (n == 0   ? QStringLiteral(" (none)")
                                                : n == 1 ? QStringLiteral(" (1 record)")
                                                         : QStringLiteral(" (%1 records)").arg(n));
        };
        const qsizetype matches =
            surname.isEmpty() ? 0 : find<QTableView>("tblFindResults")->model()->rowCount();
        QCOMPARE(m_seam->choiceQuestions[0].choices,
                 (QStringList{holding("Whole Register", qsizetype(m_form->browser().records().size())),
                              holding("Print List", printList.size()), holding("Find Results", matches)}));
        // The print list and the Find window's matches only when there are any to offer.
        QCOMPARE(m_seam->choiceQuestions[0].enabled,
                 (std::vector<bool>{true, !printList.isEmpty(), !surname.isEmpty()}));
    }
}

QStringList FileCommandsTest::recentEntries(std::vector<bool>* enabled) {
    QMenu* menu = m_form->fileCommands().recentMenu();
    emit menu->aboutToShow();
    QStringList texts;
    if (enabled)
        enabled->clear();
    // The registers, without the Clear Recent command below them.
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator() || a->objectName() == QStringLiteral("mnuClearRecent"))
            continue;
        texts << visibleText(a);
        if (enabled)
            enabled->push_back(a->isEnabled());
    }
    return texts;
}

void FileCommandsTest::fileMenuStandsBeforeEdit() {
    copyRegister(obitra(), QStringLiteral("Obitra.mrv"));
    openForm();
    QStringList bar;
    for (const QAction* a : m_form->menuBar()->actions())
        bar << visibleText(a);
    // About stands on the bar where it stood; Help comes last.
    QCOMPARE(bar, (QStringList{"File", "Edit", "View", "Search", "About", "Help"}));
    QCOMPARE(actionTexts(find<QMenu>("mnuFile")),
             (QStringList{"Open...", "Recent Registers", "Import Transcription...", "Export as CSV...",
                          "Export as GEDCOM...", "Export with Marks as CSV...", "Import Marks...",
                          "Export Marks...", "Print Preview...", "View Print List...",
                          "Publish as Web Site...", "Print Index...", "Print as List...", "Exit"}));
    QCOMPARE(find<QAction>("mnuOpen")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(find<QAction>("mnuExit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(actionTexts(find<QMenu>("mnuEdit")),
             (QStringList{"Copy to clipboard", "Copy Citation", "Mark", "Marks..."}));
    QCOMPARE(find<QAction>("mnuCopy2CB")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    QCOMPARE(find<QAction>("mnuCopyCitation")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));

    // Ctrl+O asks for a register; cancelled, nothing changes.
    QTest::keyClick(m_form.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(m_seam->openQuestions.size(), std::size_t(1));
    QCOMPARE(m_seam->openQuestions[0].filter, QStringLiteral("Registers (*.mrv);;All files (*)"));
    QCOMPARE(m_form->windowTitle(), ObitraCaption);

    // Ctrl+Q ends the program as Close does.
    QTest::keyClick(m_form.get(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!m_form->isVisible());
}

void FileCommandsTest::openReplacesTheRegister() {
    copyRegister(obitra(), QStringLiteral("Obitra.mrv"));
    openForm();
    // Mid-work: another tab, a record further on, a print list, a date search under way.
    click("btnNext");
    click("btnAddToPL");
    QTabBar* bar = find<QTabWidget>("PageControl1")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    click("btnDeathDate");
    QCOMPARE(find<QAbstractButton>("btnDeathDate")->text(), QStringLiteral("Find next"));

    const QString path = copyRegister(second(), QStringLiteral("other folder/second.mrv"));
    m_seam->openAnswer = path;
    trigger("mnuOpen");

    QCOMPARE(m_form->windowTitle(), SecondCaption + QStringLiteral(" - second.mrv"));
    QCOMPARE(find<QTabWidget>("PageControl1")->currentIndex(), 0);
    QCOMPARE(text("Label35"), QStringLiteral("1"));
    QCOMPARE(text("lblName"), QStringLiteral("Ortiz, Elena"));
    QCOMPARE(text("lblDOD"), QStringLiteral("Jun 9 1900"));
    QCOMPARE(find<QLabel>("lblName")->palette().color(QPalette::WindowText), Green);
    QCOMPARE(text("lblPLCount"), QStringLiteral("0"));
    QCOMPARE(find<QAbstractButton>("btnDeathDate")->text(), QStringLiteral("Find"));
    for (const char* box : {"cbMonth", "cbDay", "cbYear"})
        QCOMPARE(find<QComboBox>(box)->currentText(), QStringLiteral("Any"));
    QCOMPARE(find<QComboBox>("cbYear")->count(), 4);
    QCOMPARE(find<QComboBox>("cbPage")->currentText(), QStringLiteral("040"));
    QVERIFY(find("SpeedButtonO")->isEnabled());
    QVERIFY(!find("SpeedButtonA")->isEnabled());
    QVERIFY(m_seam->messages.empty());

    // The export suggests a name beside the register now on view.
    m_seam->saveAnswer.reset();
    trigger("mnuExportCsv");
    QCOMPARE(m_seam->saveQuestions.size(), std::size_t(1));
    QCOMPARE(m_seam->saveQuestions[0].start, m_dir->filePath(QStringLiteral("other folder/second.csv")));
    QCOMPARE(m_seam->saveQuestions[0].filter, QStringLiteral("CSV files (*.csv);;All files (*)"));
}

void FileCommandsTest::failedOpenKeepsTheWindow() {
    copyRegister(obitra(), QStringLiteral("Obitra.mrv"));
    openForm();
    click("btnNext");
    click("btnAddToPL");
    const QString missing = m_dir->filePath(QStringLiteral("gone.mrv"));
    m_seam->openAnswer = missing;
    trigger("mnuOpen");

    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    QCOMPARE(m_seam->messages[0].text, QStringLiteral("Cannot open file ") + isolated(missing) +
                                           QStringLiteral(".\nNo such file or directory"));
    QCOMPARE(m_form->windowTitle(), ObitraCaption);
    QCOMPARE(text("Label35"), QStringLiteral("2"));
    QCOMPARE(text("lblName"), QStringLiteral("Adler, Rosa"));
    QCOMPARE(text("lblPLCount"), QStringLiteral("1"));
    click("btnNext");
    QCOMPARE(text("lblName"), QStringLiteral("Baxter, Edith"));
}

// Obitra.mrv read from the working folder at start keeps the plain caption; a register the user named (on
// the command line, by File > Open, from the recent list) has its file name after it. Sheets and the
// clipboard carry the plain caption whatever the window shows.
void FileCommandsTest::captionNamesTheRegisterTheUserNamed() {
    copyRegister(obitra(), QStringLiteral("Obitra.mrv"));
    const QString other = copyRegister(second(), QStringLiteral("folder/realistic.mrv"));
    openForm();
    QCOMPARE(m_form->windowTitle(), ObitraCaption);

    m_seam->openAnswer = other;
    trigger("mnuOpen");
    QCOMPARE(m_form->windowTitle(), SecondCaption + QStringLiteral(" - realistic.mrv"));
    QCOMPARE(m_form->browser().caption(), SecondCaption);
    trigger("mnuCopy2CB");
    QVERIFY(m_seam->copies.back().startsWith(SecondCaption + QStringLiteral("\r\n")));

    // A failed open leaves the caption as it was.
    m_seam->openAnswer = m_dir->filePath(QStringLiteral("gone.mrv"));
    trigger("mnuOpen");
    QCOMPARE(m_form->windowTitle(), SecondCaption + QStringLiteral(" - realistic.mrv"));

    // Obitra.mrv chosen again, from the recent list, is a register the user named.
    emit m_form->fileCommands().recentMenu()->aboutToShow();
    m_form->fileCommands().recentMenu()->actions().at(1)->trigger();
    QCOMPARE(m_form->windowTitle(), ObitraCaption + QStringLiteral(" - Obitra.mrv"));

    // Named on the command line.
    m_form.reset();
    RegisterBrowser::Options options = testOptions();
    options.fileName = other;
    options.filePath = QFile::encodeName(other).toStdString();
    m_form = startWindow(m_dir->path(), m_seam, options);
    QCOMPARE(m_form->windowTitle(), SecondCaption + QStringLiteral(" - realistic.mrv"));
    // Named but missing: no file on view, no name.
    m_form.reset();
    options.fileName = m_dir->filePath(QStringLiteral("gone.mrv"));
    options.filePath = QFile::encodeName(options.fileName).toStdString();
    m_form = startWindow(m_dir->path(), m_seam, options);
    QCOMPARE(m_form->windowTitle(), Title);
}

void FileCommandsTest::missingStartRegisterOffersTheOpenDialog() {
    openForm(); // no Obitra.mrv in the folder
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    QCOMPARE(m_seam->messages[0].text, QStringLiteral("Cannot open file ") + isolated("Obitra.mrv") + ".");
    // Once the window is up, the Open dialog comes, once; cancelled, it leaves the empty window.
    QTRY_COMPARE(m_seam->openQuestions.size(), std::size_t(1));
    QTest::qWait(50);
    QCOMPARE(m_seam->openQuestions.size(), std::size_t(1));
    QCOMPARE(m_form->windowTitle(), Title);
    QCOMPARE(text("Label35"), QString());

    // The File menu still opens a register.
    m_seam->openAnswer = copyRegister(second(), QStringLiteral("second.mrv"));
    trigger("mnuOpen");
    QCOMPARE(m_form->windowTitle(), SecondCaption + QStringLiteral(" - second.mrv"));
    QCOMPARE(text("lblName"), QStringLiteral("Ortiz, Elena"));
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
}

void FileCommandsTest::recentRegisters() {
    const QString start = copyRegister(obitra(), QStringLiteral("Obitra.mrv"));
    const QString a = copyRegister(second(), QStringLiteral("a.mrv"));
    const QString b = copyRegister(second(), QStringLiteral("b & c.mrv"));
    openForm();
    // The register the window started with counts as opened.
    QCOMPARE(recentEntries(), QStringList{start});
    for (const QString& path : {a, b}) {
        m_seam->openAnswer = path;
        trigger("mnuOpen");
    }
    QCOMPARE(recentEntries(), (QStringList{b, a, start}));

    // A register that has gone is greyed out; one that is there opens and comes first.
    QVERIFY(QFile::remove(a));
    std::vector<bool> enabled;
    QCOMPARE(recentEntries(&enabled), (QStringList{b, a, start}));
    QCOMPARE(enabled, (std::vector<bool>{true, false, true}));
    m_form->fileCommands().recentMenu()->actions().at(2)->trigger();
    QCOMPARE(m_form->windowTitle(), ObitraCaption + QStringLiteral(" - Obitra.mrv"));
    QCOMPARE(recentEntries(), (QStringList{start, b, a}));

    // The list outlasts the window, and keeps the five latest.
    m_form.reset();
    openForm();
    QCOMPARE(recentEntries(), (QStringList{start, b, a}));
    QStringList more;
    for (int i = 1; i <= 4; ++i) {
        more.prepend(copyRegister(second(), QStringLiteral("more%1.mrv").arg(i)));
        m_seam->openAnswer = more.front();
        trigger("mnuOpen");
    }
    QCOMPARE(recentEntries(), more + QStringList{start});
    QCOMPARE(m_seam->messages.size(), std::size_t(0));
}

void FileCommandsTest::recentListFromSettingsItDidNotWrite_data() {
    QTest::addColumn<QString>("settings"); // what the settings file is
    QTest::addColumn<QStringList>("kept"); // the recent entries read from it, after the start register
    QTest::addColumn<bool>("keptAsAFile"); // the settings are written again
    QTest::newRow("entries written by hand, some of them no path")
        << "garbage" << QStringList{"one.mrv", "two.mrv", "three.mrv", "four.mrv"} << true;
    QTest::newRow("a file too large to be the program's") << "large" << QStringList{} << true;
    QTest::newRow("a link to a FIFO") << "fifo" << QStringList{} << false;
    QTest::newRow("a link to /dev/zero") << "device" << QStringList{} << false;
}

void FileCommandsTest::recentListFromSettingsItDidNotWrite() {
    QFETCH(QString, settings);
    QFETCH(QStringList, kept);
    QFETCH(bool, keptAsAFile);
    const QString start = copyRegister(obitra(), QStringLiteral("Obitra.mrv"));
    const QString file = RecentRegisters::settingsFile();
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    const QString fifo = m_dir->filePath(QStringLiteral("settings-fifo"));
    if (settings == QStringLiteral("garbage")) {
        // Only absolute paths count; a name too long for any file does not; five at most, each once.
        const QString dir = m_dir->path() + QLatin1Char('/');
        QFile ini(file);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[General]\nrecentRegisters=relative.mrv, @ByteArray(), @Invalid(), 42, " +
                  QFile::encodeName(dir) + "one.mrv, @ByteArray(" + QFile::encodeName(dir) + "two.mrv), " +
                  QFile::encodeName(dir) + "one.mrv, " + QFile::encodeName(dir) + "three.mrv, /x/" +
                  QByteArray(300, 'n') + ", " + QFile::encodeName(dir) + "four.mrv, " +
                  QFile::encodeName(dir) + "five.mrv, " + QFile::encodeName(dir) + "six.mrv\n");
    } else if (settings == QStringLiteral("large")) {
        QFile ini(file);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[General]\nrecentRegisters=");
        for (int i = 0; i < 20000; ++i)
            ini.write("/a/register/of/no/use.mrv, ");
        ini.write("/last.mrv\n");
    } else if (settings == QStringLiteral("device")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(fifo, file));
    }
    openForm();
    QStringList expected{start};
    for (const QString& name : kept)
        expected << m_dir->filePath(name);
    QCOMPARE(recentEntries(), expected);

    // Opening another register keeps the list, in the settings or, where they cannot be written, for the
    // run; a link to something other than a file stays as it was.
    const QString other = copyRegister(second(), QStringLiteral("other.mrv"));
    m_seam->openAnswer = other;
    trigger("mnuOpen");
    QCOMPARE(recentEntries(), (QStringList{other} + expected).mid(0, 5));
    QCOMPARE(QFileInfo(file).isSymLink(), !keptAsAFile);
    if (keptAsAFile) {
        QVERIFY(QFileInfo(file).size() < 4096);
        QVERIFY(readAll(file).contains(QFile::encodeName(other)));
    } else {
        const QString linked = QFileInfo(file).symLinkTarget();
        QCOMPARE(linked, settings == QStringLiteral("device") ? QStringLiteral("/dev/zero") : fifo);
        QCOMPARE(QFileInfo(linked).isFile(), false);
        QVERIFY(QFileInfo(linked).exists());
    }
    QVERIFY(m_seam->messages.empty());
}

void FileCommandsTest::clearRecent() {
    const QString start = copyRegister(obitra(), QStringLiteral("Obitra.mrv"));
    const QString a = copyRegister(second(), QStringLiteral("a.mrv"));
    openForm();
    m_seam->openAnswer = a;
    trigger("mnuOpen");
    QCOMPARE(recentEntries(), (QStringList{a, start}));
    QMenu* menu = m_form->fileCommands().recentMenu();
    QCOMPARE(actionTexts(menu).last(), QStringLiteral("Clear Recent"));
    QVERIFY(menu->menuAction()->isEnabled());

    // Asked first: Cancel (the default) keeps the list.
    trigger("mnuClearRecent");
    QCOMPARE(m_seam->confirmQuestions.size(), std::size_t(1));
    QCOMPARE(m_seam->confirmQuestions[0].confirm, QStringLiteral("&Clear Recent"));
    QCOMPARE(recentEntries(), (QStringList{a, start}));
    m_seam->confirmAnswer = true;
    trigger("mnuClearRecent");
    QCOMPARE(recentEntries(), QStringList());
    QVERIFY(!menu->menuAction()->isEnabled());
    // The register on view stays on view; the list stays empty in the next window too.
    QCOMPARE(m_form->windowTitle(), SecondCaption + QStringLiteral(" - a.mrv"));
    m_form.reset();
    QFile::remove(start);
    openForm();
    QCOMPARE(recentEntries(), QStringList());
    m_seam->openAnswer = a;
    trigger("mnuOpen");
    QCOMPARE(recentEntries(), QStringList{a});
}

void FileCommandsTest::openingWhatIsNoRegisterAsks_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason"); // worked out by hand from the file's lines
    QTest::addColumn<QString>("captionOpened");
    QTest::addColumn<bool>("openAnyway");
    const QByteArray letter =
        "Dear cousin,\nthe register you asked for\n\nis at the courthouse in Brenholm.\n";
    QByteArray formFeed = readAll(second());
    formFeed.insert(formFeed.indexOf("2,040,2"), '\f');
    // A picture: its NUL after eight bytes ends the text, leaving one line and the end-of-file mark.
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20);
    const QString shortLines = QStringLiteral("3 of 3 lines have fewer than 24 columns");
    const QString controls =
        QStringLiteral("1 of 3 lines holds a control byte no transcription has (the first is byte 12)");
    for (bool anyway : {false, true}) {
        const char* how = anyway ? "opened anyway" : "not opened";
        QTest::addRow("a letter, %s", how)
            << letter << shortLines << Title + QStringLiteral(" - odd & file.txt") << anyway;
        QTest::addRow("a register with a form feed, %s", how)
            << formFeed << controls << SecondCaption + QStringLiteral(" - odd & file.txt") << anyway;
        QTest::addRow("a picture, %s", how) << png << QStringLiteral("1 of 1 line has fewer than 24 columns")
                                            << Title + QStringLiteral(" - odd & file.txt") << anyway;
        // Nothing to read before the end, or before the first NUL: no register would be left on view.
        const QString noText = QStringLiteral("it holds no text (it is empty, or begins with a NUL byte)");
        QTest::addRow("an empty file, %s", how)
            << QByteArray() << noText << Title + QStringLiteral(" - odd & file.txt") << anyway;
        QTest::addRow("a file beginning with NUL, %s", how)
            << readAll(second()).prepend('\0') << noText << Title + QStringLiteral(" - odd & file.txt")
            << anyway;
        QTest::addRow("empty lines, %s", how)
            << QByteArray("\r\n\r\n\x1a") << noText << Title + QStringLiteral(" - odd & file.txt") << anyway;
    }
}

void FileCommandsTest::openingWhatIsNoRegisterAsks() {
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QFETCH(QString, captionOpened);
    QFETCH(bool, openAnyway);
    const QString start = copyRegister(obitra(), QStringLiteral("Obitra.mrv"));
    openForm();
    click("btnNext");
    const QString path = m_dir->filePath(QStringLiteral("some folder/odd & file.txt"));
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    file.close();

    m_seam->openAnswer = path;
    m_seam->confirmAnswer = openAnyway;
    trigger("mnuOpen");
    QCOMPARE(m_seam->confirmQuestions.size(), std::size_t(1));
    QCOMPARE(m_seam->confirmQuestions[0].text, isolated(QStringLiteral("odd & file.txt")) +
                                                   QStringLiteral(" does not look like a register: ") +
                                                   reason + QStringLiteral(".\n\nOpen it anyway?"));
    QCOMPARE(m_seam->confirmQuestions[0].confirm, QStringLiteral("Open Anyway"));
    QVERIFY(m_seam->messages.empty());
    if (!openAnyway) {
        // Everything as it was, and the file is not among the recent registers.
        QCOMPARE(m_form->windowTitle(), ObitraCaption);
        QCOMPARE(text("Label35"), QStringLiteral("2"));
        QCOMPARE(text("lblName"), QStringLiteral("Adler, Rosa"));
        QCOMPARE(recentEntries(), QStringList{start});
        return;
    }
    QCOMPARE(m_form->windowTitle(), captionOpened);
    QCOMPARE(recentEntries(), (QStringList{path, start}));
    // Chosen again from the recent list, it is looked at again; declined, the window keeps it.
    m_seam->confirmAnswer = false;
    m_form->fileCommands().recentMenu()->actions().at(0)->trigger();
    QCOMPARE(m_seam->confirmQuestions.size(), std::size_t(2));
    QCOMPARE(m_form->windowTitle(), captionOpened);
    // A register chosen from the list opens without a question.
    m_form->fileCommands().recentMenu()->actions().at(1)->trigger();
    QCOMPARE(m_seam->confirmQuestions.size(), std::size_t(2));
    QCOMPARE(m_form->windowTitle(), ObitraCaption + QStringLiteral(" - Obitra.mrv"));
}

void FileCommandsTest::startUpOpensWhatIsNoRegisterWithoutAsking() {
    // A FILE given at start, or Obitra.mrv in the folder, opens as it always has: no question.
    const QString path = m_dir->filePath(QStringLiteral("Obitra.mrv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("just a line of text\nand another\n") > 0);
    file.close();
    openForm();
    QCOMPARE(m_form->windowTitle(), Title);
    QCOMPARE(m_form->browser().records().size(), std::size_t(2));
    QVERIFY(m_seam->confirmQuestions.empty());
    QVERIFY(m_seam->messages.empty());
}

void FileCommandsTest::theQuestionDefaultsToCancel() {
    // Qt's own box: a warning with Open Anyway and Cancel, where Return (the default) cancels.
    QtDialogSeam seam;
    for (const bool pressOpen : {false, true}) {
        QStringList buttons;
        // Answers the box as soon as it is up.
        std::function<void()> answer = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                QTimer::singleShot(10, answer);
                return;
            }
            for (QAbstractButton* b : box->buttons())
                buttons << b->text().remove(QLatin1Char('&'));
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QCOMPARE(box->text(), QStringLiteral("X does not look like a register."));
            if (pressOpen) {
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == QStringLiteral("Open Anyway"))
                        b->click();
            } else {
                QTest::keyClick(box, Qt::Key_Return);
            }
        };
        QTimer::singleShot(0, answer);
        const bool confirmed = seam.askConfirm(nullptr, QStringLiteral("Open Register"),
                                               QStringLiteral("X does not look like a register."),
                                               QStringLiteral("Open Anyway"));
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Cancel", "Open Anyway"}));
        QCOMPARE(confirmed, pressOpen);
    }
}

void FileCommandsTest::desktopStartChoosesARegister_data() {
    // Names of files under the test's folder; "-" for none.
    QTest::addColumn<QStringList>("recent");   // latest first
    QTest::addColumn<QStringList>("existing"); // the files that are there
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<QString>("folder");
    const QStringList none;
    QTest::newRow("the register opened last")
        << QStringList{"a/last.mrv", "b/before.mrv"}
        << QStringList{"a/last.mrv", "b/before.mrv", "share/s.mrv"} << "share/s.mrv"
        << "a/last.mrv"
        << "a";
    QTest::newRow("the last one has gone: the one before")
        << QStringList{"a/last.mrv", "b/before.mrv"} << QStringList{"b/before.mrv", "share/s.mrv"}
        << "share/s.mrv"
        << "b/before.mrv"
        << "b";
    QTest::newRow("none opened yet: the sample") << none << QStringList{"share/s.mrv"} << "share/s.mrv"
                                                 << "share/s.mrv"
                                                 << "share";
    QTest::newRow("all gone: the sample, the dialog where the last one was")
        << QStringList{"a/last.mrv"} << QStringList{"a/other.mrv", "share/s.mrv"} << "share/s.mrv"
        << "share/s.mrv"
        << "a";
    QTest::newRow("no sample installed") << none << none << "-"
                                         << "-"
                                         << "-";
    QTest::newRow("the sample is missing") << none << none << "share/s.mrv"
                                           << "-"
                                           << "-";
}

void FileCommandsTest::desktopStartChoosesARegister() {
    QFETCH(QStringList, recent);
    QFETCH(QStringList, existing);
    QFETCH(QString, sample);
    QFETCH(QString, opens);
    QFETCH(QString, folder);
    const auto under = [this](const QString& name) {
        return name == QStringLiteral("-") ? QString() : m_dir->filePath(name);
    };
    for (const QString& name : existing)
        copyRegister(second(), name);
    std::vector<std::string> paths;
    for (const QString& name : recent)
        paths.push_back(QFile::encodeName(under(name)).toStdString());
    const DesktopStart start(paths, under(sample));
    QCOMPARE(QString::fromStdString(start.registerPath()), under(opens));
    QCOMPARE(start.registerName(), under(opens));
    QCOMPARE(start.openFolder(), under(folder));
}

void FileCommandsTest::openDialogStartsInTheDesktopStartFolder() {
    // The sample found through the system's data folders (the test program has no share/ beside it).
    const QString share = m_dir->filePath(QStringLiteral("data dirs"));
    const QString sample = copyRegister(second(), QStringLiteral("data dirs/mrv-viewer/Obitra.mrv"));
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("data home"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(share));
    const QString found = DesktopStart::installedSample();
    qputenv("XDG_DATA_HOME", dataHome);
    qputenv("XDG_DATA_DIRS", dataDirs);
    QCOMPARE(found, sample);

    // A start that opened nothing: the Open dialog starts in the folder given, not the working folder
    // (so does it while the sample is on view after a start whose last register has gone).
    openForm();
    QTRY_COMPARE(m_seam->openQuestions.size(), std::size_t(1));
    const QString folder = QFileInfo(sample).absolutePath();
    m_form->fileCommands().setStartFolder(folder);
    trigger("mnuOpen");
    QCOMPARE(m_seam->openQuestions.back().start, folder);
    // Once a register is on view, the dialog starts in its folder.
    m_seam->openAnswer = copyRegister(second(), QStringLiteral("elsewhere/second.mrv"));
    trigger("mnuOpen");
    m_seam->openAnswer.reset();
    trigger("mnuOpen");
    QCOMPARE(m_seam->openQuestions.back().start, m_dir->filePath(QStringLiteral("elsewhere")));
}

void FileCommandsTest::exportToAPlaceThatCannotBeWritten_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("target"); // under the test's folder
    for (const char* action : {"mnuExportCsv", "mnuExportGedcom"}) {
        const QString row = QString::fromLatin1(action) + QStringLiteral(": ");
        QTest::newRow(qPrintable(row + "a folder that does not exist")) << action << "no such folder/records";
        QTest::newRow(qPrintable(row + "a folder that is a file")) << action << "Obitra.mrv/records";
        QTest::newRow(qPrintable(row + "a name that is a folder")) << action << "folder";
    }
}

void FileCommandsTest::exportToAPlaceThatCannotBeWritten() {
    QFETCH(QString, action);
    QFETCH(QString, target);
    copyRegister(obitra(), QStringLiteral("Obitra.mrv"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    openForm();
    const QStringList before =
        QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    m_seam->saveAnswer = m_dir->filePath(target);
    trigger(qPrintable(action));

    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    QCOMPARE(m_seam->messages[0].kind, RegisterView::MessageKind::Error);
    const QString prefix =
        QStringLiteral("Cannot write ") + isolated(m_dir->filePath(target)) + QStringLiteral(": ");
    QVERIFY2(m_seam->messages[0].text.startsWith(prefix), qPrintable(m_seam->messages[0].text));
    QVERIFY(m_seam->messages[0].text.size() > prefix.size() + 3); // and says why
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    QVERIFY(QDir(m_dir->filePath("folder")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

void FileCommandsTest::exportWritesWhatMrvToolExports_data() {
    QTest::addColumn<int>("tab");              // -1: stay on the Name tab
    QTest::addColumn<QList<int>>("printList"); // positions in the order of the tab
    QTest::addColumn<QString>("surname");      // searched in the Find window; empty: no Find window
    QTest::addColumn<int>("choice");           // the answer to "which records", -1: not asked
    QTest::addColumn<QString>("order");        // mrv-tool's --order for the same records
    QTest::addColumn<QList<int>>(
        "toolLines"); // the lines of mrv-tool's export expected, header 0; empty: all
    QTest::newRow("whole register in name order, nothing to ask")
        << -1 << QList<int>{} << "" << -1 << "name" << QList<int>{};
    QTest::newRow("whole register in father order")
        << 3 << QList<int>{4} << "" << 0 << "name,father" << QList<int>{};
    QTest::newRow("print list in its own order")
        << 1 << QList<int>{5, 0, 5} << "" << 1 << "name,death" << QList<int>{0, 6, 1, 6};
    // Abbott and Adler, by date of death the second and the ninth.
    QTest::newRow("the Find window's matches in the current order")
        << 1 << QList<int>{} << "a" << 2 << "name,death" << QList<int>{0, 2, 9};
}

void FileCommandsTest::exportWritesWhatMrvToolExports() {
    QFETCH(int, tab);
    QFETCH(QList<int>, printList);
    QFETCH(QString, surname);
    QFETCH(int, choice);
    QFETCH(QString, order);
    QFETCH(QList<int>, toolLines);
    const QString registerPath = copyRegister(obitra(), QStringLiteral("Obitra.mrv"));
    const QString csv = m_dir->filePath(QStringLiteral("export.csv"));
    exportRecordSet("mnuExportCsv", tab, printList, surname, choice, csv);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_seam->messages.empty());
    QByteArray expected =
        mrvTool({QStringLiteral("export"), QStringLiteral("--order"), order, QStringLiteral("--locale"),
                 QStringLiteral("en_US"), QStringLiteral("--file"), registerPath});
    if (!toolLines.isEmpty()) {
        const QList<QByteArray> lines = expected.split('\n');
        expected.clear();
        for (int line : toolLines)
            expected += lines.at(line) + '\n';
    }
    QCOMPARE(readAll(csv), expected);
    // Nothing but the file itself: the temporary one it was written to took its name.
    QStringList files = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    QCOMPARE(files, (QStringList{"Obitra.mrv", "export.csv"}));

    // The byte-order mark for Excel is offered, off; ticked, it goes before the same bytes.
    const std::vector<DialogSeam::CheckOption>& offered = m_seam->saveQuestions.back().options;
    QCOMPARE(offered.size(), std::size_t(2));
    QCOMPARE(offered[0].text, QStringLiteral("Protect formulas for spreadsheets"));
    QVERIFY(offered[0].checked);
    QCOMPARE(offered[1].text, QStringLiteral("Byte-order mark for Excel"));
    QVERIFY(!offered[1].checked);
    m_seam->saveOptionAnswers = {std::nullopt, true};
    trigger("mnuExportCsv");
    QCOMPARE(readAll(csv), QByteArray("\xEF\xBB\xBF") + expected);
}

// File > Export as GEDCOM offers the sets Export as CSV offers and writes the bytes mrv-tool gedcom writes
// for the same records in the same order, dated alike.
void FileCommandsTest::gedcomExportWritesWhatMrvToolWrites_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QList<int>>("printList");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("tool"); // mrv-tool gedcom's order and criteria for the same records
    QTest::newRow("whole register in name order, nothing to ask")
        << -1 << QList<int>{} << "" << -1 << QStringList{"--order", "name"};
    QTest::newRow("whole register in place order")
        << 5 << QList<int>{2} << "" << 0 << QStringList{"--order", "name,place"};
    // Abbott and Adler, first and second by name.
    QTest::newRow("print list") << -1 << QList<int>{0, 1} << "" << 1
                                << QStringList{"--order", "name", "--surname", "a"};
    QTest::newRow("the Find window's matches in the current order")
        << 1 << QList<int>{} << "a" << 2 << QStringList{"--order", "name,death", "--surname", "a"};
}

void FileCommandsTest::gedcomExportWritesWhatMrvToolWrites() {
    QFETCH(int, tab);
    QFETCH(QList<int>, printList);
    QFETCH(QString, surname);
    QFETCH(int, choice);
    QFETCH(QStringList, tool);
    // The header's date, pinned for the window and the tool alike.
    qputenv("SOURCE_DATE_EPOCH", "1700000000");
    const auto unpin = qScopeGuard([] { qunsetenv("SOURCE_DATE_EPOCH"); });
    const QString registerPath = copyRegister(obitra(), QStringLiteral("Obitra.mrv"));
    const QString ged = m_dir->filePath(QStringLiteral("tree.ged"));
    exportRecordSet("mnuExportGedcom", tab, printList, surname, choice, ged);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_seam->saveQuestions.size(), std::size_t(1));
    // Named after the register as it was opened (here by its bare name, from the working folder).
    QCOMPARE(m_seam->saveQuestions[0].start, QStringLiteral("Obitra.ged"));
    QCOMPARE(m_seam->saveQuestions[0].filter, QStringLiteral("GEDCOM files (*.ged);;All files (*)"));
    QVERIFY(m_seam->messages.empty());
    const QByteArray expected =
        mrvTool(QStringList{QStringLiteral("gedcom"), QStringLiteral("--locale"), QStringLiteral("en_US"),
                            QStringLiteral("--file"), registerPath} +
                tool);
    QVERIFY2(expected.startsWith("0 HEAD\r\n"), expected.constData());
    QVERIFY(expected.contains("1 DATE 14 NOV 2023\r\n"));
    QCOMPARE(readAll(ged), expected);
    QStringList files = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    QCOMPARE(files, (QStringList{"Obitra.mrv", "tree.ged"}));
}

// SOURCE_DATE_EPOCH set to something that is no date: the export says so and asks nothing, writes nothing.
void FileCommandsTest::gedcomExportThatCannotBeDatedIsNotMade() {
    qputenv("SOURCE_DATE_EPOCH", "tomorrow");
    const auto unpin = qScopeGuard([] { qunsetenv("SOURCE_DATE_EPOCH"); });
    copyRegister(obitra(), QStringLiteral("Obitra.mrv"));
    openForm();
    m_seam->saveAnswer = m_dir->filePath(QStringLiteral("tree.ged"));
    trigger("mnuExportGedcom");
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    QCOMPARE(m_seam->messages[0].kind, RegisterView::MessageKind::Error);
    QCOMPARE(m_seam->messages[0].text, QStringLiteral("SOURCE_DATE_EPOCH must be a whole number of seconds"));
    QVERIFY(m_seam->saveQuestions.empty());
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("tree.ged"))));
}

void FileCommandsTest::copyCitation_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("steps");     // Next presses after choosing the tab
    QTest::addColumn<QString>("focus"); // the control with the keyboard focus, empty: the window
    QTest::addColumn<QString>("citation");
    QTest::newRow("first record, the window focused")
        << 0 << 0 << "" << Title + ", Book 1, Page 001, Line 2: Abbott, Mary Ann, died Mar 14 1893.";
    // Father order: Abbott, Walter, then Adler, Isaak.
    QTest::newRow("second by father, in an editable box")
        << 3 << 1 << "cbFather" << Title + ", Book 2, Page 002, Line 1: Adler, Rosa, died Jun 17 1910.";
}

void FileCommandsTest::copyCitation() {
    QFETCH(int, tab);
    QFETCH(int, steps);
    QFETCH(QString, focus);
    QFETCH(QString, citation);
    copyRegister(obitra(), QStringLiteral("Obitra.mrv"));
    openForm();
    find<QTabWidget>("PageControl1")->tabBar()->setCurrentIndex(tab);
    for (int i = 0; i < steps; ++i)
        click("btnNext");
    QWidget* target = m_form.get();
    QString boxText;
    if (!focus.isEmpty()) {
        target = find<QComboBox>(qPrintable(focus))->lineEdit();
        target->setFocus();
        boxText = find<QComboBox>(qPrintable(focus))->currentText();
    }
    QSignalSpy copy(find<QAction>("mnuCopy2CB"), &QAction::triggered);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(target, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);

    // Exactly the citation, once: the key is neither the copy nor anything else.
    QCOMPARE(m_seam->copies, std::vector<QString>{citation});
    QCOMPARE(QGuiApplication::clipboard()->text(), citation);
    QCOMPARE(copy.size(), 0);
    if (!focus.isEmpty())
        QCOMPARE(find<QComboBox>(qPrintable(focus))->currentText(), boxText);
}

void FileCommandsTest::previewShowsThePrintedPagesAndChangesNothing() {
    copyRegister(obitra(), QStringLiteral("Obitra.mrv"));
    openForm();
    for (int i = 0; i < 3; ++i) {
        click("btnAddToPL");
        click("btnNext");
    }
    click("btnPrev");
    QCOMPARE(text("lblName"), QStringLiteral("Baxter, Edith"));
    QCOMPARE(text("lblPLCount"), QStringLiteral("3"));

    // The print list: three sheets, two to a page.
    m_seam->choiceAnswer = 1;
    m_seam->previewPdf = m_dir->filePath(QStringLiteral("preview.pdf"));
    trigger("mnuPrintPreview");
    QCOMPARE(m_seam->previews, 1);
    QCOMPARE(m_seam->choiceQuestions.size(), std::size_t(1));
    QCOMPARE(m_seam->choiceQuestions[0].choices,
             (QStringList{"Record on View (1 record)", "Print List (3 records)"}));
    QCOMPARE(pdfPages(m_seam->previewPdf), 2);
    // Nothing on view changed, and nothing was printed.
    QCOMPARE(text("lblName"), QStringLiteral("Baxter, Edith"));
    QCOMPARE(text("Label35"), QStringLiteral("3"));
    QCOMPARE(text("lblPLCount"), QStringLiteral("3"));
    QCOMPARE(find<QLabel>("lblName")->palette().color(QPalette::WindowText), Green);
    QCOMPARE(m_seam->printDialogs, 0);
    QVERIFY(m_seam->messages.empty());

    // The record on view: one page.
    m_seam->choiceAnswer = 0;
    const QString recordPdf = m_dir->filePath(QStringLiteral("record.pdf"));
    m_seam->previewPdf = recordPdf;
    trigger("mnuPrintPreview");
    QCOMPARE(pdfPages(recordPdf), 1);

    // The same pages as Print List and Print put on paper, word for word and font for font.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdffonts = QStandardPaths::findExecutable(QStringLiteral("pdffonts"));
    if (pdftotext.isEmpty() || pdffonts.isEmpty())
        QSKIP("poppler-utils (pdftotext, pdffonts) is not installed");
    const auto output = [](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished();
        return process.readAllStandardOutput();
    };
    const auto words = [&](const QString& pdf) {
        return output(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    };
    // Each font's name and kind, without the numbers of the objects that hold them.
    const auto fonts = [&](const QString& pdf) {
        QStringList list;
        for (const QByteArray& line : output(pdffonts, {pdf}).split('\n').mid(2))
            if (!line.trimmed().isEmpty())
                list << QString::fromUtf8(
                            line.left(line.indexOf(" yes ") < 0 ? line.size() : line.indexOf(" yes ")))
                            .simplified();
        list.sort();
        return list;
    };
    m_seam->pdfFile = m_dir->filePath(QStringLiteral("printed-list.pdf"));
    click("btnPrintPL");
    const QString listPreview = m_dir->filePath(QStringLiteral("preview.pdf"));
    QCOMPARE(words(listPreview), words(m_seam->pdfFile));
    QVERIFY(words(m_seam->pdfFile).contains("Adler, Rosa"));
    QCOMPARE(fonts(listPreview), fonts(m_seam->pdfFile));
    QCOMPARE(fonts(m_seam->pdfFile).size(), 2); // captions and values
    m_seam->pdfFile = m_dir->filePath(QStringLiteral("printed-record.pdf"));
    click("btnPrint");
    QCOMPARE(words(recordPdf), words(m_seam->pdfFile));
    QVERIFY(words(recordPdf).contains("Baxter, Edith"));
    QCOMPARE(fonts(recordPdf), fonts(m_seam->pdfFile));
    QCOMPARE(fonts(recordPdf).size(), 2);
}

void FileCommandsTest::aboutWindowNamesTheVersion() {
    copyRegister(obitra(), QStringLiteral("Obitra.mrv"));
    openForm();
    QString credit;
    int creditRight = 0, imageLeft = 0;
    m_seam->onModal = [&](QDialog& d) {
        const auto* label = d.findChild<QLabel*>(QStringLiteral("Label2"));
        credit = label->text();
        creditRight = label->geometry().right();
        imageLeft = d.findChild<QLabel*>(QStringLiteral("Image1"))->x();
    };
    trigger("mnuAbout");
    QCOMPARE(credit, QStringLiteral("Program 2026 by the Register Viewer team, version " MRV_VERSION));
    // The longer line still ends before the picture beside it.
    QVERIFY2(creditRight < imageLeft, qPrintable(QStringLiteral("%1 >= %2").arg(creditRight).arg(imageLeft)));
}

QTEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"
