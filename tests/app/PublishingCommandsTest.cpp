// File > Publish as Web Site..., Print Index... and Print as List... in the real window, offscreen, every
// dialog answered in advance through the seam; what they write is read back with mrv-tool and poppler.
#include "FontSetup.h"
#include "FormFixture.h"
#include "IndexDocument.h"
#include "PrintSurface.h"
#include "PrintedIndex.h"
#include "RecentRegisters.h"
#include "RegisterBrowser.h"
#include "SafeSave.h"
#include "TForm1.h"
#include "TestSeam.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A file that cannot be opened reads as empty, just as an empty file does; a comparison with a
// text that is known not to be empty tells the two apart.
QByteArray readAll(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives the program's standard output. A program that does not start, takes over 60 seconds or
// exits with a code other than 0 gives a line in parentheses with its error output instead, so the
// failure turns up in the caller's text checks.
QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return "(" + program.toUtf8() + " failed: " + p.readAllStandardError() + ")";
    return p.readAllStandardOutput();
}

} // namespace

// The window, its seam and the folder of the running test (m_form, m_seam, m_dir) come from
// WindowTest. init() makes them anew for each test and cleanup() drops the window and the folder,
// so no test sees the files of another.
class PublishingCommandsTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void publishesTheRegisterAsASite();
    void refusesAFolderOfOtherFiles();
    void printsTheIndexToAPdfFileAsMrvToolDoes();
    void printsAListWithHeadingsOnEveryPage();
    void printsTheIndexOnAPrinterAsItsPdfHasIt();

private:
    // Answers the publish dialog with this folder and presses Publish.
    void publishInto(const QString& folder);

    // Lasts for all the tests of the class, unlike m_dir, because XDG_CONFIG_HOME points into it
    // from initTestCase() on.
    QTemporaryDir m_settings;
    QString m_register;
};

// Runs once, before the first init(): the settings folder and the application's names have to be
// in place before a window or RecentRegisters asks where the settings are.
void PublishingCommandsTest::initTestCase() {
    QVERIFY(m_settings.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settings.path()));
    QApplication::setOrganizationName(QStringLiteral("mrv-viewer-test"));
    QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    setUpFonts();
}

// Each test starts without the settings file of the test before and with a fresh copy of the
// register, so it may change or replace that copy. The copy is made before the window starts on
// its folder.
void PublishingCommandsTest::init() {
    QFile::remove(RecentRegisters::settingsFile());
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_register = m_dir->filePath(QStringLiteral("Obitra.mrv"));
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/window_register.mrv"), m_register));
    m_form = startWindow(m_dir->path(), m_seam);
}

// The window goes first, while the folder with its register still exists.
void PublishingCommandsTest::cleanup() {
    m_form.reset();
    m_dir.reset();
}

// The answer is set before the command is triggered, as the dialog opens within the command. The
// lambda holds its own copy of the folder name because the seam keeps it after this method has
// returned. The field is cleared first, or the typed path would be added to whatever text it
// already had.
void PublishingCommandsTest::publishInto(const QString& folder) {
    m_seam->onModal = [folder](QDialog& dialog) {
        auto* field = control<QLineEdit>(&dialog, "edSiteFolder");
        field->clear();
        QTest::keyClicks(field, folder);
        QTest::mouseClick(control<QPushButton>(&dialog, "btnPublish"), Qt::LeftButton);
    };
    trigger("mnuPublishSite");
}

void PublishingCommandsTest::publishesTheRegisterAsASite() {
    const QString site = m_dir->filePath(QStringLiteral("site"));
    publishInto(site);
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    QCOMPARE(m_seam->messages[0].kind, RegisterView::MessageKind::Information);
    QVERIFY2(m_seam->messages[0].text.contains(QStringLiteral("12 records")),
             qPrintable(m_seam->messages[0].text));
    const QByteArray index = readAll(site + QStringLiteral("/index.html"));
    QVERIFY(index.contains("<html lang=\"en\">"));
    QVERIFY(index.contains("12 records"));
    // The site's records are those of mrv-tool publish, page for page.
    const QString other = m_dir->filePath(QStringLiteral("by-tool"));
    // The result of run() is not looked at. Should the tool fail, its folder lacks the pages,
    // readAll() gives an empty text for them, and the comparisons with the site's pages below
    // fail.
    run(QStringLiteral(MRV_TOOL_PATH),
        {QStringLiteral("publish"), QStringLiteral("--file"), m_register, QStringLiteral("--out"), other,
         QStringLiteral("--locale"), QStringLiteral("en_US")});
    QCOMPARE(readAll(site + QStringLiteral("/records/0001.html")),
             readAll(other + QStringLiteral("/records/0001.html")));
    QCOMPARE(readAll(site + QStringLiteral("/data/e/0000.js")),
             readAll(other + QStringLiteral("/data/e/0000.js")));

    // Published again, the earlier site is replaced whole.
    m_seam->messages.clear();
    // The messages were cleared just above, so the single message expected next is this second
    // run's own and not the first one's.
    publishInto(site);
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    QCOMPARE(m_seam->messages[0].kind, RegisterView::MessageKind::Information);
}

