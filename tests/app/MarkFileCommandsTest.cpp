// File > Export Marks... and Import Marks... in the real window, offscreen, against mrv-tool marks export
// and marks import on a copy of the same marks database.
#include "FontSetup.h"
#include "FormFixture.h"
#include "MarkDatabase.h"
#include "PrivateUserFolders.h"
#include "TForm1.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

const QStringList DatabaseFiles{QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};

} // namespace

class MarkFileCommandsTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exportWritesWhatMrvToolExports();
    void importMergesAsMrvToolDoes_data();
    void importMergesAsMrvToolDoes();
    void aFileThatCannotBeReadImportsNothing();

private:
    PrivateUserFolders m_folders;
    // mrv-tool marks ARGUMENTS on the fixture register with the database db; its output.
    QByteArray tool(QStringList arguments, const QString& db) const;
    QString registerPath() const { return m_dir->filePath("Obitra.mrv"); }
};

void MarkFileCommandsTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    // The marks database goes to the test's own data folder (m_folders), never the user's.
    QVERIFY(m_folders.isValid());
    setUpFonts();
}

void MarkFileCommandsTest::init() {
    for (const QString& suffix : DatabaseFiles)
        QFile::remove(MarkDatabase::defaultPath() + suffix);
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/window_register.mrv"), registerPath()));
    // Two marks made as a user of mrv-tool would: Abbott (1 / 001 / 2) starred with a note, Zimmer
    // (1 / 002 / 2) to do.
    tool({QStringLiteral("set"), QStringLiteral("--book"), QStringLiteral("1"), QStringLiteral("--page"),
          QStringLiteral("1"), QStringLiteral("--line"), QStringLiteral("2"), QStringLiteral("--star"),
          QStringLiteral("yes"), QStringLiteral("--note"), QStringLiteral("mine")},
         MarkDatabase::defaultPath());
    tool({QStringLiteral("set"), QStringLiteral("--book"), QStringLiteral("1"), QStringLiteral("--page"),
          QStringLiteral("2"), QStringLiteral("--line"), QStringLiteral("2"), QStringLiteral("--status"),
          QStringLiteral("to-do")},
         MarkDatabase::defaultPath());
    RegisterBrowser::Options options = testOptions();
    options.fileName = registerPath();
    m_form = startWindow(m_dir->path(), m_seam, options);
}

void MarkFileCommandsTest::cleanup() {
    m_form.reset();
    m_dir.reset();
    for (const QString& suffix : DatabaseFiles)
        QFile::remove(MarkDatabase::defaultPath() + suffix);
}

