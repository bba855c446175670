// Edit > Mark and the Marks window on the real main window, driven with keys and clicks (offscreen);
// what they write is read back by mrv-tool from the same database.
#include "MarksWindow.h"
#include "FontSetup.h"
#include "FormFixture.h"
#include "MarkDatabase.h"
#include "PrivateUserFolders.h"
#include "TForm1.h"
#include "TestSeam.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The fixture register (tests/data/window_register.mrv) in name order: 1 Abbott, 2 Adler, 3 Baxter, 4 Carver,
// 5 Ellis, 6 Fischer, 7 Hughes, 8 Lehmann, 9 Morrow, 10 Nash, 11 Vogel, 12 Zimmer. By date of death:
// 1 Lehmann (1892), 2 Abbott, 3 Carver, 4 Zimmer, 5 Baxter, 6 Ellis, 7 Fischer, 8 Hughes, 9 Adler,
// 10 Morrow, 11 Nash, 12 Vogel.
class MarksWindowTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void markKeyTogglesTheStarOfTheRecordOnView();
    void windowEditsTheMarkOfTheRecordOnView();
    void keysGoToTheNoteWhenTheWindowOpens();
    void listFollowsTheOrderAndShowsItsRecords();
    void markedRecordsAreExported();
    void findPersonKeepsTheMarkedRecords();
    void marksGoToTheFamilyTreeAsNotes();

private:
    PrivateUserFolders m_folders;
    MarksWindow* openMarks();
    QString surnameOnView() const;
    QStringList listed(int column) const;
    // mrv-tool marks list on the same register and database, in the given order.
    QByteArray toolList(const QString& order = QStringLiteral("name")) const;
    void pressOnMain(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
};

void MarksWindowTest::initTestCase() {
    QApplication::setOrganizationName(QStringLiteral("mrv-viewer"));
    QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    // The marks database goes to the test's own data folder (m_folders), never the user's.
    QVERIFY(m_folders.isValid());
    setUpFonts();
}

void MarksWindowTest::init() {
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(MarkDatabase::defaultPath() + QLatin1String(suffix));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QString path = m_dir->filePath("Obitra.mrv");
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/window_register.mrv"), path));
    RegisterBrowser::Options options = testOptions();
    options.fileName = path;
    m_form = startWindow(m_dir->path(), m_seam, options);
    QVERIFY(m_form->isActiveWindow());
    QCOMPARE(surnameOnView(), QStringLiteral("Abbott"));
}

void MarksWindowTest::cleanup() {
    m_form.reset();
    m_dir.reset();
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(MarkDatabase::defaultPath() + QLatin1String(suffix));
}

QString MarksWindowTest::surnameOnView() const {
    const PDeathRecord rec = m_form->browser().curRecord();
    return rec ? QString::fromLatin1(rec->Surname()) : QString();
}

void MarksWindowTest::pressOnMain(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    m_form->activateWindow();
    // (qWaitForWindowActive would not wait: a window of its own counts as active while the Marks window is.)
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_form.get(); }));
    QTest::keyClick(m_form.get(), key, modifiers);
}

