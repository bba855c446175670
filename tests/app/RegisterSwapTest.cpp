// Another register put in place while every window that follows the main window is open (Find Person,
// Related Records, Statistics, Marks): through File > Open and through Recent Registers, each window
// shows the new register at once and none of them touches the records of the one before (the test
// runs under AddressSanitizer too, where such a touch ends the run).
#include "FileCommands.h"
#include "FontSetup.h"
#include "FormFixture.h"
#include "MarkDatabase.h"
#include "RecentRegisters.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// window_register.mrv: 12 records, Abbott first in name order. browser_second.mrv: 3 records
// (Ortiz, Quinn, Voss). related.mrv: 21 records, Green first in name order.
struct Fixture {
    const char* fixture;
    const char* name;
    int records;
    const char* firstSurname;
    const char* firstRecordTitle; // the Marks window's "Record on view"
};

const Fixture First{"window_register.mrv", "first.mrv", 12, "Abbott",
                    "Book 1, Page 001, Line 2: Abbott, Mary Ann"};
const Fixture Second{"browser_second.mrv", "second.mrv", 3, "Ortiz",
                     "Book 2, Page 040, Line 2: Ortiz, Elena"};
const Fixture Third{"related.mrv", "third.mrv", 21, "Green", "Book 1, Page 006, Line 2: Green, Baby"};

} // namespace

class RegisterSwapTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyWindowFollowsOpenAndRecent_data();
    void everyWindowFollowsOpenAndRecent();

private:
    QString copied(const Fixture& r) const { return m_dir->filePath(QString::fromLatin1(r.name)); }
    // The marks in use before the other windows open, or after them (they then follow the main window
    // before the marks do).
    void openAllWindows(bool marksFirst);
    // Opens r through File > Open, or through its entry in Recent Registers.
    void openByMenu(const Fixture& r);
    void openByRecent(const Fixture& r);
    // Every window shows r, with `marks` marked records listed in the Marks window.
    void checkWindowsShow(const Fixture& r, int marks);

    QTemporaryDir m_home;
};

void RegisterSwapTest::initTestCase() {
    // The recent list and the marks database in folders of the test's own.
    QVERIFY(m_home.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath("data")));
    QApplication::setOrganizationName(QStringLiteral("mrv-viewer-swap-test"));
    QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    setUpFonts();
}

void RegisterSwapTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    for (const Fixture* r : {&First, &Second, &Third})
        QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/") + QString::fromLatin1(r->fixture), copied(*r)));
    RegisterBrowser::Options options = testOptions();
    options.fileName = copied(First);
    m_form = startWindow(m_dir->path(), m_seam, options);
    QVERIFY(m_form->isActiveWindow());
}

void RegisterSwapTest::cleanup() {
    m_form.reset();
    m_dir.reset();
    QFile::remove(RecentRegisters::settingsFile());
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(MarkDatabase::defaultPath() + QLatin1String(suffix));
}

void RegisterSwapTest::openAllWindows(bool marksFirst) {
    if (marksFirst)
        trigger("mnuMark"); // the record on view gets a star: the marks are in use
    trigger("mnuFindPerson");
    find<QLineEdit>("edSurname")->setText(QStringLiteral("a"));
    click("btnFind");
    trigger("mnuRelatedRecords");
    trigger("mnuStatistics");
    if (!marksFirst)
        trigger("mnuMark");
    trigger("mnuMarks");
    for (const char* window : {"FindWindow", "RelatedWindow", "StatsWindow", "MarksWindow"})
        QVERIFY2(find(window)->isVisible(), window);
}

void RegisterSwapTest::openByMenu(const Fixture& r) {
    m_seam->openAnswer = copied(r);
    trigger("mnuOpen");
}

void RegisterSwapTest::openByRecent(const Fixture& r) {
    QMenu* menu = m_form->fileCommands().recentMenu();
    emit menu->aboutToShow();
    for (QAction* a : menu->actions())
        if (a->text().contains(QString::fromLatin1(r.name))) {
            a->trigger();
            return;
        }
    QFAIL(
        qPrintable(QStringLiteral("%1 is not among the recent registers").arg(QString::fromLatin1(r.name))));
}

void RegisterSwapTest::checkWindowsShow(const Fixture& r, int marks) {
    const RegisterBrowser& browser = m_form->browser();
    QCOMPARE(browser.filePath(), copied(r).toStdString());
    QCOMPARE(int(browser.records().size()), r.records);
    QCOMPARE(QString::fromLatin1(browser.curRecord()->Surname()), QString::fromLatin1(r.firstSurname));
    QVERIFY(m_seam->messages.empty());

    // Marks: the record on view of the new register, and that register's marks only.
    QCOMPARE(find<QLabel>("lblMarkedRecord")->text(), QString::fromLatin1(r.firstRecordTitle));
    QCOMPARE(find<QTableView>("tblMarks")->model()->rowCount(), marks);
    // Related Records: the family of the record on view.
    QVERIFY2(find<QLabel>("lblRelatedName")->text().startsWith(QString::fromLatin1(r.firstSurname)),
             qPrintable(find<QLabel>("lblRelatedName")->text()));
    // Statistics: every record of the new register counted.
    QCOMPARE(find<QLabel>("lblStatsTotal")->text(), QStringLiteral("%1 records counted").arg(r.records));
    // Find Person: the matches of the register before are gone.
    QCOMPARE(find<QTableView>("tblFindResults")->model()->rowCount(), 0);
}

void RegisterSwapTest::everyWindowFollowsOpenAndRecent_data() {
    QTest::addColumn<bool>("marksFirst");
    QTest::newRow("marks used first") << true;
    QTest::newRow("marks used last") << false;
}

void RegisterSwapTest::everyWindowFollowsOpenAndRecent() {
    QFETCH(bool, marksFirst);
    openAllWindows(marksFirst);
    QVERIFY(find<QTableView>("tblFindResults")->model()->rowCount() > 0);
    QCOMPARE(find<QTableView>("tblMarks")->model()->rowCount(), 1);

    openByMenu(Second);
    checkWindowsShow(Second, 0);
    trigger("mnuMark");
    QCOMPARE(find<QTableView>("tblMarks")->model()->rowCount(), 1);

    openByRecent(First);
    checkWindowsShow(First, 1);
    openByMenu(Third);
    checkWindowsShow(Third, 0);
    openByRecent(Second);
    checkWindowsShow(Second, 1);
    // A register with more records than the one before, and back to fewer.
    openByRecent(Third);
    checkWindowsShow(Third, 0);
    openByRecent(First);
    checkWindowsShow(First, 1);
}

QTEST_MAIN(RegisterSwapTest)
#include "RegisterSwapTest.moc"
