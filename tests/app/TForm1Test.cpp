/*
 * Drives the real main window with simulated clicks and key presses and compares what it then
 * shows: labels, colours, geometry, clipboard, messages and the printed PDF. Every test row gets
 * an empty temporary folder, openForm or openFormWith puts a register there or leaves it out, and
 * the window is started on that folder. Dialogs, copies and printing go through the shared seam
 * object, which records them for the checks and takes the PDF path and modal hook a test sets
 * beforehand. The file must be in place before the window starts, and the window is destroyed
 * before its folder.
 */
#include "TForm1.h"
#include "FontSetup.h"
#include "FormBuilder.h"
#include "FormFixture.h"
#include "LetterBar.h"
#include "TestSeam.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <memory>

#include <sched.h>

namespace {

// Green is expected on the caption and value of the field the records are sorted by, Black on the
// former key once another tab is chosen.
const QColor Green(0, 128, 0);
const QColor Black(0, 0, 0);
// Window title with a register loaded. It is also expected as the first line of copied text and as
// the heading of a printed record. Without a register the title ends after the place name.
const QString Caption = QStringLiteral("Tolvane County Death Records - Brenholm (1892 - 1915)");

// Reads the role a label draws its text with from the palette, so the highlight is checked without
// grabbing pixels.
QColor textColor(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row, with init and cleanup around every run. No row
// can therefore rely on the record, tab or clipboard state of another.
class TForm1Test : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpShowsFirstRecordInNameOrder();
    void everyControlExists();
    void controlsStandAtTheirDesignedPlaces_data();
    void controlsStandAtTheirDesignedPlaces();
    void letterBarLayout();
    void letterBarFitsTheNamePage();
    void missingRegisterReportsOnceAndStillOpens();
    void choosingATabSortsAndHighlights_data();
    void choosingATabSortsAndHighlights();
    void navigationKeyNeverReachesTheComboBox_data();
    void navigationKeyNeverReachesTheComboBox();
    void keysGoToAnOpenMenuOrList_data();
    void keysGoToAnOpenMenuOrList();
    void copyKeysCopyOnce_data();
    void copyKeysCopyOnce();
    void letterButtonsJump_data();
    void letterButtonsJump();
    void aboutWindowOpensFreshEachTime();
    void printListPrintsTwoToAPage();
    void typedBoxTextsAreKept();
    void enterInABoxPressesItsButton_data();
    void enterInABoxPressesItsButton();
    void enterTakesACompletionAndFinds();
    void messagesStayOnTheScreenAndInTheirDirection();
    void aLongLoadShowsItsProgress();

private:
    // Opens the window in a fresh working folder, with or without the fixture register.
    void openForm(bool withRegister = true);
    // The same over a register of the test's own.
    void openFormWith(const QByteArray& registerBytes);
    // Types into an editable box as a user does, then leaves it with Tab.
    void typeInto(const char* box, const QString& text);
};

// Runs once ahead of all tests. The fonts have to be set up before the first window is built,
// because later checks compare the resolved family, weight and pixel size.
void TForm1Test::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    setUpFonts();
}

// A new folder for every row keeps a register or PDF written by one row out of sight of the next.
void TForm1Test::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// The order matters: the window goes first, while its working folder still exists, since
// destroying the QTemporaryDir deletes the folder.
void TForm1Test::cleanup() {
    m_form.reset();
    m_dir.reset();
}

// Returns void because the QVERIFY macros leave through a plain return. QFile::copy refuses to
// overwrite, so passing true requires that no Obitra.mrv is in the folder yet.
void TForm1Test::openForm(bool withRegister) {
    if (withRegister)
        QVERIFY(
            QFile::copy(QStringLiteral(TEST_DATA_DIR "/window_register.mrv"), m_dir->filePath("Obitra.mrv")));
    // The window loads its register while starting, so any message about the file is already
    // recorded when this returns.
    m_form = startWindow(m_dir->path(), m_seam);
    QVERIFY(m_form->isActiveWindow());
}