// Ctrl+M on the main window, as the user opens it.
MarksWindow* MarksWindowTest::openMarks() {
    pressOnMain(Qt::Key_M, Qt::ControlModifier);
    auto* window = m_form->findChild<MarksWindow*>();
    if (window && !QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        return nullptr;
    return window;
}

QStringList MarksWindowTest::listed(int column) const {
    const QAbstractItemModel* list = find<QTableView>("tblMarks")->model();
    QStringList texts;
    for (int r = 0; r < list->rowCount(); ++r)
        texts << list->index(r, column).data().toString();
    return texts;
}

QByteArray MarksWindowTest::toolList(const QString& order) const {
    QProcess tool;
    tool.start(QStringLiteral(MRV_TOOL_PATH),
               {QStringLiteral("marks"), QStringLiteral("list"), QStringLiteral("--db"),
                MarkDatabase::defaultPath(), QStringLiteral("--order"), order, QStringLiteral("--locale"),
                QStringLiteral("en_US"), QStringLiteral("--file"), m_dir->filePath("Obitra.mrv")});
    if (!tool.waitForFinished() || tool.exitCode() != 0)
        return "(mrv-tool failed) " + tool.readAllStandardError();
    return tool.readAllStandardOutput();
}

void MarksWindowTest::markKeyTogglesTheStarOfTheRecordOnView() {
    QCOMPARE(find<QAction>("mnuMark")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    QCOMPARE(find<QAction>("mnuMarks")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    // No database until marks are used.
    QVERIFY(!QFile::exists(MarkDatabase::defaultPath()));

    pressOnMain(Qt::Key_D, Qt::ControlModifier);
    pressOnMain(Qt::Key_Right);
    pressOnMain(Qt::Key_Right);
    QCOMPARE(surnameOnView(), QStringLiteral("Baxter"));
    pressOnMain(Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(toolList(), QByteArray("0\t1\t001\t2\tAbbott\tMary Ann\t*\tnone\t\n"
                                    "2\t1\t003\t1\tBaxter\tEdith\t*\tnone\t\n"));
    // The key moved nothing and the record view is as it was.
    QCOMPARE(surnameOnView(), QStringLiteral("Baxter"));
    QVERIFY(m_seam->messages.empty());

    // Again on the same record, the star goes.
    pressOnMain(Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(toolList(), QByteArray("0\t1\t001\t2\tAbbott\tMary Ann\t*\tnone\t\n"));
}

void MarksWindowTest::windowEditsTheMarkOfTheRecordOnView() {
    MarksWindow* window = openMarks();
    QVERIFY(window);
    QVERIFY(find<QLabel>("lblMarkedRecord")->text().contains(QStringLiteral("Abbott, Mary Ann")));
    auto* star = find<QCheckBox>("chkStar");
    auto* status = find<QComboBox>("cbMarkStatus");
    auto* note = find<QPlainTextEdit>("edMarkNote");
    QVERIFY(!star->isChecked());
    QCOMPARE(status->currentText(), QStringLiteral("none"));

    QTest::mouseClick(star, Qt::LeftButton);
    status->setFocus();
    QTest::keyClick(status, Qt::Key_Down); // to do
    QTest::keyClick(status, Qt::Key_Down); // confirmed
    note->setFocus();
    QTest::keyClicks(note, QStringLiteral("Found in the 1880 census"));
    QTest::keyClick(note, Qt::Key_Return);
    QTest::keyClicks(note, QStringLiteral("\"her\" family"));
    QTest::mouseClick(find<QPushButton>("btnSaveNote"), Qt::LeftButton);
    QCOMPARE(
        toolList(),
        QByteArray(
            "0\t1\t001\t2\tAbbott\tMary Ann\t*\tconfirmed\tFound in the 1880 census\\n\"her\" family\n"));
    QCOMPARE(listed(6), QStringList{"confirmed"});

    // Another record on view: its own (empty) mark; the list keeps Abbott's.
    pressOnMain(Qt::Key_Right);
    QVERIFY(find<QLabel>("lblMarkedRecord")->text().contains(QStringLiteral("Adler")));
    QVERIFY(!star->isChecked());
    QCOMPARE(status->currentText(), QStringLiteral("none"));
    QCOMPARE(note->toPlainText(), QString());
    // Ctrl+D on the main window shows at once in the Marks window.
    pressOnMain(Qt::Key_D, Qt::ControlModifier);
    QVERIFY(star->isChecked());
    QCOMPARE(listed(4), (QStringList{"Abbott, Mary Ann", "Adler, Rosa"}));

    // Unticked, with no status or note left, the mark goes from the list.
    QTest::mouseClick(star, Qt::LeftButton);
    QCOMPARE(listed(4), QStringList{"Abbott, Mary Ann"});
    QCOMPARE(find<QLabel>("lblMarkCount")->text(), QStringLiteral("1 marked record"));
}

void MarksWindowTest::keysGoToTheNoteWhenTheWindowOpens() {
    // Keys typed as the user would, to whatever has the focus: a blank never ticks the star.
    const auto type = [](const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); };
    pressOnMain(Qt::Key_D, Qt::ControlModifier); // starred, and so listed
    MarksWindow* window = openMarks();
    QVERIFY(window);
    auto* note = find<QPlainTextEdit>("edMarkNote");
    QCOMPARE(QApplication::focusWidget(), note);
    type(QStringLiteral("Seen in the 1880 census"));
    QVERIFY(find<QCheckBox>("chkStar")->isChecked());
    QCOMPARE(note->toPlainText(), QStringLiteral("Seen in the 1880 census"));

    // Tab goes through the window top to bottom and comes round to the note, over the list's cells.
    QStringList chain;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        chain << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(chain, (QStringList{"btnSaveNote", "tblMarks", "btnCloseMarks", "chkStar", "cbMarkStatus",
                                 "edMarkNote"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cbMarkStatus"));

    // Closed with the focus elsewhere and opened again: the keys go on after the note as it is.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(openMarks());
    QCOMPARE(QApplication::focusWidget(), note);
    type(QStringLiteral(", Brenholm"));
    QCOMPARE(note->toPlainText(), QStringLiteral("Seen in the 1880 census, Brenholm"));
    // Raised again from the main window while open, it is the note's turn again.
    find<QPushButton>("btnCloseMarks")->setFocus();
    QCOMPARE(openMarks(), window);
    QCOMPARE(QApplication::focusWidget(), note);
    QTest::mouseClick(find<QPushButton>("btnSaveNote"), Qt::LeftButton);
    QCOMPARE(toolList(),
             QByteArray("0\t1\t001\t2\tAbbott\tMary Ann\t*\tnone\tSeen in the 1880 census, Brenholm\n"));
}

void MarksWindowTest::listFollowsTheOrderAndShowsItsRecords() {
    for (int i = 0; i < 4; ++i) { // Abbott, Baxter, Ellis, Hughes
        pressOnMain(Qt::Key_D, Qt::ControlModifier);
        pressOnMain(Qt::Key_Right);
        pressOnMain(Qt::Key_Right);
    }
    QVERIFY(openMarks());
    QCOMPARE(listed(0), (QStringList{"1", "3", "5", "7"}));
    QCOMPARE(listed(4).first(), QStringLiteral("Abbott, Mary Ann"));

    // The Date of Death tab re-sorts the main window; the list follows.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_form.get(); }));
    auto* tabs = find<QTabWidget>("PageControl1");
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(listed(0), (QStringList{"2", "5", "6", "8"}));
    QCOMPARE(listed(4),
             (QStringList{"Abbott, Mary Ann", "Baxter, Edith", "Ellis, George", "Hughes, Margaret"}));

    // Clicking a row shows its record in the main window.
    auto* list = find<QTableView>("tblMarks");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(2, 4)).center());
    QCOMPARE(surnameOnView(), QStringLiteral("Ellis"));
    QCOMPARE(m_form->browser().curIndex(), 5);
    QVERIFY(find<QLabel>("lblMarkedRecord")->text().contains(QStringLiteral("Ellis")));
    QVERIFY(find<QCheckBox>("chkStar")->isChecked());
}

void MarksWindowTest::markedRecordsAreExported() {
    pressOnMain(Qt::Key_D, Qt::ControlModifier); // Abbott
    pressOnMain(Qt::Key_End);
    pressOnMain(Qt::Key_D, Qt::ControlModifier); // Zimmer

    const QString csv = m_dir->filePath(QStringLiteral("marked.csv"));
    m_seam->saveAnswer = csv;
    m_seam->choiceAnswer = std::nullopt; // asked, then cancelled
    find<QAction>("mnuExportCsv")->trigger();
    QCOMPARE(m_seam->choiceQuestions.size(), std::size_t(1));
    const QStringList choices = m_seam->choiceQuestions[0].choices;
    const auto marked = choices.indexOf(QStringLiteral("Marked Records (2 records)"));
    QVERIFY2(marked >= 0, qPrintable(choices.join(QLatin1Char('|'))));
    QVERIFY(m_seam->choiceQuestions[0].enabled[static_cast<std::size_t>(marked)]);
    m_seam->choiceAnswer = static_cast<int>(marked);
    find<QAction>("mnuExportCsv")->trigger();

    // The same bytes as the contract's export of those two records.
    QProcess tool;
    tool.start(QStringLiteral(MRV_TOOL_PATH),
               {QStringLiteral("export"), QStringLiteral("--surname"), QStringLiteral("abbott"),
                QStringLiteral("--order"), QStringLiteral("name"), QStringLiteral("--locale"),
                QStringLiteral("en_US"), QStringLiteral("--file"), m_dir->filePath("Obitra.mrv")});
    QVERIFY(tool.waitForFinished());
    const QByteArray abbott = tool.readAllStandardOutput();
    tool.start(QStringLiteral(MRV_TOOL_PATH),
               {QStringLiteral("export"), QStringLiteral("--surname"), QStringLiteral("zimmer"),
                QStringLiteral("--order"), QStringLiteral("name"), QStringLiteral("--locale"),
                QStringLiteral("en_US"), QStringLiteral("--file"), m_dir->filePath("Obitra.mrv")});
    QVERIFY(tool.waitForFinished());
    const QByteArray zimmer = tool.readAllStandardOutput();
    const qsizetype headerEnd = zimmer.indexOf("\r\n") + 2;
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), abbott + zimmer.mid(headerEnd));
    file.close();

    // File > Export with Marks as CSV: the same lines with the star, status and note after them.
    const QString withMarks = m_dir->filePath(QStringLiteral("with-marks.csv"));
    m_seam->saveAnswer = withMarks;
    find<QAction>("mnuExportCsvMarks")->trigger();
    QCOMPARE(m_seam->choiceQuestions.size(), std::size_t(3));
    QCOMPARE(m_seam->saveQuestions.back().start, m_dir->filePath(QStringLiteral("Obitra-marks.csv")));
    // As the record export, the same choice to protect formulas, on as it opens.
    QVERIFY(m_seam->saveQuestions.back().option.has_value());
    QCOMPARE(m_seam->saveQuestions.back().option->text, QStringLiteral("Protect formulas for spreadsheets"));
    QVERIFY(m_seam->saveQuestions.back().option->checked);
    const auto ends = [](QByteArray line, const QByteArray& more) { return line.chopped(2) + more + "\r\n"; };
    const qsizetype abbottEnd = abbott.indexOf("\r\n") + 2;
    const QByteArray expected = ends(abbott.left(abbottEnd), R"(,"Star","Status","Note")") +
                                ends(abbott.mid(abbottEnd), R"(,"yes","","")") +
                                ends(zimmer.mid(headerEnd), R"(,"yes","","")");
    QFile marked2(withMarks);
    QVERIFY(marked2.open(QIODevice::ReadOnly));
    QCOMPARE(marked2.readAll(), expected);

    // Never onto the register: refused with a message, the register as it was.
    const QByteArray before = [this] {
        QFile r(m_dir->filePath("Obitra.mrv"));
        return r.open(QIODevice::ReadOnly) ? r.readAll() : QByteArray();
    }();
    m_seam->saveAnswer = m_dir->filePath("Obitra.mrv");
    find<QAction>("mnuExportCsvMarks")->trigger();
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    // The dialog's check refuses it, with the message every writer gives.
    QVERIFY(m_seam->messages[0].text.contains(QStringLiteral("which is never overwritten")));
    QFile again(m_dir->filePath("Obitra.mrv"));
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), before);
}

void MarksWindowTest::findPersonKeepsTheMarkedRecords() {
    pressOnMain(Qt::Key_D, Qt::ControlModifier); // Abbott
    pressOnMain(Qt::Key_Right);
    pressOnMain(Qt::Key_Right);
    pressOnMain(Qt::Key_D, Qt::ControlModifier); // Baxter
    pressOnMain(Qt::Key_End);
    pressOnMain(Qt::Key_D, Qt::ControlModifier); // Zimmer

    // Ctrl+F, the surname "b", Tab to the Marks box and "s" for "starred", Enter.
    pressOnMain(Qt::Key_F, Qt::ControlModifier);
    QVERIFY(QTest::qWaitFor([] {
        return QApplication::activeWindow() && QApplication::activeWindow()->objectName() == "FindWindow";
    }));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("b"));
    auto* marks = find<QComboBox>("cbMarks");
    marks->setFocus();
    QTest::keyClick(marks, Qt::Key_S);
    QCOMPARE(marks->currentText(), QStringLiteral("starred"));
    QTest::mouseClick(find<QPushButton>("btnFind"), Qt::LeftButton);
    const QAbstractItemModel* found = find<QTableView>("tblFindResults")->model();
    QCOMPARE(found->rowCount(), 1); // Baxter; Abbott and Zimmer do not begin with b
    QVERIFY(found->index(0, 1).data().toString().contains(QStringLiteral("Baxter")) ||
            found->index(0, 2).data().toString().contains(QStringLiteral("Baxter")));

    // The surname cleared, every starred record.
    find<QLineEdit>("edSurname")->clear();
    QTest::mouseClick(find<QPushButton>("btnFind"), Qt::LeftButton);
    QCOMPARE(found->rowCount(), 3);
    // Back to any record, no criterion is turned down as before.
    marks->setCurrentIndex(0);
    QTest::mouseClick(find<QPushButton>("btnFind"), Qt::LeftButton);
    QCOMPARE(find<QLabel>("errCriteria")->text(),
             QStringLiteral("Give at least one criterion to search for."));
}

