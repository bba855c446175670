// The Statistics window in the real main window: it shows mrv-tool's own figures, lists the records of
// a bar, shows a listed record in the main window, follows sorts and Find Person's matches, and saves its
// chart and table.
#include "StatsWindow.h"
#include "FigureChart.h"
#include "FigureChartView.h"
#include "FileCommands.h"
#include "FormFixture.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <utility>
#include <vector>

namespace {

// TEST_DATA_DIR must be a string literal, as it is joined to the file name at compile time.
const QString Fixture = QStringLiteral(TEST_DATA_DIR "/tool_stats.mrv");

// What mrv-tool prints for the same figures of the same register.
QStringList toolLines(const QStringList& args) {
    // The locale is fixed to en_US so that the labels do not depend on the machine. A tool that
    // does not start or finish within a minute gives an empty list, which a caller should not take
    // for figures.
    QProcess tool;
    tool.start(QStringLiteral(MRV_TOOL_PATH),
               QStringList{QStringLiteral("stats")} + args +
                   QStringList{QStringLiteral("--file"), Fixture, QStringLiteral("--locale"),
                               QStringLiteral("en_US")});
    if (!tool.waitForFinished(60000))
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The window's table as mrv-tool's lines: label, TAB, count (and the flag column of year-month).
QStringList tableLines(const QTableView& view) {
    // Reads the cells through the model, as the view would show them, so the order of the lines is
    // the order of the rows on view.
    const QAbstractItemModel& table = *view.model();
    const auto text = [&table](int r, int c) { return table.index(r, c).data().toString(); };
    QStringList lines;
    for (int r = 0; r < table.rowCount(); ++r) {
        QString line = text(r, 0) + QLatin1Char('\t') + text(r, 1);
        // Only year and month has a third column. Text of any wording in it becomes the tool's
        // "*", and an empty cell still leaves the TAB at the end of the line, so the two can be
        // compared as strings.
        if (table.columnCount() == 3)
            line += QLatin1Char('\t') + (text(r, 2).isEmpty() ? QString() : QStringLiteral("*"));
        lines << line;
    }
    return lines;
}

// The words of a PDF's first page with their boxes, and the page's size, in points (pdftotext -bbox).
struct PdfWords {
    // Stays invalid, with negative sides, when no page element was found.
    QSizeF page;
    std::vector<std::pair<QString, QRectF>> words;
    // Joined by single spaces in pdftotext's order, so that a phrase of several words can be
    // looked for in the whole.
    QString text() const {
        QStringList all;
        for (const auto& w : words)
            all << w.first;
        return all.join(QLatin1Char(' '));
    }
};

// Reads what pdftotext writes to its standard output. If the program is missing or fails, the
// result simply has no words, and the callers' checks fail on that.
PdfWords pdfWords(const QString& pdf) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                QStringLiteral("1"), pdf, QStringLiteral("-")});
    text.waitForFinished(30000);
    const QString html = QString::fromUtf8(text.readAllStandardOutput());
    PdfWords words;
    const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    // Only the first match is used, which is enough because -f 1 and -l 1 limit the output to one
    // page.
    if (const QRegularExpressionMatch m = page.match(html); m.hasMatch())
        words.page = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    // The captures are the left, top, right and bottom edges and then the word itself. Entities in
    // the word are not decoded: an ampersand would stay "&amp;".
    const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                                 "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (QRegularExpressionMatchIterator it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.words.emplace_back(m.captured(5),
                                 QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                        QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())));
    }
    return words;
}

// The line under a saved or printed chart of the fixture register's records.
QString sourceLine(const QString& records, int count) {
    // The count goes in without a thousands separator. The records may name a filter as well:
    // "Whole Register, Tuberculosis" with 3 gives "tool_stats.mrv - Whole Register, Tuberculosis -
    // 3 records counted - " and then today's date.
    return QStringLiteral("tool_stats.mrv - %1 - %2 records counted - %3")
        .arg(records)
        .arg(count)
        .arg(QLocale(QLocale::English, QLocale::UnitedStates)
                 .toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy")));
}

} // namespace