// Passes false to openForm, which here means "copy no fixture", so that the file just written is
// the one loaded. Closing it first flushes the buffered bytes; otherwise the window could read a
// shortened register.
void TForm1Test::openFormWith(const QByteArray& registerBytes) {
    QFile file(m_dir->filePath("Obitra.mrv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(registerBytes);
    file.close();
    openForm(false);
}

void TForm1Test::typeInto(const char* box, const QString& text) {
    auto* b = find<QComboBox>(box);
    // A completion popup of an earlier box may have taken the activation (offscreen has no window
    // manager to give it back).
    m_form->activateWindow();
    // Focus can be given only inside the active window, so the focus checks below depend on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    b->setFocus();
    QVERIFY(b->hasFocus());
    b->lineEdit()->clear();
    QTest::keyClicks(b->lineEdit(), text);
    // Leaving the box is part of the typing: a line edit reports its text as finished on Enter or
    // on losing the focus. The key goes to whatever holds the focus, and the check after it proves
    // that the box lost it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!b->hasFocus());
}

void TForm1Test::startUpShowsFirstRecordInNameOrder() {
    openForm();
    QCOMPARE(m_form->windowTitle(), Caption);
    // Label35 is the position in the current sort order, counted from 1.
    QCOMPARE(text("Label35"), QStringLiteral("1"));
    QCOMPARE(text("lblName"), QStringLiteral("Abbott, Mary Ann"));
    QCOMPARE(text("lblSex"), QStringLiteral("Female"));
    // The ampersand must come through as an ordinary character, neither doubled nor swallowed as a
    // shortcut marker.
    QCOMPARE(text("lblNotes"), QStringLiteral("Smith & Sons, undertakers"));
    QCOMPARE(textColor(find("lblName")), Green);
    QCOMPARE(textColor(find("Label2")), Green);
    QCOMPARE(textColor(find("lblDOD")), Black);
    QCOMPARE(find<QTabWidget>("PageControl1")->currentIndex(), 0);
    // Twelve months and the entry Any.
    QCOMPARE(find<QComboBox>("cbMonth")->count(), 13);
    QCOMPARE(find<QComboBox>("cbYear")->currentText(), QStringLiteral("Any"));
    QCOMPARE(find<QComboBox>("cbPage")->currentText(), QStringLiteral("001"));
    QVERIFY(m_seam->messages.empty());

    QCOMPARE(m_form->centralWidget()->size(), QSize(601, 544));
    // Equal minimum and maximum sizes make the window impossible to resize, which the fixed
    // control positions rely on.
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    // The menu bar stands above the 601 x 544 client area and takes nothing from it.
    QCOMPARE(m_form->centralWidget()->y(), m_form->menuBar()->height());
    // The faces asked for by name are there, not a fallback.
    QCOMPARE(QFontInfo(find("lblName")->font()).family(), QStringLiteral("DejaVu Sans Condensed"));
    QVERIFY(QFontInfo(find("lblName")->font()).bold());
    QCOMPARE(QFontInfo(find("Label1")->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(find("Label1")->font()).pixelSize(), 15);
}

// Looks the names up as QObject rather than QWidget, because the list mixes widgets with menu
// actions such as mnuCopy2CB. The search goes through all levels, so controls on tab pages and
// panels are found too.
void TForm1Test::everyControlExists() {
    openForm();
    QStringList names = {
        "Bevel11",   "Bevel1",       "Bevel2",       "Bevel3",     "Bevel4",       "Bevel5",
        "Bevel6",    "Bevel10",      "Label34",      "Label35",    "lblPLCount",   "Bevel7",
        "Bevel9",    "Label21",      "Label22",      "btnClearPL", "btnPrintPL",   "btnAddToPL",
        "Panel1",    "btnFirst",     "btnJumpLeft",  "btnPrev",    "btnNext",      "btnJumpRight",
        "btnLast",   "PageControl1", "tabName",      "tabDeath",   "tabPage",      "tabFather",
        "tabMother", "tabPlace",     "tabInterment", "Panel2",     "Label25",      "Label26",
        "Label27",   "cbMonth",      "cbDay",        "cbYear",     "btnDeathDate", "btnNewSearch",
        "rgBook",    "Label19",      "cbPage",       "btnGo",      "cbFather",     "btnFather",
        "cbMother",  "btnMother",    "cbPOD",        "btnFindPOD", "cbInter",      "btnFindInter",
        "btnPrint",  "btnClose",     "mnuEdit",      "mnuCopy2CB", "mnuAbout"};
    // The caption and value labels come from the RecordRows table, so a row added to it is checked
    // here without a change to this list.
    for (const RecordRow& row : RecordRows)
        names << QString::fromLatin1(row.captionLabel) << QString::fromLatin1(row.valueLabel);
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        names << QStringLiteral("SpeedButton") + QChar(letter);
    for (const QString& name : names)
        QVERIFY2(m_form->findChild<QObject*>(name), qPrintable(name));
    // NoInsert keeps Enter from adding the typed text to the list; enterInABoxPressesItsButton
    // relies on this when it compares item counts.
    for (const char* box :
         {"cbMonth", "cbDay", "cbYear", "cbPage", "cbFather", "cbMother", "cbPOD", "cbInter"}) {
        QVERIFY(find<QComboBox>(box)->isEditable());
        QCOMPARE(find<QComboBox>(box)->insertPolicy(), QComboBox::NoInsert);
    }
    QCOMPARE(find<QAction>("mnuCopy2CB")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    QCOMPARE(find("btnPrint")->toolTip(), QStringLiteral("Prints the currentl displayed record"));
    QCOMPARE(find("btnJumpLeft")->toolTip(),
             QStringLiteral("Jump back 10 death records (key = CTRL + LEFT ARROW)"));
}

void TForm1Test::controlsStandAtTheirDesignedPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect"); // in the holder's coordinates; width -1: sized to the text
    QTest::newRow("record view bevel") << "Bevel11" << QRect(20, 1, 559, 359);
    QTest::newRow("last group line") << "Bevel10" << QRect(20, 314, 559, 2);
    QTest::newRow("caption label") << "Label14" << QRect(33, 249, -1, -1);
    QTest::newRow("value label") << "lblDateOfRecord" << QRect(163, 319, -1, -1);
    QTest::newRow("print list frame") << "Bevel9" << QRect(29, 374, 258, 53);
    QTest::newRow("print list button") << "btnAddToPL" << QRect(200, 398, 80, 23);
    QTest::newRow("navigation panel, placed") << "Panel1" << QRect(313, 395, 157, 32);
    QTest::newRow("navigation button") << "btnJumpRight" << QRect(103, 5, 23, 22);
    QTest::newRow("print button, placed") << "btnPrint" << QRect(495, 374, 75, 28);
    QTest::newRow("close button, placed") << "btnClose" << QRect(495, 405, 75, 28);
    QTest::newRow("tab control") << "PageControl1" << QRect(29, 437, 541, 95);
    QTest::newRow("day box on its tab") << "cbDay" << QRect(145, 28, 58, 24);
    QTest::newRow("book radio group") << "rgBook" << QRect(46, 9, 119, 40);
    QTest::newRow("page button") << "btnGo" << QRect(413, 24, 75, 25);
    QTest::newRow("interment box") << "cbInter" << QRect(87, 19, 275, 25);
    QTest::newRow("interment button") << "btnFindInter" << QRect(371, 19, 75, 25);
}

void TForm1Test::controlsStandAtTheirDesignedPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    openForm();
    const QWidget* w = find(qPrintable(name));
    QCOMPARE(w->pos(), rect.topLeft());
    // The size of a label fitted to its text depends on the font, so for those rows it is enough
    // that the label has some width.
    if (rect.width() >= 0)
        QCOMPARE(w->size(), rect.size());
    else
        QVERIFY(w->width() > 0);
}

// Calls the layout function on plain numbers, with no window, so that the arithmetic is tested
// apart from the widgets. letterBarFitsTheNamePage then compares the real panel with the same
// function.
void TForm1Test::letterBarLayout() {
    // Tab 533 wide, a 2-pixel frame: the panel is 513 wide with a client width of 509, w = 509 / 26 = 19.
    const LetterBarGeometry g = layoutLetterBar(533, 2);
    QCOMPARE(g.buttonWidth, 19);
    // The buttons stand edge to edge, starting 3 pixels in: A at 3, B at 22, and Z at 3 + 19 * 25
    // = 478.
    for (int i = 0; i < 26; ++i)
        QCOMPARE(g.buttonLefts[static_cast<std::size_t>(i)], 3 + 19 * i);
    QCOMPARE(g.buttonLefts[25], 478);
    QCOMPARE(g.buttonTop, 3);
    QCOMPARE(g.buttonHeight, 20);
    // Client width 478 + 19 + 3 = 500 = 26 w + 6; with the frame 504, centred: (533 - 504) / 2 = 14.
    QCOMPARE(g.panelWidth - 2 * 2, 500);
    QCOMPARE(g.panelLeft, 14);
}

void TForm1Test::letterBarFitsTheNamePage() {
    openForm();
    const QWidget* panel = find("Panel2");
    // Laid out before the window was shown, it must match the Name page as it stands now.
    const LetterBarGeometry g = layoutLetterBar(find("tabName")->width(), 2);
    QCOMPARE(panel->geometry(), QRect(g.panelLeft, 19, g.panelWidth, 25));
    // The first and last button are enough here, as letterBarLayout covers the steps between them.
    // Adding 25 to 'A' gives 'Z'.
    for (int i : {0, 25}) {
        const auto* b = find<QToolButton>(qPrintable(QStringLiteral("SpeedButton") + QChar('A' + i)));
        QCOMPARE(b->geometry(), QRect(g.buttonLefts[i], 3, g.buttonWidth, 20));
        QCOMPARE(b->text(), QString(QChar('A' + i)));
    }
    QVERIFY(find("SpeedButtonA")->isEnabled());
    // The fixture holds no name beginning with Q. Its button is disabled and the tip gives the
    // reason, while A keeps the tip that describes the jump.
    QVERIFY(!find("SpeedButtonQ")->isEnabled());
    QCOMPARE(find("SpeedButtonQ")->toolTip(), QStringLiteral("No names begin with the letter \"Q\"  "));
    QCOMPARE(find("SpeedButtonA")->toolTip(),
             QStringLiteral("Jumps to first name beginning with the letter \"A\"  "));
}

// With no register in the folder, the start must give one error message and still end with a
// visible window.
void TForm1Test::missingRegisterReportsOnceAndStillOpens() {
    openForm(false);
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    QCOMPARE(m_seam->messages[0].kind, RegisterView::MessageKind::Error);
    QCOMPARE(m_seam->messages[0].title, QStringLiteral("Tolvane County Death Records"));
    // The file name stands between U+2068 and U+2069, so that its writing direction cannot disturb
    // the sentence around it.
    QCOMPARE(m_seam->messages[0].text, QStringLiteral("Cannot open file \u2068Obitra.mrv\u2069."));
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Tolvane County Death Records - Brenholm"));
    // With nothing to show, the commands change nothing.
    click("btnNext");
    QTest::keyClick(m_form.get(), Qt::Key_End);
    // The position label is empty rather than 0, and neither the click nor the End key has added a
    // second message.
    QCOMPARE(text("Label35"), QString());
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
}

// The name column holds the record that comes first in the order of that tab: by date of death
// Lehmann, Jakob leads, although Abbott, Mary Ann leads by name.
void TForm1Test::choosingATabSortsAndHighlights_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keyCaption");
    QTest::addColumn<QString>("keyValue");
    QTest::newRow("date of death") << 1 << "Lehmann, Jakob"
                                   << "Label11"
                                   << "lblDOD";
    QTest::newRow("mother") << 4 << "Carver, Thomas"
                            << "Label7"
                            << "lblMother";
}

void TForm1Test::choosingATabSortsAndHighlights() {
    QFETCH(int, tab);
    QFETCH(QString, name);
    QFETCH(QString, keyCaption);
    QFETCH(QString, keyValue);
    openForm();
    // Two steps away from the start, so that the return to record 1 after the tab change can be
    // seen.
    click("btnNext");
    click("btnNext");
    QCOMPARE(text("Label35"), QStringLiteral("3"));

    QTabBar* bar = find<QTabWidget>("PageControl1")->tabBar();
    // Clicks the middle of the tab itself, as a user would, instead of setting the index in code.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    QCOMPARE(find<QTabWidget>("PageControl1")->currentIndex(), tab);
    QCOMPARE(text("Label35"), QStringLiteral("1"));
    QCOMPARE(text("lblName"), name);
    QCOMPARE(textColor(find(qPrintable(keyCaption))), Green);
    QCOMPARE(textColor(find(qPrintable(keyValue))), Green);
    // The former key, the name, must lose its highlight; otherwise two fields would look like the
    // sort key.
    QCOMPARE(textColor(find("Label2")), Black);
    QCOMPARE(textColor(find("lblName")), Black);
    // overrideCursor is null when no override is left, so a wait cursor set during the sort would
    // have to be taken back by now.
    QVERIFY(!QApplication::overrideCursor());
}

// The record column is the position after one key press from record 1: Right gives 2, Ctrl+Right
// gives 1 + 10 = 11, and End gives 12, the last record of the fixture.
void TForm1Test::navigationKeyNeverReachesTheComboBox_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("record");
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << "2";
    QTest::newRow("down, which would pick the next item") << int(Qt::Key_Down) << 0 << "2";
    QTest::newRow("ctrl+right jumps ten") << int(Qt::Key_Right) << int(Qt::ControlModifier) << "11";
    QTest::newRow("end") << int(Qt::Key_End) << 0 << "12";
}

