// How the main window looks and reads: value texts on their captions' baselines, long values cut short
// on screen only, names for screen readers, a record view that stays readable under a dark theme.
#include "FontSetup.h"
#include "FormFixture.h"
#include "FormWidgets.h"
#include "TForm1.h"
#include "TestSeam.h"
#include "ValueLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QtMath>

#include <algorithm>
#include <memory>

namespace {

const QColor Green(0, 128, 0);
const QColor Black(0, 0, 0);

// One record whose values have no descenders in the rows the baseline test looks at (but for a comma),
// so the lowest ink of a text is its baseline.
const QByteArray PlainRecord =
    "1,001,7,HILL,ELI,W,m,40,HILL,HILL,M,OHIO,FARMER,Mar,5,1900,BRENHOLM,FEVER,\"3 DAYS\","
    "\"HILL CEM.\",\"MAR 7 1900\",\"MAR 9 1900\",NONE,\"\"\r\n";

// As long as the register keeps a place of death (50 characters), and wider than the record view.
const QString LongPlace = QStringLiteral("WOLVERTON MILL, MUDDY CREEK, WARM SPRINGS TOWNSHIP");

QColor textColor(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

QString accessibleText(QWidget* w, QAccessible::Text which) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(which) : QString();
}

// A rectangle of the window in the pixels of a grab at the given scale.
QRect onScreen(const QRect& r, qreal scale) {
    return QRect(QPoint(qFloor(r.left() * scale), qFloor(r.top() * scale)),
                 QPoint(qCeil((r.right() + 1) * scale) - 1, qCeil((r.bottom() + 1) * scale) - 1));
}

// The lowest row of dark ink inside rect, -1 when there is none.
int lowestInk(const QImage& image, const QRect& rect) {
    for (int y = rect.bottom(); y >= rect.top(); --y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 100)
                return y;
    return -1;
}

int darkestInk(const QImage& image, const QRect& rect) {
    int darkest = 255;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            darkest = std::min(darkest, image.pixelColor(x, y).lightness());
    return darkest;
}

} // namespace

class WindowLookTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void valuesStandOnTheirCaptionsBaselines_data();
    void valuesStandOnTheirCaptionsBaselines();
    void longValueIsCutShortOnScreenOnly();
    void screenReadersGetNames_data();
    void screenReadersGetNames();
    void menusOpenWithAltAndTheirLetter();
    void letterBarUsesTheDesignsPixels();
    void darkThemeLeavesTheRecordViewReadable();
    void keyHighlightFollowsTheTabWithoutRecords();
    void previousAndNextArrowsInEveryTheme_data();
    void previousAndNextArrowsInEveryTheme();

private:
    // Opens the window in a fresh working folder over registerBytes, or without a register.
    void openForm(const QByteArray* registerBytes);

    QPalette m_startPalette;
};

void WindowLookTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    setUpFonts();
    m_startPalette = QApplication::palette();
}

void WindowLookTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void WindowLookTest::cleanup() {
    m_form.reset();
    m_dir.reset();
    QApplication::setPalette(m_startPalette);
}

