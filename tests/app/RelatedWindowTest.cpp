// The Related Records window in the real main window: the groups it lists for the record on view, how
// it follows the main window's keys and buttons, its tabs and another register, how a listed record is
// chosen with the mouse and the keys, and the record set it offers to the export and the print preview.
#include "RelatedWindow.h"
#include "FormFixture.h"
#include "RecordSetModel.h"
#include "RecordTexts.h"

#include <QAction>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

namespace {

const QString Fixture = QStringLiteral(TEST_DATA_DIR "/related.mrv");

const QString Parents = QStringLiteral("Same father and mother");
const QString Father = QStringLiteral("Same father");
const QString Mother = QStringLiteral("Same mother");
const QString Household = QStringLiteral("Same surname and place, within 60 days");
const QString Duplicate = QStringLiteral("Possibly the same person");

} // namespace

class RelatedWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void itsKeyIsNoOtherCommandsKey();
    void listsTheGroupsOfTheRecordOnView();
    void opensBesideTheMainWindow_data();
    void opensBesideTheMainWindow();
    void saysWhenNothingIsRelated_data();
    void saysWhenNothingIsRelated();
    void followsTheMainWindowsKeysAndButtons();
    void followsReSortsAndAnotherRegister();
    void aClickedRecordIsShownAndFollowed();
    void theKeysMoveThroughTheRecordsAndEnterChooses();
    void offersItsRecordsToTheExportAndThePreview();
    void saysTheAgeItReadsShortly_data();
    void saysTheAgeItReadsShortly();

private:
    RelatedWindow* openRelated();
    void activateMain();
    // Steps through the main window with its keys until the record with this ordinal is on view.
    void stepTo(std::uint32_t ordinal);
    std::uint32_t onView() const { return m_form->browser().curRecord()->Ordinal; }
    QTableView* table(RelatedWindow* w) const { return control<QTableView>(w, "tblRelated"); }
    // The list as the user reads it: a heading alone, a record as "name | age | date | place"; and every
    // record's number checked against the main window's order on the way.
    QStringList listed(RelatedWindow* w) const;
    // The text of the table's current row (as listed() gives it).
    QString currentRow(RelatedWindow* w) const;
    QString label(RelatedWindow* w, const char* name) const;

    QTemporaryDir m_dir;
    TestSeam* m_seam = nullptr;
    std::unique_ptr<TForm1> m_form;
};

void RelatedWindowTest::init() {
    RegisterBrowser::Options options = testOptions();
    options.fileName = Fixture;
    options.filePath = Fixture.toStdString();
    m_form = startWindow(m_dir.path(), m_seam, options);
}

void RelatedWindowTest::cleanup() { m_form.reset(); }