void TForm1Test::navigationKeyNeverReachesTheComboBox() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, record);
    openForm();
    find<QTabWidget>("PageControl1")->tabBar()->setCurrentIndex(3);
    auto* box = find<QComboBox>("cbFather");
    box->setFocus();
    // Text and index are both kept, because a key that reached the editable box could change the
    // selected item as well as the text.
    const QString boxText = box->currentText();
    const int boxIndex = box->currentIndex();

    // The press is addressed to the box, so the record can move only if the window takes the key
    // before the box handles it.
    QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(text("Label35"), record);
    QCOMPARE(box->currentText(), boxText);
    QCOMPARE(box->currentIndex(), boxIndex);
}

// An open menu, the menu bar chosen with Alt, an open drop-down list: the keys are theirs, and no record
// moves. The keys come through the window system, as a user types them.
void TForm1Test::keysGoToAnOpenMenuOrList_data() {
    // The opened column chooses the state to set up: "menu" for an open File menu, "bar" for the
    // menu bar holding the keys with no menu open, "list" for the drop-down list of cbFather.
    QTest::addColumn<QString>("opened");
    QTest::addColumn<int>("key");
    QTest::addRow("File menu open, Right") << "menu" << int(Qt::Key_Right);
    QTest::addRow("File menu open, Left") << "menu" << int(Qt::Key_Left);
    QTest::addRow("File menu open, Down") << "menu" << int(Qt::Key_Down);
    QTest::addRow("File menu open, End") << "menu" << int(Qt::Key_End);
    QTest::addRow("menu bar after Alt, Right") << "bar" << int(Qt::Key_Right);
    QTest::addRow("menu bar after Alt, Left") << "bar" << int(Qt::Key_Left);
    QTest::addRow("father list open, Down") << "list" << int(Qt::Key_Down);
    QTest::addRow("father list open, End") << "list" << int(Qt::Key_End);
}

