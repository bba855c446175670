// The Help menu and its manual, File > View Print List... and the star of a marked record, in the real
// window offscreen.
#include "FontSetup.h"
#include "FormFixture.h"
#include "HelpWindow.h"
#include "MarkDatabase.h"
#include "PrivateUserFolders.h"
#include "TForm1.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

#include <set>

namespace {

QStringList visibleTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* a : actions)
        if (!a->isSeparator())
            texts << a->text().remove(QLatin1Char('&'));
    return texts;
}

QString resourceText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class HelpAndPrintListTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void helpMenuComesLast();
    void manualLinksAndPicturesResolve();
    void manualNamesEveryMenuKey();
    void keyboardShortcutsListEveryMenuKey();
    void findFieldsHaveTooltips();
    void printListWindowFollowsAndChangesTheList();
    void starShowsAMarkedRecord();

private:
    PrivateUserFolders m_folders;
    QWidget* pressOnMain(Qt::Key key, Qt::KeyboardModifiers modifiers, const char* opens);
    QStringList listed(QTableView* table, int column) const;
};

void HelpAndPrintListTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    // The marks database goes to the test's own data folder (m_folders), never the user's.
    QVERIFY(m_folders.isValid());
    setUpFonts();
}

void HelpAndPrintListTest::init() {
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(MarkDatabase::defaultPath() + QLatin1String(suffix));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/window_register.mrv"), m_dir->filePath("Obitra.mrv")));
    // By its whole path, as the marks know a register by its file.
    RegisterBrowser::Options options = testOptions();
    options.fileName = m_dir->filePath("Obitra.mrv");
    m_form = startWindow(m_dir->path(), m_seam, options);
}

void HelpAndPrintListTest::cleanup() {
    m_form.reset();
    m_dir.reset();
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(MarkDatabase::defaultPath() + QLatin1String(suffix));
}

// A key on the main window, as the user presses it; the window it opens, once it is on the screen.
QWidget* HelpAndPrintListTest::pressOnMain(Qt::Key key, Qt::KeyboardModifiers modifiers, const char* opens) {
    m_form->activateWindow();
    if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == m_form.get(); }))
        return nullptr;
    QTest::keyClick(m_form.get(), key, modifiers);
    if (!opens)
        return m_form.get();
    auto* window = m_form->findChild<QWidget*>(QString::fromLatin1(opens));
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

QStringList HelpAndPrintListTest::listed(QTableView* table, int column) const {
    QStringList cells;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        cells << table->model()->index(r, column).data().toString();
    return cells;
}

// File, Edit, Search and About where they stood on the bar, and Help last: the manual on
// F1, the keyboard shortcuts and About, which shows the About window as About on the bar does.
void HelpAndPrintListTest::helpMenuComesLast() {
    QCOMPARE(visibleTexts(m_form->menuBar()->actions()),
             (QStringList{"File", "Edit", "View", "Search", "About", "Help"}));
    QCOMPARE(visibleTexts(find<QMenu>("mnuHelp")->actions()),
             (QStringList{"Manual", "Keyboard Shortcuts", "About Tolvane County Death Records"}));
    QCOMPARE(find<QAction>("mnuManual")->shortcut(), QKeySequence(Qt::Key_F1));
    QVERIFY(find<QMenu>("mnuFile")->actions().contains(find<QAction>("mnuViewPrintList")));
    QCOMPARE(find<QAction>("mnuViewPrintList")->text(), QStringLiteral("View Print Lis&t..."));
    QCOMPARE(find<QAction>("mnuViewPrintList")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));

    int abouts = 0;
    m_seam->onModal = [&abouts](QDialog& d) { abouts += d.objectName() == QStringLiteral("TForm2"); };
    trigger("mnuAbout");
    trigger("mnuHelpAbout");
    QCOMPARE(abouts, 2);

    auto* help = pressOnMain(Qt::Key_F1, Qt::NoModifier, "HelpWindow");
    QVERIFY(help);
    auto* browser = control<QTextBrowser>(help, "manualBrowser");
    QCOMPARE(browser->source(), QUrl(HelpWindow::manualUrl()));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Finding a person")));
    // F1 works in the manual's own window too, and the main window's record stays.
    QCOMPARE(text("Label35"), QStringLiteral("1"));
}

