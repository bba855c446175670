// Reading the scans: PNG, JPEG and TIFF through Qt's image plugins, a page of a PDF through Qt PDF and
// of a TIFF of many pages; a preview read to fit the window, the whole image with its smaller copies; a
// missing, damaged or foreign file and a page a book's file lacks said as such; the loader's background
// reading and what it keeps; brightness and contrast.
#include "PageImageLoader.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Failure = pageimages::ReadResult::Failure;

class PageImageReadingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsEachKindWhole_data();
    void readsEachKindWhole();
    void previewFitsTheWindow();
    void failuresSayWhat_data();
    void failuresSayWhat();
    void pagesOfATiffOfManyPages();
    void loaderReadsInTheBackgroundAndKeepsWhatIsReady();
    void brightnessAndContrast();

private:
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // A page 1200 x 900: light paper, a dark block at (100, 100) 200 x 100 and a mid grey one at the
    // foot, so that where things are can be told after any reading.
    static QImage page(bool colour);
    // The signature and header of a PNG image of that size, and an empty end: no pixels at all.
    static QByteArray pngClaiming(quint32 width, quint32 height);

    QTemporaryDir m_dir;
};

QImage PageImageReadingTest::page(bool colour) {
    QImage image(1200, 900, QImage::Format_RGB32);
    image.fill(QColor(230, 230, 230));
    QPainter p(&image);
    p.fillRect(QRect(100, 100, 200, 100), colour ? QColor(160, 20, 20) : QColor(20, 20, 20));
    p.fillRect(QRect(0, 800, 1200, 100), QColor(128, 128, 128));
    return image;
}

