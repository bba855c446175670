// The Marks window of the real main window when the marks change elsewhere (another viewer, mrv-tool):
// it shows them when it is opened again, activated, or another record is shown; and while another
// program holds the database, each action waits once at most, then says so, and a note typed meanwhile
// is saved once the database is free.
#include "FontSetup.h"
#include "FormFixture.h"
#include "MarkDatabase.h"
#include "MarksWindow.h"
#include "PrivateUserFolders.h"
#include "TForm1.h"
#include "TestSeam.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

// The fixture register (tests/data/window_register.mrv) in name order: 1 Abbott, 2 Adler, ... 12 Zimmer.
class MarksWindowChangesTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void changesMadeElsewhereAreShown_data();
    void changesMadeElsewhereAreShown();
    void aBusyDatabaseIsOneWaitThenTheMessage();
    void aNoteTypedWhileTheDatabaseIsBusyIsKeptAndSavedLater_data();
    void aNoteTypedWhileTheDatabaseIsBusyIsKeptAndSavedLater();
    void aBusyDatabaseIsSaidAgainOnceAChangeWasTakenMeanwhile();
    void aNoteThatCannotBeSavedOnClosingIsAskedAbout_data();
    void aNoteThatCannotBeSavedOnClosingIsAskedAbout();
    void aMarkWhoseRecordIsGoneIsListedInTheUsersWords();

private:
    PrivateUserFolders m_folders;
    QString reg() const { return m_dir->filePath(QStringLiteral("Obitra.mrv")); }
    // mrv-tool marks on the register and the window's database, in name order.
    QByteArray tool(const QStringList& args) const;
    void pressOnMain(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    MarksWindow* openMarks();
    QStringList listedNames() const;
    // Holds the database's write lock, as another program writing to it would.
    void lockDatabase();
    void unlockDatabase();
};

void MarksWindowChangesTest::initTestCase() {
    QApplication::setOrganizationName(QStringLiteral("mrv-viewer-test"));
    QApplication::setApplicationName(QStringLiteral("marks-changes"));
    QVERIFY(m_folders.isValid());
    setUpFonts();
}

void MarksWindowChangesTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/window_register.mrv"), reg()));
    RegisterBrowser::Options options = testOptions();
    options.fileName = reg();
    m_form = startWindow(m_dir->path(), m_seam, options);
    QVERIFY(m_form->isActiveWindow());
}

void MarksWindowChangesTest::cleanup() {
    if (QSqlDatabase::contains(QStringLiteral("other program")))
        unlockDatabase(); // a check that failed while it was held
    m_form.reset();
    m_dir.reset();
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(MarkDatabase::defaultPath() + QLatin1String(suffix));
}

QByteArray MarksWindowChangesTest::tool(const QStringList& args) const {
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

void MarksWindowChangesTest::pressOnMain(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    m_form->activateWindow();
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_form.get(); }));
    QTest::keyClick(m_form.get(), key, modifiers);
}