QByteArray MarkFileCommandsTest::tool(QStringList arguments, const QString& db) const {
    QProcess process;
    arguments.prepend(QStringLiteral("marks"));
    arguments << QStringLiteral("--db") << db << QStringLiteral("--locale") << QStringLiteral("en_US")
              << QStringLiteral("--file") << registerPath();
    process.start(QStringLiteral(MRV_TOOL_PATH), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return "(mrv-tool failed) " + process.readAllStandardError();
    return process.readAllStandardOutput();
}

void MarkFileCommandsTest::exportWritesWhatMrvToolExports() {
    const QString file = m_dir->filePath(QStringLiteral("shared.csv"));
    m_seam->saveAnswer = file;
    trigger("mnuExportMarks");
    QCOMPARE(m_seam->saveQuestions.size(), std::size_t(1));
    QCOMPARE(m_seam->saveQuestions[0].start, m_dir->filePath(QStringLiteral("Obitra-mark-file.csv")));
    QCOMPARE(m_seam->saveQuestions[0].filter, QStringLiteral("Mark files (*.csv);;All files (*)"));
    QVERIFY(m_seam->messages.empty());
    QCOMPARE(readAll(file), tool({QStringLiteral("export")}, MarkDatabase::defaultPath()));
    QVERIFY(readAll(file).contains("\"Abbott\",\"Mary Ann\",\"yes\",\"\",\"mine\""));
    QCOMPARE(m_seam->saveQuestions[0].option->text, QStringLiteral("Protect formulas for spreadsheets"));
    QVERIFY(!m_seam->saveQuestions[0].option->checked);

    // Protected when asked, as mrv-tool marks export --protect-formulas writes it.
    QVERIFY(!tool({QStringLiteral("set"), QStringLiteral("--position"), QStringLiteral("0"),
                   QStringLiteral("--note"), QStringLiteral("=HYPERLINK(\"x\")")},
                  MarkDatabase::defaultPath())
                 .startsWith("(mrv-tool failed)"));
    m_seam->saveOptionAnswer = true;
    trigger("mnuExportMarks");
    QCOMPARE(readAll(file), tool({QStringLiteral("export"), QStringLiteral("--protect-formulas"),
                                  QStringLiteral("--order"), QStringLiteral("name")},
                                 MarkDatabase::defaultPath()));
    QVERIFY(readAll(file).contains("\"'=HYPERLINK(\"\"x\"\")\""));
    m_seam->saveOptionAnswer.reset();

    // Never over the register on view.
    m_seam->saveAnswer = registerPath();
    const QByteArray before = readAll(registerPath());
    trigger("mnuExportMarks");
    QCOMPARE(readAll(registerPath()), before);
}

void MarkFileCommandsTest::importMergesAsMrvToolDoes_data() {
    QTest::addColumn<int>("choice");       // 0: Keep Mine, 1: Take Theirs
    QTest::addColumn<QString>("prefer");   // mrv-tool's word for it
    QTest::addColumn<QString>("conflict"); // the report's line of the conflict, worked out by hand
    QTest::newRow("keep mine")
        << 0 << "mine"
        << "Book 1, Page 001, Line 2: Abbott, Mary Ann: the note was \"\u2068mine\u2069\" "
           "here and \"\u2068theirs\u2069\" in the file; kept yours.";
    QTest::newRow("take theirs")
        << 1 << "theirs"
        << "Book 1, Page 001, Line 2: Abbott, Mary Ann: the note was \"\u2068mine\u2069\" "
           "here and \"\u2068theirs\u2069\" in the file; kept theirs.";
}

// Another researcher's file: a note for Abbott that differs from ours, Carver confirmed and starred
// (new), Zimmer to do as we have it, and a mark of a line the register does not have.
void MarkFileCommandsTest::importMergesAsMrvToolDoes() {
    QFETCH(int, choice);
    QFETCH(QString, prefer);
    QFETCH(QString, conflict);
    const QString theirs = m_dir->filePath(QStringLiteral("theirs.csv"));
    writeFile(theirs,
              "\"Book\",\"Page\",\"Line\",\"Surname\",\"Given Names\",\"Star\",\"Status\",\"Note\"\r\n"
              "\"1\",\"001\",\"2\",\"Abbott\",\"Mary Ann\",\"\",\"\",\"theirs\"\r\n"
              "\"1\",\"002\",\"1\",\"Carver\",\"Thomas\",\"yes\",\"confirmed\",\"\"\r\n"
              "\"1\",\"002\",\"2\",\"Zimmer\",\"Otto\",\"\",\"to do\",\"\"\r\n"
              "\"9\",\"999\",\"1\",\"Nobody\",\"Here\",\"\",\"to do\",\"\"\r\n");
    // The same database, merged by mrv-tool.
    const QString copy = m_dir->filePath(QStringLiteral("copy.sqlite"));
    m_form.reset(); // the database closed while it is copied
    QVERIFY(QFile::copy(MarkDatabase::defaultPath(), copy));
    const QByteArray toolReport = tool(
        {QStringLiteral("import"), QStringLiteral("--in"), theirs, QStringLiteral("--prefer"), prefer}, copy);
    QVERIFY2(toolReport.startsWith("added\t"), toolReport.constData());
    RegisterBrowser::Options options = testOptions();
    options.fileName = registerPath();
    m_form = startWindow(m_dir->path(), m_seam, options);

    m_seam->openAnswer = theirs;
    m_seam->choiceAnswer = choice;
    trigger("mnuImportMarks");
    QCOMPARE(m_seam->openQuestions.size(), std::size_t(1));
    QCOMPARE(m_seam->choiceQuestions.size(), std::size_t(1));
    QCOMPARE(m_seam->choiceQuestions[0].choices, (QStringList{"Keep Mine", "Take Theirs"}));
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    const QStringList report = m_seam->messages[0].text.split(QLatin1Char('\n'));
    // The counts mrv-tool gives; the conflict; the line no record has.
    const QList<QByteArray> counts = toolReport.split('\n');
    QCOMPARE(report.value(0), QStringLiteral("Added: %1. Updated: %2. Unchanged: %3.")
                                  .arg(QString::fromLatin1(counts[0].split('\t').value(1)),
                                       QString::fromLatin1(counts[1].split('\t').value(1)),
                                       QString::fromLatin1(counts[2].split('\t').value(1))));
    QCOMPARE(report.value(1), conflict);
    QCOMPARE(report.value(2),
             QStringLiteral("Book 9, Page 999, Line 1: Nobody, Here: fits no record of this register."));
    QCOMPARE(report.size(), 3);
    // The marks are those mrv-tool's merge made, and the Marks window and the star show them at once.
    QCOMPARE(tool({QStringLiteral("list")}, MarkDatabase::defaultPath()),
             tool({QStringLiteral("list")}, copy));
    QVERIFY(
        tool({QStringLiteral("list")}, MarkDatabase::defaultPath()).contains("Carver\tThomas\t*\tconfirmed"));
}

void MarkFileCommandsTest::aFileThatCannotBeReadImportsNothing() {
    const QByteArray before = tool({QStringLiteral("list")}, MarkDatabase::defaultPath());
    const QString bad = m_dir->filePath(QStringLiteral("letter.csv"));
    writeFile(bad, "Dear cousin,\nhere are my notes\n");
    m_seam->openAnswer = bad;
    trigger("mnuImportMarks");
    QCOMPARE(m_seam->choiceQuestions.size(), std::size_t(0));
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    QCOMPARE(m_seam->messages[0].kind, RegisterView::MessageKind::Error);
    QVERIFY2(m_seam->messages[0].text.startsWith(QStringLiteral("\u2068letter.csv\u2069 cannot be imported; "
                                                                "nothing was imported:\n")),
             qPrintable(m_seam->messages[0].text));
    QCOMPARE(tool({QStringLiteral("list")}, MarkDatabase::defaultPath()), before);
}

QTEST_MAIN(MarkFileCommandsTest)
#include "MarkFileCommandsTest.moc"
