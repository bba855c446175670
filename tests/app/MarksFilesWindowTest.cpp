// The marks database's files in the real window: a register on view or in the recent list that stands
// at a name of the database's side files keeps the database closed, and one opened later has it given
// up. The registers are checked by their bytes and by what they are on disk before and after.
#include "FontSetup.h"
#include "FormFixture.h"
#include "MarkDatabase.h"
#include "PrivateUserFolders.h"
#include "RecentRegisters.h"
#include "TForm1.h"
#include "TestSeam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file as it lies: what it is on disk and what it holds.
QString stateOf(const QString& path) {
    // Zeroed first, then filled by stat(), which follows symbolic links. A missing file gives a
    // fixed text instead of an error, so two missing states compare equal.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("(missing)");
    // Reading may move the access time, so that time is left out of the text. A file that cannot
    // be opened hashes as empty bytes, while its size still comes from stat().
    QFile f(path);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    return QStringLiteral("%1:%2 links %3 size %4 time %5.%6 sha %7")
        .arg(st.st_dev)
        .arg(st.st_ino)
        .arg(st.st_nlink)
        .arg(st.st_size)
        .arg(st.st_mtim.tv_sec)
        .arg(st.st_mtim.tv_nsec)
        .arg(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
}

// A text the window put into a message, as it shows it: isolated for display.
QString isolated(const QString& text) { return QChar(0x2068) + text + QChar(0x2069); }

// Gives one file a second name, so a write through either name changes the same bytes. It fails if
// `to` already exists or lies on another file system than `from`; callers check the result.
bool hardLink(const QString& from, const QString& to) {
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

// Each test gets a new folder with two registers and no database. m_dir, m_form and m_seam come
// from the base class; the window is started by each test itself, since some need files in place
// before it runs.
class MarksFilesWindowTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aRegisterAtASideFileKeepsTheDatabaseClosed_data();
    void aRegisterAtASideFileKeepsTheDatabaseClosed();
    void aRegisterOpenedAtASideFileHasTheDatabaseGivenUp();
    void noSaveReplacesTheMarksDatabase_data();
    void noSaveReplacesTheMarksDatabase();

private:
    PrivateUserFolders m_folders;
    QString database() const { return MarkDatabase::defaultPath(); }
    // Removes the database and its side files. Where a side file is a hard link to a register,
    // only that name goes; the register keeps its own.
    void removeDatabase() const;
    // mrv-tool marks on a register and the window's database.
    QByteArray tool(const QStringList& args, const QString& reg) const;
    void pressOnMain(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QString path(const char* name) const { return m_dir->filePath(QString::fromLatin1(name)); }
};

void MarksFilesWindowTest::initTestCase() {
    // The marks database and the recent list go to the test's own folders (m_folders), never the user's.
    QApplication::setOrganizationName(QStringLiteral("mrv-viewer-test"));
    QApplication::setApplicationName(QStringLiteral("marks-files"));
    // When this fails, Qt Test runs none of the test functions, so no file is touched outside the
    // private folders.
    QVERIFY(m_folders.isValid());
    setUpFonts();
}

void MarksFilesWindowTest::removeDatabase() const {
    // The empty suffix stands for the database itself. A name that is not there makes remove()
    // return false, which is ignored.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(database() + QLatin1String(suffix));
}

void MarksFilesWindowTest::init() {
    // Cleared here as well as in cleanup(), because a run that was broken off may have left files
    // behind.
    removeDatabase();
    QFile::remove(RecentRegisters::settingsFile());
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // path() reads m_dir, so the folder has to exist before the copies are made.
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/window_register.mrv"), path("Obitra.mrv")));
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/marks_register.mrv"), path("Other.mrv")));
}

void MarksFilesWindowTest::cleanup() {
    // The window goes first: it may still hold the database and the register open, and both are
    // deleted below.
    m_form.reset();
    m_dir.reset();
    removeDatabase();
    QFile::remove(RecentRegisters::settingsFile());
}

// The caller's arguments go between "marks" and the shared options, and the call blocks until the
// tool ends. A failure comes back as text, so the caller's comparison fails and shows the tool's
// own error.
QByteArray MarksFilesWindowTest::tool(const QStringList& args, const QString& reg) const {
    QProcess p;
    p.start(QStringLiteral(MRV_TOOL_PATH),
            QStringList{QStringLiteral("marks")} + args +
                QStringList{QStringLiteral("--order"), QStringLiteral("name"), QStringLiteral("--locale"),
                            QStringLiteral("en_US"), QStringLiteral("--db"), database(),
                            QStringLiteral("--file"), reg});
    if (!p.waitForFinished() || p.exitCode() != 0)
        return "(mrv-tool failed) " + p.readAllStandardError();
    return p.readAllStandardOutput();
}

void MarksFilesWindowTest::pressOnMain(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    m_form->activateWindow();
    // Another window, such as Marks or the statistics, may be active. A failed check here leaves
    // only this helper: the test is marked as failed, but its next lines still run.
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_form.get(); }));
    QTest::keyClick(m_form.get(), key, modifiers);
}

