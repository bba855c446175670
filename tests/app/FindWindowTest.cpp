// The Find Person window on the real main window, driven with keys and clicks (offscreen).
#include "FindWindow.h"
#include "ButtonIcons.h"
#include "FindResultsModel.h"
#include "FontSetup.h"
#include "FormFixture.h"
#include "GeneratedRegister.h"
#include "TForm1.h"
#include "TestSeam.h"

#include <QApplication>
#include <QCheckBox>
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

#include <QClipboard>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace {

// The contrast of two colours by the WCAG 2 formula: relative luminance from the sRGB channels.
double wcagContrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto lin = [](double v) {
            v /= 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.red()) + 0.7152 * lin(c.green()) + 0.0722 * lin(c.blue());
    };
    const double la = luminance(a.toRgb());
    const double lb = luminance(b.toRgb());
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark theme as the desktop gives one: light text on dark grey.
QPalette darkPalette() {
    QPalette p;
    const QColor grey(0x35, 0x35, 0x35);
    p.setColor(QPalette::Window, grey);
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    p.setColor(QPalette::AlternateBase, grey);
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Button, grey);
    p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x28));
    p.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
    return p;
}

// The mean colour of the painted pixels of a picture, weighted by their opacity.
QColor paintedColour(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    double r = 0, g = 0, b = 0, weight = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const double a = c.alphaF();
            r += c.redF() * a;
            g += c.greenF() * a;
            b += c.blueF() * a;
            weight += a;
        }
    if (weight == 0)
        return {};
    return QColor::fromRgbF(static_cast<float>(r / weight), static_cast<float>(g / weight),
                            static_cast<float>(b / weight));
}

} // namespace

// The fixture register (tests/data/window_register.mrv) in name order, as "Record #" numbers it:
// 1 Abbott, 2 Adler, 3 Baxter, 4 Carver, 5 Ellis, 6 Fischer, 7 Hughes, 8 Lehmann, 9 Morrow, 10 Nash,
// 11 Vogel, 12 Zimmer. By date of death: 1 Lehmann (1892), 2 Abbott, 3 Carver, 4 Zimmer (1899),
// 5 Baxter, 6 Ellis, 7 Fischer, 8 Hughes, 9 Adler, 10 Morrow (1912), 11 Nash, 12 Vogel.
class FindWindowTest : public WindowTest {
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
    void variantsAndSoundsLike_data();
    void variantsAndSoundsLike();
    void exportTakesTheMatches();
    void keysShowEachMatchAndTheHighlightFollows();
    void headerClickOrdersTheList_data();
    void headerClickOrdersTheList();
    void equalRowsFollowNameDateAndPlaceInTheBooks_data();
    void equalRowsFollowNameDateAndPlaceInTheBooks();
    void countIsGroupedInThousands();
    void citationsAndPrintListFromTheList();
    void readableInEveryTheme_data();
    void readableInEveryTheme();
    void opensBesideTheMainWindow();

private:
    void openForm();
    FindWindow* openFind();
    QStringList row(int r) const;
    QStringList numbers() const;
    void search(const char* field, const QString& text);
    QString toolOutput(const QStringList& arguments) const;
    void pressOnMain(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
};

void FindWindowTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    setUpFonts();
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
    QVERIFY(QFile::exists(path) || QFile::copy(QStringLiteral(TEST_DATA_DIR "/window_register.mrv"), path));
    RegisterBrowser::Options options = testOptions();
    options.fileName = path;
    m_form = startWindow(m_dir->path(), m_seam, options);
    QVERIFY(m_form->isActiveWindow());
    QCOMPARE(text("Label35"), QStringLiteral("1"));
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
    const QAbstractItemModel* model = find<QTableView>("tblFindResults")->model();
    QStringList cells;
    for (int c = 0; c < model->columnCount(); ++c)
        cells << model->index(r, c).data().toString();
    return cells;
}

QStringList FindWindowTest::numbers() const {
    const QAbstractItemModel* model = find<QTableView>("tblFindResults")->model();
    QStringList n;
    for (int r = 0; r < model->rowCount(); ++r)
        n << model->index(r, 0).data().toString();
    return n;
}

