// The Find Person window on the real main window, driven with keys and clicks (offscreen).
#include "FindWindow.h"
#include "FontSetup.h"
#include "FormFixture.h"
#include "TForm1.h"
#include "TestSeam.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The fixture register (tests/app/data/Obitra.mrv) in name order, as "Record #" numbers it:
// 1 Abbott, 2 Adler, 3 Baxter, 4 Carver, 5 Ellis, 6 Fischer, 7 Hughes, 8 Lehmann, 9 Morrow, 10 Nash,
// 11 Vogel, 12 Zimmer. By date of death: 1 Lehmann (1892), 2 Abbott, 3 Carver, 4 Zimmer (1899),
// 5 Baxter, 6 Ellis, 7 Fischer, 8 Hughes, 9 Adler, 10 Morrow (1912), 11 Nash, 12 Vogel.
class FindWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keyboardAloneFindsAndShows();
    void listsEveryMatch_data();
    void listsEveryMatch();
    void choosingAndStepping();
    void badCriteriaShowBesideTheirField_data();
    void badCriteriaShowBesideTheirField();
    void textFieldsKeepTheirKeys();
    void findNextWithoutASearchOpensTheWindow();
    void exportTakesTheMatches();

private:
    void openForm();
    FindWindow* openFind();
    QString mainLabel(const char* name) const {
        return m_form->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    template <class W = QWidget> W* part(const char* name) const {
        auto* w = m_form->findChild<W*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    QStringList row(int r) const;
    QStringList numbers() const;
    void pressOnMain(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    std::unique_ptr<QTemporaryDir> m_dir;
    TestSeam* m_seam = nullptr;
    std::unique_ptr<TForm1> m_form;
};

void FindWindowTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    SetUpFonts();
}

void FindWindowTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    openForm();
}

void FindWindowTest::cleanup() {
    m_form.reset();
    m_dir.reset();
}

void FindWindowTest::openForm() {
    const QString path = m_dir->filePath("Obitra.mrv");
    QVERIFY(QFile::copy(QStringLiteral(APP_TEST_DATA_DIR "/Obitra.mrv"), path));
    RegisterBrowser::Options options = testOptions();
    options.fileName = path;
    m_form = startWindow(m_dir->path(), m_seam, options);
    QVERIFY(m_form->isActiveWindow());
    QCOMPARE(mainLabel("Label35"), QStringLiteral("1"));
}

// Ctrl+F on the main window, as the user opens it.
FindWindow* FindWindowTest::openFind() {
    QTest::keyClick(m_form.get(), Qt::Key_F, Qt::ControlModifier);
    auto* window = m_form->findChild<FindWindow*>();
    // (qWaitForWindowActive would not wait: a window that belongs to another counts as active
    // while that one is.)
    if (window && !QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        return nullptr;
    return window;
}

QStringList FindWindowTest::row(int r) const {
    const QAbstractItemModel* model = part<QTableView>("tblFindResults")->model();
    QStringList cells;
    for (int c = 0; c < model->columnCount(); ++c)
        cells << model->index(r, c).data().toString();
    return cells;
}

QStringList FindWindowTest::numbers() const {
    const QAbstractItemModel* model = part<QTableView>("tblFindResults")->model();
    QStringList n;
    for (int r = 0; r < model->rowCount(); ++r)
        n << model->index(r, 0).data().toString();
    return n;
}

void FindWindowTest::pressOnMain(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    m_form->activateWindow();
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_form.get(); }));
    QTest::keyClick(m_form.get(), key, modifiers);
}

// "Ctrl+F, type, sounds like, Enter, Enter": every key goes where the keyboard focus is.
void FindWindowTest::keyboardAloneFindsAndShows() {
    FindWindow* window = openFind();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    const auto type = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("fisher"));
    type(Qt::Key_Tab);
    type(Qt::Key_S); // picks "sounds like": Fisher and Fischer are both F260
    QCOMPARE(part<QComboBox>("cbMatch")->currentText(), QStringLiteral("sounds like"));
    type(Qt::Key_Return);
    QCOMPARE(part<QLabel>("lblFindCount")->text(), QStringLiteral("1 record"));
    QCOMPARE(mainLabel("Label35"), QStringLiteral("1")); // finding alone shows nothing
    type(Qt::Key_Return);
    QCOMPARE(mainLabel("lblName"), QStringLiteral("Fischer, Wilhelm"));
    QCOMPARE(mainLabel("Label35"), QStringLiteral("6"));
    QVERIFY(m_seam->messages.empty());
}

