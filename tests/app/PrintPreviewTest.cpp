// The print preview and the print of long print lists. The preview draws a page when it shows it and
// holds no other, whatever the number of pages; a print or a preview of more than a few hundred pages is
// asked about first; a long print shows its progress and can be cancelled, which leaves nothing behind.
#include "PrintPreview.h"
#include "FontSetup.h"
#include "FormFixture.h"
#include "GeneratedRegister.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <vector>

namespace {

// A document of count pages, each with its number in large letters; it counts the pages it draws.
struct NumberedPages {
    std::vector<std::size_t> drawn;
    PagedDocument pages(std::size_t count) {
        return {[count] { return count; },
                [this](QPainter& painter, std::size_t page) {
                    drawn.push_back(page);
                    QFont font(QStringLiteral("DejaVu Sans"));
                    font.setPointSize(72);
                    painter.setFont(font);
                    painter.drawText(QPointF(600, 2400), QString::number(page + 1));
                    return true;
                }};
    }
};

// The share of a picture's pixels that are not white.
double inked(const QImage& image) {
    if (image.isNull())
        return 0;
    std::size_t dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += image.pixelColor(x, y).lightness() < 128 ? 1 : 0;
    return double(dark) / (double(image.width()) * image.height());
}

} // namespace

class PrintPreviewTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void drawsOnlyThePageItShows();
    void zoomsAndTurnsThePage();
    void aPageThatCannotBeDrawnSaysSo();
    void manyPagesAreAskedAboutFirst_data();
    void manyPagesAreAskedAboutFirst();
    void aLongPrintShowsItsProgressAndCanBeCancelled();

private:
    // The window over a register of `records` records, all of them on the print list through the
    // Find window's "Add all matches to print list".
    void printListOf(int records);
};

void PrintPreviewTest::initTestCase() { setUpFonts(); }

void PrintPreviewTest::init() { m_dir = std::make_unique<QTemporaryDir>(); }

void PrintPreviewTest::cleanup() {
    m_form.reset();
    m_dir.reset();
}

void PrintPreviewTest::printListOf(int records) {
    const QString path = m_dir->filePath(QStringLiteral("Obitra.mrv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(QByteArray::fromStdString(generatedRegister(records))) > 0);
    file.close();
    m_form = startWindow(m_dir->path(), m_seam);
    trigger("mnuFindPerson");
    QTest::keyClicks(find<QLineEdit>("edAnywhere"), QStringLiteral("e"));
    click("btnFind");
    click("btnAddAllToPL");
    QCOMPARE(text("lblPLCount"), QString::number(records));
}

void PrintPreviewTest::drawsOnlyThePageItShows() {
    QPrinter printer(QPrinter::HighResolution);
    NumberedPages document;
    PrintPreview preview(printer, document.pages(500000), {}, nullptr);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QCOMPARE(preview.findChild<QLabel*>(QStringLiteral("lblPreviewPages"))->text(),
             QStringLiteral(" of 500,000 "));
    QVERIFY(!document.drawn.empty());
    QCOMPARE(document.drawn.back(), std::size_t(0));
    QVERIFY(inked(preview.pageImage()) > 0.001);
    const std::size_t opened = document.drawn.size();

    // The last page, then one typed into the page box, then Page Up: each drawn when it is shown.
    preview.findChild<QAction*>(QStringLiteral("actPreviewLast"))->trigger();
    QCOMPARE(preview.currentPage(), std::size_t(499999));
    auto* box = preview.findChild<QSpinBox*>(QStringLiteral("spnPreviewPage"));
    QCOMPARE(box->value(), 500000);
    box->setValue(1234);
    QCOMPARE(preview.currentPage(), std::size_t(1233));
    QTest::keyClick(&preview, Qt::Key_PageUp);
    QCOMPARE(preview.currentPage(), std::size_t(1232));
    QCOMPARE(box->value(), 1233);
    QCOMPARE(document.drawn.size(), opened + 3);
    QCOMPARE(document.drawn.back(), std::size_t(1232));
    QVERIFY(preview.findChild<QAction*>(QStringLiteral("actPreviewNext"))->isEnabled());
    // Nothing beyond the ends.
    preview.findChild<QAction*>(QStringLiteral("actPreviewFirst"))->trigger();
    QVERIFY(!preview.findChild<QAction*>(QStringLiteral("actPreviewPrevious"))->isEnabled());
    QTest::keyClick(&preview, Qt::Key_PageUp);
    QCOMPARE(preview.currentPage(), std::size_t(0));
}

void PrintPreviewTest::zoomsAndTurnsThePage() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    NumberedPages document;
    PrintPreview preview(printer, document.pages(3), {}, nullptr);
    preview.resize(700, 500);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    // A whole page in a window wider than it is high: its height fills the window.
    const QSize page = preview.pageImage().deviceIndependentSize().toSize();
    QVERIFY2(page.height() > page.width() && page.height() < 500, qPrintable(QString::number(page.height())));
    preview.findChild<QAction*>(QStringLiteral("actPreviewFitWidth"))->trigger();
    const QSize wide = preview.pageImage().deviceIndependentSize().toSize();
    QVERIFY2(wide.width() > page.width() && wide.width() < 700, qPrintable(QString::number(wide.width())));
    preview.findChild<QAction*>(QStringLiteral("actPreviewZoomIn"))->trigger();
    QVERIFY(preview.pageImage().width() > wide.width());
    // Landscape turns the paper of the printer the document prints on.
    preview.findChild<QAction*>(QStringLiteral("actPreviewLandscape"))->trigger();
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QVERIFY(preview.pageImage().width() > preview.pageImage().height());
    QVERIFY(preview.findChild<QAction*>(QStringLiteral("actPreviewLandscape"))->isChecked());
    QVERIFY(inked(preview.pageImage()) > 0.001);
}

void PrintPreviewTest::aPageThatCannotBeDrawnSaysSo() {
    QPrinter printer(QPrinter::HighResolution);
    PrintPreview preview(
        printer, {[] { return std::size_t(2); }, [](QPainter&, std::size_t) { return false; }}, {}, nullptr);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QVERIFY(preview.pageImage().isNull());
    QCOMPARE(preview.findChild<QLabel*>(QStringLiteral("lblPreviewPage"))->text(),
             QStringLiteral("This page could not be drawn."));
}

void PrintPreviewTest::manyPagesAreAskedAboutFirst_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("command"); // the preview, its print button, or Print List
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<int>("previews");
    QTest::addColumn<int>("printDialogs");
    const QString preview = QStringLiteral("The preview holds 301 pages.\nDo you want to open it?");
    const QString print = QStringLiteral("This will print 301 pages.\nDo you want to go on?");
    QTest::newRow("a preview of 300 pages") << 600 << "preview" << false << QStringList() << 1 << 0;
    QTest::newRow("a preview of 301 pages, declined")
        << 601 << "preview" << false << QStringList{preview} << 0 << 0;
    QTest::newRow("a preview of 301 pages") << 601 << "preview" << true << QStringList{preview} << 1 << 0;
    QTest::newRow("its print of 300 pages") << 600 << "print" << false << QStringList() << 1 << 1;
    QTest::newRow("its print of 301 pages")
        << 601 << "print" << true << QStringList{preview, print} << 1 << 1;
    QTest::newRow("Print List of 300 pages") << 600 << "Print List" << false << QStringList() << 0 << 1;
    QTest::newRow("Print List of 301 pages, declined")
        << 601 << "Print List" << false << QStringList{print} << 0 << 0;
    QTest::newRow("Print List of 301 pages") << 601 << "Print List" << true << QStringList{print} << 0 << 1;
}

