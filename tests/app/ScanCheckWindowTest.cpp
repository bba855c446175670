// View > Check Against Scans... on the real main window: Enter confirms the record and shows the next,
// F flags it "to do" with a note, Backspace goes back; the progress counts the checked records; the
// Marks window lists what was marked; nothing but the marks database is written. Run offscreen and in a
// real X server with a window manager.
#include "MarksListModel.h"
#include "MarksWindow.h"
#include "PageImageFixture.h"
#include "ScanCheckBar.h"

#include <QCryptographicHash>
#include <QLineEdit>
#include <QTableView>

class ScanCheckWindowTest : public PageImageTest {
    Q_OBJECT

private slots:
    void initTestCase() { generate(); }
    void init() { start(); }
    void cleanup() { stop(); }

    void checksRecordsAndTheMarksWindowShowsThem();
    void theKeysOfTheBoxesStayTheBoxes();

private:
    // The register and its scans, as bytes, to see that checking wrote none of them.
    QByteArray digestOfFiles() const {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString& name : QDir(m_dir->path()).entryList(QDir::Files) +
                                       QDir(m_dir->filePath("images")).entryList(QDir::Files)) {
            QFile f(QFileInfo::exists(m_dir->filePath(name)) ? m_dir->filePath(name)
                                                             : m_dir->filePath("images/" + name));
            if (f.open(QIODevice::ReadOnly))
                hash.addData(f.readAll());
        }
        return hash.result();
    }
    QString surnameOnView() const { return QString::fromLatin1(m_form->browser().curRecord()->Surname()); }
    void press(Qt::Key key) { QTest::keyClick(&canvas(), key); }
};

void ScanCheckWindowTest::checksRecordsAndTheMarksWindowShowsThem() {
    const QByteArray before = digestOfFiles();
    QStringList names;
    for (int i = 0; i < 3; ++i)
        names << QString::fromLatin1(m_form->browser().records()[std::size_t(i)]->Surname());
    pressOnMain(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    PageImageWindow* w = window();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(pageShown());
    ScanCheckBar& bar = w->checkBar();
    QVERIFY(bar.isVisible());
    QCOMPARE(text("lblCheckProgress"), QStringLiteral("0 of 160 checked"));
    QCOMPARE(text("lblCheckStatus"), QStringLiteral("not checked"));
    QCOMPARE(QApplication::focusWidget(), &canvas());

    // Enter: the first record is confirmed, the second on view with its page.
    QCOMPARE(surnameOnView(), names[0]);
    press(Qt::Key_Return);
    QCOMPARE(surnameOnView(), names[1]);
    QVERIFY(pageShown());
    QCOMPARE(text("lblCheckProgress"), QStringLiteral("1 of 160 checked"));
    // F: asked for a note, then flagged and on to the third.
    m_seam->textAnswer = QStringLiteral("the age reads 4 or 41");
    press(Qt::Key_F);
    QCOMPARE(m_seam->textQuestions.size(), std::size_t(1));
    QCOMPARE(m_seam->textQuestions[0].text, QString());
    QVERIFY(m_seam->textQuestions[0].label.contains(names[1]));
    QCOMPARE(surnameOnView(), names[2]);
    QCOMPARE(text("lblCheckProgress"), QStringLiteral("2 of 160 checked"));
    // A note asked for and cancelled: nothing happens.
    m_seam->textAnswer.reset();
    press(Qt::Key_F);
    QCOMPARE(surnameOnView(), names[2]);
    QCOMPARE(text("lblCheckProgress"), QStringLiteral("2 of 160 checked"));
    // Backspace: back to the flagged record, its status and note shown, offered when flagged again.
    press(Qt::Key_Backspace);
    QCOMPARE(surnameOnView(), names[1]);
    QCOMPARE(text("lblCheckStatus"), QStringLiteral("to do"));
    m_seam->textAnswer.reset();
    press(Qt::Key_F);
    QCOMPARE(m_seam->textQuestions.back().text, QStringLiteral("the age reads 4 or 41"));
    keepShot("scan-check");

    // The Marks window lists both, in the main window's order.
    pressOnMain(Qt::Key_M, Qt::ControlModifier);
    // (by its name: the Marks window has no meta-object of its own to be told apart by)
    auto* marks = static_cast<MarksWindow*>(m_form->findChild<QDialog*>(QStringLiteral("MarksWindow")));
    QVERIFY(marks);
    QVERIFY(QTest::qWaitFor([marks] { return QApplication::activeWindow() == marks; }));
    const MarksListModel& rows = marks->list();
    QCOMPARE(rows.rowCount(), 2);
    QCOMPARE(rows.row(0).mark.key.surname, names[0]);
    QCOMPARE(rows.row(0).mark.status, MarkStatus::Confirmed);
    QCOMPARE(rows.row(1).mark.key.surname, names[1]);
    QCOMPARE(rows.row(1).mark.status, MarkStatus::ToDo);
    QCOMPARE(rows.row(1).mark.note, QStringLiteral("the age reads 4 or 41"));
    const QAbstractItemModel* list = find<QTableView>("tblMarks")->model();
    QCOMPARE(list->index(0, 6).data().toString(), QStringLiteral("confirmed"));
    QCOMPARE(list->index(1, 6).data().toString(), QStringLiteral("to do"));
    // A mark changed there counts at once.
    activate(w);
    QCOMPARE(text("lblCheckProgress"), QStringLiteral("2 of 160 checked"));

    // Stopped, the keys are the window's again: Enter confirms nothing.
    click("btnCheckStop");
    QVERIFY(!bar.isVisible());
    press(Qt::Key_Return);
    QCOMPARE(surnameOnView(), names[1]);
    QCOMPARE(digestOfFiles(), before);
}

void ScanCheckWindowTest::theKeysOfTheBoxesStayTheBoxes() {
    pressOnMain(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(window() && QTest::qWaitForWindowExposed(window()));
    auto* names = find<QLineEdit>("edNamePattern");
    names->setFocus();
    QTest::keyClicks(names, QStringLiteral("Fb"));
    QTest::keyClick(names, Qt::Key_Backspace);
    QTest::keyClick(names, Qt::Key_Return); // "F" is no pattern: said so, nothing marked
    QCOMPARE(names->text(), QStringLiteral("F"));
    QCOMPARE(m_seam->textQuestions.size(), std::size_t(0));
    QCOMPARE(text("lblCheckProgress"), QStringLiteral("0 of 160 checked"));
    QCOMPARE(m_form->browser().curIndex(), 0);
    QVERIFY(!m_seam->messages.empty());
    QVERIFY(m_seam->messages.back().text.startsWith(QStringLiteral("\"F\" is no naming pattern")));
}

QTEST_MAIN(ScanCheckWindowTest)
#include "ScanCheckWindowTest.moc"