void PublishingCommandsTest::refusesAFolderOfOtherFiles() {
    const QString folder = m_dir->filePath(QStringLiteral("letters"));
    QVERIFY(QDir().mkpath(folder));
    QFile letter(folder + QStringLiteral("/letter.txt"));
    QVERIFY(letter.open(QIODevice::WriteOnly));
    letter.write("Dear cousin");
    // Closing writes out what QFile still buffers, so the letter is on the disk before the
    // publishing looks into the folder.
    letter.close();
    publishInto(folder);
    QCOMPARE(m_seam->messages.size(), std::size_t(1));
    QCOMPARE(m_seam->messages[0].kind, RegisterView::MessageKind::Error);
    QVERIFY2(m_seam->messages[0].text.contains(QStringLiteral("holds no site")),
             qPrintable(m_seam->messages[0].text));
    QCOMPARE(readAll(folder + QStringLiteral("/letter.txt")), QByteArray("Dear cousin"));
    // Hidden entries count too, so a leftover temporary file would fail the test as surely as a
    // half-written site.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
}

void PublishingCommandsTest::printsTheIndexToAPdfFileAsMrvToolDoes() {
    const QString pdf = m_dir->filePath(QStringLiteral("index.pdf"));
    m_seam->pdfFile = pdf;
    m_seam->choiceAnswer = 2; // by place of death
    trigger("mnuPrintIndex");
    QCOMPARE(m_seam->printDialogs, 1);
    QVERIFY(m_seam->messages.empty());
    // Looked for only now, so that the checks of the dialog and the messages above run even where
    // pdftotext is not installed.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed (scripts/install-deps.sh test installs it)");
    const QString fromTool = m_dir->filePath(QStringLiteral("tool.pdf"));
    run(QStringLiteral(MRV_TOOL_PATH),
        {QStringLiteral("index"), QStringLiteral("--by"), QStringLiteral("place"), QStringLiteral("--file"),
         m_register, QStringLiteral("--locale"), QStringLiteral("en_US"), QStringLiteral("--pdf"), fromTool});
    // The same pages and bookmarks; the paper is the printer's.
    const QByteArray text = run(pdftotext, {pdf, QStringLiteral("-")});
    QVERIFY2(text.contains("Index by place of death"), text.constData());
    // The listings give the destinations with their pages, so a bookmark that lands on another
    // page makes them differ.
    QCOMPARE(run(QStringLiteral("pdfinfo"), {QStringLiteral("-dests"), pdf}),
             run(QStringLiteral("pdfinfo"), {QStringLiteral("-dests"), fromTool}));
}