void FindWindowTest::search(const char* field, const QString& text) {
    auto* edit = find<QLineEdit>(field);
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

QString FindWindowTest::toolOutput(const QStringList& arguments) const {
    QProcess tool;
    tool.start(QStringLiteral(MRV_TOOL_PATH),
               QStringList{arguments} << QStringLiteral("--locale") << QStringLiteral("en_US")
                                      << QStringLiteral("--file") << m_dir->filePath("Obitra.mrv"));
    if (!tool.waitForFinished() || tool.exitCode() != 0)
        return QStringLiteral("mrv-tool failed");
    return QString::fromUtf8(tool.readAllStandardOutput());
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
    QCOMPARE(find<QComboBox>("cbMatch")->currentText(), QStringLiteral("sounds like"));
    type(Qt::Key_Return);
    QCOMPARE(find<QLabel>("lblFindCount")->text(), QStringLiteral("1 record"));
    QCOMPARE(text("Label35"), QStringLiteral("1")); // finding alone shows nothing
    type(Qt::Key_Return);
    QCOMPARE(text("lblName"), QStringLiteral("Fischer, Wilhelm"));
    QCOMPARE(text("Label35"), QStringLiteral("6"));
    QVERIFY(m_seam->messages.empty());
}

void FindWindowTest::listsEveryMatch_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("place of death") << "edPlace"
                                    << "fenwick"
                                    << "3 records"
                                    << QList<QStringList>{
                                           {"8", "Lehmann, Jakob", "48", "Jan 2 1892", "Fenwick Twp.",
                                            "Lehmann, Emil", "Vogt, Anna", "1 / 001 / 1"},
                                           {"9", "Morrow, James", "37", "Jul 22 1912", "Fenwick Twp.",
                                            "Morrow, Patrick", "Kane, Bridget", "2 / 002 / 2"},
                                           {"12", "Zimmer, Otto", "66", "Aug 30 1899", "Fenwick Twp.",
                                            "Zimmer, Karl", "Maier, Rosa", "1 / 002 / 2"}};
    // The register's byte 0xF6 is shown as the window shows it, and matched without its accent.
    QTest::newRow("windows-1252 place")
        << "edPlace"
        << "LOWENTHAL"
        << "2 records"
        << QList<QStringList>{
               {"6", "Fischer, Wilhelm", "71", "Feb 11 1906", QStringLiteral("L\u00f6wenthal Twp."),
                "Fischer, Johann", "Lang, Maria", "2 / 001 / 1"},
               {"11", "Vogel, Anton", "83", "Nov 1 1915", QStringLiteral("L\u00f6wenthal Twp."),
                "Vogel, Peter", "Roth, Eva", "2 / 003 / 2"}};
    QTest::newRow("given name word start")
        << "edGiven"
        << "ann"
        << "1 record"
        << QList<QStringList>{{"1", "Abbott, Mary Ann", "31", "Mar 14 1893", "Brenholm", "Abbott, Walter",
                               "Price, Sarah", "1 / 001 / 2"}};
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
    auto* edit = find<QLineEdit>(qPrintable(field));
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(find<QLabel>("lblFindCount")->text(), count);
    QCOMPARE(find<QTableView>("tblFindResults")->model()->rowCount(), rows.size());
    const QAbstractItemModel* model = find<QTableView>("tblFindResults")->model();
    QStringList headers;
    for (int c = 0; c < model->columnCount(); ++c)
        headers << model->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"Record #", "Name", "Age", "Date of Death", "Place of Death", "Father",
                                   "Mother", "Book/Page/Line"}));
    // Every column as wide as its header and its texts.
    auto* table = find<QTableView>("tblFindResults");
    for (int c = 0; c + 1 < model->columnCount(); ++c) {
        int widest = table->horizontalHeader()->sectionSizeHint(c);
        for (int r = 0; r < rows.size(); ++r)
            widest = std::max(widest, table->fontMetrics().horizontalAdvance(rows[r][c]));
        QVERIFY2(table->columnWidth(c) >= widest, qPrintable(headers[c]));
    }
    for (int r = 0; r < rows.size(); ++r)
        QCOMPARE(row(r), rows[r]);
    // No match is said in the window, not in a message box.
    QVERIFY(m_seam->messages.empty());
    QCOMPARE(WindowTest::text("Label35"), QStringLiteral("1"));
}

