// A note typed in the Marks window of the real main window is kept however the user goes on: to another
// record, another register, another mark, the window or the viewer closed, or just a pause; another
// viewer's note is replaced only when the user says so. What is stored is read back by mrv-tool.
#include "FontSetup.h"
#include "FormFixture.h"
#include "MarkDatabase.h"
#include "MarksWindow.h"
#include "PrivateUserFolders.h"
#include "RecentRegisters.h"
#include "TForm1.h"
#include "TestSeam.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <cstring>
#include <memory>

// The fixture register (tests/data/window_register.mrv) in name order: Abbott first, then Adler.
class MarkNotesWindowTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aTypedNoteIsKept_data();
    void aTypedNoteIsKept();
    void anotherViewersNoteIsReplacedOnlyWhenTheUserSaysSo_data();
    void anotherViewersNoteIsReplacedOnlyWhenTheUserSaysSo();
    void theNoteBoxTakesWhatTheDatabaseKeeps();
    void aPastedNoteIsHeldAsItIsSaved();
    void aLongNoteIsShownAndListedByItsBeginning();
    void aWordWiderThanTheBoxIsBrokenToFit();

private:
    PrivateUserFolders m_folders;
    QString reg() const { return m_dir->filePath(QStringLiteral("Obitra.mrv")); }
    // mrv-tool marks on the register and the window's database, in name order.
    QByteArray tool(const QStringList& args) const;
    // Whether mrv-tool marks list comes to print listed (the window saves a moment after the last key).
    bool comesToList(const QByteArray& listed) const;
    void pressOnMain(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    MarksWindow* openMarks();
};

void MarkNotesWindowTest::initTestCase() {
    // The marks database and the recent list in the test's own folders (m_folders), never the user's.
    QApplication::setOrganizationName(QStringLiteral("mrv-viewer-test"));
    QApplication::setApplicationName(QStringLiteral("mark-notes"));
    QVERIFY(m_folders.isValid());
    setUpFonts();
}

void MarkNotesWindowTest::init() {
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(MarkDatabase::defaultPath() + QLatin1String(suffix));
    QFile::remove(RecentRegisters::settingsFile());
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/window_register.mrv"), reg()));
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/marks_register.mrv"), m_dir->filePath("Other.mrv")));
    RegisterBrowser::Options options = testOptions();
    options.fileName = reg();
    m_form = startWindow(m_dir->path(), m_seam, options);
    QVERIFY(m_form->isActiveWindow());
}

void MarkNotesWindowTest::cleanup() {
    m_form.reset();
    m_dir.reset();
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(MarkDatabase::defaultPath() + QLatin1String(suffix));
}

QByteArray MarkNotesWindowTest::tool(const QStringList& args) const {
    QProcess p;
    p.start(QStringLiteral(MRV_TOOL_PATH),
            QStringList{QStringLiteral("marks")} + args +
                QStringList{QStringLiteral("--order"), QStringLiteral("name"), QStringLiteral("--locale"),
                            QStringLiteral("en_US"), QStringLiteral("--db"), MarkDatabase::defaultPath(),
                            QStringLiteral("--file"), reg()});
    if (!p.waitForFinished() || p.exitCode() != 0)
        return "(mrv-tool failed) " + p.readAllStandardError();
    return p.readAllStandardOutput();
}

bool MarkNotesWindowTest::comesToList(const QByteArray& listed) const {
    return QTest::qWaitFor([&] { return tool({QStringLiteral("list")}) == listed; }, 20'000);
}

void MarkNotesWindowTest::pressOnMain(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    m_form->activateWindow();
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_form.get(); }));
    QTest::keyClick(m_form.get(), key, modifiers);
}