MarksWindow* MarksWindowChangesTest::openMarks() {
    pressOnMain(Qt::Key_M, Qt::ControlModifier);
    auto* window = m_form->findChild<MarksWindow*>();
    if (window && !QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        return nullptr;
    return window;
}

QStringList MarksWindowChangesTest::listedNames() const {
    const QAbstractItemModel* list = find<QTableView>("tblMarks")->model();
    QStringList names;
    for (int r = 0; r < list->rowCount(); ++r)
        names << list->index(r, 4).data().toString();
    return names;
}

void MarksWindowChangesTest::changesMadeElsewhereAreShown_data() {
    QTest::addColumn<QString>("then"); // how the user comes back to the window
    QTest::newRow("opens it again") << "reopen";
    QTest::newRow("activates it") << "activate";
    QTest::newRow("shows another record") << "step";
}

void MarksWindowChangesTest::changesMadeElsewhereAreShown() {
    QFETCH(QString, then);
    pressOnMain(Qt::Key_D, Qt::ControlModifier); // Abbott starred here
    MarksWindow* window = openMarks();
    QVERIFY(window);
    QCOMPARE(listedNames(), QStringList{QStringLiteral("Abbott, Mary Ann")});
    if (then == QLatin1String("reopen"))
        window->close();

    // Adler starred elsewhere.
    QCOMPARE(tool({QStringLiteral("set"), QStringLiteral("--position"), QStringLiteral("1"),
                   QStringLiteral("--star"), QStringLiteral("yes")})
                 .count('\n'),
             1);
    if (then == QLatin1String("reopen")) {
        QVERIFY(openMarks());
    } else if (then == QLatin1String("activate")) {
        m_form->activateWindow();
        QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_form.get(); }));
        window->activateWindow();
        QVERIFY(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
    } else {
        pressOnMain(Qt::Key_Right); // Adler on view
        QVERIFY(find<QCheckBox>("chkStar")->isChecked());
    }
    QCOMPARE(listedNames(), (QStringList{QStringLiteral("Abbott, Mary Ann"), QStringLiteral("Adler, Rosa")}));
}

void MarksWindowChangesTest::lockDatabase() {
    QSqlDatabase other =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other program"));
    other.setDatabaseName(MarkDatabase::defaultPath());
    QVERIFY(other.open());
    QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE")));
}