// Each test function, and each of its data rows, gets a new main window from init, but they all
// share one folder. Files saved by one test are still there for the next, so the tests use file
// names of their own.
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
    void chartDocumentsSayWhereTheirFiguresComeFrom();
    void printedChartFillsThePage();
    void manyFiguresFoldIntoOther();
    void tooManyBarsAreRefusedWithAMessage();
    void exportedTableProtectsFormulas_data();
    void exportedTableProtectsFormulas();
    void opensAsWideAsItsChart();
    void choicesTakeTwoLinesWhereTheScreenIsNarrow();

private:
    // Null when the menu item, its shortcut or the window is missing, or the window is not exposed
    // in time. Callers check it with QVERIFY before going on.
    StatsWindow* openStatistics();
    void chooseKind(StatsWindow* w, const QString& text);
    // Opens another register in the main window.
    void openRegister(const QString& path);

    // Declared before the form, so that it is destroyed after it: the folder outlives a window
    // that may still use it.
    QTemporaryDir m_dir;
    // Filled in by startWindow for each new form. Tests put the answers to dialogs in it
    // beforehand, and afterwards read from it what was asked and what messages were shown.
    TestSeam* m_seam = nullptr;
    std::unique_ptr<TForm1> m_form;
};

// Opens the fixture register anew before each test, so that a choice, sort or other register left
// by the last one does not carry over.
void StatsWindowTest::init() {
    RegisterBrowser::Options options = testOptions();
    options.fileName = Fixture;
    options.filePath = Fixture.toStdString();
    m_form = startWindow(m_dir.path(), m_seam, options);
}

// Qt Test runs this after a failed test too, so a check that returns early does not leave its
// window open for the next one.
void StatsWindowTest::cleanup() { m_form.reset(); }

