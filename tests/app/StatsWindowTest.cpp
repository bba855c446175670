// The Statistics window in the real main window: it shows mrv-tool's own figures, lists the records of
// a bar, shows a listed record in the main window, follows sorts and Find Person's matches, and saves its
// chart and table.
#include "StatsWindow.h"
#include "FigureChart.h"
#include "FigureChartView.h"
#include "FormFixture.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// The same path goes to the window and to mrv-tool, so both count one register and their figures
// can be compared line by line.
const QString Fixture = QStringLiteral(TEST_DATA_DIR "/tool_stats.mrv");

// What mrv-tool prints for the same figures of the same register.
QStringList toolLines(const QStringList& args) {
    QProcess tool;
    // The locale is fixed because the tool's labels are compared with the window's English texts.
    tool.start(QStringLiteral(MRV_TOOL_PATH),
               QStringList{QStringLiteral("stats")} + args +
                   QStringList{QStringLiteral("--file"), Fixture, QStringLiteral("--locale"),
                               QStringLiteral("en_US")});
    // A tool that can't start or runs longer than a minute gives an empty list, which
    // showsTheToolsFigures rejects before comparing.
    if (!tool.waitForFinished(60000))
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The window's table as mrv-tool's lines: label, TAB, count (and the flag column of year-month).
QStringList tableLines(const QTableWidget& table) {
    QStringList lines;
    for (int r = 0; r < table.rowCount(); ++r) {
        // item() returns null for a cell that was never filled, so the first two columns must hold
        // an item in each row.
        QString line = table.item(r, 0)->text() + QLatin1Char('\t') + table.item(r, 1)->text();
        // A third column is the flag. The window's wording there is reduced to the tool's "*", and
        // an unflagged row keeps its TAB with nothing after it, so a flagged count of 9 ends in
        // "9", TAB, "*" and an unflagged 6 in "6", TAB.
        if (table.columnCount() == 3)
            line +=
                QLatin1Char('\t') + (table.item(r, 2)->text().isEmpty() ? QString() : QStringLiteral("*"));
        lines << line;
    }
    return lines;
}

} // namespace

// Each test gets its own main window from init and reaches the Statistics window through
// openStatistics. The temporary folder, though, belongs to the test object and is shared by all
// its tests, so files saved by one are still there for the next.
class StatsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsTheToolsFigures_data();
    void showsTheToolsFigures();
    void aClickedBarListsItsRecordsAndShowsThem();
    void countsFindPersonsMatchesAndAGroupOfCauses();
    void savesTheChartAndTheTable();

private:
    StatsWindow* openStatistics();
    void chooseKind(StatsWindow* w, const QString& text);

    QTemporaryDir m_dir;
    // Null until startWindow sets it in init. Tests put the answers to dialogs into it beforehand
    // and read back the questions and messages afterwards.
    TestSeam* m_seam = nullptr;
    std::unique_ptr<TForm1> m_form;
};

// The register is named in the options and read where it lies, so nothing is copied into the
// working folder.
void StatsWindowTest::init() {
    RegisterBrowser::Options options = testOptions();
    options.fileName = Fixture;
    options.filePath = Fixture.toStdString();
    m_form = startWindow(m_dir.path(), m_seam, options);
}

// The Statistics window is a child of the main window and is destroyed with it, so a pointer from
// openStatistics must not outlive its test.
void StatsWindowTest::cleanup() { m_form.reset(); }