RelatedWindow* RelatedWindowTest::openRelated() {
    QAction* item = m_form->findChild<QAction*>(QStringLiteral("mnuRelatedRecords"));
    if (!item || item->shortcut() != QKeySequence(Qt::CTRL | Qt::Key_R) ||
        item->text() != QStringLiteral("&Related Records...") ||
        !m_form->findChild<QMenu*>(QStringLiteral("mnuSearch"))->actions().contains(item))
        return nullptr;
    QTest::keyClick(m_form.get(), Qt::Key_R, Qt::ControlModifier);
    auto* w = m_form->findChild<RelatedWindow*>();
    if (w && !QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

void RelatedWindowTest::activateMain() {
    // The main window takes the keys only while it is the active window.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_form.get(); }));
}

void RelatedWindowTest::stepTo(std::uint32_t ordinal) {
    activateMain();
    QTest::keyClick(m_form.get(), Qt::Key_Home);
    const std::size_t count = m_form->browser().records().size();
    for (std::size_t i = 0; i < count && onView() != ordinal; ++i)
        QTest::keyClick(m_form.get(), Qt::Key_Right);
    QCOMPARE(onView(), ordinal);
}

QStringList RelatedWindowTest::listed(RelatedWindow* w) const {
    QStringList rows;
    const QAbstractItemModel* model = table(w)->model();
    const RecordList& records = m_form->browser().records();
    for (int r = 0; r < model->rowCount(); ++r) {
        const auto cell = [&](int column) { return model->index(r, column).data().toString(); };
        if (!(model->flags(model->index(r, 0)) & Qt::ItemIsSelectable)) {
            rows << cell(RecordSetModel::RecordNumber);
            continue;
        }
        const QString name = cell(RecordSetModel::Name);
        const int position = cell(RecordSetModel::RecordNumber).toInt() - 1;
        if (position < 0 || position >= int(records.size()) ||
            recordtexts::listedName(*records[std::size_t(position)]) != name)
            rows << QStringLiteral("(wrong number %1 for %2)").arg(position + 1).arg(name);
        rows << QStringList{name, cell(RecordSetModel::Age), cell(RecordSetModel::DateOfDeath),
                            cell(RecordSetModel::PlaceOfDeath)}
                    .join(QStringLiteral(" | "));
    }
    return rows;
}

QString RelatedWindowTest::currentRow(RelatedWindow* w) const {
    const int row = table(w)->currentIndex().row();
    const QStringList rows = listed(w);
    return row >= 0 && row < rows.size() ? rows[row] : QString();
}

QString RelatedWindowTest::label(RelatedWindow* w, const char* name) const {
    auto* l = control<QLabel>(w, name);
    return l && l->isVisible() ? l->text() : QString();
}

void RelatedWindowTest::itsKeyIsNoOtherCommandsKey() {
    // Every key of the main window's menus belongs to one item only.
    QHash<QKeySequence, QString> owner;
    for (const QAction* action : m_form->findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts()) {
            QVERIFY2(!owner.contains(key),
                     qPrintable(key.toString() + QStringLiteral(": ") + owner.value(key) +
                                QStringLiteral(" and ") + action->objectName()));
            owner.insert(key, action->objectName());
        }
    }
    QCOMPARE(owner.value(QKeySequence(Qt::CTRL | Qt::Key_R)), QStringLiteral("mnuRelatedRecords"));
    // Ctrl+R opens the window and leaves the main window's record and tab alone.
    stepTo(3);
    const int tab = control<QTabWidget>(m_form.get(), "PageControl1")->currentIndex();
    QVERIFY(openRelated());
    QCOMPARE(onView(), 3u);
    QCOMPARE(control<QTabWidget>(m_form.get(), "PageControl1")->currentIndex(), tab);
}

void RelatedWindowTest::listsTheGroupsOfTheRecordOnView() {
    stepTo(0);
    RelatedWindow* w = openRelated();
    QVERIFY(w);
    QCOMPARE(label(w, "lblRelatedName"), QStringLiteral("Smith, Anna"));
    QCOMPARE(label(w, "lblRelatedBorn"), QStringLiteral("born about 1888-1889 (age 4 at death)"));
    QCOMPARE(label(w, "lblRelatedMessage"), QString());
    // Each group in the main window's order (names here), the kinds in their order.
    QCOMPARE(listed(w), (QStringList{Parents, "Smith, Carl | 6 | Jan 20 1893 | oak grove", Father,
                                     "Smith, Baby | 3 days | Jan 5 1894 | Kettle Creek",
                                     "Smith, Infant | 2 mos | Dec 15 1893 | Kettle Creek", Mother,
                                     "Jones, Lucy | 30 | Feb 2 1894 | Brenholm", Household,
                                     "Smith, Walter | 40 | March 10 1893 | Oak Grove",
                                     "Smith, Walter | 40 | Mar 11 1893 | Oak Grove", Duplicate,
                                     "SMITH, Anna | 5 | Jan 11 1893 | Brenholm"}));
    // The list has the keys, on the first record.
    QCOMPARE(QApplication::focusWidget(), table(w));
    QCOMPARE(currentRow(w), QStringLiteral("Smith, Carl | 6 | Jan 20 1893 | oak grove"));
}

void RelatedWindowTest::opensBesideTheMainWindow_data() {
    // Where the main window stands: its left edge as a share of the room the screen leaves beside it.
    QTest::addColumn<double>("share");
    QTest::newRow("centred, too little room for the whole window on either side") << 0.5;
    QTest::newRow("at the left edge") << 0.0;
    QTest::newRow("at the right edge") << 1.0;
}

// The test runs on a screen 1600 pixels wide (CMakeLists.txt): the main window leaves room beside it
// wherever it stands, though not always for the whole window.
void RelatedWindowTest::opensBesideTheMainWindow() {
    QFETCH(double, share);
    const QRect screen = m_form->screen()->availableGeometry();
    const int spare = screen.width() - m_form->frameGeometry().width();
    if (spare / 2 < 300)
        QSKIP("the screen has no room beside the main window");
    stepTo(0); // Smith, Anna, with a relative of every kind
    m_form->move(screen.left() + int(spare * share), screen.top() + 40);
    RelatedWindow* w = openRelated();
    QVERIFY(w);
    const QRect main = m_form->frameGeometry();
    QVERIFY2(!w->frameGeometry().intersects(main), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                  .arg(w->frameGeometry().x())
                                                                  .arg(w->frameGeometry().y())
                                                                  .arg(w->frameGeometry().width())
                                                                  .arg(w->frameGeometry().height())));
    QVERIFY(screen.contains(w->frameGeometry()));
    QCOMPARE(w->frameGeometry().top(), main.top());
    QVERIFY(w->width() >= w->minimumSizeHint().width());
    // Every column in sight where there is room for them all; else they scroll, the record numbers and
    // names in sight.
    QTableView* t = table(w);
    QVERIFY(t->isVisible());
    const int room = int(spare * std::max(share, 1 - share)) - 8;
    if (room >= 900)
        QVERIFY(t->horizontalHeader()->length() <= t->viewport()->width());
    QVERIFY(t->columnViewportPosition(RecordSetModel::Name) + 40 < t->viewport()->width());
}