QByteArray PageImageReadingTest::pngClaiming(quint32 width, quint32 height) {
    const auto crc = [](const QByteArray& bytes) {
        quint32 c = 0xFFFFFFFFu;
        for (const char ch : bytes) {
            c ^= quint8(ch);
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return ~c;
    };
    const auto be32 = [](quint32 v) {
        const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(bytes, 4);
    };
    const auto chunk = [&](const char* type, const QByteArray& data) {
        const QByteArray body = QByteArray(type) + data;
        return be32(quint32(data.size())) + body + be32(crc(body));
    };
    // 8 bits of grey, deflate, no filter, not interlaced.
    const QByteArray header = be32(width) + be32(height) + QByteArray("\x08\x00\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IEND", {});
}

void PageImageReadingTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    QVERIFY(page(false).convertToFormat(QImage::Format_Grayscale8).save(path("grey.png")));
    QVERIFY(page(true).save(path("colour.jpg"), "JPEG", 92));
    QVERIFY(page(false).save(path("grey.tif"), "TIFF"));
    // A PDF of two pages, the scan on the second, at the resolution the window renders PDF pages at.
    QPdfWriter pdf(path("book.pdf"));
    pdf.setResolution(int(pageimages::RenderDpi));
    pdf.setPageLayout(
        QPageLayout(QPageSize(QSizeF(6, 4.5), QPageSize::Inch), QPageLayout::Portrait, QMarginsF()));
    QPainter p(&pdf);
    p.fillRect(QRect(0, 0, 1200, 900), Qt::white);
    pdf.newPage();
    p.drawImage(QRect(0, 0, 1200, 900), page(false));
    p.end();
    QFile damaged(path("damaged.png"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    QFile whole(path("grey.png"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    damaged.write(whole.read(whole.size() / 3));
    damaged.close();
    // A PNG that claims to be 60,000 x 60,000 (14 GB once read) with nothing in it.
    QFile vast(path("vast.png"));
    QVERIFY(vast.open(QIODevice::WriteOnly));
    vast.write(pngClaiming(60000, 60000));
    vast.close();
    QFile letter(path("letter.jpg"));
    QVERIFY(letter.open(QIODevice::WriteOnly));
    letter.write("Dear Sir, the scans will follow.\n");
}

void PageImageReadingTest::readsEachKindWhole_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("index");
    QTest::newRow("PNG, grey") << "grey.png" << -1;
    QTest::newRow("JPEG, in colour") << "colour.jpg" << -1;
    QTest::newRow("TIFF") << "grey.tif" << -1;
    QTest::newRow("the second page of a PDF") << "book.pdf" << 1;
}

void PageImageReadingTest::readsEachKindWhole() {
    QFETCH(QString, file);
    QFETCH(int, index);
    const pageimages::ReadResult r = pageimages::read({m_dir.filePath(file), index}, {}, QSize(300, 200));
    QCOMPARE(r.failure, Failure::None);
    QCOMPARE(r.image.fullSize, QSize(1200, 900));
    QVERIFY(r.image.isWhole());
    // Halves down to no less than half the least size asked for: 1200, 600, 300, 150 wide.
    QCOMPARE(r.image.levels.size(), std::size_t(4));
    QCOMPARE(r.image.levels.back().size(), QSize(150, 112));
    for (const QImage& level : r.image.levels) {
        const double s = r.image.scaleOf(level);
        const QColor block = level.pixelColor(QPointF(200 * s, 150 * s).toPoint());
        const QColor paper = level.pixelColor(QPointF(600 * s, 400 * s).toPoint());
        QVERIFY2(block.lightness() < 100 && paper.lightness() > 200,
                 qPrintable(QStringLiteral("%1 wide: block %2, paper %3")
                                .arg(level.width())
                                .arg(block.name(), paper.name())));
    }
    // The copy for a zoom: the smallest with enough pixels.
    QCOMPARE(r.image.levelFor(0.3).width(), 600);
    QCOMPARE(r.image.levelFor(0.25).width(), 300);
    QCOMPARE(r.image.levelFor(2.0).width(), 1200);
}

void PageImageReadingTest::previewFitsTheWindow() {
    for (const char* file : {"colour.jpg", "grey.png", "book.pdf"}) {
        const pageimages::ReadResult r =
            pageimages::read({path(file), QByteArray(file).endsWith(".pdf") ? 1 : -1}, QSize(400, 400));
        QCOMPARE(r.failure, Failure::None);
        QCOMPARE(r.image.fullSize, QSize(1200, 900));
        QCOMPARE(r.image.levels.size(), std::size_t(1));
        QCOMPARE(r.image.levels.front().size(), QSize(400, 300));
        QVERIFY(!r.image.isWhole());
    }
    // Never larger than the image itself.
    const pageimages::ReadResult small = pageimages::read({path("grey.png"), -1}, QSize(4000, 4000));
    QCOMPARE(small.image.levels.front().size(), QSize(1200, 900));
    QVERIFY(small.image.isWhole());
}

void PageImageReadingTest::failuresSayWhat_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("index");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<int>("pageCount");
    QTest::newRow("no such file") << "gone.png" << -1 << Failure::Missing << 0;
    QTest::newRow("a PNG cut short") << "damaged.png" << -1 << Failure::Damaged << 0;
    QTest::newRow("a PNG that claims to be vast") << "vast.png" << -1 << Failure::Damaged << 0;
    QTest::newRow("a letter named .jpg") << "letter.jpg" << -1 << Failure::NotAnImage << 0;
    QTest::newRow("a letter named .pdf") << "letter.pdf" << 0 << Failure::Damaged << 0;
    QTest::newRow("a page the PDF has not") << "book.pdf" << 2 << Failure::NoSuchPage << 2;
    QTest::newRow("a second page of a TIFF of one") << "grey.tif" << 1 << Failure::NoSuchPage << 1;
}

void PageImageReadingTest::failuresSayWhat() {
    QFETCH(QString, file);
    QFETCH(int, index);
    QFETCH(Failure, failure);
    QFETCH(int, pageCount);
    if (file == QLatin1String("letter.pdf") && !QFile::exists(path("letter.pdf")))
        QVERIFY(QFile::copy(path("letter.jpg"), path("letter.pdf")));
    for (const QSize fit : {QSize(), QSize(400, 300)}) {
        const pageimages::ReadResult r = pageimages::read({m_dir.filePath(file), index}, fit);
        QCOMPARE(r.failure, failure);
        QCOMPARE(r.pageCount, pageCount);
        QVERIFY(r.image.isNull());
    }
}

void PageImageReadingTest::pagesOfATiffOfManyPages() {
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (convert.isEmpty())
        QSKIP("ImageMagick's convert makes the TIFF of many pages (scripts/install-deps.sh installs it)");
    QImage second = page(false);
    second.fill(QColor(60, 60, 60));
    QVERIFY(second.save(path("second.png")));
    QCOMPARE(QProcess::execute(convert, {path("grey.png"), path("second.png"), path("book.tif")}), 0);
    const pageimages::ReadResult first = pageimages::read({path("book.tif"), 0}, QSize(400, 400));
    const pageimages::ReadResult other = pageimages::read({path("book.tif"), 1}, QSize(400, 400));
    QCOMPARE(first.failure, Failure::None);
    QCOMPARE(other.failure, Failure::None);
    QVERIFY(first.image.levels.front().pixelColor(200, 200).lightness() > 200);
    QVERIFY(other.image.levels.front().pixelColor(200, 200).lightness() < 80);
    const pageimages::ReadResult beyond = pageimages::read({path("book.tif"), 2}, QSize(400, 400));
    QCOMPARE(beyond.failure, Failure::NoSuchPage);
    QCOMPARE(beyond.pageCount, 2);
}

void PageImageReadingTest::loaderReadsInTheBackgroundAndKeepsWhatIsReady() {
    PageImageLoader loader;
    QSignalSpy arrived(&loader, &PageImageLoader::loaded);
    const PageSource jpeg{path("colour.jpg"), -1};
    const PageSource png{path("grey.png"), -1};
    const PageSource pdf{path("book.pdf"), 1};
    // Nothing kept yet: the preview comes first, then those of the pages made ready and (once the page
    // has stayed on view, or when the window waits for it) the whole image.
    QVERIFY(!loader.show(jpeg, QSize(400, 400)));
    loader.prepare({png, pdf}, QSize(400, 400));
    loader.waitForIdle();
    QCOMPARE(arrived.size(), 4);
    QCOMPARE(arrived[0][0].value<PageSource>(), jpeg);
    QVERIFY(loader.isKept(png));
    QVERIFY(loader.isKept(pdf));
    std::vector<QSize> jpegSizes;
    for (const QList<QVariant>& call : arrived)
        if (call[0].value<PageSource>() == jpeg)
            jpegSizes.push_back(call[1].value<pageimages::ReadResult>().image.levels.front().size());
    QCOMPARE(jpegSizes, (std::vector<QSize>{QSize(400, 300), QSize(1200, 900)}));
    // Shown again: the whole image at once, no reading.
    const std::size_t calls = std::size_t(arrived.size());
    const std::optional<PageImage> again = loader.show(jpeg, QSize(400, 400));
    QVERIFY(again && again->isWhole());
    // A page made ready: its preview at once, its whole image a moment later.
    const std::optional<PageImage> ready = loader.show(png, QSize(400, 400));
    QVERIFY(ready);
    QCOMPARE(ready->levels.front().size(), QSize(400, 300));
    QCOMPARE(std::size_t(arrived.size()), calls);
    QVERIFY(QTest::qWaitFor([&] { return std::size_t(arrived.size()) == calls + 1; }));
    QVERIFY(arrived.back()[1].value<pageimages::ReadResult>().image.isWhole());
    // Stepped past before it was read: no whole image is read for a page that did not stay.
    const std::optional<PageImage> passing = loader.show(pdf, QSize(400, 400));
    QVERIFY(passing);
    loader.show(jpeg, QSize(400, 400));
    loader.waitForIdle();
    QCOMPARE(std::size_t(arrived.size()), calls + 2);
    QCOMPARE(arrived.back()[0].value<PageSource>(), jpeg);
    // A file changed since it was read is read again.
    QTest::qWait(1100); // (file times of a second's grain)
    QImage changed = page(false);
    changed.fill(Qt::black);
    QVERIFY(changed.convertToFormat(QImage::Format_Grayscale8).save(png.file));
    QVERIFY(!loader.show(png, QSize(400, 400)));
    loader.waitForIdle();
    const std::optional<PageImage> fresh = loader.show(png, QSize(400, 400));
    QVERIFY(fresh);
    QVERIFY(fresh->levels.front().pixelColor(200, 150).lightness() < 10);
}

void PageImageReadingTest::brightnessAndContrast() {
    QImage image(4, 1, QImage::Format_RGB32);
    const int values[] = {0, 100, 128, 255};
    for (int x = 0; x < 4; ++x)
        image.setPixel(x, 0, qRgb(values[x], values[x], values[x]));
    const auto after = [&](int brightness, int contrast) {
        QImage copy = image.copy();
        pageimages::adjust(copy, brightness, contrast);
        QList<int> v;
        for (int x = 0; x < 4; ++x)
            v << qRed(copy.pixel(x, 0));
        return v;
    };
    QCOMPARE(after(0, 0), (QList<int>{0, 100, 128, 255}));
    // Brightness adds its hundredths of the range (20: 51 levels).
    QCOMPARE(after(20, 0), (QList<int>{51, 151, 179, 255}));
    QCOMPARE(after(-20, 0), (QList<int>{0, 49, 77, 204}));
    // Contrast 100 doubles the distance from the middle (127.5); -100 halves it.
    QCOMPARE(after(0, 100), (QList<int>{0, 73, 129, 255}));
    QCOMPARE(after(0, -100), (QList<int>{64, 114, 128, 191}));
}

QTEST_MAIN(PageImageReadingTest)
#include "PageImageReadingTest.moc"
