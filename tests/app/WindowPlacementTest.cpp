// Where the windows beside the main window go: the rules on rectangles, then Find Person, Related
// Records, Marks and Statistics all open at once in the real window, on the screen the test runs on
// (CMakeLists.txt runs it on screens of 1280 x 800, 1600 x 1000 and 1920 x 1080).
#include "WindowPlacement.h"
#include "FontSetup.h"
#include "FormFixture.h"
#include "PrivateUserFolders.h"
#include "TForm1.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <vector>

namespace {

const char* const WindowNames[] = {"FindWindow", "RelatedWindow", "MarksWindow", "StatsWindow"};
// Their menu keys on the main window: Find Person, Related Records, Marks, Statistics.
const QKeyCombination WindowKeys[] = {Qt::CTRL | Qt::Key_F, Qt::CTRL | Qt::Key_R, Qt::CTRL | Qt::Key_M,
                                      Qt::CTRL | Qt::Key_I};

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Two frames that share a pixel.
bool cover(const QRect& a, const QRect& b) { return a.intersects(b); }

} // namespace

class WindowPlacementTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roomBesideWhatIsTaken_data();
    void roomBesideWhatIsTaken();
    void arrangedTogether_data();
    void arrangedTogether();
    void keptOnScreen_data();
    void keptOnScreen();
    void fourWindowsOpenTogether();

private:
    PrivateUserFolders m_folders;
    QWidget* openWindow(int which);
};

void WindowPlacementTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    // The marks database goes to the test's own data folder (m_folders), never the user's.
    QVERIFY(m_folders.isValid());
    setUpFonts();
}

void WindowPlacementTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/window_register.mrv"), m_dir->filePath("Obitra.mrv")));
}

void WindowPlacementTest::cleanup() {
    m_form.reset();
    m_dir.reset();
}

// ---- the rules ---------------------------------------------------------------------------------

void WindowPlacementTest::roomBesideWhatIsTaken_data() {
    QTest::addColumn<QList<QRect>>("taken"); // the main window first
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("least");
    QTest::addColumn<QRect>("room"); // worked out by hand; empty: none
    // A 1280 x 800 screen, a main window of 600 x 590, windows 8 pixels apart.
    const QRect centred(340, 105, 600, 590), left(0, 105, 600, 590);
    QTest::newRow("right of the main window, level with its top")
        << QList<QRect>{left} << QSize(500, 400) << QSize(300, 200) << QRect(608, 105, 500, 400);
    QTest::newRow("narrower where the side has less room than wanted")
        << QList<QRect>{centred} << QSize(500, 400) << QSize(300, 200) << QRect(948, 105, 332, 400);
    QTest::newRow("below the main window when neither side has the least width")
        << QList<QRect>{centred} << QSize(500, 100) << QSize(400, 50) << QRect(340, 703, 500, 97);
    QTest::newRow("none when no room holds the least")
        << QList<QRect>{centred} << QSize(500, 400) << QSize(400, 300) << QRect();
    QTest::newRow("below a window already beside the main window")
        << QList<QRect>{left, QRect(608, 0, 672, 400)} << QSize(600, 500) << QSize(300, 200)
        << QRect(608, 408, 600, 392);
}

void WindowPlacementTest::roomBesideWhatIsTaken() {
    QFETCH(QList<QRect>, taken);
    QFETCH(QSize, wanted);
    QFETCH(QSize, least);
    QFETCH(QRect, room);
    const std::optional<QRect> found =
        placement::findRoom(QRect(0, 0, 1280, 800), std::vector<QRect>(taken.begin(), taken.end()),
                            {wanted, least}, taken.front(), 8);
    QCOMPARE(found.value_or(QRect()), room);
}