void MarksWindowChangesTest::unlockDatabase() {
    {
        QSqlDatabase other = QSqlDatabase::database(QStringLiteral("other program"), false);
        QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other program"));
}

void MarksWindowChangesTest::aBusyDatabaseIsOneWaitThenTheMessage() {
    // The database is there, and held by another program, when the window first uses it: opening it,
    // naming the register and the mark are three steps that could each wait three seconds.
    QCOMPARE(tool({QStringLiteral("set"), QStringLiteral("--position"), QStringLiteral("1"),
                   QStringLiteral("--star"), QStringLiteral("yes")})
                 .count('\n'),
             1);
    lockDatabase();
    QElapsedTimer waited;
    waited.start();
    pressOnMain(Qt::Key_D, Qt::ControlModifier);
    const qint64 firstUse = waited.elapsed();
    QTest::qWait(10); // the window's event loop runs between two actions of the user
    waited.restart();
    pressOnMain(Qt::Key_D, Qt::ControlModifier);
    const qint64 again = waited.elapsed();
    unlockDatabase();
    // One wait of three seconds each, not two or three.
    QVERIFY2(firstUse >= 2900 && firstUse < 5500, qPrintable(QString::number(firstUse)));
    QVERIFY2(again >= 2900 && again < 5500, qPrintable(QString::number(again)));
    QCOMPARE(m_seam->messages.size(), std::size_t(2));
    for (const TestSeam::Message& m : m_seam->messages)
        QVERIFY2(m.text.contains(QStringLiteral("is busy: another program is writing to it")),
                 qPrintable(m.text));
    pressOnMain(Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(m_seam->messages.size(), std::size_t(2));
    QCOMPARE(tool({QStringLiteral("list")}), QByteArray("0\t1\t001\t2\tAbbott\tMary Ann\t*\tnone\t\n"
                                                        "1\t2\t002\t1\tAdler\tRosa\t*\tnone\t\n"));
}

void MarksWindowChangesTest::aNoteTypedWhileTheDatabaseIsBusyIsKeptAndSavedLater_data() {
    QTest::addColumn<QString>("then"); // what the user does while the database is busy
    QTest::newRow("steps to another record") << "step";
    QTest::newRow("steps away and back") << "back";
    QTest::newRow("stars the record in the Marks window") << "star";
    QTest::newRow("stars it with Ctrl+D on the main window") << "mark";
}

void MarksWindowChangesTest::aNoteTypedWhileTheDatabaseIsBusyIsKeptAndSavedLater() {
    QFETCH(QString, then);
    QVERIFY(openMarks());
    auto* note = find<QPlainTextEdit>("edMarkNote");
    note->setFocus();
    QTest::keyClicks(note, QStringLiteral("written while busy"));
    lockDatabase();
    if (then == QLatin1String("step") || then == QLatin1String("back")) {
        pressOnMain(Qt::Key_Right);
        if (then == QLatin1String("back"))
            pressOnMain(Qt::Key_Left);
    } else if (then == QLatin1String("star")) {
        QTest::mouseClick(find<QCheckBox>("chkStar"), Qt::LeftButton);
        QVERIFY(!find<QCheckBox>("chkStar")->isChecked());
    } else {
        pressOnMain(Qt::Key_D, Qt::ControlModifier);
    }
    // Said once, and what was typed stays in the box wherever the record is on view.
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    QVERIFY(m_seam->messages[0].text.contains(QStringLiteral("is busy")));
    if (then != QLatin1String("step"))
        QCOMPARE(note->toPlainText(), QStringLiteral("written while busy"));
    unlockDatabase();
    if (then == QLatin1String("step"))
        pressOnMain(Qt::Key_Left);
    else
        pressOnMain(Qt::Key_Right);
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    QCOMPARE(tool({QStringLiteral("list")}),
             QByteArray("0\t1\t001\t2\tAbbott\tMary Ann\t-\tnone\twritten while busy\n"));
    if (then != QLatin1String("step"))
        pressOnMain(Qt::Key_Left);
    QCOMPARE(note->toPlainText(), QStringLiteral("written while busy"));
}

void MarksWindowChangesTest::aBusyDatabaseIsSaidAgainOnceAChangeWasTakenMeanwhile() {
    QVERIFY(openMarks());
    auto* star = find<QCheckBox>("chkStar");
    lockDatabase();
    QTest::mouseClick(star, Qt::LeftButton);
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    unlockDatabase();
    QTest::mouseClick(star, Qt::LeftButton);
    QVERIFY(star->isChecked());
    // Held again: the note that cannot be saved now is said too.
    auto* note = find<QPlainTextEdit>("edMarkNote");
    note->setFocus();
    QTest::keyClicks(note, QStringLiteral("later"));
    lockDatabase();
    pressOnMain(Qt::Key_Right);
    QCOMPARE(m_seam->messages.size(), std::size_t(2));
    QVERIFY(m_seam->messages[1].text.contains(QStringLiteral("is busy")));
    unlockDatabase();
    pressOnMain(Qt::Key_Left);
    QCOMPARE(tool({QStringLiteral("list")}), QByteArray("0\t1\t001\t2\tAbbott\tMary Ann\t*\tnone\tlater\n"));
}

void MarksWindowChangesTest::aNoteThatCannotBeSavedOnClosingIsAskedAbout_data() {
    QTest::addColumn<bool>("exiting");  // the viewer ends, or only the Marks window closes
    QTest::addColumn<bool>("goAnyway"); // the user's answer
    QTest::newRow("closes the window, keeps it open") << false << false;
    QTest::newRow("closes the window anyway") << false << true;
    QTest::newRow("ends the viewer, keeps it open") << true << false;
    QTest::newRow("ends the viewer anyway") << true << true;
}

void MarksWindowChangesTest::aNoteThatCannotBeSavedOnClosingIsAskedAbout() {
    QFETCH(bool, exiting);
    QFETCH(bool, goAnyway);
    MarksWindow* window = openMarks();
    QVERIFY(window);
    auto* note = find<QPlainTextEdit>("edMarkNote");
    note->setFocus();
    QTest::keyClicks(note, QStringLiteral("typed before the lock"));
    lockDatabase();
    const auto leave = [&] {
        if (exiting)
            trigger("mnuExit");
        else
            QTest::mouseClick(find<QPushButton>("btnCloseMarks"), Qt::LeftButton);
    };
    m_seam->confirmAnswer = goAnyway;
    // The question's own event loop runs while it is open, as a message box's does.
    m_seam->onConfirm = [] { QTest::qWait(10); };
    QElapsedTimer waited;
    waited.start();
    leave();
    // One wait for the database, before the question; none once the user has answered.
    QVERIFY2(waited.elapsed() < 5500, qPrintable(QString::number(waited.elapsed())));
    // Tried once more, then one question that says why, and no message besides.
    QCOMPARE(m_seam->messages.size(), std::size_t(0));
    QCOMPARE(m_seam->confirmQuestions.size(), std::size_t(1));
    const QString question = m_seam->confirmQuestions[0].text;
    QVERIFY2(
        question.startsWith(QStringLiteral("The note for Book 1, Page 001, Line 2 (Abbott, Mary Ann) could "
                                           "not be saved.\n\nThe marks database ")) &&
            question.contains(QStringLiteral(" is busy: another program is writing to it. The change was "
                                             "not saved; try again.\n\n")) &&
            question.endsWith(exiting ? QStringLiteral("Exit anyway?") : QStringLiteral("Close anyway?")),
        qPrintable(question));
    QCOMPARE(m_seam->confirmQuestions[0].confirm,
             exiting ? QStringLiteral("Exit Anyway") : QStringLiteral("Close Anyway"));

    if (exiting && goAnyway) { // the user let the note go
        QVERIFY(!m_form->isVisible());
        m_form.reset();
        unlockDatabase();
        QCOMPARE(tool({QStringLiteral("list")}), QByteArray());
        return;
    }
    // Kept open (or only the window closed): the note is still there, and saved once the database is free.
    QCOMPARE(m_form->isVisible(), true);
    QCOMPARE(window->isVisible(), !goAnyway);
    QCOMPARE(note->toPlainText(), QStringLiteral("typed before the lock"));
    unlockDatabase();
    QTest::qWait(10); // the user's next action: the same again, or (the window closed) ending the viewer
    if (exiting || goAnyway)
        trigger("mnuExit");
    else
        leave();
    QVERIFY(!(exiting || goAnyway ? static_cast<QWidget*>(m_form.get()) : window)->isVisible());
    QCOMPARE(m_seam->confirmQuestions.size(), std::size_t(1));
    m_form.reset();
    QCOMPARE(tool({QStringLiteral("list")}),
             QByteArray("0\t1\t001\t2\tAbbott\tMary Ann\t-\tnone\ttyped before the lock\n"));
}

namespace {

// A translation that puts every text of the Marks window in brackets.
class BracketTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        return qstrcmp(context, "MarksWindow") == 0 ? QStringLiteral("[%1]").arg(QString::fromUtf8(source))
                                                    : QString();
    }
};

} // namespace

void MarksWindowChangesTest::aMarkWhoseRecordIsGoneIsListedInTheUsersWords() {
    pressOnMain(Qt::Key_D, Qt::ControlModifier); // Abbott starred
    {
        // The mark of a record this register no longer has (a corrected line, a name changed).
        QSqlDatabase other =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("elsewhere"));
        other.setDatabaseName(MarkDatabase::defaultPath());
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec(QStringLiteral(
            "INSERT INTO marks (register, book, page, line, surname, given_names, star, status, "
            "note, changed) SELECT register, '9', '999', '9', 'Gone', 'Ann', 1, 0, '', changed "
            "FROM marks")));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("elsewhere"));
    BracketTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QVERIFY(openMarks());
    const QAbstractItemModel* list = find<QTableView>("tblMarks")->model();
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(list->index(0, 0).data().toString(), QStringLiteral("1"));
    QCOMPARE(list->index(1, 0).data().toString(), QStringLiteral("[moved or changed]"));
    QCOMPARE(list->index(1, 4).data().toString(), QStringLiteral("Gone, Ann"));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(MarksWindowChangesTest)
#include "MarksWindowChangesTest.moc"