void FindWindowTest::listsEveryMatch_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("place of death")
        << "edPlace"
        << "fenwick"
        << "3 records"
        << QList<QStringList>{{"8", "Lehmann, Jakob", "Jan 2 1892", "Fenwick Twp.", "1 / 001 / 1"},
                              {"9", "Morrow, James", "Jul 22 1912", "Fenwick Twp.", "2 / 002 / 2"},
                              {"12", "Zimmer, Otto", "Aug 30 1899", "Fenwick Twp.", "1 / 002 / 2"}};
    // The register's byte 0xF6 is shown as the window shows it, and matched without its accent.
    QTest::newRow("windows-1252 place")
        << "edPlace"
        << "LOWENTHAL"
        << "2 records"
        << QList<QStringList>{
               {"6", "Fischer, Wilhelm", "Feb 11 1906", QStringLiteral("L\u00f6wenthal Twp."), "2 / 001 / 1"},
               {"11", "Vogel, Anton", "Nov 1 1915", QStringLiteral("L\u00f6wenthal Twp."), "2 / 003 / 2"}};
    QTest::newRow("given name word start")
        << "edGiven"
        << "ann"
        << "1 record"
        << QList<QStringList>{{"1", "Abbott, Mary Ann", "Mar 14 1893", "Brenholm", "1 / 001 / 2"}};
    QTest::newRow("none") << "edSurname"
                          << "Qx"
                          << "No record matches." << QList<QStringList>{};
}

void FindWindowTest::listsEveryMatch() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, count);
    QFETCH(QList<QStringList>, rows);
    QVERIFY(openFind());
    auto* edit = part<QLineEdit>(qPrintable(field));
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(part<QLabel>("lblFindCount")->text(), count);
    QCOMPARE(part<QTableView>("tblFindResults")->model()->rowCount(), rows.size());
    for (int r = 0; r < rows.size(); ++r)
        QCOMPARE(row(r), rows[r]);
    // No match is said in the window, not in a message box.
    QVERIFY(m_seam->messages.empty());
    QCOMPARE(mainLabel("Label35"), QStringLiteral("1"));
}

void FindWindowTest::choosingAndStepping() {
    QVERIFY(openFind());
    auto* place = part<QLineEdit>("edPlace");
    QTest::keyClicks(place, QStringLiteral("fenwick"));
    QTest::mouseClick(part<QPushButton>("btnFind"), Qt::LeftButton);
    QCOMPARE(numbers(), (QStringList{"8", "9", "12"}));

    auto* table = part<QTableView>("tblFindResults");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(1, 1)).center());
    QCOMPARE(mainLabel("lblName"), QStringLiteral("Morrow, James"));
    QCOMPARE(mainLabel("Label35"), QStringLiteral("9"));
    QCOMPARE(mainLabel("lblPage"), QStringLiteral("002"));

    // F3 and Shift+F3 on the main window step through the matches, round the end.
    pressOnMain(Qt::Key_F3);
    QCOMPARE(mainLabel("Label35"), QStringLiteral("12"));
    pressOnMain(Qt::Key_F3);
    QCOMPARE(mainLabel("Label35"), QStringLiteral("8"));
    QCOMPARE(mainLabel("lblName"), QStringLiteral("Lehmann, Jakob"));
    pressOnMain(Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(mainLabel("Label35"), QStringLiteral("12"));

    // Another tab: the same three records, numbered in the new order.
    QTabBar* bar = part<QTabWidget>("PageControl1")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(mainLabel("Label35"), QStringLiteral("1"));
    QCOMPARE(numbers(), (QStringList{"1", "4", "10"}));
    QCOMPARE(row(2)[1], QStringLiteral("Morrow, James"));
    QCOMPARE(part<QLabel>("lblFindCount")->text(), QStringLiteral("3 records"));
    pressOnMain(Qt::Key_F3);
    QCOMPARE(mainLabel("Label35"), QStringLiteral("4"));
    QCOMPARE(mainLabel("lblName"), QStringLiteral("Zimmer, Otto"));

    // Enter on a row of the table shows it too.
    table->setFocus();
    table->setCurrentIndex(table->model()->index(2, 0));
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(mainLabel("Label35"), QStringLiteral("10"));
    QCOMPARE(mainLabel("lblName"), QStringLiteral("Morrow, James"));
}

void FindWindowTest::badCriteriaShowBesideTheirField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::newRow("nothing given") << "edSurname"
                                   << ""
                                   << "errCriteria";
    QTest::newRow("from year with a letter") << "edFromYear"
                                             << "19x0"
                                             << "errFromYear";
    QTest::newRow("to year 0") << "edToYear"
                               << "0"
                               << "errToYear";
    QTest::newRow("given names of blanks") << "edGiven"
                                           << "   "
                                           << "errGiven";
}