void TForm1Test::keysGoToAnOpenMenuOrList() {
    QFETCH(QString, opened);
    QFETCH(int, key);
    openForm();
    QWindow* window = m_form->windowHandle();
    QMenuBar* bar = m_form->menuBar();
    QMenu* file = find<QMenu>("mnuFile");
    auto* father = find<QComboBox>("cbFather");
    if (opened == QLatin1String("list")) {
        find<QTabWidget>("PageControl1")->setCurrentIndex(3);
        father->setFocus();
        father->showPopup();
        // Popups may appear only after some events are processed, so each of the three set-ups
        // waits for its state before going on.
        QTRY_VERIFY(father->view()->isVisible());
    } else if (opened == QLatin1String("menu")) {
        QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), file);
    } else {
        // Alt alone puts the menu bar in charge of the keys, no menu open yet.
        QTest::keyClick(window, Qt::Key_Alt);
        QTRY_VERIFY(bar->activeAction());
    }
    // The active menu title and the list row are noted before the key, because the checks below
    // ask whether the key changed them.
    const QAction* active = bar->activeAction();
    const int listRow = father->view()->currentIndex().row();

    // An open menu or list is a window of its own and gets the key there. After Alt alone there is
    // no popup, and the key goes to the main window.
    QWidget* popup = QApplication::activePopupWidget();
    QTest::keyClick(popup ? popup->windowHandle() : window, Qt::Key(key));
    // Still record 1: had the window taken the key for navigation, Right or Down would have shown
    // 2 and End 12.
    QCOMPARE(text("Label35"), QStringLiteral("1"));
    if (opened == QLatin1String("list")) {
        // Down and End both have to move the highlighted row, which works as long as the list does
        // not open on its last item.
        QVERIFY(father->view()->currentIndex().row() != listRow);
        return;
    }
    // Left and Right move to the next menu, as in every program.
    if (key == Qt::Key_Right || key == Qt::Key_Left)
        QVERIFY(bar->activeAction() != active);
    // The popup is looked up again, since Left or Right may have replaced the File menu with
    // another one. Escape then closes it, so that no menu is open when the window is destroyed.
    QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget()->windowHandle()
                                                      : window,
                    Qt::Key_Escape);
}