void FindWindowTest::choosingAndStepping() {
    QVERIFY(openFind());
    auto* place = find<QLineEdit>("edPlace");
    QTest::keyClicks(place, QStringLiteral("fenwick"));
    QTest::mouseClick(find<QPushButton>("btnFind"), Qt::LeftButton);
    QCOMPARE(numbers(), (QStringList{"8", "9", "12"}));

    auto* table = find<QTableView>("tblFindResults");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(1, 1)).center());
    QCOMPARE(text("lblName"), QStringLiteral("Morrow, James"));
    QCOMPARE(text("Label35"), QStringLiteral("9"));
    QCOMPARE(text("lblPage"), QStringLiteral("002"));

    // F3 and Shift+F3 on the main window step through the matches, round the end.
    pressOnMain(Qt::Key_F3);
    QCOMPARE(text("Label35"), QStringLiteral("12"));
    pressOnMain(Qt::Key_F3);
    QCOMPARE(text("Label35"), QStringLiteral("8"));
    QCOMPARE(text("lblName"), QStringLiteral("Lehmann, Jakob"));
    pressOnMain(Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(text("Label35"), QStringLiteral("12"));

    // Another tab: the same three records, numbered in the new order.
    QTabBar* bar = find<QTabWidget>("PageControl1")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(text("Label35"), QStringLiteral("1"));
    QCOMPARE(numbers(), (QStringList{"1", "4", "10"}));
    QCOMPARE(row(2)[1], QStringLiteral("Morrow, James"));
    QCOMPARE(find<QLabel>("lblFindCount")->text(), QStringLiteral("3 records"));
    pressOnMain(Qt::Key_F3);
    QCOMPARE(text("Label35"), QStringLiteral("4"));
    QCOMPARE(text("lblName"), QStringLiteral("Zimmer, Otto"));

    // Enter on a row of the table shows it too.
    table->setFocus();
    table->setCurrentIndex(table->model()->index(2, 0));
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(text("Label35"), QStringLiteral("10"));
    QCOMPARE(text("lblName"), QStringLiteral("Morrow, James"));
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
    // The matches of a search before...
    search("edPlace", QStringLiteral("fenwick"));
    QCOMPARE(numbers(), (QStringList{"8", "9", "12"}));
    find<QLineEdit>("edPlace")->clear();
    auto* edit = find<QLineEdit>(qPrintable(field));
    const int placeTop = find<QLineEdit>("edPlace")->y();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    // A year's problem takes a line kept for it: the fields below stay where they were.
    if (field.contains(QLatin1String("Year")))
        QCOMPARE(find<QLineEdit>("edPlace")->y(), placeTop);
    for (QLabel* label : window->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^err")))) {
        if (label->objectName() != problem) {
            QVERIFY2(!label->isVisible(), qPrintable(label->objectName()));
            continue;
        }
        QVERIFY(label->isVisible());
        QVERIFY(!label->text().isEmpty());
        const QColor colour = label->palette().color(QPalette::WindowText);
        QVERIFY(colour.red() > colour.green() + 60 && colour.red() > colour.blue() + 60);
        QVERIFY(wcagContrast(colour, window->palette().color(QPalette::Window)) >= 4.5);
    }
    QVERIFY(window->findChild<QLabel*>(problem));
    // ... are no answer to these: the list is empty, and Find Next has nothing to step through.
    QCOMPARE(find<QLabel>("lblFindCount")->text(), QString());
    QCOMPARE(find<QTableView>("tblFindResults")->model()->rowCount(), 0);
    QVERIFY(m_seam->messages.empty());
    pressOnMain(Qt::Key_F3);
    QCOMPARE(WindowTest::text("Label35"), QStringLiteral("1"));
    QTRY_COMPARE(QApplication::activeWindow(), window);

    // Emptied, the field's problem goes at once.
    edit->clear();
    if (!text.isEmpty())
        QVERIFY(!window->findChild<QLabel*>(problem)->isVisible());
    // Put right, the problem goes.
    QTest::keyClicks(find<QLineEdit>("edPlace"), QStringLiteral("fenwick"));
    QTest::keyClick(find<QLineEdit>("edPlace"), Qt::Key_Return);
    QVERIFY(!window->findChild<QLabel*>(problem)->isVisible());
    QCOMPARE(find<QLabel>("lblFindCount")->text(), QStringLiteral("3 records"));
}

// The main window turns arrows, Home and End into record steps; in the Find window's fields they
// move the text cursor.
void FindWindowTest::textFieldsKeepTheirKeys() {
    QVERIFY(openFind());
    auto* given = find<QLineEdit>("edGiven");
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
    QCOMPARE(text("Label35"), QStringLiteral("1"));

    // The main window's keys are as they were.
    pressOnMain(Qt::Key_Right);
    QCOMPARE(text("Label35"), QStringLiteral("2"));
    pressOnMain(Qt::Key_End);
    QCOMPARE(text("Label35"), QStringLiteral("12"));
}