// The four windows' sizes, wanted and least, as they are under openbox (frames included): Find,
// Related Records, Marks, Statistics; in English, in German, whose longer words make the Marks window
// wider and put the Statistics window's choices on two lines where the screen is narrow, and least sizes
// too large for a small screen (as the windows once had).
enum Sizes { English, German, TooLarge };
const std::vector<placement::Want> WindowSizes[] = {
    {{QSize(842, 665), QSize(522, 489)},
     {QSize(622, 445), QSize(170, 136)},
     {QSize(642, 505), QSize(330, 163)},
     {QSize(1154, 705), QSize(659, 247)}},
    {{QSize(842, 665), QSize(522, 489)},
     {QSize(622, 445), QSize(170, 136)},
     {QSize(642, 505), QSize(381, 163)},
     {QSize(1154, 705), QSize(529, 275)}},
    {{QSize(669, 664), QSize(522, 494)},
     {QSize(622, 444), QSize(307, 135)},
     {QSize(642, 504), QSize(374, 268)},
     {QSize(902, 704), QSize(626, 286)}},
};

void WindowPlacementTest::arrangedTogether_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("sizes");
    QTest::addColumn<bool>("room");  // the least sizes leave room for all four without overlaps
    QTest::addColumn<bool>("roomy"); // and so do the roomier ones
    QTest::newRow("1280 x 800") << QSize(1280, 800) << int(English) << true << false;
    QTest::newRow("1280 x 800, German") << QSize(1280, 800) << int(German) << true << false;
    QTest::newRow("1600 x 1000") << QSize(1600, 1000) << int(English) << true << true;
    QTest::newRow("1600 x 1000, German") << QSize(1600, 1000) << int(German) << true << true;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << int(English) << true << true;
    QTest::newRow("1280 x 800, too large for it") << QSize(1280, 800) << int(TooLarge) << false << false;
    QTest::newRow("1600 x 1000, the large ones") << QSize(1600, 1000) << int(TooLarge) << true << false;
}

// The windows together never cover the main window, never leave the screen, and cover one another only
// where their least sizes leave no room; then each one's title bar stays in sight. Where the screen has
// the room, each is a third of the way from its least size to the one it wants, or larger.
void WindowPlacementTest::arrangedTogether() {
    QFETCH(QSize, screen);
    QFETCH(int, sizes);
    QFETCH(bool, room);
    QFETCH(bool, roomy);
    const QRect area(QPoint(0, 0), screen);
    const QRect main((screen.width() - 603) / 2, (screen.height() - 587) / 2, 603, 587);
    const std::vector<placement::Want>& wants = WindowSizes[sizes];
    const placement::Arrangement a = placement::arrange(area, main, wants, 8);
    QCOMPARE(a.overlaps, !room);
    QCOMPARE(a.roomy, roomy);
    QVERIFY(area.contains(a.main));
    QCOMPARE(a.main.size(), main.size());
    for (std::size_t i = 0; i < wants.size(); ++i) {
        const QRect& w = a.windows[i];
        QVERIFY2(area.contains(w), qPrintable(describe(w)));
        QVERIFY2(!cover(w, a.main), qPrintable(describe(w)));
        const QSize least = roomy ? placement::roomier(wants[i]).least : wants[i].least;
        QVERIFY2(w.width() >= least.width() && w.height() >= least.height(), qPrintable(describe(w)));
        QVERIFY(w.width() <= wants[i].wanted.width() && w.height() <= wants[i].wanted.height());
        for (std::size_t j = 0; j < wants.size(); ++j) {
            if (j == i)
                continue;
            if (room)
                QVERIFY2(!cover(w, a.windows[j]), qPrintable(describe(w) + " " + describe(a.windows[j])));
            else if (a.onTop[j] && !a.onTop[i]) // what lies on top leaves the title bars below in sight
                QVERIFY2(!cover(QRect(w.topLeft(), QSize(w.width(), 24)), a.windows[j]),
                         qPrintable(describe(w) + " " + describe(a.windows[j])));
        }
    }
}

void WindowPlacementTest::keptOnScreen_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("kept");
    QTest::newRow("inside stays") << QRect(10, 20, 600, 500) << QPoint(10, 20);
    QTest::newRow("above the top comes down") << QRect(100, -50, 600, 500) << QPoint(100, 0);
    QTest::newRow("past the right edge comes back") << QRect(900, 100, 600, 500) << QPoint(680, 100);
    // At twice the scale a 1280 x 800 screen is 640 x 400: the window keeps its menu bar in sight.
    QTest::newRow("larger than the screen: its top left corner")
        << QRect(-200, -90, 1203, 1180) << QPoint(0, 0);
}

