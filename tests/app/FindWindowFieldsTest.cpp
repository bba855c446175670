// The Find Person window's later fields on the real main window (offscreen): the age at death, the sex,
// years with unknown digits, nicknames in the parent's name, surnames without their punctuation. The
// fields are typed into and chosen as a user does; the list holds the records mrv-tool search finds.
#include "FindResultsModel.h"
#include "FindWindow.h"
#include "FontSetup.h"
#include "FormFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>

// The register is tests/data/tool_variants.mrv (listed in tests/tool/ToolOutputTest.cpp): 0 O'Brien,
// Hattie (F, 62?, father Meyer, Wm., mother Smith, Harriet, 1900); 1 O Brien, Harriet Ann (F, stillborn,
// Meyer, William, 18??); 2 Obrien, Fanny (M, 3 mos, Meyer, Bill / Hall, Frances, 1895); 3 Van Buren,
// Nellie (M, abt 45, Meyer, Wm., Jr. / Brown, Helen, 1910); 4 Vanburen, Helen (no sex, 151, Meyerson,
// William, 1920); 5 Mc Kay, Frank (M, 1 yr 6 mos, Kay, Francis, 1905).
class FindWindowFieldsTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fieldsFindWhatTheToolFinds_data();
    void fieldsFindWhatTheToolFinds();
    void badAgesShowBesideTheirField_data();
    void badAgesShowBesideTheirField();
    void newFieldsInTabOrder();

private:
    FindWindow* openFind();
    // The names of the listed records, and their positions in the main window's order (0-based).
    QStringList listedNames() const;
    QList<int> listedPositions() const;
    QList<int> toolPositions(const QStringList& criteria) const;
    void chooseSex(const QString& choice);
};

void FindWindowFieldsTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    setUpFonts();
}

void FindWindowFieldsTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QString path = m_dir->filePath("Obitra.mrv");
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/tool_variants.mrv"), path));
    RegisterBrowser::Options options = testOptions();
    options.fileName = path;
    m_form = startWindow(m_dir->path(), m_seam, options);
    QVERIFY(m_form->isActiveWindow());
}

void FindWindowFieldsTest::cleanup() {
    m_form.reset();
    m_dir.reset();
}