void FindWindowTest::findNextWithoutASearchOpensTheWindow() {
    QVERIFY(!m_form->findChild<FindWindow*>());
    pressOnMain(Qt::Key_F3, Qt::ShiftModifier);
    auto* window = m_form->findChild<FindWindow*>();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(text("Label35"), QStringLiteral("1"));
    window->close();
    QVERIFY(!window->isVisible());
    // Opened again, it is the same window.
    QCOMPARE(openFind(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(m_form->findChildren<FindWindow*>().size(), 1);
}

void FindWindowTest::variantsAndSoundsLike_data() {
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("match");
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("untick"); // click "Include abbreviations and nicknames" off before Find
    QTest::addColumn<QString>("count");
    QTest::addColumn<QList<QStringList>>("rows");
    const QStringList morrow{"9", "Morrow, James", "Jul 22 1912", "Fenwick Twp.", "2 / 002 / 2"};
    const QStringList fischer{"6", "Fischer, Wilhelm", "Feb 11 1906", QStringLiteral("L\u00f6wenthal Twp."),
                              "2 / 001 / 1"};
    const QStringList vogel{"11", "Vogel, Anton", "Nov 1 1915", QStringLiteral("L\u00f6wenthal Twp."),
                            "2 / 003 / 2"};
    QTest::newRow("nickname, box as it opens") << ""
                                               << ""
                                               << "jim" << false << "1 record" << QList<QStringList>{morrow};
    QTest::newRow("nickname, box unticked") << ""
                                            << ""
                                            << "jim" << true << "No record matches." << QList<QStringList>{};
    QTest::newRow("German form, blanks around")
        << ""
        << ""
        << " William " << false << "1 record" << QList<QStringList>{fischer};
    QTest::newRow("Daitch-Mokotoff hears F and V alike")
        << "fogel"
        << "sounds like (Daitch-Mokotoff)"
        << "" << false << "1 record" << QList<QStringList>{vogel};
    // American Soundex keeps the first letter: F240 is not V240.
    QTest::newRow("Soundex keeps them apart") << "fogel"
                                              << "sounds like"
                                              << "" << false << "No record matches." << QList<QStringList>{};
}

// The check box and the match choice as the user works them: type, choose, tick, press Find.
void FindWindowTest::variantsAndSoundsLike() {
    QFETCH(QString, surname);
    QFETCH(QString, match);
    QFETCH(QString, given);
    QFETCH(bool, untick);
    QFETCH(QString, count);
    QFETCH(QList<QStringList>, rows);
    QVERIFY(openFind());
    auto* variants = find<QCheckBox>("chkVariants");
    QCOMPARE(variants->text(), QStringLiteral("Include abbreviations and nicknames"));
    QVERIFY(variants->isChecked());
    auto* combo = find<QComboBox>("cbMatch");
    QCOMPARE(combo->findText(QStringLiteral("sounds like (Daitch-Mokotoff)")), 3);

    QTest::keyClicks(find<QLineEdit>("edSurname"), surname);
    if (!match.isEmpty()) {
        // Down the list from the keyboard until the choice is current.
        combo->setFocus();
        for (int i = 0; i < combo->count() && combo->currentText() != match; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), match);
    }
    QTest::keyClicks(find<QLineEdit>("edGiven"), given);
    if (untick) {
        QTest::mouseClick(variants, Qt::LeftButton, {},
                          QPoint(variants->height() / 2, variants->height() / 2));
        QVERIFY(!variants->isChecked());
    }
    QTest::mouseClick(find<QPushButton>("btnFind"), Qt::LeftButton);
    QCOMPARE(find<QLabel>("lblFindCount")->text(), count);
    QCOMPARE(find<QTableView>("tblFindResults")->model()->rowCount(), rows.size());
    // Which records were found: their number, name, death, place and book/page/line.
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = row(r);
        QCOMPARE((QStringList{cells[FindResultsModel::RecordNumber], cells[FindResultsModel::Name],
                              cells[FindResultsModel::DateOfDeath], cells[FindResultsModel::PlaceOfDeath],
                              cells[FindResultsModel::BookPageLine]}),
                 rows[r]);
    }
    QVERIFY(m_seam->messages.empty());
}

