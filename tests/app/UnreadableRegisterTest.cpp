// Registers the window cannot read as it should, through File > Open, the recent list and the command
// line: a named pipe without a writer (which would keep open() waiting for ever), a device, and a
// register another program cuts short while it loads. The window never hangs and never dies: it says
// why and keeps the register it shows. (ctest's timeout ends a test that hangs.)
#include "FileCommands.h"
#include "FontSetup.h"
#include "FormFixture.h"
#include "GeneratedRegister.h"
#include "TForm1.h"
#include "TestSeam.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Title = QStringLiteral("Tolvane County Death Records - Brenholm");

void makeNamedPipe(const QString& path) {
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        qFatal("cannot make the named pipe %s", qPrintable(path));
}

} // namespace

class UnreadableRegisterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openKeepsTheRegisterOnView_data();
    void openKeepsTheRegisterOnView();
    void aRecentEntryReplacedByANamedPipe();
    void startingOnANamedPipe();

private:
    QString text(const char* label) const {
        return m_form->findChild<QLabel*>(QString::fromLatin1(label))->text();
    }
    void trigger(const char* action) { m_form->findChild<QAction*>(QString::fromLatin1(action))->trigger(); }
    void startOn(const QString& path);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_obitra;
    TestSeam* m_seam = nullptr;
    std::unique_ptr<TForm1> m_form;
};

void UnreadableRegisterTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    setUpFonts();
}

void UnreadableRegisterTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_obitra = m_dir->filePath(QStringLiteral("Obitra.mrv"));
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/window_register.mrv"), m_obitra));
}

void UnreadableRegisterTest::cleanup() {
    m_form.reset();
    m_dir.reset();
}

void UnreadableRegisterTest::startOn(const QString& path) {
    RegisterBrowser::Options options = testOptions();
    options.fileName = path;
    m_form = startWindow(m_dir->path(), m_seam, options);
}

void UnreadableRegisterTest::openKeepsTheRegisterOnView_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe without a writer") << "pipe"
                                                 << "Nothing came through the pipe.";
    QTest::newRow("device") << "device"
                            << "It is neither a file nor a pipe.";
    QTest::newRow("cut short while it loads") << "cut"
                                              << "The file changed while it was read.";
}

void UnreadableRegisterTest::openKeepsTheRegisterOnView() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    startOn(m_obitra);
    QAbstractButton* next = m_form->findChild<QAbstractButton*>(QStringLiteral("btnNext"));
    QTest::mouseClick(next, Qt::LeftButton);
    const QString caption = m_form->windowTitle();
    const QString name = text("lblName");
    QVERIFY(caption.startsWith(Title + QStringLiteral(" (")));

    QString path = m_dir->filePath(QStringLiteral("other.mrv"));
    if (kind == QLatin1String("pipe")) {
        makeNamedPipe(path);
    } else if (kind == QLatin1String("device")) {
        path = QStringLiteral("/dev/zero");
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(generatedRegister(40000)));
        file.close();
        // Another program cuts it short as soon as the window, loading it, next looks at its events.
        QTimer::singleShot(0, m_form.get(),
                           [path] { ::truncate(QFile::encodeName(path).constData(), 1000); });
    }
    m_seam->openAnswer = path;
    trigger("mnuOpen");

    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    QCOMPARE(m_seam->messages[0].text.section(QLatin1Char('\n'), 1), reason);
    QCOMPARE(m_form->windowTitle(), caption);
    QCOMPARE(text("lblName"), name);
    QCOMPARE(text("Label35"), QStringLiteral("2"));
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(text("Label35"), QStringLiteral("3"));
}

// The recent list greys out an entry that is no longer a file; one replaced after the menu was shown
// is still chosen, and then read without waiting for a writer.
void UnreadableRegisterTest::aRecentEntryReplacedByANamedPipe() {
    const QString other = m_dir->filePath(QStringLiteral("other.mrv"));
    QVERIFY(QFile::copy(m_obitra, other));
    startOn(m_obitra);
    m_seam->openAnswer = other;
    trigger("mnuOpen");
    m_seam->openAnswer = m_obitra;
    trigger("mnuOpen");
    const QString caption = m_form->windowTitle();

    QMenu* recent = m_form->fileCommands().recentMenu();
    emit recent->aboutToShow();
    QAction* entry = recent->actions().value(1);
    QVERIFY(entry && entry->isEnabled());
    QVERIFY(QFile::remove(other));
    makeNamedPipe(other);
    entry->trigger();
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    QCOMPARE(m_seam->messages[0].text.section(QLatin1Char('\n'), 1),
             QStringLiteral("Nothing came through the pipe."));
    QCOMPARE(m_form->windowTitle(), caption);

    emit recent->aboutToShow();
    QVERIFY(!recent->actions().value(1)->isEnabled());
}

// Named on the command line, a named pipe without a writer leaves the window open without records,
// offering the Open dialog as for a register that is not there.
void UnreadableRegisterTest::startingOnANamedPipe() {
    const QString pipe = m_dir->filePath(QStringLiteral("pipe.mrv"));
    makeNamedPipe(pipe);
    startOn(pipe);
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    QCOMPARE(m_seam->messages[0].text.section(QLatin1Char('\n'), 1),
             QStringLiteral("Nothing came through the pipe."));
    QCOMPARE(m_form->windowTitle(), Title);
    QTRY_COMPARE(m_seam->openQuestions.size(), std::size_t(1));
}

QTEST_MAIN(UnreadableRegisterTest)
#include "UnreadableRegisterTest.moc"
