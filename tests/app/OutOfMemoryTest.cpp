// Memory running out in what the user asks of the window (a Find, the list of matches that follows the
// main window's order, an export of the matches): the window says so and goes on working. Once with the
// register's large allocations made to fail one after another, once in a process of its own under a real
// limit on its address space, as the viewer runs under `prlimit --as`.
#include "AddressSpace.h"
#include "FailingAllocations.h"
#include "FileCommands.h"
#include "FindWindow.h"
#include "FontSetup.h"
#include "FormFixture.h"
#include "GeneratedRegister.h"
#include "Sanitizers.h"
#include "TForm1.h"
#include "TestSeam.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// Allocations of this size or more fail: the register's indexes and lists, none of the toolkit's own
// small ones (which it does not expect to fail).
constexpr std::size_t Large = 16 * 1024;

const QString SearchMessage = QStringLiteral("There is not enough memory to search.");
const QString ListMessage = QStringLiteral("There is not enough memory to list the matches.");
const QString ExportMessage = QStringLiteral("There is not enough memory to export the records.");

void writeRegister(const QString& path, int records) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QByteArray::fromStdString(generatedRegister(records))) < 0)
        qFatal("cannot write %s", qPrintable(path));
}

// The window over a register, with its Find window open and "e" to find anywhere.
struct Session {
    Session(const QString& folder, const QString& registerPath) {
        RegisterBrowser::Options options = testOptions();
        options.fileName = registerPath;
        form = startWindow(folder, seam, options);
        form->findChild<QAction*>(QStringLiteral("mnuFindPerson"))->trigger();
        find = form->findChild<FindWindow*>();
        QTest::keyClicks(part<QLineEdit>("edAnywhere"), QStringLiteral("e"));
    }
    template <class W = QWidget> W* part(const char* name) const { return control<W>(form.get(), name); }
    QString text(const char* label) const { return part<QLabel>(label)->text(); }
    void clickFind() { part<QPushButton>("btnFind")->click(); }
    // The message by the Find window's buttons, when it shows one.
    QString findMessage() const {
        const auto* label = part<QLabel>("errCriteria");
        return label->isVisible() ? label->text() : QString();
    }
    // Reads the register again, which drops its index, as opening it anew does.
    void reopen(const QString& path) {
        form->fileCommands().openRegister(QFile::encodeName(path).toStdString(), path);
    }
    void exportMatches(const QString& csv) {
        seam->choiceAnswer = 2; // Find Results
        seam->saveAnswer = csv;
        form->findChild<QAction*>(QStringLiteral("mnuExportCsv"))->trigger();
    }

    TestSeam* seam = nullptr;
    std::unique_ptr<TForm1> form;
    FindWindow* find = nullptr;
};

QByteArray contentsOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---- the child under a limit on its address space ------------------------------------------------

// Room for a message box, none for the index of a register of tens of thousands of records.
constexpr std::size_t Headroom = 2 * 1024 * 1024;

// In a fresh process over a register of `records` records (each of which holds an "e"): the Find, then
// the export of its matches, with hardly any address space left; both again with room. Says on stderr
// what went wrong; exit code 0 when nothing did.
int runUnderLimit(const QString& registerPath, const QString& folder, int records) {
    int failures = 0;
    const auto check = [&](bool ok, const char* what, const QString& detail = {}) {
        if (!ok) {
            std::fprintf(stderr, "%s: %s\n", what, qPrintable(detail));
            ++failures;
        }
    };
    Session s(folder, registerPath);
    const QString found =
        QStringLiteral("%1,%2 records").arg(records / 1000).arg(records % 1000, 3, 10, QLatin1Char('0'));
    const QString csv = folder + QStringLiteral("/matches.csv");

    // The search reads the records in place, so a Find may need no more than the limit leaves; when it
    // needs more, it says so.
    underLimit(Headroom, [&] { s.clickFind(); });
    check(s.findMessage() == SearchMessage || s.findMessage() == ListMessage ||
              (s.findMessage().isEmpty() && s.text("lblFindCount") == found),
          "the Find under the limit", s.findMessage());
    s.clickFind();
    check(s.findMessage().isEmpty() && s.text("lblFindCount") == found, "the Find after",
          s.text("lblFindCount"));

    QFile::remove(csv); // the run over a smaller register left its export here
    underLimit(Headroom, [&] { s.exportMatches(csv); });
    if (!s.seam->messages.empty())
        check(s.seam->messages.back().text == ExportMessage && !QFile::exists(csv),
              "the export under the limit", s.seam->messages.back().text);
    else
        check(contentsOf(csv).count("\r\n") == records + 1, "the export under the limit",
              QStringLiteral("lines"));
    QFile::remove(csv);
    s.seam->messages.clear();
    s.exportMatches(csv);
    check(s.seam->messages.empty() && contentsOf(csv).count("\r\n") == records + 1, "the export after");

    s.part<QAbstractButton>("btnNext")->click();
    check(s.text("Label35") == QStringLiteral("2"), "the main window", s.text("Label35"));
    return failures == 0 ? 0 : 1;
}

} // namespace

class OutOfMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void findFailsAtEachLargeAllocation();
    void exportFailsAtEachLargeAllocation();
    void matchesThatCannotBeListedAreCleared();
    void underALimitOnTheAddressSpace();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_register;
};

void OutOfMemoryTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    setUpFonts();
}

void OutOfMemoryTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_register = m_dir->filePath(QStringLiteral("large.mrv"));
    writeRegister(m_register, 8000);
}

void OutOfMemoryTest::cleanup() { m_dir.reset(); }

void OutOfMemoryTest::findFailsAtEachLargeAllocation() {
    Session s(m_dir->path(), m_register);
    s.clickFind();
    const QString found = s.text("lblFindCount");
    QCOMPARE(found, QStringLiteral("8,000 records"));
    int n = 0;
    for (;; ++n) {
        s.reopen(m_register);
        bool failed = false;
        {
            const FailingAllocations failing(n, Large);
            s.clickFind();
            failed = failing.failed();
        }
        if (!failed) {
            QCOMPARE(s.findMessage(), QString());
            QCOMPARE(s.text("lblFindCount"), found);
            break;
        }
        // Either the search failed, or it was done and its matches could not be listed.
        QVERIFY2(s.findMessage() == SearchMessage || s.findMessage() == ListMessage,
                 qPrintable(s.findMessage()));
        // It goes on: the same Find with memory to spare, and the main window's buttons.
        s.clickFind();
        QCOMPARE(s.findMessage(), QString());
        QCOMPARE(s.text("lblFindCount"), found);
        s.part<QAbstractButton>("btnLast")->click();
        QCOMPARE(s.text("Label35"), QStringLiteral("8000"));
    }
    QVERIFY2(n >= 3, qPrintable(QString::number(n)));
}

void OutOfMemoryTest::exportFailsAtEachLargeAllocation() {
    Session s(m_dir->path(), m_register);
    s.clickFind();
    const QString csv = m_dir->filePath(QStringLiteral("matches.csv"));
    s.exportMatches(csv);
    const QByteArray expected = contentsOf(csv);
    QCOMPARE(expected.count("\r\n"), 8001);
    int n = 0;
    for (;; ++n) {
        QFile::remove(csv);
        s.seam->messages.clear();
        bool failed = false;
        {
            const FailingAllocations failing(n, Large);
            s.exportMatches(csv);
            failed = failing.failed();
        }
        if (!failed) {
            QVERIFY(s.seam->messages.empty());
            QCOMPARE(contentsOf(csv), expected);
            break;
        }
        QCOMPARE(s.seam->messages.size(), std::size_t(1));
        QCOMPARE(s.seam->messages[0].text, ExportMessage);
        QVERIFY(!QFile::exists(csv)); // nothing half-written
    }
    QVERIFY(n >= 1);
}

void OutOfMemoryTest::matchesThatCannotBeListedAreCleared() {
    // The list takes the matches again after every sort of the main window; when that copy cannot be
    // made, the old numbers would point at other records, so the list goes and the window says why.
    Session s(m_dir->path(), m_register);
    s.clickFind();
    {
        const FailingAllocations failing(0, Large);
        s.find->refresh();
        QVERIFY(failing.failed());
    }
    QCOMPARE(s.findMessage(), ListMessage);
    QCOMPARE(s.part<QTableView>("tblFindResults")->model()->rowCount(), 0);
    QCOMPARE(s.text("lblFindCount"), QString());
    // Find Next still steps through the matches, and a new Find lists them again.
    s.form->findChild<QAction*>(QStringLiteral("mnuFindNext"))->trigger();
    QCOMPARE(s.text("Label35"), QStringLiteral("2"));
    s.clickFind();
    QCOMPARE(s.part<QTableView>("tblFindResults")->model()->rowCount(), 8000);
}

void OutOfMemoryTest::underALimitOnTheAddressSpace() {
    if (underAddressSanitizer())
        QSKIP("the address sanitizer reserves more address space than any limit leaves");
    // This test's own program, started again to run runUnderLimit, once for each size of register.
    for (const int records : {40000, 60000, 80000, 100000}) {
        writeRegister(m_register, records);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MRV_TEST_LIMIT_REGISTER"), m_register);
        environment.insert(QStringLiteral("MRV_TEST_LIMIT_FOLDER"), m_dir->path());
        environment.insert(QStringLiteral("MRV_TEST_LIMIT_RECORDS"), QString::number(records));
        // Every large block taken from the system and given back to it, never kept in reserve, so that
        // the limit decides whether the register's index fits.
        environment.insert(QStringLiteral("MALLOC_MMAP_THRESHOLD_"), QStringLiteral("131072"));
        environment.insert(QStringLiteral("MALLOC_ARENA_MAX"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(300000));
        const QByteArray errors = child.readAllStandardError();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit); // not ended by a signal
        QVERIFY2(
            child.exitCode() == 0,
            qPrintable(QStringLiteral("%1 records: %2").arg(records).arg(QString::fromLocal8Bit(errors))));
    }
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString limitedRegister = qEnvironmentVariable("MRV_TEST_LIMIT_REGISTER");
    if (!limitedRegister.isEmpty()) {
        QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
        setUpFonts();
        return runUnderLimit(limitedRegister, qEnvironmentVariable("MRV_TEST_LIMIT_FOLDER"),
                             qEnvironmentVariableIntValue("MRV_TEST_LIMIT_RECORDS"));
    }
    OutOfMemoryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "OutOfMemoryTest.moc"