// File > Export as CSV offers the Find window's matches once the window exists, in the current order,
// the records mrv-tool's export gives for the same criteria.
void FindWindowTest::exportTakesTheMatches() {
    QVERIFY(openFind());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const int found = find<QTableView>("tblFindResults")->model()->rowCount();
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

// Up and Down through the list show each match as a click does; the highlighted row stays the record
// on view when the list or the main window is ordered anew.
void FindWindowTest::keysShowEachMatchAndTheHighlightFollows() {
    QVERIFY(openFind());
    search("edPlace", QStringLiteral("fenwick"));
    auto* table = find<QTableView>("tblFindResults");
    QCOMPARE(QApplication::focusWidget(), table);
    // The first row has the focus, but nothing looks chosen, and nothing is shown...
    QCOMPARE(WindowTest::text("Label35"), QStringLiteral("1"));
    QCOMPARE(table->currentIndex().row(), 0);
    QVERIFY(!table->selectionModel()->hasSelection());
    const auto currentName = [table] { return table->currentIndex().siblingAtColumn(1).data().toString(); };
    // ... until Down chooses it.
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(WindowTest::text("lblName"), QStringLiteral("Lehmann, Jakob"));
    QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(currentName(), QStringLiteral("Lehmann, Jakob"));
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(WindowTest::text("lblName"), QStringLiteral("Morrow, James"));
    QCOMPARE(WindowTest::text("Label35"), QStringLiteral("9"));
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(WindowTest::text("lblName"), QStringLiteral("Zimmer, Otto"));
    QTest::keyClick(table, Qt::Key_Up);
    QCOMPARE(WindowTest::text("lblName"), QStringLiteral("Morrow, James"));
    QCOMPARE(currentName(), QStringLiteral("Morrow, James"));

    // The list ordered by date of death: Morrow (1912) is last, and still the highlighted row.
    QHeaderView* header = table->horizontalHeader();
    QTest::mouseClick(
        header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(3) + header->sectionSize(3) / 2, header->height() / 2));
    QCOMPARE(numbers(), (QStringList{"8", "12", "9"}));
    QCOMPARE(table->currentIndex().row(), 2);
    QCOMPARE(currentName(), QStringLiteral("Morrow, James"));
    QCOMPARE(WindowTest::text("Label35"), QStringLiteral("9")); // ordering the list shows nothing
    QTest::keyClick(table, Qt::Key_Up);
    QCOMPARE(WindowTest::text("lblName"), QStringLiteral("Zimmer, Otto"));

    // The main window sorted by date of death shows its first record, Lehmann, a match: his row is
    // the highlighted one, in the list's own order.
    QTabBar* bar = find<QTabWidget>("PageControl1")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(WindowTest::text("lblName"), QStringLiteral("Lehmann, Jakob"));
    QCOMPARE(numbers(), (QStringList{"1", "4", "10"}));
    QCOMPARE(currentName(), QStringLiteral("Lehmann, Jakob"));
    // Sorted by name, the main window shows Abbott, who is no match: no row is highlighted.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QCOMPARE(WindowTest::text("lblName"), QStringLiteral("Abbott, Mary Ann"));
    QVERIFY(!table->currentIndex().isValid());
    QVERIFY(!table->selectionModel()->hasSelection());
}

void FindWindowTest::headerClickOrdersTheList_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");
    QTest::addColumn<QStringList>("descending");
    // The fixture's twelve records by their numbers in the main window's name order. Ages compare as
    // ages (2 before 19), equal places stand in name order both ways.
    QTest::newRow("record #") << 0
                              << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}
                              << QStringList{"12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"};
    QTest::newRow("age") << 2 << QStringList{"4", "2", "3", "1", "9", "7", "8", "5", "10", "12", "6", "11"}
                         << QStringList{"11", "6", "12", "10", "5", "8", "7", "9", "1", "3", "2", "4"};
    QTest::newRow("date of death") << 3 << QStringList{"8", "1", "4", "12", "3",  "5",
                                                       "6", "7", "2", "9",  "10", "11"}
                                   << QStringList{"11", "10", "9",  "2", "7", "6",
                                                  "5",  "3",  "12", "4", "1", "8"};
    QTest::newRow("place of death") << 4 << QStringList{"1", "2",  "3", "5", "10", "8",
                                                        "9", "12", "4", "7", "6",  "11"}
                                    << QStringList{"6",  "11", "4", "7", "8", "9",
                                                   "12", "1",  "2", "3", "5", "10"};
    QTest::newRow("mother") << 6 << QStringList{"4", "10", "3", "9", "6", "12", "7", "1", "5", "11", "2", "8"}
                            << QStringList{"8", "2", "11", "5", "1", "7", "12", "6", "9", "3", "10", "4"};
    QTest::newRow("book/page/line") << 7 << QStringList{"8", "1", "4", "12", "3",  "5",
                                                        "6", "7", "2", "9",  "10", "11"}
                                    << QStringList{"11", "10", "9",  "2", "7", "6",
                                                   "5",  "3",  "12", "4", "1", "8"};
}