void PublishingCommandsTest::printsAListWithHeadingsOnEveryPage() {
    // The sample register's 3,000 records take many pages.
    m_form.reset();
    // QFile::copy() does not overwrite, so the small register has to go first; the window that had
    // it open is already closed.
    QVERIFY(QFile::remove(m_register));
    QVERIFY(QFile::copy(QStringLiteral(MRV_SAMPLE_REGISTER), m_register));
    m_form = startWindow(m_dir->path(), m_seam);
    const QString preview = m_dir->filePath(QStringLiteral("preview.pdf"));
    const QString printed = m_dir->filePath(QStringLiteral("list.pdf"));
    m_seam->previewPdf = preview;
    m_seam->pdfFile = printed;
    // One command gives both files: the preview is written to one, and its Print button, pressed
    // through the seam, prints to the other.
    m_seam->pressPreviewPrint = true;
    trigger("mnuPrintList");
    QCOMPARE(m_seam->previews, 1);
    QVERIFY(m_seam->previewPrinted);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed (scripts/install-deps.sh test installs it)");
    for (const QString& pdf : {preview, printed}) {
        const QString text =
            QString::fromUtf8(run(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
        // pdftotext ends each page with a form feed, so the split leaves an empty piece after the
        // last page, which is dropped.
        const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QVERIFY2(pages.size() > 20, qPrintable(QString::number(pages.size())));
        for (const QString& page : pages)
            if (!page.trimmed().isEmpty())
                QVERIFY2(page.contains(QStringLiteral("Book/Page/Line")) &&
                             page.contains(QStringLiteral("Place of Death")),
                         qPrintable(page));
        // One line a record, each with its book, page and line.
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\b[12] / \\d{3} / \\d+\\b"))), 3000);
    }
}

// Print Index on a printer draws the pages its PDF file has, one at a time as the print asks for them;
// a page asked for again, or before those laid out, is drawn the same.
void PublishingCommandsTest::printsTheIndexOnAPrinterAsItsPdfHasIt() {
    // Asked before anything is laid out, so without pdftotext the whole test is skipped, the
    // drawing checks at its end included.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed (scripts/install-deps.sh test installs it)");
    const RegisterBrowser& browser = m_form->browser();
    const RecordList records = browser.inNameOrder(browser.wholeRegister());
    const std::vector<printed_index::Entry> entries =
        printed_index::indexEntries(printed_index::By::Place, records, browser.collation());
    PrintSurface surface;
    // With PDF as the output format the print goes to a file, so no real printer is needed.
    surface.printer().setOutputFormat(QPrinter::PdfFormat);
    const QSizeF size = surface.printer().pageLayout().fullRect(QPageLayout::Point).size();
    IndexPdfOptions options;
    options.paper = {size.width(), size.height()};
    options.titlePage = printed_index::titlePage(printed_index::By::Place, QStringLiteral("Obitra"), records,
                                                 QStringLiteral("4 January 2026"));
    options.runningTitle = "Obitra";
    options.bookmarkInitials = false;
    // Small enough for a few lines a page, so that the index runs over many.
    options.paper.height = 170;
    // The printer gets the same paper as the options, without margins. With another size the lines
    // would break into other pages and the page by page comparison below would fail.
    surface.printer().setPageSize(QPageSize(QSizeF(size.width(), 170), QPageSize::Point));
    surface.printer().setPageMargins(QMarginsF(0, 0, 0, 0));

    const QString written = m_dir->filePath(QStringLiteral("written.pdf"));
    QVERIFY(saveFile(written, ProtectedFiles(), indexPdfWriter(entries, options)).ok());
    const QString printed = m_dir->filePath(QStringLiteral("printed.pdf"));
    surface.printer().setOutputFileName(printed);
    // The document asks for the device through a function that refers to the surface, so the
    // surface has to outlive it; being declared earlier, it does.
    IndexDocument document(entries, options,
                           [&surface]() -> const QPrinter& { return surface.pageDevice(); });
    const PrintSurface::Printed printedHow = surface.print(document.pages(), nullptr);
    QVERIFY2(printedHow == PrintSurface::Printed::Done, qPrintable(surface.error()));

    // Page for page the same words (the faces differ, and with them the order pdftotext reads the
    // columns in, so each page's words are compared sorted).
    const auto pagesOf = [&](const QString& pdf) {
        QStringList pages;
        for (const QString& page : QString::fromUtf8(run(pdftotext, {pdf, QStringLiteral("-")}))
                                       .split(QLatin1Char('\f'), Qt::SkipEmptyParts)) {
            // Line breaks and runs of spaces become single spaces before the split, so a page
            // reading "Smith 12" and "Jones" on two lines becomes "12 Jones Smith".
            QStringList words = page.simplified().split(QLatin1Char(' '));
            words.sort();
            pages.append(words.join(QLatin1Char(' ')));
        }
        return pages;
    };
    const QStringList expected = pagesOf(written);
    // Four pages at least also make the third page (number 2) a different one from the last, which
    // the drawing checks below rely on.
    QVERIFY2(expected.size() >= 4, qPrintable(expected.join(QLatin1Char('|'))));
    QCOMPARE(std::size_t(expected.size()), document.count());
    QCOMPARE(pagesOf(printed), expected);

    // Out of order: a page drawn after a later one is the page drawn in order.
    const auto drawn = [&](std::size_t page) {
        // The image is an eighth of the page's size in printer pixels and the painter is scaled to
        // match, so the whole page fits. At 1200 dots an inch, for example, a height of 170 points
        // is 2833 pixels and the image has 354 rows.
        QImage image(surface.printer().pageLayout().paintRectPixels(surface.printer().resolution()).size() /
                         8,
                     QImage::Format_RGB32);
        // A new QImage has undefined pixels; without the fill, two drawings of the same page could
        // differ.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(1.0 / 8, 1.0 / 8);
        document.pages().draw(painter, page);
        return image;
    };
    const QImage third = drawn(2);
    const QImage last = drawn(document.count() - 1);
    // Drawn after the last page, this is a step back; the line after it jumps forward again.
    QCOMPARE(drawn(2), third);
    QCOMPARE(drawn(document.count() - 1), last);
    // Guards the two comparisons above, which would also pass if every page were drawn alike.
    QVERIFY(third != last);
    // Pages count from 0, so count() is one past the last, and draw() has to refuse it. The
    // painter has no device, as nothing is to be drawn.
    QVERIFY(!document.pages().draw(*std::make_unique<QPainter>(), document.count()));
}

// Supplies main() with a QApplication and runs the private slots, init() and cleanup() around each
// test. The moc file is included below because the class with Q_OBJECT is declared in a source
// file.
QTEST_MAIN(PublishingCommandsTest)
#include "PublishingCommandsTest.moc"
