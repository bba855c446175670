// The File menu, Copy Citation and the version in the real window, offscreen, every dialog answered in
// advance through the seam.
#include "FileCommands.h"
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
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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

class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileMenuStandsBeforeEdit();
    void openReplacesTheRegister();
    void failedOpenKeepsTheWindow();
    void missingStartRegisterOffersTheOpenDialog();
    void recentRegisters();
    void exportToAPlaceThatCannotBeWritten_data();
    void exportToAPlaceThatCannotBeWritten();
    void exportWritesWhatMrvToolExports_data();
    void exportWritesWhatMrvToolExports();
    void copyCitation_data();
    void copyCitation();
    void previewShowsThePrintedPagesAndChangesNothing();
    void aboutWindowNamesTheVersion();

private:
    // Opens the window in the test's folder, over its Obitra.mrv when there is one.
    void openForm();
    QString copyRegister(const QString& source, const QString& name);
    QString obitra() const { return QStringLiteral(APP_TEST_DATA_DIR "/Obitra.mrv"); }
    QString second() const { return QStringLiteral(TEST_DATA_DIR "/browser_second.mrv"); }
    template <class W = QWidget> W* find(const char* name) const {
        auto* w = m_form->findChild<W*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QString text(const char* label) const { return find<QLabel>(label)->text(); }
    void click(const char* button) { QTest::mouseClick(find<QAbstractButton>(button), Qt::LeftButton); }
    void trigger(const char* action) { find<QAction>(action)->trigger(); }
    // The recent menu as it is about to be shown: entry texts, and which can be chosen.
    QStringList recentEntries(std::vector<bool>* enabled = nullptr);

    QTemporaryDir m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;
    TestSeam* m_seam = nullptr;
    std::unique_ptr<TForm1> m_form;
};

void FileCommandsTest::initTestCase() {
    // The recent list lives in settings of the test's own, in a folder of its own.
    QVERIFY(m_settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QApplication::setOrganizationName(QStringLiteral("mrv-viewer-test"));
    QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    SetUpFonts();
}

void FileCommandsTest::init() {
    QSettings().clear();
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

QStringList FileCommandsTest::recentEntries(std::vector<bool>* enabled) {
    QMenu* menu = m_form->fileCommands().recentMenu();
    emit menu->aboutToShow();
    if (enabled) {
        enabled->clear();
        for (const QAction* a : menu->actions())
            enabled->push_back(a->isEnabled());
    }
    return actionTexts(menu);
}

void FileCommandsTest::fileMenuStandsBeforeEdit() {
    copyRegister(obitra(), QStringLiteral("Obitra.mrv"));
    openForm();
    QStringList bar;
    for (const QAction* a : m_form->menuBar()->actions())
        bar << visibleText(a);
    QCOMPARE(bar, (QStringList{"File", "Edit", "Search", "About"}));
    QCOMPARE(actionTexts(find<QMenu>("mnuFile")),
             (QStringList{"Open...", "Recent Registers", "Export as CSV...", "Export with Marks as CSV...",
                          "Print Preview...", "Exit"}));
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

    QCOMPARE(m_form->windowTitle(), SecondCaption);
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
    QCOMPARE(m_seam->messages[0].text,
             QStringLiteral("Cannot open file ") + isolated(missing) + QStringLiteral("."));
    QCOMPARE(m_form->windowTitle(), ObitraCaption);
    QCOMPARE(text("Label35"), QStringLiteral("2"));
    QCOMPARE(text("lblName"), QStringLiteral("Adler, Rosa"));
    QCOMPARE(text("lblPLCount"), QStringLiteral("1"));
    click("btnNext");
    QCOMPARE(text("lblName"), QStringLiteral("Baxter, Edith"));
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
    QCOMPARE(m_form->windowTitle(), SecondCaption);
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
    QCOMPARE(m_form->windowTitle(), ObitraCaption);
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

void FileCommandsTest::exportToAPlaceThatCannotBeWritten_data() {
    QTest::addColumn<QString>("target"); // under the test's folder
    QTest::newRow("a folder that does not exist") << "no such folder/records.csv";
    QTest::newRow("a folder that is a file") << "Obitra.mrv/records.csv";
    QTest::newRow("a name that is a folder") << "folder";
}

void FileCommandsTest::exportToAPlaceThatCannotBeWritten() {
    QFETCH(QString, target);
    copyRegister(obitra(), QStringLiteral("Obitra.mrv"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    openForm();
    const QStringList before =
        QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    m_seam->saveAnswer = m_dir->filePath(target);
    trigger("mnuExportCsv");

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
    openForm();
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
    if (choice >= 0)
        m_seam->choiceAnswer = choice;
    const QString csv = m_dir->filePath(QStringLiteral("export.csv"));
    m_seam->saveAnswer = csv;
    trigger("mnuExportCsv");

    QCOMPARE(m_seam->choiceQuestions.size(), std::size_t(choice >= 0 ? 1 : 0));
    if (choice >= 0) {
        QCOMPARE(m_seam->choiceQuestions[0].choices,
                 (QStringList{"Whole Register", "Print List", "Find Results"}));
        // The print list and the Find window's matches only when there are any to offer.
        QCOMPARE(m_seam->choiceQuestions[0].enabled,
                 (std::vector<bool>{true, !printList.isEmpty(), !surname.isEmpty()}));
    }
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
}

void FileCommandsTest::copyCitation_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("steps");     // Next presses after choosing the tab
    QTest::addColumn<QString>("focus"); // the control with the keyboard focus, empty: the window
    QTest::addColumn<QString>("citation");
    QTest::newRow("first record, the window focused")
        << 0 << 0 << "" << Title + ", Book 1, Page 001, Line 2: Abbott, Mary Ann, died Mar 14 1893";
    // Father order: Abbott, Walter, then Adler, Isaak.
    QTest::newRow("second by father, in an editable box")
        << 3 << 1 << "cbFather" << Title + ", Book 2, Page 002, Line 1: Adler, Rosa, died Jun 17 1910";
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
    QCOMPARE(m_seam->choiceQuestions[0].choices, (QStringList{"Record on View", "Print List"}));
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

    // The same pages as Print List and Print put on paper, word for word.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return;
    const auto words = [&pdftotext](const QString& pdf) {
        QProcess process;
        process.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        process.waitForFinished();
        return process.readAllStandardOutput();
    };
    m_seam->pdfFile = m_dir->filePath(QStringLiteral("printed-list.pdf"));
    click("btnPrintPL");
    QCOMPARE(words(m_dir->filePath(QStringLiteral("preview.pdf"))), words(m_seam->pdfFile));
    QVERIFY(words(m_seam->pdfFile).contains("Adler, Rosa"));
    m_seam->pdfFile = m_dir->filePath(QStringLiteral("printed-record.pdf"));
    click("btnPrint");
    QCOMPARE(words(recordPdf), words(m_seam->pdfFile));
    QVERIFY(words(recordPdf).contains("Baxter, Edith"));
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