// A click on a header orders the list by that column, a second click the other way round; the record
// numbers stay the main window's.
void FindWindowTest::headerClickOrdersTheList() {
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    QFETCH(QStringList, descending);
    QVERIFY(openFind());
    search("edFromYear", QStringLiteral("1890"));
    QCOMPARE(numbers().size(), 12);
    QHeaderView* header = find<QTableView>("tblFindResults")->horizontalHeader();
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    if (column == 0) // the list starts in record number order
        QCOMPARE(numbers(), ascending);
    else
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    QCOMPARE(numbers(), ascending);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    QCOMPARE(numbers(), descending);
    // The order lasts through another search.
    search("edPlace", QStringLiteral("fenwick"));
    QStringList fenwick;
    for (const QString& n : descending)
        if (n == "8" || n == "9" || n == "12")
            fenwick << n;
    QCOMPARE(numbers(), fenwick);
    QCOMPARE(WindowTest::text("Label35"), QStringLiteral("1"));
}

// Ctrl+C on the list copies the citations of the selected rows as Copy Citation words them; the two
// buttons add the selected rows, or all of them, to the print list in the list's order; Copy
// Citation's key works in the Find window.
void FindWindowTest::equalRowsFollowNameDateAndPlaceInTheBooks_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");
    QTest::addColumn<QStringList>("descending");
    // tests/data/find_equal_names.mrv: four John Smiths, two of them dying the same day (1 / 002 / 1 and
    // 2 / 010 / 1), and two deaths of Jun 1 1898. Rows as book / page / line; the ties always ascending.
    QTest::newRow("name") << 1 << QStringList{"1 / 001 / 1", "1 / 003 / 1", "2 / 001 / 2",
                                              "1 / 004 / 2", "1 / 002 / 1", "2 / 010 / 1"}
                          << QStringList{"2 / 001 / 2", "1 / 004 / 2", "1 / 002 / 1",
                                         "2 / 010 / 1", "1 / 003 / 1", "1 / 001 / 1"};
    QTest::newRow("date of death") << 3 << QStringList{"2 / 001 / 2", "1 / 003 / 1", "1 / 004 / 2",
                                                       "1 / 001 / 1", "1 / 002 / 1", "2 / 010 / 1"}
                                   << QStringList{"1 / 002 / 1", "2 / 010 / 1", "1 / 001 / 1",
                                                  "1 / 003 / 1", "1 / 004 / 2", "2 / 001 / 2"};
    QTest::newRow("place of death") << 4 << QStringList{"1 / 001 / 1", "1 / 002 / 1", "2 / 010 / 1",
                                                        "1 / 003 / 1", "2 / 001 / 2", "1 / 004 / 2"}
                                    << QStringList{"1 / 003 / 1", "2 / 001 / 2", "1 / 004 / 2",
                                                   "1 / 001 / 1", "1 / 002 / 1", "2 / 010 / 1"};
}

// Ordered by a column, rows equal in it follow the name, the date of death, then book, page and line;
// whatever order the main window's sort left equal names in.
void FindWindowTest::equalRowsFollowNameDateAndPlaceInTheBooks() {
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    QFETCH(QStringList, descending);
    m_form.reset();
    QVERIFY(QFile::remove(m_dir->filePath("Obitra.mrv")));
    QVERIFY(
        QFile::copy(QStringLiteral(TEST_DATA_DIR "/find_equal_names.mrv"), m_dir->filePath("Obitra.mrv")));
    openForm();
    QVERIFY(openFind());
    search("edFromYear", QStringLiteral("1800"));
    auto* table = find<QTableView>("tblFindResults");
    const auto places = [table] {
        QStringList listed;
        for (int r = 0; r < table->model()->rowCount(); ++r)
            listed << table->model()->index(r, FindResultsModel::BookPageLine).data().toString();
        return listed;
    };
    QCOMPARE(places().size(), 6);
    QHeaderView* header = table->horizontalHeader();
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    QCOMPARE(places(), ascending);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    QCOMPARE(places(), descending);
}