FindWindow* FindWindowFieldsTest::openFind() {
    QTest::keyClick(m_form.get(), Qt::Key_F, Qt::ControlModifier);
    auto* window = m_form->findChild<FindWindow*>();
    if (window && !QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        return nullptr;
    return window;
}

QStringList FindWindowFieldsTest::listedNames() const {
    const QAbstractItemModel* model = find<QTableView>("tblFindResults")->model();
    QStringList names;
    for (int r = 0; r < model->rowCount(); ++r)
        names << model->index(r, FindResultsModel::Name).data().toString();
    return names;
}

QList<int> FindWindowFieldsTest::listedPositions() const {
    const QAbstractItemModel* model = find<QTableView>("tblFindResults")->model();
    QList<int> positions;
    for (int r = 0; r < model->rowCount(); ++r)
        positions << model->index(r, FindResultsModel::RecordNumber).data().toInt() - 1;
    std::sort(positions.begin(), positions.end());
    return positions;
}

// The window sorts by name at start, as --order name does.
QList<int> FindWindowFieldsTest::toolPositions(const QStringList& criteria) const {
    QProcess tool;
    tool.start(QStringLiteral(MRV_TOOL_PATH), QStringList{QStringLiteral("search")}
                                                  << criteria << QStringLiteral("--order")
                                                  << QStringLiteral("name") << QStringLiteral("--locale")
                                                  << QStringLiteral("en_US") << QStringLiteral("--file")
                                                  << m_dir->filePath("Obitra.mrv"));
    QList<int> positions;
    if (!tool.waitForFinished() || tool.exitCode() != 0)
        return {-1};
    for (const QByteArray& line : tool.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            positions << line.left(line.indexOf('\t')).toInt();
    return positions;
}

// Down the list from the keyboard until the choice is current, as the user picks it.
void FindWindowFieldsTest::chooseSex(const QString& choice) {
    auto* sex = find<QComboBox>("cbSex");
    sex->setFocus();
    for (int i = 0; i < sex->count() && sex->currentText() != choice; ++i)
        QTest::keyClick(sex, Qt::Key_Down);
    QCOMPARE(sex->currentText(), choice);
}

void FindWindowFieldsTest::fieldsFindWhatTheToolFinds_data() {
    // Field texts as "objectName=text" (a text of the sex box is its choice), whether the variants box
    // is clicked off first, the names listed (in name order), and the same criteria for mrv-tool.
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("untick");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("criteria");
    QTest::newRow("parent by its abbreviations, box as it opens")
        << QStringList{"edParent=william meyer"} << false
        << QStringList{"O Brien, Harriet Ann", "O'Brien, Hattie", "Obrien, Fanny", "Van Buren, Nellie"}
        << QStringList{"--parent", "william meyer", "--variants"};
    QTest::newRow("parent as typed, box unticked")
        << QStringList{"edParent=william meyer"} << true << QStringList{"O Brien, Harriet Ann"}
        << QStringList{"--parent", "william meyer"};
    QTest::newRow("mother's nickname")
        << QStringList{"edParent=hattie smith"} << false << QStringList{"O'Brien, Hattie"}
        << QStringList{"--parent", "hattie smith", "--variants"};
    QTest::newRow("years with unknown digits") << QStringList{"edFromYear=18??", "edToYear=18??"} << false
                                               << QStringList{"O Brien, Harriet Ann", "Obrien, Fanny"}
                                               << QStringList{"--from", "18??", "--to", "18??"};
    QTest::newRow("age at death under two")
        << QStringList{"edFromAge=0", "edToAge=1"} << false
        << QStringList{"Mc Kay, Frank", "O Brien, Harriet Ann", "Obrien, Fanny"}
        << QStringList{"--age-from", "0", "--age-to", "1"};
    QTest::newRow("age and sex") << QStringList{"edFromAge=0", "edToAge=1", "cbSex=female"} << false
                                 << QStringList{"O Brien, Harriet Ann"}
                                 << QStringList{"--age-from", "0", "--age-to", "1", "--sex", "f"};
    QTest::newRow("male alone") << QStringList{"cbSex=male"} << false
                                << QStringList{"Mc Kay, Frank", "Obrien, Fanny", "Van Buren, Nellie"}
                                << QStringList{"--sex", "m"};
    QTest::newRow("surname without its apostrophe")
        << QStringList{"edSurname=obrien"} << false
        << QStringList{"O Brien, Harriet Ann", "O'Brien, Hattie", "Obrien, Fanny"}
        << QStringList{"--surname", "obrien"};
}

void FindWindowFieldsTest::fieldsFindWhatTheToolFinds() {
    QFETCH(QStringList, fields);
    QFETCH(bool, untick);
    QFETCH(QStringList, names);
    QFETCH(QStringList, criteria);
    QVERIFY(openFind());
    for (const QString& field : fields) {
        const QString name = field.section('=', 0, 0);
        const QString text = field.section('=', 1);
        if (name == QLatin1String("cbSex")) {
            chooseSex(text);
        } else {
            auto* edit = find<QLineEdit>(qPrintable(name));
            edit->setFocus();
            QTest::keyClicks(edit, text);
            QCOMPARE(edit->text(), text); // nothing completes or corrects what was typed
        }
    }
    auto* variants = find<QCheckBox>("chkVariants");
    QVERIFY(variants->isChecked());
    if (untick) {
        QTest::mouseClick(variants, Qt::LeftButton, {},
                          QPoint(variants->height() / 2, variants->height() / 2));
        QVERIFY(!variants->isChecked());
    }
    QTest::mouseClick(find<QPushButton>("btnFind"), Qt::LeftButton);
    QCOMPARE(find<QLabel>("lblFindCount")->text(),
             names.size() == 1 ? QStringLiteral("1 record") : QStringLiteral("%1 records").arg(names.size()));
    QStringList listed = listedNames();
    std::sort(listed.begin(), listed.end());
    std::sort(names.begin(), names.end());
    QCOMPARE(listed, names);
    QCOMPARE(listedPositions(), toolPositions(criteria));
    for (const char* problem : {"errCriteria", "errFromYear", "errToYear", "errFromAge", "errToAge"})
        QVERIFY2(find<QLabel>(problem)->isHidden(), problem);
}

void FindWindowFieldsTest::badAgesShowBesideTheirField_data() {
    QTest::addColumn<QString>("fromAge");
    QTest::addColumn<QString>("toAge");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("message");
    QTest::newRow("above 150") << "151"
                               << ""
                               << "errFromAge"
                               << "The from age must be a whole number from 0 to 150.";
    QTest::newRow("no number") << ""
                               << "abt 5"
                               << "errToAge"
                               << "The to age must be a whole number from 0 to 150.";
    QTest::newRow("from after to") << "5"
                                   << "4"
                                   << "errToAge"
                                   << "The to age is below the from age.";
}

void FindWindowFieldsTest::badAgesShowBesideTheirField() {
    QFETCH(QString, fromAge);
    QFETCH(QString, toAge);
    QFETCH(QString, label);
    QFETCH(QString, message);
    QVERIFY(openFind());
    QTest::keyClicks(find<QLineEdit>("edFromAge"), fromAge);
    QTest::keyClicks(find<QLineEdit>("edToAge"), toAge);
    QTest::keyClick(find<QLineEdit>(toAge.isEmpty() ? "edFromAge" : "edToAge"), Qt::Key_Return);
    auto* problem = find<QLabel>(qPrintable(label));
    QVERIFY(problem->isVisible());
    QCOMPARE(problem->text(), message);
    // The cursor goes to the field to mend, and the list is empty.
    QCOMPARE(QApplication::focusWidget(), find<QLineEdit>(label == "errFromAge" ? "edFromAge" : "edToAge"));
    QCOMPARE(find<QTableView>("tblFindResults")->model()->rowCount(), 0);
}

// Tab from the years goes through the ages and the sex to the place of death; the captions' keys reach
// the fields.
void FindWindowFieldsTest::newFieldsInTabOrder() {
    QVERIFY(openFind());
    find<QLineEdit>("edToYear")->setFocus();
    const char* order[] = {"edFromAge", "edToAge", "cbSex", "edPlace"};
    for (const char* name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
    auto* sex = find<QComboBox>("cbSex");
    QCOMPARE(sex->count(), 3);
    QCOMPARE((QStringList{sex->itemText(0), sex->itemText(1), sex->itemText(2)}),
             (QStringList{"any", "female", "male"}));
    QCOMPARE(sex->currentText(), QStringLiteral("any"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), find<QLineEdit>("edFromAge"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), find<QLineEdit>("edToAge"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(sex));
}

QTEST_MAIN(FindWindowFieldsTest)
#include "FindWindowFieldsTest.moc"