void MarksFilesWindowTest::aRegisterAtASideFileKeepsTheDatabaseClosed_data() {
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("recent"); // the register at the side file is a recent one, not the one on view
    QTest::newRow("wal, the register on view") << QStringLiteral("-wal") << false;
    QTest::newRow("shm, a recent register") << QStringLiteral("-shm") << true;
    QTest::newRow("journal, the register on view") << QStringLiteral("-journal") << false;
    QTest::newRow("wal, a recent register") << QStringLiteral("-wal") << true;
}

void MarksFilesWindowTest::aRegisterAtASideFileKeepsTheDatabaseClosed() {
    QFETCH(QString, suffix);
    QFETCH(bool, recent);
    // A marks database with one mark, made as a user of mrv-tool would.
    QCOMPARE(tool({QStringLiteral("set"), QStringLiteral("--position"), QStringLiteral("0"),
                   QStringLiteral("--star"), QStringLiteral("yes")},
                  path("Obitra.mrv"))
                 .count('\n'),
             1);
    // In a recent row the window starts on Other.mrv, which is linked at the side file, and then
    // opens Obitra.mrv. Other.mrv is then no longer on view and only the recent list can give it
    // away.
    const QString reg = recent ? path("Other.mrv") : path("Obitra.mrv");
    // link() does not replace an existing name, so this also requires that mrv-tool left no such
    // side file behind.
    QVERIFY(hardLink(reg, database() + suffix));
    // Taken after the link is made, because the link count is part of the state: one name more
    // would otherwise look like a change.
    const QString registerBefore = stateOf(reg), databaseBefore = stateOf(database());

    RegisterBrowser::Options options = testOptions();
    options.fileName = recent ? path("Other.mrv") : path("Obitra.mrv");
    m_form = startWindow(m_dir->path(), m_seam, options);
    if (recent) {
        m_seam->openAnswer = path("Obitra.mrv");
        trigger("mnuOpen");
        QCOMPARE(QFileInfo(QString::fromStdString(m_form->browser().filePath())).fileName(),
                 QStringLiteral("Obitra.mrv"));
    }
    // The first use of the database in this window, so the refusal is said here and not at
    // startup.
    pressOnMain(Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    const QString expected =
        QStringLiteral("The marks database %1 cannot be used: %2 beside it is the register "
                       "%3, which is never written.")
            .arg(isolated(database()), isolated(database() + suffix), isolated(reg));
    QVERIFY2(m_seam->messages[0].text.startsWith(expected), qPrintable(m_seam->messages[0].text));
    // The Marks window gives the same reason in its own label instead of a list.
    pressOnMain(Qt::Key_M, Qt::ControlModifier);
    QVERIFY(find<QLabel>("lblMarksProblem")->text().startsWith(expected));

    QCOMPARE(stateOf(reg), registerBefore);
    QCOMPARE(stateOf(database()), databaseBefore);
    // Looks at a side file name the link does not occupy: "-shm" in the "-wal" rows, "-wal" in the
    // others. SQLite makes both when it opens a database in WAL mode, so neither may appear for
    // one kept closed.
    QVERIFY(!QFile::exists(database() + (suffix == QLatin1String("-wal") ? "-shm" : "-wal")));
}

void MarksFilesWindowTest::aRegisterOpenedAtASideFileHasTheDatabaseGivenUp() {
    RegisterBrowser::Options options = testOptions();
    options.fileName = path("Obitra.mrv");
    m_form = startWindow(m_dir->path(), m_seam, options);
    pressOnMain(Qt::Key_D, Qt::ControlModifier); // the database is made and in use
    QVERIFY(m_seam->messages.empty());
    // Linked while the window already has the database in use, so a check made only on opening it
    // would not notice the register.
    QVERIFY(hardLink(path("Other.mrv"), database() + QStringLiteral("-journal")));
    const QString before = stateOf(path("Other.mrv"));

    m_seam->openAnswer = path("Other.mrv");
    trigger("mnuOpen");
    pressOnMain(Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    // U+2069 ends the isolated side file name, so the text looked for begins with the end of that
    // name and runs on to the register's.
    QVERIFY2(
        m_seam->messages[0].text.contains(
            QStringLiteral("-journal\u2069 beside it is the register %1").arg(isolated(path("Other.mrv")))),
        qPrintable(m_seam->messages[0].text));
    // Closed before comparing, so that whatever the window does to the database's files on closing
    // is covered too. The comparison comes before the link is removed, as that would lower the
    // link count.
    m_form.reset();
    QCOMPARE(stateOf(path("Other.mrv")), before);
    // The mark made before is kept.
    QFile::remove(database() + QStringLiteral("-journal"));
    // Position 0 is Abbott with the star "*", no status and an empty note: giving up the database
    // did not cost the mark already saved.
    QCOMPARE(tool({QStringLiteral("list")}, path("Obitra.mrv")),
             QByteArray("0\t1\t001\t2\tAbbott\tMary Ann\t*\tnone\t\n"));
}

void MarksFilesWindowTest::noSaveReplacesTheMarksDatabase_data() {
    QTest::addColumn<QString>("command"); // an action of the menus, or a button
    QTest::addColumn<QString>("suffix");  // the target: the database, or a file beside it
    QTest::newRow("Export as CSV onto the database") << "mnuExportCsv"
                                                     << "";
    QTest::newRow("Export with Marks as CSV onto its wal") << "mnuExportCsvMarks"
                                                           << "-wal";
    // The name is refused even though no file stands there, so the check cannot rest on the file
    // existing.
    QTest::newRow("Export as GEDCOM onto its shm, not there yet") << "mnuExportGedcom"
                                                                  << "-shm";
    QTest::newRow("Save Chart onto the database") << "btnStatsSaveChart"
                                                  << "";
    QTest::newRow("Export Table onto its journal") << "btnStatsExportTable"
                                                   << "-journal";
    QTest::newRow("Print to a file onto the database") << "btnPrint"
                                                       << "";
}

void MarksFilesWindowTest::noSaveReplacesTheMarksDatabase() {
    QFETCH(QString, command);
    QFETCH(QString, suffix);
    RegisterBrowser::Options options = testOptions();
    options.fileName = path("Obitra.mrv");
    m_form = startWindow(m_dir->path(), m_seam, options);
    pressOnMain(Qt::Key_D, Qt::ControlModifier); // a mark, in a database in use
    const QString target = database() + suffix;
    // Listed once the mark is saved, so the files of a database in use are included. Comparing the
    // names later shows a side file created or a temporary file left by a refused save; hidden
    // names count too.
    const QStringList folder = QDir(QFileInfo(database()).path()).entryList(QDir::Files | QDir::Hidden);
    const QString before = stateOf(database());

    // The commands differ in where they take their target from, a save dialog or the printer's
    // file, so both answers name it.
    m_seam->saveAnswer = target;
    m_seam->pdfFile = target;
    m_seam->choiceAnswer = 0; // the whole register, when asked
    // The longer prefix is tested first: btnStatsSaveChart also starts with "btn" but is a button
    // of the statistics window, not of the main one. btnPrint falls to the second branch and the
    // mnu names to the last.
    if (command.startsWith(QLatin1String("btnStats"))) {
        pressOnMain(Qt::Key_I, Qt::ControlModifier);
        auto* statistics = m_form->findChild<QWidget*>(QStringLiteral("StatsWindow"));
        QVERIFY(statistics && QTest::qWaitForWindowExposed(statistics));
        QTest::mouseClick(control<QAbstractButton>(statistics, qPrintable(command)), Qt::LeftButton);
    } else if (command.startsWith(QLatin1String("btn"))) {
        click(qPrintable(command));
    } else {
        trigger(qPrintable(command));
    }

    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    // For "-wal" this reads: Cannot write <database>-wal: it is a file of the marks database
    // <database>, which is never overwritten. All three values go into one arg() call, so a
    // percent sign in a path is not taken for a placeholder.
    const QString expected = QStringLiteral("Cannot write %1: it is %2 %3, which is never overwritten.")
                                 .arg(target,
                                      suffix.isEmpty() ? QStringLiteral("the marks database")
                                                       : QStringLiteral("a file of the marks database"),
                                      database());
    // The names are shown isolated from the text around them.
    const QString shown = QString(m_seam->messages[0].text).remove(QChar(0x2068)).remove(QChar(0x2069));
    QVERIFY2(shown.startsWith(expected), qPrintable(shown));
    // Compared with the window still open, so the refused command alone is judged, not what
    // closing does.
    QCOMPARE(stateOf(database()), before);
    QCOMPARE(QDir(QFileInfo(database()).path()).entryList(QDir::Files | QDir::Hidden), folder);
    // Ends the window's use of the database before mrv-tool reads it; the mark set at the start
    // must still be there.
    m_form.reset();
    QCOMPARE(tool({QStringLiteral("list")}, path("Obitra.mrv")),
             QByteArray("0\t1\t001\t2\tAbbott\tMary Ann\t*\tnone\t\n"));
}

// Creates the application object before the test object, so m_folders is built with it in place.
// The moc file is included below because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(MarksFilesWindowTest)
#include "MarksFilesWindowTest.moc"