// "1,200 records", and column widths that only ever widen from one search to the next.
void FindWindowTest::countIsGroupedInThousands() {
    m_form.reset();
    QFile file(m_dir->filePath("Obitra.mrv"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray::fromStdString(generatedRegister(1200)));
    file.close();
    openForm();
    QVERIFY(openFind());
    search("edFromYear", QStringLiteral("1800"));
    QCOMPARE(find<QLabel>("lblFindCount")->text(), QStringLiteral("1,200 records"));
    auto* table = find<QTableView>("tblFindResults");
    std::vector<int> widths;
    for (int c = 0; c < table->model()->columnCount(); ++c)
        widths.push_back(table->columnWidth(c));
    search("edSurname", QStringLiteral("Name1"));
    QVERIFY(find<QLabel>("lblFindCount")->text().endsWith(QStringLiteral(" records")));
    for (int c = 0; c < table->model()->columnCount(); ++c)
        QVERIFY(table->columnWidth(c) >= widths[static_cast<std::size_t>(c)]);
    search("edSurname", QStringLiteral("Name1199"));
    QCOMPARE(find<QLabel>("lblFindCount")->text(), QStringLiteral("1 record"));
}

void FindWindowTest::citationsAndPrintListFromTheList() {
    QVERIFY(openFind());
    search("edPlace", QStringLiteral("fenwick")); // 8 Lehmann, 9 Morrow, 12 Zimmer
    auto* table = find<QTableView>("tblFindResults");
    auto* addSelected = find<QPushButton>("btnAddSelectedToPL");
    auto* addAll = find<QPushButton>("btnAddAllToPL");
    QVERIFY(addAll->isEnabled());
    const auto rowCentre = [table](int r) { return table->visualRect(table->model()->index(r, 1)).center(); };
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowCentre(0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(2));
    QCOMPARE(table->selectionModel()->selectedRows().size(), 2);
    QVERIFY(addSelected->isEnabled());
    m_seam->copies.clear();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(m_seam->copies.size(), std::size_t(1));
    const QString lehmann = toolOutput({"cite", "--order", "name", "--position", "7"}).trimmed();
    const QString zimmer = toolOutput({"cite", "--order", "name", "--position", "11"}).trimmed();
    QVERIFY(lehmann.contains(QStringLiteral("Lehmann, Jakob")));
    QCOMPARE(m_seam->copies[0], lehmann + QStringLiteral("\r\n") + zimmer);
    QCOMPARE(QGuiApplication::clipboard()->text(), m_seam->copies[0]);

    QTest::mouseClick(addSelected, Qt::LeftButton);
    QCOMPARE(WindowTest::text("lblPLCount"), QStringLiteral("2"));
    // All matches, in the list's order: by name descending here.
    QHeaderView* header = table->horizontalHeader();
    const QPoint name(header->sectionViewportPosition(1) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, name);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, name);
    QCOMPARE(numbers(), (QStringList{"12", "9", "8"}));
    // Each record once: those on the list already are not added again.
    QTest::mouseClick(addAll, Qt::LeftButton);
    QCOMPARE(WindowTest::text("lblPLCount"), QStringLiteral("3"));
    QStringList listed;
    for (PDeathRecord rec : m_form->browser().printList())
        listed << QString::fromLatin1(rec->Surname());
    QCOMPARE(listed, (QStringList{"Lehmann", "Zimmer", "Morrow"}));
    QTest::mouseClick(addAll, Qt::LeftButton);
    QCOMPARE(WindowTest::text("lblPLCount"), QStringLiteral("3"));

    // Copy Citation (Ctrl+Shift+T) with the cursor in a field of the Find window: the record on view.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(1, 1)).center());
    QCOMPARE(WindowTest::text("lblName"), QStringLiteral("Morrow, James"));
    auto* surname = find<QLineEdit>("edSurname");
    surname->setFocus();
    m_seam->copies.clear();
    QTest::keyClick(surname, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_seam->copies.size(), std::size_t(1));
    QCOMPARE(m_seam->copies[0], toolOutput({"cite", "--order", "name", "--position", "8"}).trimmed());
    QCOMPARE(surname->text(), QString());
}