// Opens the window by its shortcut, not by triggering the action. Null means that the action is
// absent, has another shortcut, opened no window or that the window was not exposed in time;
// callers must check for it.
StatsWindow* StatsWindowTest::openStatistics() {
    QAction* item = m_form->findChild<QAction*>(QStringLiteral("mnuStatistics"));
    if (!item || item->shortcut() != QKeySequence(Qt::CTRL | Qt::Key_I))
        return nullptr;
    QTest::keyClick(m_form.get(), Qt::Key_I, Qt::ControlModifier);
    auto* w = m_form->findChild<StatsWindow*>();
    if (w && !QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

// The text must be an item of the box: findText gives -1 for an unknown one, and
// setCurrentIndex(-1) would leave nothing chosen.
void StatsWindowTest::chooseKind(StatsWindow* w, const QString& text) {
    auto* kind = control<QComboBox>(w, "cbStatsKind");
    kind->setCurrentIndex(kind->findText(text));
}

// Pairs the text chosen in the window with the word mrv-tool takes after --by.
void StatsWindowTest::showsTheToolsFigures_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("kind");
    QTest::newRow("year") << "Year"
                          << "year";
    QTest::newRow("year-month") << "Year and month"
                                << "year-month";
    QTest::newRow("age") << "Age"
                         << "age";
    QTest::newRow("cause") << "Cause"
                           << "cause";
    QTest::newRow("cause-group") << "Cause group"
                                 << "cause-group";
    QTest::newRow("place") << "Place"
                           << "place";
}

void StatsWindowTest::showsTheToolsFigures() {
    QFETCH(QString, choice);
    QFETCH(QString, kind);
    StatsWindow* w = openStatistics();
    QVERIFY(w);
    chooseKind(w, choice);
    const QStringList expected = toolLines({QStringLiteral("--by"), kind});
    // Without this check a failed tool run would agree with an empty table.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(tableLines(*control<QTableWidget>(w, "tblStatsFigures")), expected);
    // The chart draws the same rows.
    QCOMPARE(control<FigureChartView>(w, "chartStats")->chart()->table().rows.size(),
             std::size_t(expected.size()));
}

void StatsWindowTest::aClickedBarListsItsRecordsAndShowsThem() {
    StatsWindow* w = openStatistics();
    QVERIFY(w);
    chooseKind(w, QStringLiteral("Place"));
    auto* chart = control<FigureChartView>(w, "chartStats");
    // "Kettle Creek Twp." is written three ways in the fixture: its bar holds all three records.
    const figures::Table& table = chart->chart()->table();
    // The row count stands for "not found", since it is one past the last valid index; the check
    // after the loop relies on that.
    std::size_t kettle = table.rows.size();
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        if (FigureChart::labelText(table.rows[i]) == QStringLiteral("Kettle Creek Twp."))
            kettle = i;
    QVERIFY(kettle < table.rows.size());
    // markRect is taken as widget coordinates, so the click lands in the middle of the bar.
    QTest::mouseClick(chart, Qt::LeftButton, {}, chart->chart()->markRect(kettle).center().toPoint());
    auto* records = control<QTableView>(w, "tblStatsRecords");
    QCOMPARE(records->model()->rowCount(), 3);
    QCOMPARE(control<QLabel>(w, "lblStatsChosen")->text(),
             QStringLiteral("Records of \"Kettle Creek Twp.\": 3"));

    // Choosing a listed record shows it in the main window.
    QTest::mouseClick(records->viewport(), Qt::LeftButton, {},
                      records->visualRect(records->model()->index(1, 0)).center());
    // The first column counts from 1 and curIndex from 0: a listed 7 is index 6.
    const int shown = records->model()->index(1, 0).data().toInt() - 1;
    QCOMPARE(m_form->browser().curIndex(), shown);
    const QString place = records->model()->index(1, 4).data().toString();
    QCOMPARE(QString::fromLatin1(m_form->browser().curRecord()->PlaceOfDeath()), place);

    // Another order numbers the same records anew.
    auto* tabs = m_form->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    tabs->setCurrentIndex(1); // Date of Death
    QCOMPARE(records->model()->rowCount(), 3);
    for (int r = 0; r < 3; ++r) {
        // The listed number is looked up in the browser's present order. As the place is spelled
        // differently in the three records, a number left over from the name order would most
        // likely lead to another text in column 4.
        const int position = records->model()->index(r, 0).data().toInt() - 1;
        QCOMPARE(QString::fromLatin1(m_form->browser().records()[std::size_t(position)]->PlaceOfDeath()),
                 records->model()->index(r, 4).data().toString());
    }
    // The chosen bar's records are a record set the export and the print preview offer.
    QVERIFY(w->chosenRecords());
    QCOMPARE(w->chosenRecords()->size(), std::size_t(3));
}

void StatsWindowTest::countsFindPersonsMatchesAndAGroupOfCauses() {
    StatsWindow* w = openStatistics();
    QVERIFY(w);
    chooseKind(w, QStringLiteral("Cause group"));
    auto* causes = control<QComboBox>(w, "cbStatsCauseGroup");
    // Choosing one group cuts the table down to that group's single row.
    causes->setCurrentIndex(causes->findText(QStringLiteral("Tuberculosis")));
    QCOMPARE(tableLines(*control<QTableWidget>(w, "tblStatsFigures")),
             QStringList{QStringLiteral("Tuberculosis\t3")});
    // Back to the first entry, so that the later comparison covers all cause groups again, as the
    // tool's output does.
    causes->setCurrentIndex(0);

    // A search in the Find window makes its matches a set to count; the window counts them as they change.
    m_form->findChild<QAction*>(QStringLiteral("mnuFindPerson"))->trigger();
    auto* find = m_form->findChild<QWidget*>(QStringLiteral("FindWindow"));
    QVERIFY(find);
    auto* from = find->findChild<QLineEdit*>(QStringLiteral("edFromYear"));
    auto* to = find->findChild<QLineEdit*>(QStringLiteral("edToYear"));
    QVERIFY(from && to);
    // From and to are the same year: the search takes in 1900 itself, as the tool's --from and
    // --to do.
    QTest::keyClicks(from, QStringLiteral("1900"));
    QTest::keyClicks(to, QStringLiteral("1900"));
    QTest::keyClick(to, Qt::Key_Return);

    auto* source = control<QComboBox>(w, "cbStatsRecords");
    // Looked up only after the search, since the entry depends on there being matches to count.
    const int findResults = source->findText(QStringLiteral("Find Results"));
    QVERIFY(findResults >= 0);
    source->setCurrentIndex(findResults);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // test emits it itself.
    emit source->activated(findResults);
    QCOMPARE(tableLines(*control<QTableWidget>(w, "tblStatsFigures")),
             toolLines({QStringLiteral("--by"), QStringLiteral("cause-group"), QStringLiteral("--from"),
                        QStringLiteral("1900"), QStringLiteral("--to"), QStringLiteral("1900")}));
    QCOMPARE(control<QLabel>(w, "lblStatsTotal")->text(), QStringLiteral("11 records counted"));
}

void StatsWindowTest::savesTheChartAndTheTable() {
    StatsWindow* w = openStatistics();
    QVERIFY(w);
    chooseKind(w, QStringLiteral("Year and month"));
    // Never suggested under the register's own name.
    m_seam->saveAnswer = m_dir.filePath(QStringLiteral("chart.svg"));
    QTest::mouseClick(control<QPushButton>(w, "btnStatsSaveChart"), Qt::LeftButton);
    QVERIFY(!m_seam->saveQuestions.empty());
    // The suggestion joins the register's base name with the chosen kind and ends in .png; the
    // .svg in the answer is what makes the window write SVG instead.
    QVERIFY(m_seam->saveQuestions.back().start.endsWith(
        QStringLiteral("tool_stats-deaths-by-year-and-month.png")));
    QFile svg(*m_seam->saveAnswer);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    int texts = 0;
    // atEnd is also true once the reader has met an error, so the loop ends on broken XML too and
    // hasError has to be asked afterwards.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("text"))
            ++texts;
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(texts > 12); // the months, the years and the counts

    // A name without a suffix: the picture is expected under chart.png. The chart.svg saved before
    // is another file, hence no question about replacing.
    m_seam->saveAnswer = m_dir.filePath(QStringLiteral("chart"));
    QTest::mouseClick(control<QPushButton>(w, "btnStatsSaveChart"), Qt::LeftButton);
    QImage png(m_dir.filePath(QStringLiteral("chart.png")));
    QVERIFY(!png.isNull());
    QVERIFY(m_seam->confirmQuestions.empty());

    // "chart" again, now that chart.png exists: the picture's name is asked about, and kept on Cancel.
    QFile older(m_dir.filePath(QStringLiteral("chart.png")));
    // Plain text takes the picture's place, so a kept file is known by its bytes and a replaced
    // one by loading as an image again.
    QVERIFY(older.open(QIODevice::WriteOnly) && older.write("an older chart") > 0);
    older.close();
    // False answers the question with Cancel, true with consent.
    m_seam->confirmAnswer = false;
    QTest::mouseClick(control<QPushButton>(w, "btnStatsSaveChart"), Qt::LeftButton);
    QCOMPARE(m_seam->confirmQuestions.size(), std::size_t(1));
    QCOMPARE(m_seam->confirmQuestions.back().text,
             QStringLiteral("chart.png already exists.\nDo you want to replace it?"));
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), QByteArray("an older chart"));
    older.close();
    m_seam->confirmAnswer = true;
    QTest::mouseClick(control<QPushButton>(w, "btnStatsSaveChart"), Qt::LeftButton);
    QVERIFY(!QImage(m_dir.filePath(QStringLiteral("chart.png"))).isNull());
    m_seam->confirmAnswer = false;

    m_seam->saveAnswer = m_dir.filePath(QStringLiteral("figures.csv"));
    QTest::mouseClick(control<QPushButton>(w, "btnStatsExportTable"), Qt::LeftButton);
    QFile csv(*m_seam->saveAnswer);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves the carriage return on each row, which is why the expected
    // rows end in one.
    const QList<QByteArray> lines = csv.readAll().split('\n');
    QCOMPARE(lines.value(0), QByteArray("\"Month\",\"Deaths\",\"Unusual\"\r"));
    // The flag column says "yes" for an unusual month and is an empty quoted field otherwise.
    QVERIFY(lines.contains(QByteArray("\"1901-03\",\"9\",\"yes\"\r")));
    QVERIFY(lines.contains(QByteArray("\"1900-01\",\"6\",\"\"\r")));

    QTest::mouseClick(control<QPushButton>(w, "btnStatsCopyChart"), Qt::LeftButton);
    QVERIFY(!QGuiApplication::clipboard()->image().isNull());

    // Printed on a page of its own, with its title.
    m_seam->pdfFile = m_dir.filePath(QStringLiteral("chart.pdf"));
    QTest::mouseClick(control<QPushButton>(w, "btnStatsPrintChart"), Qt::LeftButton);
    QProcess text;
    // The "-" sends the text to standard output. pdftotext has to be installed here: if it can't
    // start, the wait fails and so does the test.
    text.start(QStringLiteral("pdftotext"), {m_seam->pdfFile, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    // The printed title is made of the chosen kind and the name of the counted record set.
    QVERIFY2(printed.contains(QStringLiteral("Deaths by year and month - Whole Register")),
             qPrintable(printed));
    QVERIFY(printed.contains(QStringLiteral("1901")));
    QVERIFY(m_seam->messages.empty());
}

QTEST_MAIN(StatsWindowTest)
#include "StatsWindowTest.moc"