MarksWindow* MarkNotesWindowTest::openMarks() {
    pressOnMain(Qt::Key_M, Qt::ControlModifier);
    auto* window = m_form->findChild<MarksWindow*>();
    if (window && !QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        return nullptr;
    return window;
}

void MarkNotesWindowTest::aTypedNoteIsKept_data() {
    QTest::addColumn<QString>("then"); // what the user does after typing
    QTest::newRow("steps to another record") << "step";
    QTest::newRow("opens another register") << "open";
    QTest::newRow("stars the record in the Marks window") << "star";
    QTest::newRow("stars it with Ctrl+D on the main window") << "mark";
    QTest::newRow("chooses a status") << "status";
    QTest::newRow("closes the Marks window") << "close";
    QTest::newRow("ends the viewer") << "exit";
    QTest::newRow("stops typing a moment") << "pause";
}

void MarkNotesWindowTest::aTypedNoteIsKept() {
    QFETCH(QString, then);
    MarksWindow* window = openMarks();
    QVERIFY(window);
    auto* note = find<QPlainTextEdit>("edMarkNote");
    note->setFocus();
    QTest::keyClicks(note, QStringLiteral("Found in the"));
    QTest::keyClick(note, Qt::Key_Return);
    QTest::keyClicks(note, QStringLiteral("1880 census"));

    QByteArray star = "-", status = "none";
    if (then == QLatin1String("step")) {
        pressOnMain(Qt::Key_Right);
    } else if (then == QLatin1String("open")) {
        m_seam->openAnswer = m_dir->filePath("Other.mrv");
        trigger("mnuOpen");
    } else if (then == QLatin1String("star")) {
        QTest::mouseClick(find<QCheckBox>("chkStar"), Qt::LeftButton);
        star = "*";
    } else if (then == QLatin1String("mark")) {
        pressOnMain(Qt::Key_D, Qt::ControlModifier);
        star = "*";
    } else if (then == QLatin1String("status")) {
        auto* box = find<QComboBox>("cbMarkStatus");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        status = "to-do";
    } else if (then == QLatin1String("close")) {
        QTest::mouseClick(find<QPushButton>("btnCloseMarks"), Qt::LeftButton);
    } else if (then == QLatin1String("exit")) {
        trigger("mnuExit");
        m_form.reset();
    }
    QVERIFY(m_seam == nullptr || m_form == nullptr || m_seam->messages.empty());
    const QByteArray listed =
        "0\t1\t001\t2\tAbbott\tMary Ann\t" + star + "\t" + status + "\tFound in the\\n1880 census\n";
    if (then == QLatin1String("pause"))
        QVERIFY(comesToList(listed));
    QCOMPARE(tool({QStringLiteral("list")}), listed);
    if (m_form) // and the box still holds what was typed where the record is on view again
        QVERIFY(then == QLatin1String("step") || then == QLatin1String("open") ||
                note->toPlainText() == QStringLiteral("Found in the\n1880 census"));
}

void MarkNotesWindowTest::anotherViewersNoteIsReplacedOnlyWhenTheUserSaysSo_data() {
    QTest::addColumn<bool>("keepMine");
    QTest::newRow("the user keeps the note typed") << true;
    QTest::newRow("the user keeps the other viewer's note") << false;
}

void MarkNotesWindowTest::anotherViewersNoteIsReplacedOnlyWhenTheUserSaysSo() {
    QFETCH(bool, keepMine);
    QVERIFY(openMarks());
    // Another viewer (here mrv-tool) writes a note for the record while the window shows it empty.
    QCOMPARE(tool({QStringLiteral("set"), QStringLiteral("--position"), QStringLiteral("0"),
                   QStringLiteral("--note"), QStringLiteral("theirs")})
                 .count('\n'),
             1);
    auto* note = find<QPlainTextEdit>("edMarkNote");
    note->setFocus();
    QTest::keyClicks(note, QStringLiteral("mine"));
    m_seam->confirmAnswer = keepMine;
    pressOnMain(Qt::Key_Right);

    QCOMPARE(m_seam->confirmQuestions.size(), std::size_t(1));
    const QString question = m_seam->confirmQuestions[0].text;
    QVERIFY2(question.contains(QStringLiteral("Book 1, Page 001, Line 2: Abbott, Mary Ann")) &&
                 question.contains(QStringLiteral("theirs")) && question.contains(QStringLiteral("mine")),
             qPrintable(question));
    QCOMPARE(m_seam->confirmQuestions[0].confirm, QStringLiteral("Keep My Note"));
    QCOMPARE(tool({QStringLiteral("list")}),
             "0\t1\t001\t2\tAbbott\tMary Ann\t-\tnone\t" + QByteArray(keepMine ? "mine" : "theirs") + "\n");
    pressOnMain(Qt::Key_Left);
    QCOMPARE(note->toPlainText(), QString::fromLatin1(keepMine ? "mine" : "theirs"));
}

void MarkNotesWindowTest::theNoteBoxTakesWhatTheDatabaseKeeps() {
    QVERIFY(openMarks());
    auto* note = find<QPlainTextEdit>("edMarkNote");
    note->setFocus();
    QTest::keyClicks(note, QStringLiteral("ab"));
    // Two million characters pasted: what fits of them is taken, and the user is told.
    QString pasted;
    while (pasted.size() < 2'000'000)
        pasted += QStringLiteral("census ");
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(note, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(note->toPlainText().size(), qsizetype(1'000'000));
    QVERIFY(note->toPlainText().startsWith(QStringLiteral("abcensus census")));
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    QCOMPARE(m_seam->messages[0].text,
             QStringLiteral("A note holds at most 1,000,000 characters: the last %1 characters of what was "
                            "pasted were left out.")
                 .arg(QLocale(QLocale::English).toString(qlonglong(pasted.size() - 999'998))));
    // Full, it takes no more keys.
    QTest::keyClicks(note, QStringLiteral("xyz"));
    QTest::keyClick(note, Qt::Key_Return);
    QCOMPARE(note->toPlainText().size(), qsizetype(1'000'000));
    pressOnMain(Qt::Key_Right);
    const QByteArray listed = tool({QStringLiteral("list")});
    QVERIFY2(listed.startsWith("0\t1\t001\t2\tAbbott\tMary Ann\t-\tnone\tabcensus census"), listed.left(200));
    QCOMPARE(listed.size(),
             qsizetype(std::strlen("0\t1\t001\t2\tAbbott\tMary Ann\t-\tnone\t")) + 1'000'000 + 1);
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
}

void MarkNotesWindowTest::aPastedNoteIsHeldAsItIsSaved() {
    QVERIFY(openMarks());
    auto* note = find<QPlainTextEdit>("edMarkNote");
    note->setFocus();
    QTest::keyClicks(note, QStringLiteral("Seen "));
    // A text copied from a web page or a terminal: a form feed, a bell, a line end of two characters.
    QApplication::clipboard()->setText(QStringLiteral("in\f the\a 1880\r\ncensus"));
    QTest::keyClick(note, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(note->toPlainText(), QStringLiteral("Seen in the 1880\ncensus"));
    QVERIFY(comesToList("0\t1\t001\t2\tAbbott\tMary Ann\t-\tnone\tSeen in the 1880\\ncensus\n"));
    // Saved, the box is left as it was: the user goes on typing where the cursor is.
    QTest::keyClicks(note, QStringLiteral(" of Tolvane"));
    QCOMPARE(note->toPlainText(), QStringLiteral("Seen in the 1880\ncensus of Tolvane"));
    pressOnMain(Qt::Key_Right);
    QCOMPARE(tool({QStringLiteral("list")}),
             QByteArray("0\t1\t001\t2\tAbbott\tMary Ann\t-\tnone\tSeen in the 1880\\ncensus of Tolvane\n"));
    QVERIFY(m_seam->messages.empty());
}

void MarkNotesWindowTest::aLongNoteIsShownAndListedByItsBeginning() {
    // A million characters without a blank, brought in by a mark file.
    QFile file(m_dir->filePath(QStringLiteral("long.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Book,Page,Line,Surname,Given Names,Note\r\n1,001,2,Abbott,Mary Ann,");
    file.write(QByteArray(1'000'000, 'x'));
    file.write("\r\n");
    file.close();
    QCOMPARE(tool({QStringLiteral("import"), QStringLiteral("--in"), file.fileName()}),
             QByteArray("added\t1\nupdated\t0\nunchanged\t0\n"));

    QVERIFY(openMarks());
    QCOMPARE(find<QPlainTextEdit>("edMarkNote")->toPlainText(), QString(1'000'000, QLatin1Char('x')));
    const QAbstractItemModel* list = find<QTableView>("tblMarks")->model();
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->index(0, 7).data().toString(), QString(200, QLatin1Char('x')) + QChar(0x2026));
}

void MarkNotesWindowTest::aWordWiderThanTheBoxIsBrokenToFit() {
    // A web address, a run of figures: no blank to break the line at, and no side-scrolling to read it.
    const QString word = QStringLiteral("https://archive.example/register/") + QString(300, QLatin1Char('7'));
    QCOMPARE(tool({QStringLiteral("set"), QStringLiteral("--position"), QStringLiteral("0"),
                   QStringLiteral("--note"), QStringLiteral("see ") + word})
                 .count('\n'),
             1);
    QVERIFY(openMarks());
    auto* note = find<QPlainTextEdit>("edMarkNote");
    QCOMPARE(note->toPlainText(), QStringLiteral("see ") + word);
    QCOMPARE(note->horizontalScrollBar()->maximum(), 0);
    QVERIFY(note->document()->firstBlock().layout()->lineCount() > 2);
    // Typed too.
    note->setFocus();
    note->selectAll();
    QTest::keyClicks(note, QString(200, QLatin1Char('w')));
    QCOMPARE(note->horizontalScrollBar()->maximum(), 0);
}

QTEST_MAIN(MarkNotesWindowTest)
#include "MarkNotesWindowTest.moc"
