// On a screen with more device pixels per logical pixel, the windows keep their designed sizes in
// logical pixels and are drawn with correspondingly more device pixels: the design is scaled, not shrunk.
// The scale factor is that of QT_SCALE_FACTOR (2 when unset), on Qt's offscreen platform.
#include "FontSetup.h"
#include "TForm1.h"
#include "TForm2.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Nothing here may open a modal box; a message would mean the register was not read.
class NoModalSeam : public DialogSeam {
public:
    void showMessage(QWidget*, RegisterView::MessageKind, const QString&, const QString& text) override {
        messages.append(text);
    }
    bool execPrintDialog(QWidget*, QPrinter&) override { return false; }
    void execModal(QDialog&) override {}
    void setClipboardText(const QString&) override {}

    QStringList messages;
};

bool isRecordViewGreen(const QColor& c) { return c == QColor(232, 255, 235); }

// The key field's value is drawn in green on the light green background.
bool isTextGreen(const QColor& c) { return c.green() - c.red() > 60 && c.green() - c.blue() > 60; }

} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void screenHasTheScaleFactor();
    void mainWindowKeepsItsLogicalSize();
    void mainWindowIsDrawnWithDevicePixels();
    void recordTextGrowsWithTheWindow();
    void aboutWindowIsScaledToo();

private:
    qreal m_factor = 0;
    QTemporaryDir m_dir;
    NoModalSeam* m_seam = nullptr;
    std::unique_ptr<TForm1> m_form;
};

void HiDpiTest::initTestCase() {
    m_factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    QVERIFY2(m_factor >= 1, "QT_SCALE_FACTOR must be set before the application is created");
    QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    setUpFonts();

    QVERIFY(m_dir.isValid());
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/e2e_register.mrv"),
                        m_dir.filePath(QStringLiteral("Obitra.mrv"))));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    RegisterBrowser::Options options;
    options.localeName = QStringLiteral("en_US");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (int month = 1; month <= 12; ++month)
        options.monthNames.append(english.monthName(month, QLocale::LongFormat));
    auto seam = std::make_unique<NoModalSeam>();
    m_seam = seam.get();
    m_form = std::make_unique<TForm1>(options, std::move(seam));
    QDir::setCurrent(previous);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QCOMPARE(m_seam->messages, QStringList());
}

void HiDpiTest::cleanupTestCase() { m_form.reset(); }

void HiDpiTest::screenHasTheScaleFactor() {
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), m_factor);
    QCOMPARE(m_form->devicePixelRatio(), m_factor);
}

void HiDpiTest::mainWindowKeepsItsLogicalSize() {
    QCOMPARE(m_form->centralWidget()->size(), QSize(601, 544));
    QCOMPARE(m_form->size(), QSize(601, 544 + m_form->menuBar()->height()));
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QCOMPARE(m_form->findChild<QWidget*>(QStringLiteral("PageControl1"))->geometry(),
             QRect(29, 437, 541, 95));
    QCOMPARE(m_form->findChild<QWidget*>(QStringLiteral("Bevel11"))->geometry(), QRect(20, 1, 559, 359));
}

void HiDpiTest::mainWindowIsDrawnWithDevicePixels() {
    const QPixmap shot = m_form->centralWidget()->grab();
    QCOMPARE(shot.devicePixelRatio(), m_factor);
    QCOMPARE(shot.size(), QSize(qRound(601 * m_factor), qRound(544 * m_factor)));

    // The record view's background covers Bevel11 (20, 1, 559 x 359) in device pixels too: inside its right
    // edge the light green, a few logical pixels beyond it the window's own background.
    const QImage image = shot.toImage();
    const auto device = [this](int logical) { return qRound(logical * m_factor); };
    QVERIFY(isRecordViewGreen(image.pixelColor(device(570), device(20))));
    QVERIFY(isRecordViewGreen(image.pixelColor(device(30), device(350))));
    QVERIFY(!isRecordViewGreen(image.pixelColor(device(590), device(20))));
    QVERIFY(!isRecordViewGreen(image.pixelColor(device(30), device(364))));
}

void HiDpiTest::recordTextGrowsWithTheWindow() {
    // The name of the first record is the key field at start, drawn in green. Its drawn text fills its
    // label in device pixels: a text drawn at the logical size would cover only 1 / factor of it.
    const auto* name = m_form->findChild<QLabel*>(QStringLiteral("lblName"));
    QCOMPARE(name->text(), QStringLiteral("Abbott, Mary Ann"));
    const QImage image = m_form->centralWidget()->grab().toImage();
    const QRect label = name->geometry();
    const QRect area(
        QPoint(qRound(label.left() * m_factor), qRound(label.top() * m_factor)),
        QPoint(qRound((label.right() + 1) * m_factor) - 1, qRound((label.bottom() + 1) * m_factor) - 1));
    QRect drawn;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isTextGreen(image.pixelColor(x, y)))
                drawn |= QRect(x, y, 1, 1);
    QVERIFY2(drawn.isValid(), "no green text drawn in lblName");

    const QFontMetrics metrics(name->font());
    const qreal width = metrics.horizontalAdvance(name->text()) * m_factor;
    const qreal capitals = metrics.capHeight() * m_factor;
    // The glyphs' side bearings and the rounding keep the ink within a few device pixels of the advance.
    const QString measures = QStringLiteral("ink %1 x %2 device pixels; text %3 wide, capitals %4 high")
                                 .arg(drawn.width())
                                 .arg(drawn.height())
                                 .arg(width)
                                 .arg(capitals);
    QVERIFY2(drawn.width() <= width && drawn.width() >= width - 3 * m_factor, qPrintable(measures));
    QVERIFY2(drawn.height() >= capitals && drawn.height() <= metrics.height() * m_factor,
             qPrintable(measures));
}

void HiDpiTest::aboutWindowIsScaledToo() {
    TForm2 about(m_form.get());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.size(), QSize(535, 311));
    const QPixmap shot = about.grab();
    QCOMPARE(shot.size(), QSize(qRound(535 * m_factor), qRound(311 * m_factor)));
    // The grey below the description, left of the first credit line.
    QCOMPARE(shot.toImage().pixelColor(qRound(5 * m_factor), qRound(300 * m_factor)), QColor(128, 128, 128));
}

int main(int argc, char** argv) {
    // Both take effect only before the application exists.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HiDpiTest.moc"