// A copy can be reached through the menu's shortcut or through the window's key handler. Counting
// copies and menu triggers separately shows which way was taken, and that Ctrl+C does not go both
// ways and copy twice.
void TForm1Test::copyKeysCopyOnce_data() {
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("menuTriggers");
    QTest::newRow("ctrl+c, the menu's shortcut") << int(Qt::ControlModifier) << 1 << 1;
    QTest::newRow("ctrl+shift+c, the key handler") << int(Qt::ControlModifier | Qt::ShiftModifier) << 1 << 0;
    QTest::newRow("c alone") << 0 << 0 << 0;
}

void TForm1Test::copyKeysCopyOnce() {
    QFETCH(int, modifiers);
    QFETCH(int, copies);
    QFETCH(int, menuTriggers);
    openForm();
    // The clipboard outlives the window, so a known text is put there first; the row without a
    // copy then checks that it is untouched.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QSignalSpy menu(find<QAction>("mnuCopy2CB"), &QAction::triggered);
    QTest::keyClick(m_form.get(), Qt::Key_C, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(int(m_seam->copies.size()), copies);
    QCOMPARE(int(menu.size()), menuTriggers);
    // Painting must be on again after a copy, or the window would stop refreshing.
    QVERIFY(m_form->updatesEnabled());
    if (copies == 0) {
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        return;
    }
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY(copied.startsWith(Caption + QStringLiteral("\r\n\r\nBook:  1\r\n")));
    QVERIFY(copied.contains(QStringLiteral("\r\nName:  Abbott, Mary Ann\r\n")));
    QVERIFY(copied.endsWith(QStringLiteral("Notes:  Smith & Sons, undertakers\r\n")));
    // Two of the 22 line ends follow the caption and its blank line, which leaves 20 for the text
    // from Book to Notes.
    QCOMPARE(copied.count(QStringLiteral("\r\n")), 22);
}

// The record column is the position in name order that the letter leads to. The disabled Q button
// must leave the first record in view.
void TForm1Test::letterButtonsJump_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("name");
    QTest::newRow("L") << "SpeedButtonL"
                       << "8"
                       << "Lehmann, Jakob";
    QTest::newRow("Z, the last") << "SpeedButtonZ"
                                 << "12"
                                 << "Zimmer, Otto";
    QTest::newRow("Q, no names: disabled") << "SpeedButtonQ"
                                           << "1"
                                           << "Abbott, Mary Ann";
}

void TForm1Test::letterButtonsJump() {
    QFETCH(QString, button);
    QFETCH(QString, record);
    QFETCH(QString, name);
    openForm();
    click(qPrintable(button));
    QCOMPARE(text("Label35"), record);
    QCOMPARE(text("lblName"), name);
}

void TForm1Test::aboutWindowOpensFreshEachTime() {
    openForm();
    // Holds copies of what the dialog showed, as the dialog itself is gone when the checks run.
    struct Seen {
        QString title;
        QSize client;
        QPoint pos;
        QColor credit1, credit2, description, background;
        int lines = 0;
        bool icon = false;
    };
    std::vector<Seen> seen;
    // Called with the dialog while it is open. A failed check returns from this lambda alone and
    // adds no entry, which the count of two below then reveals. The vector is captured by
    // reference and has to outlive both triggers.
    m_seam->onModal = [&seen](QDialog& d) {
        QCOMPARE(d.objectName(), QStringLiteral("TForm2"));
        const auto* memo = d.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        QVERIFY(memo);
        seen.push_back(
            {d.windowTitle(), d.size(), d.pos(), textColor(d.findChild<QLabel*>(QStringLiteral("Label1"))),
             textColor(d.findChild<QLabel*>(QStringLiteral("Label2"))), memo->palette().color(QPalette::Base),
             d.palette().color(QPalette::Window), memo->document()->blockCount(),
             !d.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().isNull()});
    };
    find<QAction>("mnuAbout")->trigger();
    find<QAction>("mnuAbout")->trigger();
    QCOMPARE(seen.size(), std::size_t(2));
    // No dialog remains as a child of the window, so the second opening cannot have shown the
    // first one again.
    QVERIFY(!m_form->findChild<QDialog*>());

    const Seen& first = seen[0];
    QCOMPARE(first.title, QStringLiteral("About Tolvane County Death Records"));
    QCOMPARE(first.client, QSize(535, 311));
    QCOMPARE(first.credit1, QColor(Qt::white));
    QCOMPARE(first.credit2, QColor(Qt::white));
    QCOMPARE(first.description, QColor(232, 255, 235));
    QCOMPARE(first.background, QColor(128, 128, 128));
    QCOMPARE(first.lines, 24);
    QVERIFY(first.icon);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect main = m_form->frameGeometry();
    // Centred on the screen with whole-number halves: 535 / 2 is 267, so on a screen 800 wide the
    // left edge is at 400 - 267 = 133.
    QCOMPARE(first.pos.x(), screen.width() / 2 - 535 / 2);
    // Vertically it follows the main window. 544 is the client height, so the dialog stands lower
    // than the window's top by half of what menu bar and frame add; with a total height of 566
    // that is 11 pixels.
    QCOMPARE(first.pos.y(), main.y() + (main.height() - 544) / 2);
    // The second opening stands in the same place, not shifted from the first.
    QCOMPARE(seen[1].pos, first.pos);
}