void RelatedWindowTest::saysWhenNothingIsRelated_data() {
    QTest::addColumn<int>("ordinal");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("born");
    QTest::newRow("a birth estimate") << 16 << "Green, Baby"
                                      << "born about 1893-1894 (age 10 days at death)";
    QTest::newRow("stillborn") << 15 << "White"
                               << "born about 1895 (stillborn)";
    QTest::newRow("no estimate") << 12 << "Pena, Jose"
                                 << "";
}

void RelatedWindowTest::saysWhenNothingIsRelated() {
    QFETCH(int, ordinal);
    QFETCH(QString, name);
    QFETCH(QString, born);
    RelatedWindow* w = openRelated();
    QVERIFY(w);
    stepTo(std::uint32_t(ordinal));
    QCOMPARE(label(w, "lblRelatedName"), name);
    QCOMPARE(label(w, "lblRelatedBorn"), born);
    QCOMPARE(label(w, "lblRelatedMessage"), QStringLiteral("No related records"));
    QVERIFY(!table(w)->isVisible());
}

void RelatedWindowTest::followsTheMainWindowsKeysAndButtons() {
    RelatedWindow* w = openRelated();
    QVERIFY(w);
    const auto shownName = [this] { return recordtexts::listedName(*m_form->browser().curRecord()); };
    QCOMPARE(label(w, "lblRelatedName"), shownName());
    activateMain();
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_End, Qt::Key_Left}) {
        const QString before = shownName();
        QTest::keyClick(m_form.get(), key);
        QVERIFY(shownName() != before);
        QCOMPARE(label(w, "lblRelatedName"), shownName());
    }
    for (const char* button : {"btnFirst", "btnNext", "btnJumpRight"}) {
        QTest::mouseClick(control<QAbstractButton>(m_form.get(), button), Qt::LeftButton);
        QCOMPARE(label(w, "lblRelatedName"), shownName());
    }
    // Closed, it follows nothing and offers nothing; opened again, it shows the record on view.
    QTest::mouseClick(control<QPushButton>(w, "btnCloseRelated"), Qt::LeftButton);
    QVERIFY(!w->isVisible());
    QVERIFY(!w->follower().relatedRecords());
    stepTo(0);
    QVERIFY(openRelated() == w);
    QCOMPARE(label(w, "lblRelatedName"), QStringLiteral("Smith, Anna"));
    QCOMPARE(listed(w).size(), 12);
}