void FindWindowTest::badCriteriaShowBesideTheirField() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, problem);
    FindWindow* window = openFind();
    QVERIFY(window);
    auto* edit = part<QLineEdit>(qPrintable(field));
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    for (QLabel* label : window->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^err")))) {
        if (label->objectName() != problem) {
            QVERIFY2(!label->isVisible(), qPrintable(label->objectName()));
            continue;
        }
        QVERIFY(label->isVisible());
        QVERIFY(!label->text().isEmpty());
        const QColor colour = label->palette().color(QPalette::WindowText);
        QVERIFY(colour.red() > 150 && colour.green() < 60 && colour.blue() < 60);
    }
    QVERIFY(window->findChild<QLabel*>(problem));
    // Nothing was searched.
    QCOMPARE(part<QLabel>("lblFindCount")->text(), QString());
    QCOMPARE(part<QTableView>("tblFindResults")->model()->rowCount(), 0);
    QVERIFY(m_seam->messages.empty());

    // Put right, the problem goes.
    edit->clear();
    QTest::keyClicks(part<QLineEdit>("edPlace"), QStringLiteral("fenwick"));
    QTest::keyClick(part<QLineEdit>("edPlace"), Qt::Key_Return);
    QVERIFY(!window->findChild<QLabel*>(problem)->isVisible());
    QCOMPARE(part<QLabel>("lblFindCount")->text(), QStringLiteral("3 records"));
}

// The main window turns arrows, Home and End into record steps; in the Find window's fields they
// move the text cursor.
void FindWindowTest::textFieldsKeepTheirKeys() {
    QVERIFY(openFind());
    auto* given = part<QLineEdit>("edGiven");
    given->setFocus();
    QTest::keyClicks(given, QStringLiteral("abcdef"));
    QCOMPARE(given->cursorPosition(), 6);
    QTest::keyClick(given, Qt::Key_Left);
    QTest::keyClick(given, Qt::Key_Left);
    QCOMPARE(given->cursorPosition(), 4);
    QTest::keyClick(given, Qt::Key_Home);
    QCOMPARE(given->cursorPosition(), 0);
    QTest::keyClick(given, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(given->cursorPosition(), 6);
    QTest::keyClick(given, Qt::Key_Down);
    QTest::keyClick(given, Qt::Key_End);
    QCOMPARE(given->cursorPosition(), 6);
    QCOMPARE(given->text(), QStringLiteral("abcdef"));
    QCOMPARE(mainLabel("Label35"), QStringLiteral("1"));

    // The main window's keys are as they were.
    pressOnMain(Qt::Key_Right);
    QCOMPARE(mainLabel("Label35"), QStringLiteral("2"));
    pressOnMain(Qt::Key_End);
    QCOMPARE(mainLabel("Label35"), QStringLiteral("12"));
}

void FindWindowTest::findNextWithoutASearchOpensTheWindow() {
    QVERIFY(!m_form->findChild<FindWindow*>());
    pressOnMain(Qt::Key_F3, Qt::ShiftModifier);
    auto* window = m_form->findChild<FindWindow*>();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(mainLabel("Label35"), QStringLiteral("1"));
    window->close();
    QVERIFY(!window->isVisible());
    // Opened again, it is the same window.
    QCOMPARE(openFind(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(m_form->findChildren<FindWindow*>().size(), 1);
}

// File > Export as CSV offers the Find window's matches once the window exists, in the current order,
// the records mrv-tool's export gives for the same criteria.
void FindWindowTest::exportTakesTheMatches() {
    QVERIFY(openFind());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const int found = part<QTableView>("tblFindResults")->model()->rowCount();
    QVERIFY(found > 1);

    m_seam->choiceAnswer = 2;
    const QString csv = m_dir->filePath(QStringLiteral("matches.csv"));
    m_seam->saveAnswer = csv;
    m_form->findChild<QAction*>(QStringLiteral("mnuExportCsv"))->trigger();
    QCOMPARE(m_seam->choiceQuestions.size(), std::size_t(1));
    QCOMPARE(m_seam->choiceQuestions[0].enabled, (std::vector<bool>{true, false, true}));

    QProcess tool;
    tool.start(QStringLiteral(MRV_TOOL_PATH),
               {QStringLiteral("export"), QStringLiteral("--surname"), QStringLiteral("a"),
                QStringLiteral("--order"), QStringLiteral("name"), QStringLiteral("--locale"),
                QStringLiteral("en_US"), QStringLiteral("--file"), m_dir->filePath("Obitra.mrv")});
    QVERIFY(tool.waitForFinished());
    const QByteArray expected = tool.readAllStandardOutput();
    QCOMPARE(expected.count("\r\n"), found + 1);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);

    // The matches belong to their register: once another is open they are no longer offered.
    const QString second = m_dir->filePath(QStringLiteral("second.mrv"));
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/browser_second.mrv"), second));
    m_seam->openAnswer = second;
    m_form->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
    QCOMPARE(numbers(), QStringList());
    m_form->findChild<QPushButton*>(QStringLiteral("btnAddToPL"))->click();
    m_seam->choiceAnswer = 2;
    m_seam->saveAnswer = m_dir->filePath(QStringLiteral("stale.csv"));
    m_form->findChild<QAction*>(QStringLiteral("mnuExportCsv"))->trigger();
    QCOMPARE(m_seam->choiceQuestions.size(), std::size_t(2));
    QCOMPARE(m_seam->choiceQuestions[1].enabled, (std::vector<bool>{true, true, false}));
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("stale.csv"))));
}

QTEST_MAIN(FindWindowTest)
#include "FindWindowTest.moc"