// Puts records 1, 2 and 3 on the print list. At two to a page they fill one page and half of the
// next, which covers both the full and the partly filled page.
void TForm1Test::printListPrintsTwoToAPage() {
    openForm();
    click("btnAddToPL");
    click("btnNext");
    click("btnAddToPL");
    click("btnNext");
    click("btnAddToPL");
    QCOMPARE(text("lblPLCount"), QStringLiteral("3"));
    // The output path must be set before the print button is pressed, since the printing happens
    // within that click.
    m_seam->pdfFile = m_dir->filePath("list.pdf");

    click("btnPrintPL");
    // One print dialog serves the whole list, not one per record or page.
    QCOMPARE(m_seam->printDialogs, 1);
    QVERIFY(m_seam->messages.empty());
    QFile pdf(m_seam->pdfFile);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QString objects = QString::fromLatin1(pdf.readAll());
    // Counts page objects in the raw PDF. The [^s] leaves out the /Pages node that groups them,
    // which would otherwise add to the count.
    QCOMPARE(objects.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 2);
    // The highlight is back, and so is the record the cursor stands on.
    QCOMPARE(textColor(find("lblName")), Green);
    QCOMPARE(text("lblName"), QStringLiteral("Baxter, Edith"));

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The checks above need no outside tool. Those below read words and positions back with
    // pdftotext, so without it the test is reported as skipped at this point.
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: the printed words are not compared");
    QProcess process;
    // The final "-" sends the text to standard output, and -layout keeps the words arranged as on
    // the page.
    process.start(pdftotext, {QStringLiteral("-layout"), m_seam->pdfFile, QStringLiteral("-")});
    QVERIFY(process.waitForFinished());
    const QString printed = QString::fromUtf8(process.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so the split leaves an empty last part, which is
    // dropped.
    const QStringList pages = printed.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 2);
    // One caption per printed record, hence two on the full page. The order within the page
    // follows the order in which the records were added.
    QCOMPARE(pages[0].count(Caption), 2);
    QVERIFY(pages[0].indexOf(QStringLiteral("Abbott, Mary Ann")) <
            pages[0].indexOf(QStringLiteral("Adler, Rosa")));
    QVERIFY(pages[1].contains(QStringLiteral("Baxter, Edith")));
    QVERIFY(pages[1].contains(QStringLiteral("Duration of Illness:")));

    // Where the words stand: every caption ends at the same edge, and the bottom sheet of a page
    // starts 5.5 scaled inches below the top one, the scale being the caption edge's 2.5 inches.
    process.start(pdftotext, {QStringLiteral("-bbox"), m_seam->pdfFile, QStringLiteral("-")});
    QVERIFY(process.waitForFinished());
    const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
    // Captures the left, top and right edges and the word itself. The bottom edge is matched but
    // not kept, as no check uses it.
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    const QRegularExpression pageStart(QStringLiteral("<page "));
    struct Box {
        double xMin, yMin, xMax;
    };
    QMap<QString, QList<Box>> firstPage;
    // Section 0 is what stands before the first page tag, so section 1 is the first page, the one
    // with two records.
    const QString first = boxes.section(pageStart, 1, 1);
    for (auto it = word.globalMatch(first); it.hasNext();) {
        const auto m = it.next();
        firstPage[m.captured(4)].append(
            {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()});
    }
    // One "Book:" per record. The words are kept in the order found, so entry 0 is taken as the
    // upper sheet and entry 1 as the lower.
    QCOMPARE(firstPage.value(QStringLiteral("Book:")).size(), 2);
    const Box top = firstPage[QStringLiteral("Book:")][0];
    const Box bottom = firstPage[QStringLiteral("Book:")][1];
    // Positions are given word by word, so a caption of several words is found by its last one:
    // "Illness:" stands for "Duration of Illness:". The last word is also the one that touches the
    // common right edge.
    for (const char* caption : {"Page:", "Line:", "Name:", "Illness:", "Notes:"})
        for (const Box& b : firstPage.value(QString::fromLatin1(caption)))
            QVERIFY2(qAbs(b.xMax - top.xMax) < 1.0, caption);
    QVERIFY(qAbs(bottom.xMax - top.xMax) < 1.0);
    // One scale for both directions: the sheets stand 5.5 scaled inches apart, and the caption
    // edge 2.5 scaled inches right of the printable area, whose margin is under an inch.
    const double inch = (bottom.yMin - top.yMin) / 5.5;
    QVERIFY(inch > 50 && inch < 80); // a scaled inch of an A4 page: its printable width / 8.5
    const double margin = top.xMax - 2.5 * inch;
    QVERIFY2(margin >= 0 && margin < 72, qPrintable(QString::number(margin)));
}