void RelatedWindowTest::followsReSortsAndAnotherRegister() {
    RelatedWindow* w = openRelated();
    QVERIFY(w);
    auto* tabs = control<QTabWidget>(m_form.get(), "PageControl1");
    QTabBar* bar = tabs->tabBar();
    // Date of Death: Anna's relatives stand elsewhere (listed() checks every number).
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    stepTo(0);
    const QStringList byDeath = listed(w);
    // In death order the father's two children come the other way round (Infant before Baby).
    QCOMPARE(byDeath.mid(2, 3), (QStringList{Father, "Smith, Infant | 2 mos | Dec 15 1893 | Kettle Creek",
                                             "Smith, Baby | 3 days | Jan 5 1894 | Kettle Creek"}));
    table(w)->setCurrentIndex(table(w)->model()->index(6, 0)); // Jones, Lucy
    // Book/Page puts Anna first, so she stays on view: the same records, numbered again.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(onView(), 0u);
    QCOMPARE(listed(w).size(), 12);
    QCOMPARE(control<QTableView>(w, "tblRelated")->model()->index(1, 0).data().toString(),
             QStringLiteral("2"));
    QCOMPARE(currentRow(w), QStringLiteral("Jones, Lucy | 30 | Feb 2 1894 | Brenholm"));

    // Another register: its first record, then its own relatives.
    const QString other = QStringLiteral(TEST_DATA_DIR "/tool_search.mrv");
    m_seam->openAnswer = other;
    m_form->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
    QCOMPARE(m_form->browser().records().size(), std::size_t(8));
    QCOMPARE(label(w, "lblRelatedName"), recordtexts::listedName(*m_form->browser().curRecord()));
    stepTo(0); // Smith, Mary Ann, whose child Smith, Baby has the same parents
    QCOMPARE(label(w, "lblRelatedName"), QStringLiteral("Smith, Mary Ann"));
    const QStringList rows = listed(w);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0], Parents);
    QVERIFY2(rows[1].startsWith(QStringLiteral("Smith, Baby | ")), qPrintable(rows[1]));
}

void RelatedWindowTest::aClickedRecordIsShownAndFollowed() {
    stepTo(0);
    RelatedWindow* w = openRelated();
    QVERIFY(w);
    QTableView* t = table(w);
    // A heading is no record.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(5, 0)).center());
    QCOMPARE(onView(), 0u);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(6, 2)).center());
    QCOMPARE(onView(), 3u);
    QCOMPARE(control<QLabel>(m_form.get(), "lblName")->text(), QStringLiteral("Jones, Lucy"));
    QCOMPARE(label(w, "lblRelatedName"), QStringLiteral("Jones, Lucy"));
    QCOMPARE(label(w, "lblRelatedBorn"), QStringLiteral("born about 1863-1864 (age 30 at death)"));
    QCOMPARE(listed(w), (QStringList{Mother, "Smith, Anna | 4 | Jan 10 1893 | Oak Grove",
                                     "Smith, Carl | 6 | Jan 20 1893 | oak grove"}));
    // The record it came from stays under the cursor.
    QCOMPARE(currentRow(w), QStringLiteral("Smith, Anna | 4 | Jan 10 1893 | Oak Grove"));
}