// Every link of the manual leads to a part of it or to one of its files, every picture in it is there,
// and it fetches nothing from outside. The same files are installed (tests/install checks them there).
void HelpAndPrintListTest::manualLinksAndPicturesResolve() {
    const QString html = resourceText(QStringLiteral(":/manual/index.html"));
    QVERIFY(!html.isEmpty());
    std::set<QString> anchors;
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QStringLiteral("\\b(?:name|id)=\"([^\"]+)\"")).globalMatch(html))
        anchors.insert(m.captured(1));
    int links = 0, pictures = 0;
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QStringLiteral("\\b(href|src)=\"([^\"]*)\"")).globalMatch(html)) {
        const QString target = m.captured(2);
        QVERIFY2(!target.contains(QLatin1String("://")), qPrintable(target));
        (m.captured(1) == QLatin1String("src") ? pictures : links) += 1;
        if (target.startsWith(QLatin1Char('#'))) {
            QVERIFY2(anchors.count(target.mid(1)) == 1, qPrintable(target));
            continue;
        }
        const QString file = QStringLiteral(":/manual/") + target.section(QLatin1Char('#'), 0, 0);
        QVERIFY2(QFile::exists(file), qPrintable(target));
        if (m.captured(1) == QLatin1String("src"))
            QVERIFY2(!QImage(file).isNull(), qPrintable(target));
    }
    QVERIFY(links >= 10);
    QVERIFY(pictures >= 5);

    // The window follows a link within the manual.
    auto* help = pressOnMain(Qt::Key_F1, Qt::NoModifier, "HelpWindow");
    QVERIFY(help);
    auto* browser = control<QTextBrowser>(help, "manualBrowser");
    browser->setSource(QUrl(HelpWindow::manualUrl() + QStringLiteral("#marks")));
    QCOMPARE(browser->source().fragment(), QStringLiteral("marks"));
    QVERIFY(browser->verticalScrollBar()->value() > 0);
}

// The manual's keyboard section names every key of the menus.
void HelpAndPrintListTest::manualNamesEveryMenuKey() {
    const QString html = resourceText(QStringLiteral(":/manual/index.html"));
    const QString keys =
        html.section(QStringLiteral("name=\"keys\""), 1).section(QStringLiteral("<h2>"), 0, 0);
    QVERIFY(!keys.isEmpty());
    for (const QAction* a : m_form->findChildren<QAction*>()) {
        if (a->shortcut().isEmpty() || a->parent() != m_form.get())
            continue;
        const QString key = a->shortcut().toString(QKeySequence::PortableText);
        QVERIFY2(keys.contains(QStringLiteral("<b>") + key + QStringLiteral("</b>")),
                 qPrintable(a->objectName() + QStringLiteral(": ") + key));
    }
}

void HelpAndPrintListTest::keyboardShortcutsListEveryMenuKey() {
    trigger("mnuKeyboardShortcuts");
    auto* help = m_form->findChild<QWidget*>(QStringLiteral("HelpWindow"));
    QVERIFY(help && help->isVisible());
    const QString shown = control<QTextBrowser>(help, "manualBrowser")->toPlainText();
    for (const QAction* a : m_form->findChildren<QAction*>()) {
        if (a->shortcut().isEmpty() || a->parent() != m_form.get())
            continue;
        QVERIFY2(shown.contains(a->shortcut().toString(QKeySequence::NativeText)),
                 qPrintable(a->objectName()));
        QVERIFY2(shown.contains(a->text().remove(QLatin1Char('&'))), qPrintable(a->objectName()));
    }
    for (const char* key : {"Home", "End", "Ctrl+Left"})
        QVERIFY2(shown.contains(QLatin1String(key)), key);
}

void HelpAndPrintListTest::findFieldsHaveTooltips() {
    QWidget* findWindow = pressOnMain(Qt::Key_F, Qt::ControlModifier, "FindWindow");
    QVERIFY(findWindow);
    for (const QLineEdit* field : findWindow->findChildren<QLineEdit*>()) {
        if (field->objectName().isEmpty()) // the editors inside the drop-down boxes
            continue;
        QVERIFY2(!field->toolTip().isEmpty(), qPrintable(field->objectName()));
    }
}