// A box keeps exactly what was typed, also when a list entry differs from it only in letter case.
void TForm1Test::typedBoxTextsAreKept() {
    // Two records whose fathers differ in letter case alone. The box lists them surname first,
    // with the capitals at index 0, so a search that ignored case would stop at Zed, Ann instead
    // of Young, Bob.
    openFormWith("1,001,1,Zed,Ann,w,f,40,\"ARTHUR SMITH\",\"Mary "
                 "Roe\",m,x,y,Jan,5,1900,A,fever,x,Hill,x,y,\"\",\"\"\r\n"
                 "1,001,2,Young,Bob,w,m,40,\"Arthur Smith\",\"Mary "
                 "Roe\",m,x,y,Mar,5,1901,A,fever,x,Hill,x,y,\"\",\"\"\r\n");
    QTabBar* bar = find<QTabWidget>("PageControl1")->tabBar();
    bar->setCurrentIndex(3);
    QCOMPARE(find<QComboBox>("cbFather")->itemText(0), QStringLiteral("SMITH, ARTHUR"));
    typeInto("cbFather", QStringLiteral("Smith, Arthur"));
    QCOMPARE(find<QComboBox>("cbFather")->currentText(), QStringLiteral("Smith, Arthur"));
    // The search must use the text as typed. Reaching Young, Bob proves that it was not replaced
    // by the entry in capitals.
    click("btnFather");
    QCOMPARE(text("lblName"), QStringLiteral("Young, Bob"));
    QCOMPARE(text("lblFather"), QStringLiteral("Smith, Arthur"));

    // A typed month that is no item is rejected as typed; a typed day "any" stays as typed too.
    bar->setCurrentIndex(1);
    typeInto("cbMonth", QStringLiteral("march"));
    typeInto("cbDay", QStringLiteral("any"));
    QCOMPARE(find<QComboBox>("cbMonth")->currentText(), QStringLiteral("march"));
    QCOMPARE(find<QComboBox>("cbDay")->currentText(), QStringLiteral("any"));
    click("btnDeathDate");
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    // The box texts stand isolated for display, each between U+2068 and U+2069.
    QCOMPARE(
        m_seam->messages[0].text,
        QStringLiteral(
            "Date \"\u2068march\u2069 \u2068any\u2069, \u2068Any\u2069\" is not valid.  Please check it."));

    // The item's own text, typed, is that item.
    typeInto("cbMonth", QStringLiteral("March"));
    typeInto("cbDay", QStringLiteral("Any"));
    click("btnDeathDate");
    // The count stays at 1, the rejected date from before. March with any day and any year is
    // accepted and passes over the January record to the one of 1901.
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    QCOMPARE(text("lblName"), QStringLiteral("Young, Bob"));
    QCOMPARE(text("lblDOD"), QStringLiteral("Mar 5 1901"));
}

// Columns first and second are the same where a repeated search lands on the same record again. In
// the date rows they differ, because a second press continues to the next match. The page row
// types 2 and expects 002, so the page is found without its leading zeros.
void TForm1Test::enterInABoxPressesItsButton_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");  // a label of the record view
    QTest::addColumn<QString>("first");  // its text after the first Enter
    QTest::addColumn<QString>("second"); // and after a second one
    QTest::newRow("page: Go") << 2 << "cbPage"
                              << "2"
                              << "lblPage"
                              << "002"
                              << "002";
    QTest::newRow("father: Find") << 3 << "cbFather"
                                  << "Morrow, Patrick"
                                  << "lblName"
                                  << "Morrow, James"
                                  << "Morrow, James";
    QTest::newRow("mother: Find") << 4 << "cbMother"
                                  << "Kane, Bridget"
                                  << "lblName"
                                  << "Morrow, James"
                                  << "Morrow, James";
    QTest::newRow("place of death: Find") << 5 << "cbPOD"
                                          << "Kettle Creek Twp."
                                          << "lblPOD"
                                          << "Kettle Creek Twp."
                                          << "Kettle Creek Twp.";
    QTest::newRow("interment: Find") << 6 << "cbInter"
                                     << "Idlewood Cem."
                                     << "lblPoI"
                                     << "Idlewood Cem."
                                     << "Idlewood Cem.";
    // The date search goes on with "Find next" (date of death order: Lehmann 1892, then Abbott 1893):
    // Enter is a press of its button, not a change of a box.
    for (const char* box : {"cbMonth", "cbDay", "cbYear"})
        QTest::addRow("%s: Find, Find next", box) << 1 << box << "Any"
                                                  << "lblName"
                                                  << "Lehmann, Jakob"
                                                  << "Abbott, Mary Ann";
}

// Enter in a box of a tab does what its button does, with the text typed as it stands; no message.
void TForm1Test::enterInABoxPressesItsButton() {
    QFETCH(int, tab);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, label);
    QFETCH(QString, first);
    QFETCH(QString, second);
    openForm();
    QTabBar* bar = find<QTabWidget>("PageControl1")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    // Moves to the last record, so that a successful search has to change the label.
    click("btnLast"); // somewhere else first
    // The fetched variable text hides the method of the same name, hence this->.
    const QString last = this->text(qPrintable(label));
    // Guards the row itself: if the last record already showed the expected text, the comparison
    // after Enter would prove nothing.
    QVERIFY(last != first);
    auto* b = find<QComboBox>(qPrintable(box));
    const int items = b->count();
    b->setFocus();
    // With everything selected, the first typed character replaces the old text instead of being
    // added to it.
    b->lineEdit()->selectAll();
    QTest::keyClicks(b->lineEdit(), text);
    // Close the completions the typing opened, as Escape does.
    if (QWidget* popup = b->completer()->popup(); popup->isVisible())
        popup->hide();
    QTest::keyClick(b->lineEdit(), Qt::Key_Return);
    QCOMPARE(this->text(qPrintable(label)), first);
    // Return and the keypad's Enter are different key codes in Qt. The first press uses one and
    // the second the other, so both are covered.
    QTest::keyClick(b->lineEdit(), Qt::Key_Enter);
    QCOMPARE(this->text(qPrintable(label)), second);
    QVERIFY(m_seam->messages.empty());
    QCOMPARE(b->count(), items); // nothing typed became an item
    // The focus stays in the box, so the user can press Enter again for the next match.
    QVERIFY(b->hasFocus());
}