void WindowLookTest::openForm(const QByteArray* registerBytes) {
    if (registerBytes) {
        QFile file(m_dir->filePath(QStringLiteral("Obitra.mrv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(*registerBytes);
    }
    m_form = startWindow(m_dir->path(), m_seam);
    QVERIFY(m_form->isActiveWindow());
}

void WindowLookTest::valuesStandOnTheirCaptionsBaselines_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("value");
    QTest::newRow("book, caption aligned right") << "Label20"
                                                 << "lblBook";
    QTest::newRow("line, caption aligned left") << "Label1"
                                                << "lblLine";
    QTest::newRow("mother, designed two pixels higher") << "Label7"
                                                        << "lblMother";
    QTest::newRow("cause of death, designed at the caption's top") << "Label13"
                                                                   << "lblCOD";
    QTest::newRow("notes, the last row") << "Label18"
                                         << "lblNotes";
}

void WindowLookTest::valuesStandOnTheirCaptionsBaselines() {
    QFETCH(QString, caption);
    QFETCH(QString, value);
    openForm(&PlainRecord);
    QVERIFY(m_seam->messages.empty());
    const QLabel* c = find<QLabel>(qPrintable(caption));
    const auto* v = find<ValueLabel>(qPrintable(value));
    QVERIFY(!v->text().isEmpty());

    // Where the caption draws its text: its top, plus where it centres its line (ascent plus descent
    // high) in its contents, plus the font's ascent.
    const QFontMetricsF m(c->font());
    QCOMPARE(c->alignment() & Qt::AlignVertical_Mask, Qt::AlignVCenter);
    QCOMPARE(c->margin(), 0);
    const QRect box = c->contentsRect();
    const qreal captionBaseline =
        c->y() + box.top() + (box.height() - (m.ascent() + m.descent())) / 2 + m.ascent();
    QVERIFY2(
        qAbs(v->y() + v->baseline() - captionBaseline) < 1e-6,
        qPrintable(QStringLiteral("caption %1, value %2").arg(captionBaseline).arg(v->y() + v->baseline())));
    // The value's whole line lies inside its label.
    QVERIFY(v->baseline() >= QFontMetricsF(v->font()).ascent());
    QVERIFY(v->baseline() + QFontMetricsF(v->font()).descent() <= v->height());

    // And where the ink is, in the screen's pixels: no letter of these texts reaches below the baseline.
    const QPixmap shot = m_form->centralWidget()->grab();
    const QImage image = shot.toImage();
    const qreal scale = shot.devicePixelRatio();
    const int captionInk = lowestInk(image, onScreen(c->geometry(), scale));
    QVERIFY(captionInk > c->y() * scale);
    // A parent's name reads "HILL," and the comma reaches below; the word before it does not.
    QRect word = v->geometry();
    word.setWidth(v->fontMetrics().horizontalAdvance(v->text().section(QLatin1Char(','), 0, 0)));
    QVERIFY2(lowestInk(image, onScreen(word, scale)) == captionInk, qPrintable(v->text()));
}

void WindowLookTest::longValueIsCutShortOnScreenOnly() {
    const QByteArray bytes =
        "1,001,1,Hill,Eli,white,m,40,\"John Hill\",\"Ann Hill\",married,Ohio,farmer,Mar,5,1900,\"" +
        LongPlace.toLatin1() +
        "\",fever,\"3 days\",\"Hill Cem.\",\"Mar 7 1900\",\"Mar 9 1900\",\"\",\"\"\r\n";
    openForm(&bytes);
    auto* place = find<QLabel>("lblPOD");
    const QString shown = place->text();
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QVERIFY(LongPlace.startsWith(shown.chopped(1)));
    QVERIFY(shown.size() > 20);
    // It ends inside the record view, which ends at 20 + 559.
    QVERIFY(place->geometry().right() < 579);
    QCOMPARE(place->toolTip(), LongPlace);
    // A screen reader gets the whole value with the caption's name.
    QCOMPARE(accessibleText(place, QAccessible::Name), QStringLiteral("Place of Death"));
    QCOMPARE(accessibleText(place, QAccessible::Description), LongPlace);
    // A short value is whole, with no tooltip.
    QCOMPARE(find<QLabel>("lblDuration")->text(), QStringLiteral("3 days"));
    QVERIFY(find<QLabel>("lblDuration")->toolTip().isEmpty());

    QTest::keyClick(m_form.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(m_seam->copies.size(), std::size_t(1));
    QVERIFY(m_seam->copies[0].contains(QStringLiteral("\r\nPlace of Death:  ") + LongPlace +
                                       QStringLiteral("\r\n")));
}

void WindowLookTest::screenReadersGetNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << "btnFirst"
                           << "First record";
    QTest::newRow("ten back") << "btnJumpLeft"
                              << "Ten records back";
    QTest::newRow("previous") << "btnPrev"
                              << "Previous record";
    QTest::newRow("next") << "btnNext"
                          << "Next record";
    QTest::newRow("ten forward") << "btnJumpRight"
                                 << "Ten records forward";
    QTest::newRow("last") << "btnLast"
                          << "Last record";
    QTest::newRow("letter A") << "SpeedButtonA"
                              << "Letter A";
    QTest::newRow("letter Q, disabled") << "SpeedButtonQ"
                                        << "Letter Q";
    QTest::newRow("letter Z") << "SpeedButtonZ"
                              << "Letter Z";
    QTest::newRow("a value, by its caption") << "lblName"
                                             << "Name";
    QTest::newRow("an empty value") << "lblNotes"
                                    << "Notes";
    QTest::newRow("a button with text") << "btnPrint"
                                        << "Print";
}

void WindowLookTest::screenReadersGetNames() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    openForm(&PlainRecord);
    QCOMPARE(accessibleText(find(qPrintable(control)), QAccessible::Name), name);
}

void WindowLookTest::menusOpenWithAltAndTheirLetter() {
    openForm(&PlainRecord);
    auto* edit = find<QMenu>("mnuEdit");
    QTest::keyClick(m_form.get(), Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(edit->isVisible());
    // Its item keeps Ctrl+C, and has a letter of its own within the open menu.
    QCOMPARE(find<QAction>("mnuCopy2CB")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    QTest::keyClick(edit, Qt::Key_C);
    QTRY_VERIFY(!edit->isVisible());
    QCOMPARE(m_seam->copies.size(), std::size_t(1));

    int abouts = 0;
    m_seam->onModal = [&abouts](QDialog&) { ++abouts; };
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QTest::keyClick(m_form.get(), Qt::Key_A, Qt::AltModifier);
    QCOMPARE(abouts, 1);
}

void WindowLookTest::letterBarUsesTheDesignsPixels() {
    openForm(&PlainRecord);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const auto* b = find<QToolButton>(qPrintable(QStringLiteral("SpeedButton") + QChar(letter)));
        // 6 points at 120 pixels per inch.
        QCOMPARE(QFontInfo(b->font()).pixelSize(), 10);
        QCOMPARE(QFontInfo(b->font()).family(), QStringLiteral("Comic Neue"));
    }
}

void WindowLookTest::darkThemeLeavesTheRecordViewReadable() {
    QPalette dark = m_startPalette;
    for (const auto& [role, color] : {std::pair{QPalette::Window, QColor(35, 35, 38)},
                                      {QPalette::WindowText, QColor(230, 230, 230)},
                                      {QPalette::Base, QColor(25, 25, 28)},
                                      {QPalette::Text, QColor(230, 230, 230)},
                                      {QPalette::Button, QColor(50, 50, 55)},
                                      {QPalette::ButtonText, QColor(230, 230, 230)},
                                      {QPalette::Light, QColor(80, 80, 85)},
                                      {QPalette::Dark, QColor(15, 15, 15)}})
        dark.setColor(role, color);
    QApplication::setPalette(dark);
    openForm(&PlainRecord);

    for (const RecordRow& row : RecordRows) {
        QVERIFY2(textColor(find(row.captionLabel)).lightness() < 100, row.captionLabel);
        QVERIFY2(textColor(find(row.valueLabel)).lightness() < 100, row.valueLabel);
    }
    QCOMPARE(textColor(find("lblName")), Green);
    const QPixmap shot = m_form->centralWidget()->grab();
    const QImage image = shot.toImage();
    const qreal scale = shot.devicePixelRatio();
    QCOMPARE(image.pixelColor(qRound(570 * scale), qRound(20 * scale)), ClientArea::RecordViewColor);
    for (const char* label : {"Label3", "lblRace", "lblOcc", "Label16", "lblDateOfInt"})
        QVERIFY2(darkestInk(image, onScreen(find(label)->geometry(), scale)) < 60, label);
    // Around the record view the window takes the theme's colours.
    QCOMPARE(image.pixelColor(qRound(5 * scale), qRound(200 * scale)), dark.color(QPalette::Window));

    // The About window's description stands on the same light green.
    QColor description;
    m_seam->onModal = [&description](QDialog& d) {
        const auto* memo = d.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        QVERIFY(memo);
        QCOMPARE(memo->palette().color(QPalette::Base), ClientArea::RecordViewColor);
        description = memo->palette().color(QPalette::Text);
    };
    find<QAction>("mnuAbout")->trigger();
    QVERIFY(description.isValid());
    QVERIFY(description.lightness() < 100);
}

void WindowLookTest::keyHighlightFollowsTheTabWithoutRecords() {
    openForm(nullptr);
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    QCOMPARE(textColor(find("Label2")), Green);
    QTabBar* bar = find<QTabWidget>("PageControl1")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
    QCOMPARE(find<QTabWidget>("PageControl1")->currentIndex(), 3);
    QCOMPARE(textColor(find("Label6")), Green);
    QCOMPARE(textColor(find("Label2")), Black);
    QCOMPARE(textColor(find("lblName")), Black);
}

void WindowLookTest::previousAndNextArrowsInEveryTheme_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The previous and next buttons show a white arrow on a green disc whatever the palette and the icon
// theme (a dark desktop theme turned the style's arrows into faint dotted glyphs).
void WindowLookTest::previousAndNextArrowsInEveryTheme() {
    QFETCH(bool, dark);
    if (dark) {
        QPalette p = m_startPalette;
        p.setColor(QPalette::Button, QColor(50, 50, 55));
        p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        p.setColor(QPalette::Window, QColor(35, 35, 38));
        QApplication::setPalette(p);
        // GNOME's icon theme, whose arrows the style would take (adwaita-icon-theme comes with the GTK
        // packages the tests install).
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    }
    const auto noTheme = qScopeGuard([] { QIcon::setThemeName(QString()); });
    openForm(&PlainRecord);
    for (const char* name : {"btnPrev", "btnNext"}) {
        const auto* button = find<QToolButton>(name);
        const QImage picture = button->icon().pixmap(QSize(16, 16), 2.0).toImage();
        int green = 0, white = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (c.alpha() < 250)
                    continue;
                green += c.green() > 120 && c.red() < 90 && c.blue() < 100;
                white += c.lightness() > 240;
            }
        // A disc of some 200 of its 1024 pixels, an arrow of some 60.
        QVERIFY2(green > 150 && white > 40,
                 qPrintable(QStringLiteral("%1: %2 green, %3 white").arg(name).arg(green).arg(white)));
        // The arrows point the right way: the tip of the previous one on the left.
        int leftWhite = 0, rightWhite = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelColor(x, y).lightness() > 240 && picture.pixelColor(x, y).alpha() >= 250)
                    (x < picture.width() / 2 ? leftWhite : rightWhite) += 1;
        QCOMPARE(leftWhite > rightWhite, QByteArray(name) == "btnPrev");
    }
}

QTEST_MAIN(WindowLookTest)
#include "WindowLookTest.moc"