void MarksWindowTest::marksGoToTheFamilyTreeAsNotes() {
    qputenv("SOURCE_DATE_EPOCH", "1700000000"); // both files dated alike
    const auto exportTree = [this](const QString& name) {
        const QString path = m_dir->filePath(name);
        m_seam->saveAnswer = path;
        m_seam->choiceAnswer = 0; // the whole register, should the question come
        find<QAction>("mnuExportGedcom")->trigger();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(not written)");
    };
    // Without marks: no note, and no database made for the asking.
    const QByteArray plain = exportTree(QStringLiteral("plain.ged"));
    QVERIFY(plain.startsWith("0 HEAD\r\n"));
    QVERIFY(!plain.contains("Research mark"));
    QVERIFY(!QFile::exists(MarkDatabase::defaultPath()));

    // Abbott (first in name order, so @I1@) starred, to do, with a note of two lines, a TAB and an "@".
    QProcess tool;
    tool.start(QStringLiteral(MRV_TOOL_PATH),
               {QStringLiteral("marks"), QStringLiteral("set"), QStringLiteral("--position"),
                QStringLiteral("0"), QStringLiteral("--star"), QStringLiteral("yes"),
                QStringLiteral("--status"), QStringLiteral("to-do"), QStringLiteral("--note"),
                QStringLiteral("order the certificate\tfrom\nclerk@brenholm"), QStringLiteral("--db"),
                MarkDatabase::defaultPath(), QStringLiteral("--order"), QStringLiteral("name"),
                QStringLiteral("--locale"), QStringLiteral("en_US"), QStringLiteral("--file"),
                m_dir->filePath("Obitra.mrv")});
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitCode(), 0);

    // The same file with the note as Abbott's last line: the "@" doubled, the TAB a blank, the line
    // break a CONT line.
    const QByteArray marked = exportTree(QStringLiteral("marked.ged"));
    const QByteArray note =
        "1 NOTE Research mark: starred; status: to do; note: order the certificate from\r\n"
        "2 CONT clerk@@brenholm\r\n";
    const qsizetype second = plain.indexOf("0 @I2@ INDI\r\n");
    QVERIFY(second > 0);
    QCOMPARE(marked, plain.left(second) + note + plain.mid(second));
    qunsetenv("SOURCE_DATE_EPOCH");
}

QTEST_MAIN(MarksWindowTest)
#include "MarksWindowTest.moc"