// With the list of completions open, Enter takes the highlighted completion and finds it.
void TForm1Test::enterTakesACompletionAndFinds() {
    openForm();
    QTabBar* bar = find<QTabWidget>("PageControl1")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
    auto* b = find<QComboBox>("cbFather");
    b->setFocus();
    b->lineEdit()->selectAll();
    // Three letters are enough to open the completion list without typing a full name.
    QTest::keyClicks(b->lineEdit(), QStringLiteral("Mor"));
    QWidget* popup = b->completer()->popup();
    QTRY_VERIFY(popup->isVisible());
    // The open list takes the keyboard, so the keys are sent to it. Down highlights an entry, and
    // without a highlight Return would have nothing to take.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    // Waits for the result, since the search may follow the chosen completion only after further
    // events. The record is number 9 in the order of the father tab.
    QTRY_COMPARE(text("Label35"), QStringLiteral("9"));
    QCOMPARE(text("lblFather"), QStringLiteral("Morrow, Patrick"));
    QCOMPARE(b->currentText(), QStringLiteral("Morrow, Patrick"));
    QVERIFY(!popup->isVisible());
}

// A box text holding a right-to-left override stays isolated in the message, so the rest still reads
// left to right; a text of thousands of characters is shortened, and the box fits on the screen.
void TForm1Test::messagesStayOnTheScreenAndInTheirDirection() {
    openForm();
    find<QTabWidget>("PageControl1")->tabBar()->setCurrentIndex(1);
    // U+202E forces right-to-left display until it is closed, and this text does not close it.
    // Left unisolated, it would also reverse the words of the message after it.
    const QString override = QStringLiteral("\u202Ehcram");
    const QString huge(10000, QLatin1Char('9'));
    // The texts are set directly, because typing 10000 characters key by key would be slow and
    // would open completions.
    find<QComboBox>("cbMonth")->setEditText(override);
    find<QComboBox>("cbDay")->setEditText(huge);
    click("btnDeathDate");
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    const QString shown = m_seam->messages[0].text;
    // Each box text between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE.
    QVERIFY(shown.startsWith(QStringLiteral("Date \"\u2068") + override + QStringLiteral("\u2069 \u2068")));
    // The end of the message is intact, so the shortening applies to the box text and not to the
    // finished sentence.
    QVERIFY(shown.endsWith(QStringLiteral("\u2069, \u2068Any\u2069\" is not valid.  Please check it.")));
    // Without shortening the message would exceed 10000 characters. The ellipsis U+2026 shows the
    // reader that something was cut.
    QVERIFY(shown.size() < 400);
    QVERIFY(shown.contains(QChar(0x2026)));

    // Built from the recorded text and opened with show, not exec, so the test goes on running and
    // can measure the box.
    const std::unique_ptr<QMessageBox> box =
        QtDialogSeam::messageBox(m_form.get(), RegisterView::MessageKind::Error, QStringLiteral("T"), shown);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    // The available area leaves out desktop panels, so the box has to fit in the space a user
    // really has.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(box->frameGeometry().width() <= screen.width(), qPrintable(QString::number(box->width())));
    // A long line of fixed text wraps as well.
    const std::unique_ptr<QMessageBox> wide =
        QtDialogSeam::messageBox(m_form.get(), RegisterView::MessageKind::Information, QStringLiteral("T"),
                                 QString(5000, QLatin1Char('x')));
    wide->show();
    QVERIFY(QTest::qWaitForWindowExposed(wide.get()));
    QVERIFY(wide->frameGeometry().width() <= screen.width());
}

// A register that takes a while to load shows a progress bar naming it, and the window then opens on it.
void TForm1Test::aLongLoadShowsItsProgress() {
    QFile file(m_dir->filePath("Obitra.mrv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The number replaces %1 in both the name and the father, giving 400000 different values of
    // each and so a load long enough to be seen.
    QByteArray line =
        "1,001,1,Name%1,Ann,w,f,40,\"John Doe%1\",\"Mary Roe\",m,here,cook,Jan,5,1900,Brenholm,fever,"
        "\"2 d\",Hill,x,y,a,b\r\n";
    // Each line starts from a copy of the template, since replace works in place and would use up
    // the %1 markers in the first round.
    for (int i = 0; i < 400000; ++i)
        file.write(QByteArray(line).replace("%1", QByteArray::number(i)));
    file.close();
    QStringList seen;
    QTimer watch;
    // Runs whenever the load lets events through and notes the label of any visible progress
    // dialog. The list is declared before the timer, so it still exists for as long as the timer
    // can fire.
    QObject::connect(&watch, &QTimer::timeout, &watch, [&seen] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(w); progress && progress->isVisible())
                seen << progress->labelText();
    });
    // Has to start before the window is opened, because the whole load takes place inside
    // openForm.
    watch.start(20);
    // On one core, as on a slow machine: on many the load may end before a progress bar is due.
    cpu_set_t all;
    // The present set of processors is read first, so that it can be put back afterwards.
    QCOMPARE(sched_getaffinity(0, sizeof all, &all), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    // Takes the first processor this process may use. Number 0 cannot be assumed, as a container
    // or job scheduler may exclude it.
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &one);
            break;
        }
    // Pid 0 means the calling thread. Threads it starts later inherit the setting, so a loading
    // thread would share the one processor too.
    QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
    openForm(false);
    // Put back before any further check can end the test, so that later tests are not held to one
    // processor.
    QCOMPARE(sched_setaffinity(0, sizeof all, &all), 0);
    watch.stop();
    // An empty list means that no progress dialog was visible at any tick of the 20 ms timer.
    QVERIFY(!seen.isEmpty());
    QCOMPARE(seen.front(), QStringLiteral("Loading Obitra.mrv\u2026"));
    QCOMPARE(text("Label35"), QStringLiteral("1"));
    QVERIFY(m_seam->messages.empty());
    // The dialog object may still exist after the load, but it must not be visible any longer.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QProgressDialog*>(w) || !w->isVisible());
}

// Provides main with a QApplication, which the widgets need. The moc include comes after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TForm1Test)
#include "TForm1Test.moc"