void PrintPreviewTest::manyPagesAreAskedAboutFirst() {
    QFETCH(int, records);
    QFETCH(QString, command);
    QFETCH(bool, goOn);
    QFETCH(QStringList, questions);
    QFETCH(int, previews);
    QFETCH(int, printDialogs);
    printListOf(records);
    m_seam->confirmAnswer = goOn;
    m_seam->pdfFile = m_dir->filePath(QStringLiteral("list.pdf"));
    m_seam->previewPdf = m_dir->filePath(QStringLiteral("preview.pdf"));
    m_seam->previewPagesDrawn = 2;
    m_seam->choiceAnswer = 1; // the print list
    m_seam->pressPreviewPrint = command == QStringLiteral("print");
    if (command == QStringLiteral("Print List"))
        click("btnPrintPL");
    else
        trigger("mnuPrintPreview");
    QStringList asked;
    for (const TestSeam::ConfirmQuestion& q : m_seam->confirmQuestions)
        asked << q.text;
    QCOMPARE(asked, questions);
    QCOMPARE(m_seam->previews, previews);
    if (previews > 0)
        QCOMPARE(m_seam->previewPages, std::size_t((records + 1) / 2));
    // Declined, not even the print dialog comes, and nothing is printed.
    QCOMPARE(m_seam->printDialogs, printDialogs);
    QCOMPARE(QFile::exists(m_seam->pdfFile), printDialogs > 0);
    QVERIFY(m_seam->messages.empty());
}

void PrintPreviewTest::aLongPrintShowsItsProgressAndCanBeCancelled() {
    printListOf(5000);
    click("btnNext");
    const QString onView = text("lblName");
    m_seam->confirmAnswer = true;
    m_seam->pdfFile = m_dir->filePath(QStringLiteral("list.pdf"));
    // Once the print takes a while, its progress comes up; the user cancels it there.
    QString progressText;
    bool cancelled = false;
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, this, [&] {
        auto* progress = m_form->findChild<QProgressDialog*>(QStringLiteral("dlgPrintProgress"));
        if (!progress || !progress->isVisible() || cancelled)
            return;
        progressText = progress->labelText();
        QPushButton* cancel = progress->findChild<QPushButton*>();
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        cancelled = true;
    });
    watch.start();
    click("btnPrintPL");
    watch.stop();
    QVERIFY2(cancelled, "the print's progress never came up");
    QVERIFY2(progressText.startsWith(QStringLiteral("Printing page ")) &&
                 progressText.endsWith(QStringLiteral(" of 2,500\u2026")),
             qPrintable(progressText));
    // Nothing written, nothing said, the window as before the print.
    QVERIFY(!QFile::exists(m_seam->pdfFile));
    QVERIFY(m_seam->messages.empty());
    QCOMPARE(text("lblName"), onView);
    QCOMPARE(text("Label35"), QStringLiteral("2"));
    QCOMPARE(text("lblPLCount"), QStringLiteral("5000"));
    QVERIFY(!m_form->findChild<QProgressDialog*>(QStringLiteral("dlgPrintProgress")));
}

QTEST_MAIN(PrintPreviewTest)
#include "PrintPreviewTest.moc"
