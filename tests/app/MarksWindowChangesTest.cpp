// The Marks window of the real main window when the marks change elsewhere (another viewer, mrv-tool):
// it shows them when it is opened again, activated, or another record is shown.
#include "FontSetup.h"
#include "FormFixture.h"
#include "MarkDatabase.h"
#include "MarksWindow.h"
#include "PrivateUserFolders.h"
#include "TForm1.h"
#include "TestSeam.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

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

private:
    PrivateUserFolders m_folders;
    QString reg() const { return m_dir->filePath(QStringLiteral("Obitra.mrv")); }
    // mrv-tool marks on the register and the window's database, in name order.
    QByteArray tool(const QStringList& args) const;
    void pressOnMain(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    MarksWindow* openMarks();
    QStringList listedNames() const;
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
    const auto* list = find<QTableWidget>("tblMarks");
    QStringList names;
    for (int r = 0; r < list->rowCount(); ++r)
        names << list->item(r, 4)->text();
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

QTEST_MAIN(MarksWindowChangesTest)
#include "MarksWindowChangesTest.moc"