void FindWindowTest::readableInEveryTheme_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The problem messages at 4.5:1 against the window at least, the pictures of the navigation buttons
// and of Close at 3:1 against their buttons, in a light and in a dark theme, also when the theme
// changes while the windows are open.
void FindWindowTest::readableInEveryTheme() {
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    const QPalette palette = dark ? darkPalette() : QApplication::style()->standardPalette();
    QApplication::setPalette(palette);
    FindWindow* window = openFind();
    QVERIFY(window);
    QCOMPARE(window->palette().color(QPalette::Window), palette.color(QPalette::Window));
    search("edFromYear", QStringLiteral("x"));
    auto* problem = find<QLabel>("errFromYear");
    QVERIFY(problem->isVisible());
    const auto check = [&] {
        const QColor red = problem->palette().color(QPalette::WindowText);
        const double contrast = wcagContrast(red, window->palette().color(QPalette::Window));
        QVERIFY2(contrast >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2: %3")
                                .arg(red.name(), window->palette().color(QPalette::Window).name())
                                .arg(contrast)));
        const std::pair<const char*, QStyle::StandardPixmap> pictures[] = {
            {"btnFirst", QStyle::SP_MediaSkipBackward},
            {"btnJumpLeft", QStyle::SP_MediaSeekBackward},
            {"btnPrev", QStyle::SP_ArrowLeft},
            {"btnNext", QStyle::SP_ArrowRight},
            {"btnJumpRight", QStyle::SP_MediaSeekForward},
            {"btnLast", QStyle::SP_MediaSkipForward},
            {"btnClose", QStyle::SP_DialogCloseButton}};
        const bool darkNow = QApplication::palette().color(QPalette::Button).lightness() < 128;
        for (const auto& [name, standard] : pictures) {
            auto* b = find<QAbstractButton>(name);
            const QImage shown = b->icon().pixmap(QSize(16, 16)).toImage();
            if (!darkNow) { // the style's own pictures, as the window was designed; the arrows the program's
                const QIcon designed = standard == QStyle::SP_ArrowLeft ? arrowIcon(Qt::LeftArrow)
                                       : standard == QStyle::SP_ArrowRight
                                           ? arrowIcon(Qt::RightArrow)
                                           : b->style()->standardIcon(standard);
                QCOMPARE(shown, designed.pixmap(QSize(16, 16)).toImage());
                continue;
            }
            const QColor painted = paintedColour(shown);
            QVERIFY2(painted.isValid(), name);
            const QColor face = b->palette().color(QPalette::Button);
            QVERIFY2(
                wcagContrast(painted, face) >= 3.0,
                qPrintable(
                    QStringLiteral("%1: %2 on %3").arg(QLatin1String(name), painted.name(), face.name())));
        }
    };
    check();
    // To look at: MRV_TEST_SHOTS=folder keeps a picture of both windows in each theme.
    if (const QString shots = qEnvironmentVariable("MRV_TEST_SHOTS"); !shots.isEmpty()) {
        const QString theme = QLatin1String(dark ? "dark" : "light");
        m_form->grab().save(shots + QStringLiteral("/main-%1.png").arg(theme));
        window->grab().save(shots + QStringLiteral("/find-%1.png").arg(theme));
    }
    // The other theme while the windows are open.
    QApplication::setPalette(dark ? QApplication::style()->standardPalette() : darkPalette());
    QCoreApplication::processEvents();
    check();
}

// Opened the first time, the window stands beside the main window, wholly on the screen, and never
// over it; where the screen has no room beside the centred main window (1280 pixels wide), the main
// window moves aside. Closed and opened in another run, it stands where the user left it.
void FindWindowTest::opensBesideTheMainWindow() {
    const QRect screen = m_form->screen()->availableGeometry();
    if (screen.width() < m_form->frameGeometry().width() + 8 + 520)
        QSKIP("the screen has no room for two windows side by side");
    // The settings (where the window stood) in a folder of the test's own.
    QTemporaryDir settings;
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QCoreApplication::setOrganizationName(QStringLiteral("mrv-viewer-test"));
    const auto forget = qScopeGuard([configHome] {
        QCoreApplication::setOrganizationName(QString());
        qputenv("XDG_CONFIG_HOME", configHome);
    });
    const QRect mainBefore = m_form->frameGeometry();
    FindWindow* window = openFind();
    QVERIFY(window);
    const QRect find = window->frameGeometry();
    const QRect main = m_form->frameGeometry();
    QVERIFY(!find.intersects(main));
    QVERIFY(screen.contains(find));
    QVERIFY(screen.contains(main));
    QVERIFY(find.width() >= 520);
    QCOMPARE(main.top(), mainBefore.top());
    // The main window moves only when it must.
    const bool roomBeside = screen.right() - mainBefore.right() - 8 >= 520 || mainBefore.left() - 8 >= 520;
    QCOMPARE(main == mainBefore, roomBeside);

    // The user moves it lower down and closes it; the next run opens it there.
    const QPoint moved = find.topLeft() + QPoint(0, 40);
    window->move(moved);
    window->close();
    m_form.reset();
    openForm();
    window = openFind();
    QVERIFY(window);
    QCOMPARE(window->frameGeometry().topLeft(), moved);
    QVERIFY(!window->frameGeometry().intersects(m_form->frameGeometry()));
}

QTEST_MAIN(FindWindowTest)
#include "FindWindowTest.moc"