void WindowPlacementTest::keptOnScreen() {
    QFETCH(QRect, frame);
    QFETCH(QPoint, kept);
    QCOMPARE(placement::keptOnScreen(frame, QRect(0, 0, 1280, 800)).topLeft(), kept);
}

// ---- the real windows --------------------------------------------------------------------------

QWidget* WindowPlacementTest::openWindow(int which) {
    m_form->activateWindow();
    if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == m_form.get(); }))
        return nullptr;
    QTest::keyClick(m_form.get(), WindowKeys[which].key(), WindowKeys[which].keyboardModifiers());
    auto* window = m_form->findChild<QWidget*>(QString::fromLatin1(WindowNames[which]));
    if (!window || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

// All four open: none covers the main window or leaves the screen, and none covers another where the
// screen has room for them all; closed and opened again, each comes back where it was, and once the
// last is closed the main window is back where it started.
void WindowPlacementTest::fourWindowsOpenTogether() {
    m_form = startWindow(m_dir->path(), m_seam);
    const QRect screen = m_form->screen()->availableGeometry();
    const QRect home = m_form->frameGeometry();
    std::vector<QWidget*> windows;
    for (int which = 0; which < 4; ++which) {
        QWidget* window = openWindow(which);
        QVERIFY2(window, WindowNames[which]);
        windows.push_back(window);
    }
    // The least sizes of the four leave room for them all beside the main window from 1280 x 800 up;
    // on a smaller screen they can only be on it.
    const bool room = screen.width() >= 1280 && screen.height() >= 800;
    const bool beside = screen.width() >= 1280;
    const QRect main = m_form->frameGeometry();
    // A main window larger than the screen keeps its menu bar in sight.
    if (main.width() > screen.width() || main.height() > screen.height())
        QCOMPARE(main.topLeft(), screen.topLeft());
    else
        QVERIFY(screen.contains(main));
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const QRect frame = windows[i]->frameGeometry();
        QVERIFY2(windows[i]->isVisible(), WindowNames[i]);
        // On the screen, no larger than it unless the window's least size is.
        const QSize largest =
            screen.size().expandedTo(windows[i]->minimumSizeHint() + frame.size() - windows[i]->size());
        QVERIFY2(screen.contains(frame.topLeft()) && frame.width() <= largest.width() &&
                     frame.height() <= largest.height() &&
                     (frame.size() != frame.size().boundedTo(screen.size()) || screen.contains(frame)),
                 qPrintable(WindowNames[i] + QStringLiteral(" ") + describe(frame)));
        QVERIFY2(!beside || !cover(frame, main),
                 qPrintable(WindowNames[i] + QStringLiteral(" ") + describe(frame)));
        for (std::size_t j = i + 1; j < windows.size() && room; ++j)
            QVERIFY2(!cover(frame, windows[j]->frameGeometry()),
                     qPrintable(QStringLiteral("%1 %2, %3 %4")
                                    .arg(WindowNames[i], describe(frame), WindowNames[j],
                                         describe(windows[j]->frameGeometry()))));
    }
    // Where they were, all four, when each is closed and opened again.
    std::vector<QRect> frames;
    for (QWidget* w : windows)
        frames.push_back(w->frameGeometry());
    for (QWidget* w : windows)
        w->close();
    QCOMPARE(m_form->frameGeometry().topLeft(), home.topLeft());
    for (int which = 0; which < 4; ++which)
        QVERIFY(openWindow(which));
    for (std::size_t i = 0; i < windows.size(); ++i)
        QCOMPARE(windows[i]->frameGeometry(), frames[i]);
    QCOMPARE(m_form->frameGeometry().topLeft(), main.topLeft());
    // The main window moved by the user stays where the user put it.
    m_form->move(m_form->pos() + QPoint(0, 20));
    const QPoint moved = m_form->pos();
    for (QWidget* w : windows)
        w->close();
    QCOMPARE(m_form->pos(), moved);
}

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