void RelatedWindowTest::theKeysMoveThroughTheRecordsAndEnterChooses() {
    stepTo(3); // Jones, Lucy
    RelatedWindow* w = openRelated();
    QVERIFY(w);
    QTableView* t = table(w);
    QCOMPARE(QApplication::focusWidget(), t);
    QCOMPARE(currentRow(w), QStringLiteral("Smith, Anna | 4 | Jan 10 1893 | Oak Grove"));
    QTest::keyClick(t, Qt::Key_Down);
    QCOMPARE(currentRow(w), QStringLiteral("Smith, Carl | 6 | Jan 20 1893 | oak grove"));
    QCOMPARE(onView(), 3u); // moving chooses nothing
    QTest::keyClick(t, Qt::Key_Return);
    QCOMPARE(onView(), 1u);
    QCOMPARE(label(w, "lblRelatedName"), QStringLiteral("Smith, Carl"));
    // Carl's relatives; Lucy, where he was chosen from, under the cursor.
    QCOMPARE(listed(w), (QStringList{Parents, "Smith, Anna | 4 | Jan 10 1893 | Oak Grove", Father,
                                     "Smith, Baby | 3 days | Jan 5 1894 | Kettle Creek",
                                     "Smith, Infant | 2 mos | Dec 15 1893 | Kettle Creek", Mother,
                                     "Jones, Lucy | 30 | Feb 2 1894 | Brenholm", Household,
                                     "Smith, Hans | 50 | Mar 12 1893 | OAK  GROVE",
                                     "Smith, Walter | 40 | March 10 1893 | Oak Grove",
                                     "Smith, Walter | 40 | Mar 11 1893 | Oak Grove"}));
    QCOMPARE(currentRow(w), QStringLiteral("Jones, Lucy | 30 | Feb 2 1894 | Brenholm"));
    QCOMPARE(QApplication::focusWidget(), t);
    // The headings are passed over, up and down.
    QTest::keyClick(t, Qt::Key_Up);
    QCOMPARE(currentRow(w), QStringLiteral("Smith, Infant | 2 mos | Dec 15 1893 | Kettle Creek"));
    QTest::keyClick(t, Qt::Key_Down);
    QTest::keyClick(t, Qt::Key_Down);
    QCOMPARE(currentRow(w), QStringLiteral("Smith, Hans | 50 | Mar 12 1893 | OAK  GROVE"));
    QTest::keyClick(t, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(currentRow(w), QStringLiteral("Smith, Anna | 4 | Jan 10 1893 | Oak Grove"));
    QTest::keyClick(t, Qt::Key_Enter);
    QCOMPARE(onView(), 0u);
    QCOMPARE(label(w, "lblRelatedName"), QStringLiteral("Smith, Anna"));
    // Escape closes the window; the main window keeps the record.
    QTest::keyClick(t, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QCOMPARE(onView(), 0u);
}

// The age as the header says it, from what the Age field reads, and the birth years with it.
void RelatedWindowTest::saysTheAgeItReadsShortly_data() {
    QTest::addColumn<QByteArray>("age");
    QTest::addColumn<QString>("text");
    const std::pair<const char*, const char*> cases[] = {
        {"48", "age 48 at death"},
        {"48 yrs", "age 48 at death"},
        {"1 yr", "age 1 at death"},
        {"about 48", "age about 48 at death"},
        {"48?", "age about 48 at death"},
        {"1 mo", "age 1 month at death"},
        {"4mos", "age 4 months at death"},
        {"2 yrs 1 mo", "age 2 years 1 month at death"},
        {"3 wks 2 days", "age 3 weeks 2 days at death"},
        {"1 day", "age 1 day at death"},
        {"10 hrs", "age 10 hours at death"},
        {"0", "age 0 at death"},
        {"still born", "stillborn"},
        {"", ""},
        {"---", ""},
        {"old", ""},
    };
    for (const auto& [age, text] : cases)
        QTest::newRow(*age ? age : "(empty)") << QByteArray(age) << QString::fromLatin1(text);
}

void RelatedWindowTest::saysTheAgeItReadsShortly() {
    QFETCH(QByteArray, age);
    QFETCH(QString, text);
    const std::string_view bytes(age.constData(), std::size_t(age.size()));
    QCOMPARE(RelatedWindow::ageText(readings::readAge(bytes)), text);
    // Without a birth estimate nothing is said, whatever the age.
    QCOMPARE(RelatedWindow::bornText(std::nullopt, bytes), QString());
    QCOMPARE(RelatedWindow::bornText(readings::YearRange{1844, 1845}, bytes),
             text.isEmpty() ? QStringLiteral("born about 1844-1845")
                            : QStringLiteral("born about 1844-1845 (%1)").arg(text));
    QCOMPARE(RelatedWindow::bornText(readings::YearRange{1893, 1893}, bytes),
             text.isEmpty() ? QStringLiteral("born about 1893")
                            : QStringLiteral("born about 1893 (%1)").arg(text));
}

void RelatedWindowTest::offersItsRecordsToTheExportAndThePreview() {
    stepTo(0);
    RelatedWindow* w = openRelated();
    QVERIFY(w);
    // Export as CSV: Anna and her seven relatives, in the main window's order (names).
    m_seam->choiceAnswer = 3;
    const QString csv = m_dir.filePath(QStringLiteral("related.csv"));
    m_seam->saveAnswer = csv;
    m_form->findChild<QAction*>(QStringLiteral("mnuExportCsv"))->trigger();
    QCOMPARE(m_seam->choiceQuestions.size(), std::size_t(1));
    QCOMPARE(
        m_seam->choiceQuestions[0].choices,
        (QStringList{QStringLiteral("Whole Register (%1 records)").arg(m_form->browser().records().size()),
                     "Print List (none)", "Find Results (none)", "Related Records (8 records)"}));
    QCOMPARE(m_seam->choiceQuestions[0].enabled, (std::vector<bool>{true, false, false, true}));
    QProcess tool;
    tool.start(QStringLiteral(MRV_TOOL_PATH),
               {QStringLiteral("export"), QStringLiteral("--surname"), QStringLiteral("smith"),
                QStringLiteral("--order"), QStringLiteral("name"), QStringLiteral("--file"), Fixture,
                QStringLiteral("--locale"), QStringLiteral("en_US")});
    QVERIFY(tool.waitForFinished(60000));
    // Every Smith but Hans, Rose, Otto and the second Rose, with Jones, Lucy, as the name order puts them.
    QList<QByteArray> expected;
    for (const QByteArray& line : tool.readAllStandardOutput().split('\n'))
        if (!line.contains("Hans") && !line.contains("Rose") && !line.contains("Otto") && !line.isEmpty())
            expected << line;
    QFile written(csv);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = written.readAll().split('\n');
    lines.removeAll(QByteArray());
    QCOMPARE(lines.size(), 9); // the header and eight records
    QVERIFY(lines[1].contains("\"Jones\""));
    lines.removeAt(1);
    QCOMPARE(lines, expected);

    // Print Preview: the same eight records, two sheets to a page.
    m_seam->choiceQuestions.clear();
    m_seam->choiceAnswer = 2;
    m_seam->previewPdf = m_dir.filePath(QStringLiteral("preview.pdf"));
    m_form->findChild<QAction*>(QStringLiteral("mnuPrintPreview"))->trigger();
    QCOMPARE(m_seam->choiceQuestions.size(), std::size_t(1));
    QCOMPARE(m_seam->choiceQuestions[0].choices,
             (QStringList{"Record on View (1 record)", "Print List (none)", "Related Records (8 records)"}));
    QCOMPARE(m_seam->previews, 1);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {m_seam->previewPdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    QCOMPARE(printed.count(QStringLiteral("Smith, Walter")), 2);
    QCOMPARE(printed.count(QStringLiteral("Jones, Lucy")), 1);
    QVERIFY(!printed.contains(QStringLiteral("Smith, Hans")));
    QCOMPARE(printed.count(QLatin1Char('\f')), 4);
    QVERIFY(m_seam->messages.empty());

    // Closed, the window offers nothing: the whole register is all there is to export, without a question.
    w->close();
    m_seam->choiceQuestions.clear();
    m_seam->choiceAnswer = std::nullopt;
    const QString all = m_dir.filePath(QStringLiteral("all.csv"));
    m_seam->saveAnswer = all;
    m_form->findChild<QAction*>(QStringLiteral("mnuExportCsv"))->trigger();
    QVERIFY(m_seam->choiceQuestions.empty());
    QFile whole(all);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QCOMPARE(whole.readAll().count('\n'), qsizetype(m_form->browser().records().size() + 1));
}

QTEST_MAIN(RelatedWindowTest)
#include "RelatedWindowTest.moc"