// The list shows the print list's entries in the order of adding, the same record twice if it was
// added twice; removing some or all changes the main window's Count; a click shows the record; an entry
// added meanwhile shows up at once.
void HelpAndPrintListTest::printListWindowFollowsAndChangesTheList() {
    // Abbott (1), Carver (4), Abbott again, Zimmer (12).
    click("btnAddToPL");
    for (int i = 0; i < 3; ++i)
        click("btnNext");
    click("btnAddToPL");
    click("btnFirst");
    click("btnAddToPL");
    click("btnLast");
    click("btnAddToPL");
    QCOMPARE(text("lblPLCount"), QStringLiteral("4"));
    QWidget* window = pressOnMain(Qt::Key_L, Qt::ControlModifier, "PrintListWindow");
    QVERIFY(window);
    auto* table = control<QTableView>(window, "tblPrintList");
    QCOMPARE(listed(table, 1),
             (QStringList{"Abbott, Mary Ann", "Carver, Thomas", "Abbott, Mary Ann", "Zimmer, Otto"}));
    QCOMPARE(listed(table, 0), (QStringList{"1", "4", "1", "12"}));
    QCOMPARE(control<QLabel>(window, "lblPrintListCount")->text(),
             QStringLiteral("4 records on the print list"));

    // A click shows the record in the main window.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(1, 1)).center());
    QCOMPARE(text("lblName"), QStringLiteral("Carver, Thomas"));
    QCOMPARE(text("Label35"), QStringLiteral("4"));

    // The second Abbott and Zimmer selected and removed: the first Abbott stays.
    table->selectionModel()->clearSelection();
    for (int row : {2, 3})
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::mouseClick(control<QAbstractButton>(window, "btnRemoveFromPL"), Qt::LeftButton);
    QCOMPARE(listed(table, 1), (QStringList{"Abbott, Mary Ann", "Carver, Thomas"}));
    QCOMPARE(text("lblPLCount"), QStringLiteral("2"));
    // Delete takes the current one off.
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(listed(table, 1), QStringList{"Carver, Thomas"});
    QCOMPARE(text("lblPLCount"), QStringLiteral("1"));

    // Add to List in the main window shows up; the tab's sort renumbers the rows.
    click("btnLast");
    click("btnAddToPL");
    QCOMPARE(listed(table, 1), (QStringList{"Carver, Thomas", "Zimmer, Otto"}));
    QTabBar* tabs = find<QTabWidget>("PageControl1")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center()); // by date of death
    QCOMPARE(listed(table, 0), (QStringList{"3", "4"}));

    QTest::mouseClick(control<QAbstractButton>(window, "btnRemoveAllFromPL"), Qt::LeftButton);
    QCOMPARE(table->model()->rowCount(), 0);
    QCOMPARE(text("lblPLCount"), QStringLiteral("0"));
    QCOMPARE(control<QLabel>(window, "lblPrintListCount")->text(),
             QStringLiteral("The print list is empty."));
}

// The star beside "Record #" is there only while the record on view is marked.
void HelpAndPrintListTest::starShowsAMarkedRecord() {
    auto* star = find<QLabel>("lblMarkStar");
    QCoreApplication::processEvents();
    QVERIFY(!star->isVisible());
    QVERIFY(!QFile::exists(MarkDatabase::defaultPath())); // looking made no database
    pressOnMain(Qt::Key_D, Qt::ControlModifier, nullptr); // Edit > Mark: Abbott starred
    QTRY_VERIFY(star->isVisible());
    QCOMPARE(star->text(), QStringLiteral("\u2605"));
    QCOMPARE(star->toolTip(), QStringLiteral("Starred"));
    // Right of the number, clear of it.
    QVERIFY(star->x() > find("Label35")->geometry().right());
    QCOMPARE(star->y() <= find("Label35")->geometry().bottom(), true);

    click("btnNext");
    QTRY_VERIFY(!star->isVisible());
    click("btnPrev");
    QTRY_VERIFY(star->isVisible());
    pressOnMain(Qt::Key_D, Qt::ControlModifier, nullptr); // the star taken away again
    QTRY_VERIFY(!star->isVisible());
}

QTEST_MAIN(HelpAndPrintListTest)
#include "HelpAndPrintListTest.moc"