StatsWindow* StatsWindowTest::openStatistics() {
    QAction* item = m_form->findChild<QAction*>(QStringLiteral("mnuStatistics"));
    // The shortcut is checked first and then really typed, so this tests the key and not just the
    // action behind it.
    if (!item || item->shortcut() != QKeySequence(Qt::CTRL | Qt::Key_I))
        return nullptr;
    QTest::keyClick(m_form.get(), Qt::Key_I, Qt::ControlModifier);
    auto* w = m_form->findChild<StatsWindow*>();
    // Tests click in the window and measure it, which needs it laid out and on the screen.
    if (w && !QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

void StatsWindowTest::chooseKind(StatsWindow* w, const QString& text) {
    auto* kind = control<QComboBox>(w, "cbStatsKind");
    // findText gives -1 for an unknown text, which leaves the box with no choice. The texts must
    // therefore be spelled as the window shows them.
    kind->setCurrentIndex(kind->findText(text));
}

// The first column is the text in the window's box, the second the word mrv-tool takes after --by.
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
    // Without this check, a tool that failed to run would agree with an empty table.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(tableLines(*control<QTableView>(w, "tblStatsFigures")), expected);
    // The chart draws the same rows.
    QCOMPARE(control<FigureChartView>(w, "chartStats")->chart()->table().rows.size(),
             std::size_t(expected.size()));
}

// Follows one bar all the way: the click lists its records, a click in that list moves the main
// window, and a sort of the main window renumbers the list without changing what is in it.
void StatsWindowTest::aClickedBarListsItsRecordsAndShowsThem() {
    StatsWindow* w = openStatistics();
    QVERIFY(w);
    chooseKind(w, QStringLiteral("Place"));
    auto* chart = control<FigureChartView>(w, "chartStats");
    // "Kettle Creek Twp." is written three ways in the fixture: its bar holds all three records.
    const figures::Table& table = chart->chart()->table();
    // One past the last row stands for "not found", which the check after the loop catches before
    // the value is used as an index.
    std::size_t kettle = table.rows.size();
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        if (FigureChart::labelText(table.rows[i]) == QStringLiteral("Kettle Creek Twp."))
            kettle = i;
    QVERIFY(kettle < table.rows.size());
    // The chart's rectangles are taken as positions in the view, so the middle of the bar can be
    // clicked directly.
    QTest::mouseClick(chart, Qt::LeftButton, {}, chart->chart()->markRect(kettle).center().toPoint());
    auto* records = control<QTableView>(w, "tblStatsRecords");
    QCOMPARE(records->model()->rowCount(), 3);
    QCOMPARE(control<QLabel>(w, "lblStatsChosen")->text(),
             QStringLiteral("Records of \"Kettle Creek Twp.\": 3"));

    // Choosing a listed record shows it in the main window.
    QTest::mouseClick(records->viewport(), Qt::LeftButton, {},
                      records->visualRect(records->model()->index(1, 0)).center());
    // The first column holds the record's position in the main window's order, counted from 1,
    // while curIndex counts from 0: "5" in the list is index 4.
    const int shown = records->model()->index(1, 0).data().toInt() - 1;
    QCOMPARE(m_form->browser().curIndex(), shown);
    // The list shows the place as the record spells it. The bar's label would not do here, since
    // the three records write it differently.
    const QString place = records->model()->index(1, 4).data().toString();
    QCOMPARE(QString::fromLatin1(m_form->browser().curRecord()->PlaceOfDeath()), place);

    // Another order numbers the same records anew.
    auto* tabs = m_form->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    // Changing the tab sorts the main window's records, so the positions listed before no longer
    // hold.
    tabs->setCurrentIndex(1); // Date of Death
    QCOMPARE(records->model()->rowCount(), 3);
    // Looks up each listed position in the new order. The place found there must be the one in the
    // same row, which fails if the numbers were left as they were.
    for (int r = 0; r < 3; ++r) {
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
    // With one group chosen, only its own row is left in the table.
    causes->setCurrentIndex(causes->findText(QStringLiteral("Tuberculosis")));
    QCOMPARE(tableLines(*control<QTableView>(w, "tblStatsFigures")),
             QStringList{QStringLiteral("Tuberculosis\t3")});
    // Back to the first entry, for all groups. Otherwise the comparison with the tool further down
    // would have just the one row.
    causes->setCurrentIndex(0);

    // A search in the Find window makes its matches a set to count; the window counts them as they change.
    m_form->findChild<QAction*>(QStringLiteral("mnuFindPerson"))->trigger();
    auto* find = m_form->findChild<QWidget*>(QStringLiteral("FindWindow"));
    QVERIFY(find);
    auto* from = find->findChild<QLineEdit*>(QStringLiteral("edFromYear"));
    auto* to = find->findChild<QLineEdit*>(QStringLiteral("edToYear"));
    QVERIFY(from && to);
    // The same year at both ends limits the search to 1900, and Return in the second field starts
    // it.
    QTest::keyClicks(from, QStringLiteral("1900"));
    QTest::keyClicks(to, QStringLiteral("1900"));
    QTest::keyClick(to, Qt::Key_Return);

    auto* source = control<QComboBox>(w, "cbStatsRecords");
    // The entry is there to choose once the search has made its matches a set. Without it findText
    // gives -1.
    const int findResults = source->findText(QStringLiteral("Find Results"));
    QVERIFY(findResults >= 0);
    source->setCurrentIndex(findResults);
    // QComboBox emits activated only when a user chooses, not for setCurrentIndex, so the test
    // emits it to act as the user.
    emit source->activated(findResults);
    // The tool is given the same years as the search, so its own selection of records confirms
    // both the matches and their count.
    QCOMPARE(tableLines(*control<QTableView>(w, "tblStatsFigures")),
             toolLines({QStringLiteral("--by"), QStringLiteral("cause-group"), QStringLiteral("--from"),
                        QStringLiteral("1900"), QStringLiteral("--to"), QStringLiteral("1900")}));
    QCOMPARE(control<QLabel>(w, "lblStatsTotal")->text(), QStringLiteral("11 records counted"));
}

// Takes one chart through all the ways out of the window: SVG, PNG, CSV, the clipboard and paper.
// Year and month is used because its table also has the column for unusual months.
void StatsWindowTest::savesTheChartAndTheTable() {
    StatsWindow* w = openStatistics();
    QVERIFY(w);
    chooseKind(w, QStringLiteral("Year and month"));
    // Never suggested under the register's own name.
    m_seam->saveAnswer = m_dir.filePath(QStringLiteral("chart.svg"));
    QTest::mouseClick(control<QPushButton>(w, "btnStatsSaveChart"), Qt::LeftButton);
    QVERIFY(!m_seam->saveQuestions.empty());
    // The suggested name is made from the register's name and the kind of figures, and ends in
    // .png whatever the seam then answers.
    QVERIFY(m_seam->saveQuestions.back().start.endsWith(
        QStringLiteral("tool_stats-deaths-by-year-and-month.png")));
    QFile svg(*m_seam->saveAnswer);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    // Reading to the end also shows that the file is well-formed XML. The text elements are
    // counted to see that the labels were written as text and not as shapes.
    int texts = 0;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("text"))
            ++texts;
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(texts > 12); // the months, the years and the counts

    // A name without an extension gets .png, so the picture is looked for as chart.png.
    m_seam->saveAnswer = m_dir.filePath(QStringLiteral("chart"));
    QTest::mouseClick(control<QPushButton>(w, "btnStatsSaveChart"), Qt::LeftButton);
    QImage png(m_dir.filePath(QStringLiteral("chart.png")));
    QVERIFY(!png.isNull());
    // There was no chart.png yet, and chart.svg saved before is another file, so nothing had to be
    // asked.
    QVERIFY(m_seam->confirmQuestions.empty());

    // "chart" again, now that chart.png exists: the picture's name is asked about, and kept on Cancel.
    QFile older(m_dir.filePath(QStringLiteral("chart.png")));
    // These bytes are no picture, so the checks below can tell the old file from a newly saved
    // one.
    QVERIFY(older.open(QIODevice::WriteOnly) && older.write("an older chart") > 0);
    older.close();
    // The answer is No from here, and the old bytes must survive it.
    m_seam->confirmAnswer = false;
    QTest::mouseClick(control<QPushButton>(w, "btnStatsSaveChart"), Qt::LeftButton);
    QCOMPARE(m_seam->confirmQuestions.size(), std::size_t(1));
    QCOMPARE(m_seam->confirmQuestions.back().text,
             QStringLiteral("chart.png already exists.\nDo you want to replace it?"));
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), QByteArray("an older chart"));
    older.close();
    // The same command with Yes: the file can be loaded as a picture again, which the old bytes
    // could not.
    m_seam->confirmAnswer = true;
    QTest::mouseClick(control<QPushButton>(w, "btnStatsSaveChart"), Qt::LeftButton);
    QVERIFY(!QImage(m_dir.filePath(QStringLiteral("chart.png"))).isNull());
    // Back to No, so that a question that is not expected further on would not be agreed to.
    m_seam->confirmAnswer = false;

    m_seam->saveAnswer = m_dir.filePath(QStringLiteral("figures.csv"));
    QTest::mouseClick(control<QPushButton>(w, "btnStatsExportTable"), Qt::LeftButton);
    QFile csv(*m_seam->saveAnswer);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves the carriage return at the end of each line, which is why
    // the expected lines end in one.
    const QList<QByteArray> lines = csv.readAll().split('\n');
    QCOMPARE(lines.value(0), QByteArray("\"Month\",\"Deaths\",\"Unusual\"\r"));
    // An unusual month has "yes" in its last column, and an ordinary one an empty but still quoted
    // field.
    QVERIFY(lines.contains(QByteArray("\"1901-03\",\"9\",\"yes\"\r")));
    QVERIFY(lines.contains(QByteArray("\"1900-01\",\"6\",\"\"\r")));

    QTest::mouseClick(control<QPushButton>(w, "btnStatsCopyChart"), Qt::LeftButton);
    QVERIFY(!QGuiApplication::clipboard()->image().isNull());

    // Printed on a page of its own, with its title.
    m_seam->pdfFile = m_dir.filePath(QStringLiteral("chart.pdf"));
    QTest::mouseClick(control<QPushButton>(w, "btnStatsPrintChart"), Qt::LeftButton);
    QProcess text;
    // The dash sends the text to standard output instead of a file beside the PDF.
    text.start(QStringLiteral("pdftotext"), {m_seam->pdfFile, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(printed.contains(QStringLiteral("Deaths by year and month - Whole Register")),
             qPrintable(printed));
    QVERIFY(printed.contains(QStringLiteral("1901")));
    // Covers the whole test: none of the commands above may have shown a message.
    QVERIFY(m_seam->messages.empty());
}

void StatsWindowTest::openRegister(const QString& path) {
    // The path is passed twice, as bytes in the file system's encoding and as the text to show.
    m_form->fileCommands().openRegister(QFile::encodeName(path).toStdString(), path);
}

// The line of the source must follow the filter: the SVG is saved for the whole register, then the
// PDF is printed with one group of causes chosen, and each must have its own records and count.
void StatsWindowTest::chartDocumentsSayWhereTheirFiguresComeFrom() {
    StatsWindow* w = openStatistics();
    QVERIFY(w);
    const int total = m_form->browser().records().size();
    auto* causes = control<QComboBox>(w, "cbStatsCauseGroup");
    causes->setCurrentIndex(causes->findText(QStringLiteral("Tuberculosis")));
    const QString tuberculosis = sourceLine(QStringLiteral("Whole Register, Tuberculosis"), 3);
    causes->setCurrentIndex(0);
    const QString whole = sourceLine(QStringLiteral("Whole Register"), total);

    m_seam->saveAnswer = m_dir.filePath(QStringLiteral("source.svg"));
    QTest::mouseClick(control<QPushButton>(w, "btnStatsSaveChart"), Qt::LeftButton);
    QFile svg(*m_seam->saveAnswer);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QString drawn = QString::fromUtf8(svg.readAll());
    // With the brackets around it, the line must be the whole content of one element, not split up
    // or part of a longer text.
    QVERIFY2(drawn.contains(QStringLiteral(">") + whole + QStringLiteral("<")), qPrintable(whole));

    causes->setCurrentIndex(causes->findText(QStringLiteral("Tuberculosis")));
    m_seam->pdfFile = m_dir.filePath(QStringLiteral("source.pdf"));
    QTest::mouseClick(control<QPushButton>(w, "btnStatsPrintChart"), Qt::LeftButton);
    const PdfWords printed = pdfWords(m_seam->pdfFile);
    // The PDF gives single words, so the expected line is looked for in the words joined by
    // spaces.
    QVERIFY2(printed.text().contains(tuberculosis), qPrintable(printed.text()));
    QVERIFY(m_seam->messages.empty());
}

// Measures the page by its text alone: the boxes of all its words are united and compared with the
// size of the page. Years and places are both printed, as their charts differ in shape.
void StatsWindowTest::printedChartFillsThePage() {
    StatsWindow* w = openStatistics();
    QVERIFY(w);
    for (const QString& kind : {QStringLiteral("Year"), QStringLiteral("Place")}) {
        chooseKind(w, kind);
        m_seam->pdfFile = m_dir.filePath(kind + QStringLiteral(".pdf"));
        QTest::mouseClick(control<QPushButton>(w, "btnStatsPrintChart"), Qt::LeftButton);
        const PdfWords printed = pdfWords(m_seam->pdfFile);
        // Needed before front is called below, and it also catches a PDF that was not written or
        // could not be read.
        QVERIFY(!printed.words.empty());
        // From the title at the top to the line of the source at the bottom, from the left margin to the
        // right one (a printer's margins are about a tenth of an A4 or Letter page).
        QRectF used = printed.words.front().second;
        for (const auto& word : printed.words)
            used |= word.second;
        const QSizeF page = printed.page;
        // On an A4 page of 595 by 842 points, the words must span more than 446 points across and
        // 673 down.
        QVERIFY2(used.width() > page.width() * 0.75 && used.height() > page.height() * 0.8,
                 qPrintable(QStringLiteral("%1: words within %2 x %3 of a page of %4 x %5")
                                .arg(kind)
                                .arg(used.width())
                                .arg(used.height())
                                .arg(page.width())
                                .arg(page.height())));
    }
}

void StatsWindowTest::manyFiguresFoldIntoOther() {
    // 300 records in 100 places: 7 in each of the first 20, 2 in each of the others.
    const QString path = m_dir.filePath(QStringLiteral("places.mrv"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Up to 199 the remainder by 100 gives all hundred towns two records. The last hundred go
        // to towns 000 to 019, five more to each: 20 x 7 + 80 x 2 = 300.
        for (int i = 0; i < 300; ++i)
            file.write(QStringLiteral("1,%1,%2,Name%3,Given,W,M,40,\"John Doe\",\"Mary Roe\",M,here,cook,"
                                      "Jan,%4,1900,\"Town %5\",fever,\"2 d\",Hill,x,y,a,b\r\n")
                           .arg(i / 30 + 1)
                           .arg(i % 30 + 1)
                           .arg(i)
                           .arg(i % 28 + 1)
                           .arg(i < 200 ? i % 100 : i % 20, 3, 10, QLatin1Char('0'))
                           .toLatin1());
    }
    // Opened before the Statistics window, so that its first count is already of this register.
    openRegister(path);
    StatsWindow* w = openStatistics();
    QVERIFY(w);
    chooseKind(w, QStringLiteral("Place"));
    // The table keeps every place; the chart draws the 39 largest and then one bar for the other 61.
    QCOMPARE(control<QTableView>(w, "tblStatsFigures")->model()->rowCount(), 100);
    auto* view = control<FigureChartView>(w, "chartStats");
    const figures::Table& bars = view->chart()->table();
    QCOMPARE(bars.rows.size(), std::size_t(40));
    const figures::Row& other = bars.rows.back();
    QCOMPARE(FigureChart::labelText(other), QStringLiteral("Other (61 more)"));
    // The 39 bars hold the twenty towns of 7 and nineteen of 2, together 178. That leaves 122 for
    // the last bar, which is 61 towns of 2.
    std::size_t shown = 0;
    for (std::size_t i = 0; i + 1 < bars.rows.size(); ++i)
        shown += bars.rows[i].count;
    QCOMPARE(other.count, 300 - shown);
    // The folded bar must carry the records themselves and not just their number, because a click
    // on it lists them.
    QCOMPARE(other.ordinals.size(), other.count);
    // Its bar lists all its records.
    QTest::mouseClick(view, Qt::LeftButton, {}, view->chart()->markRect(39).center().toPoint());
    QCOMPARE(control<QTableView>(w, "tblStatsRecords")->model()->rowCount(), int(other.count));
    QCOMPARE(control<QLabel>(w, "lblStatsChosen")->text(),
             QStringLiteral("Records of \"Other (61 more)\": %1").arg(other.count));
    QCOMPARE(w->chosenRecords()->size(), other.count);
    // A row of the table that the bar stands for lists its own records.
    const int last = 99;
    control<QTableView>(w, "tblStatsFigures")->selectRow(last);
    QCOMPARE(control<QTableView>(w, "tblStatsRecords")->model()->rowCount(),
             control<QTableView>(w, "tblStatsFigures")->model()->index(last, 1).data().toInt());

    // Forty bars are well within what can be drawn, so a hundred places do not stop the chart from
    // being saved.
    m_seam->saveAnswer = m_dir.filePath(QStringLiteral("places.png"));
    QTest::mouseClick(control<QPushButton>(w, "btnStatsSaveChart"), Qt::LeftButton);
    QVERIFY(m_seam->messages.empty());
    QVERIFY(!QImage(*m_seam->saveAnswer).isNull());
}

void StatsWindowTest::tooManyBarsAreRefusedWithAMessage() {
    // One record a year for 250 years.
    const QString path = m_dir.filePath(QStringLiteral("years.mrv"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The years run from 1650 to 1899 without a gap. Unlike places, they are not folded
        // together, so each keeps its bar.
        for (int i = 0; i < 250; ++i)
            file.write(QStringLiteral("1,%1,1,Name%2,Given,W,M,40,\"John Doe\",\"Mary Roe\",M,here,cook,"
                                      "Jan,1,%3,Brenholm,fever,\"2 d\",Hill,x,y,a,b\r\n")
                           .arg(i + 1)
                           .arg(i)
                           .arg(1650 + i)
                           .toLatin1());
    }
    openRegister(path);
    StatsWindow* w = openStatistics();
    QVERIFY(w);
    // The window itself still shows all the bars. Only saving, copying and printing are refused.
    QCOMPARE(control<FigureChartView>(w, "chartStats")->chart()->table().rows.size(), std::size_t(250));
    const struct {
        const char* button;
        const char* verb;
    } commands[] = {
        {"btnStatsSaveChart", "saved"}, {"btnStatsCopyChart", "copied"}, {"btnStatsPrintChart", "printed"}};
    // An answer is ready although no dialog should open: if the chart were saved after all, the
    // file would appear here and the check below would find it.
    m_seam->saveAnswer = m_dir.filePath(QStringLiteral("years.png"));
    for (const auto& c : commands) {
        // Cleared for each button, so that the single message counted is the one of this click.
        m_seam->messages.clear();
        QTest::mouseClick(control<QPushButton>(w, c.button), Qt::LeftButton);
        QCOMPARE(m_seam->messages.size(), std::size_t(1));
        QCOMPARE(
            m_seam->messages[0].text,
            QStringLiteral("The chart cannot be %1: it has 250 bars, and at most 200 can be drawn legibly. "
                           "Export Table writes every figure.")
                .arg(QString::fromLatin1(c.verb)));
    }
    // Nothing asked, nothing written.
    QVERIFY(m_seam->saveQuestions.empty());
    QCOMPARE(m_seam->printDialogs, 0);
    QVERIFY(!QFile::exists(*m_seam->saveAnswer));
    // The months of the same records make a chart of twelve bars.
    m_seam->messages.clear();
    chooseKind(w, QStringLiteral("Month"));
    QTest::mouseClick(control<QPushButton>(w, "btnStatsSaveChart"), Qt::LeftButton);
    QVERIFY(m_seam->messages.empty());
    QVERIFY(!QImage(*m_seam->saveAnswer).isNull());
}

void StatsWindowTest::exportedTableProtectsFormulas_data() {
    // An empty value leaves the box in the dialog as it was offered, and false stands for the user
    // unticking it.
    QTest::addColumn<std::optional<bool>>("protect");
    QTest::addColumn<QByteArray>("line");
    // Protection puts an apostrophe before a text that starts like a formula, so =1+2 is written
    // as '=1+2 and a spreadsheet takes it as text.
    QTest::newRow("protected by default") << std::optional<bool>() << QByteArray("\"'=1+2\",\"1\"\r\n");
    QTest::newRow("unticked") << std::optional<bool>(false) << QByteArray("\"=1+2\",\"1\"\r\n");
}

void StatsWindowTest::exportedTableProtectsFormulas() {
    QFETCH(std::optional<bool>, protect);
    QFETCH(QByteArray, line);
    openRegister(QStringLiteral(TEST_DATA_DIR "/tool_formulas.mrv"));
    StatsWindow* w = openStatistics();
    QVERIFY(w);
    chooseKind(w, QStringLiteral("Cause"));
    m_seam->saveAnswer = m_dir.filePath(QStringLiteral("causes.csv"));
    m_seam->saveOptionAnswer = protect;
    QTest::mouseClick(control<QPushButton>(w, "btnStatsExportTable"), Qt::LeftButton);
    QVERIFY(!m_seam->saveQuestions.empty());
    // Copied from the last question asked, to see how the box was offered. It must be ticked in
    // both rows, whatever the answer was.
    const std::optional<DialogSeam::CheckOption> offered = m_seam->saveQuestions.back().option;
    QVERIFY(offered);
    QCOMPARE(offered->text, QStringLiteral("Protect formulas for spreadsheets"));
    QVERIFY(offered->checked);
    QFile csv(*m_seam->saveAnswer);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray written = csv.readAll();
    QVERIFY2(written.startsWith("\"Cause\",\"Deaths\"\r\n"), written.constData());
    // The line break in front ties the match to the start of a line, and the line's own break to
    // its end, so the whole row is compared.
    QVERIFY2(written.contains("\r\n" + line), written.constData());
}

void StatsWindowTest::opensAsWideAsItsChart() {
    StatsWindow* w = openStatistics();
    QVERIFY(w);
    auto* view = control<FigureChartView>(w, "chartStats");
    // Allows 400 pixels beside the chart for the rest. On a narrower screen the window cannot show
    // the chart whole, and the test would say nothing about its choice of width.
    if (w->screen()->availableGeometry().width() < view->sizeHint().width() + 400)
        QSKIP("the screen is too narrow (app_stats_window_sized runs this on a wide one)");
    // The years' chart is shown whole, its labels side by side under their bars.
    auto* scroll = qobject_cast<QScrollArea*>(view->parentWidget()->parentWidget());
    QVERIFY(scroll);
    QVERIFY2(!scroll->horizontalScrollBar()->isVisible(), qPrintable(QStringLiteral("%1 for a chart of %2")
                                                                         .arg(scroll->viewport()->width())
                                                                         .arg(view->sizeHint().width())));
    // Turned labels would mean that the bars were too narrow to have them side by side.
    QVERIFY(!view->chart()->labelsTurned());
}

// Where the screen leaves too little room beside the main window for the choices on one line (the
// offscreen screen of 800 pixels), the cause group goes on a second line with Export Table; where it
// leaves room (app_stats_window_sized's 1600 pixels), they stay on one. Either way every choice and
// button is inside the window, whole, and none lies over another.
void StatsWindowTest::choicesTakeTwoLinesWhereTheScreenIsNarrow() {
    StatsWindow* w = openStatistics();
    QVERIFY(w);
    // The same limit decides below which of the two layouts is expected, so the test holds on
    // either screen.
    const bool wide = w->screen()->availableGeometry().width() >= 1600;
    const char* const names[] = {"cbStatsKind",         "cbStatsRecords",    "cbStatsCauseGroup",
                                 "btnStatsSaveChart",   "btnStatsCopyChart", "btnStatsPrintChart",
                                 "btnStatsExportTable", "btnStatsClose"};
    std::vector<QRect> frames;
    for (const char* name : names) {
        auto* c = w->findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(c && c->isVisible(), name);
        // Put into the window's coordinates, because positions within different parents could not
        // be compared.
        const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
        // A control narrower than its minimum hint would have its text cut off, even if it lies
        // within the window.
        QVERIFY2(w->rect().contains(r) && c->width() >= c->minimumSizeHint().width(), name);
        // Compares each control with those before it, so every pair of the eight is checked once.
        for (const QRect& other : frames)
            QVERIFY2(!r.intersects(other), name);
        frames.push_back(r);
    }
    const auto top = [w](const char* name) {
        return w->findChild<QWidget*>(QString::fromLatin1(name))->mapTo(w, QPoint(0, 0)).y();
    };
    // Equal tops mean the same line. Comparing with wide checks both ways: one line where there is
    // room, and two where there is not.
    QCOMPARE(top("cbStatsCauseGroup") == top("cbStatsKind"), wide);
    // The other way round: Export Table shares the cause group's line only when that is the second
    // one.
    QCOMPARE(top("btnStatsExportTable") == top("cbStatsCauseGroup"), !wide);
}

QTEST_MAIN(StatsWindowTest)
#include "StatsWindowTest.moc"
