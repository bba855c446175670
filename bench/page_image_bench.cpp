// The Page Image window's speed on the real window under Qt's offscreen platform: a 5,000 x 7,000 JPEG
// scan shown from its file (the time from the find to the first frame painted with it; target 150 ms),
// and a step to the next page once the window has made it ready in the background (target 30 ms). The
// scans are made here: a page mrv-gen drew, enlarged to 5,000 x 7,000 in colour with the grain of a
// scanner, saved as a JPEG for each page of book 1 of a register of two lines a page.
//
// Output: one "name<TAB>value" line per measure (times in milliseconds, medians), with its ratio to the
// target where there is one.
//
//   page-image-bench [--runs N]
#include "DialogSeam.h"
#include "FontSetup.h"
#include "PageCanvas.h"
#include "PageImageReader.h"
#include "PageImageWindow.h"
#include "TForm1.h"
#include "Tabs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr double ShowTargetMs = 150;
constexpr double StepTargetMs = 30;
constexpr int Pages = 9; // book 1 of 40 records at two lines a page

class BenchSeam : public DialogSeam {
public:
    void showMessage(QWidget*, RegisterView::MessageKind, const QString& title,
                     const QString& text) override {
        std::fprintf(stderr, "page-image-bench: the window showed a message: %s: %s\n", qPrintable(title),
                     qPrintable(text));
    }
    bool execPrintDialog(QWidget*, QPrinter&) override { return false; }
    void execModal(QDialog&) override {}
    void setClipboardText(const QString&) override {}
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void report(const char* name, const std::vector<double>& ms, double target = 0) {
    const double m = median(ms);
    std::printf("%s\t%.1f", name, m);
    if (target > 0)
        std::printf("\ttarget < %.0f\tratio %.2f\t%s", target, m / target, m < target ? "met" : "NOT MET");
    std::printf("\t(%zu runs)\n", ms.size());
}

// A scan 5,000 x 7,000 in colour: the page drawn by mrv-gen, enlarged, on yellowed paper, with grain.
bool makeBigJpeg(const QString& drawn, const QString& jpeg) {
    const QImage page(drawn);
    if (page.isNull())
        return false;
    QImage big(5000, 7000, QImage::Format_RGB32);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(0, 0, 5000, 3500), page);
        p.drawImage(QRect(0, 3500, 5000, 3500), page);
    }
    QRandomGenerator grain(1892);
    for (int y = 0; y < big.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(big.scanLine(y));
        for (int x = 0; x < big.width(); ++x) {
            const int v = qGray(line[x]) + int(grain.bounded(13)) - 6;
            line[x] = qRgb(std::clamp(v + 8, 0, 255), std::clamp(v, 0, 255), std::clamp(v - 22, 0, 255));
        }
    }
    return big.save(jpeg, "JPEG", 90);
}

// Handles events until the canvas has painted the page of the record on view; false on a timeout.
bool waitForPage(PageImageWindow& window, int painted) {
    QDeadlineTimer deadline(20000);
    PageCanvas& canvas = window.canvas();
    while (!(canvas.hasImage() && canvas.source() == window.follower().onView().source &&
             canvas.paintedFrames() > painted)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

// Finds the page with Go as the user does (book 1; sorted by book and page).
void go(TForm1& form, int page) {
    auto* box = form.findChild<QComboBox*>(QStringLiteral("cbPage"));
    box->setEditText(QStringLiteral("%1").arg(page, 3, 10, QLatin1Char('0')));
    form.findChild<QAbstractButton*>(QStringLiteral("btnGo"))->click();
}

} // namespace

int main(int argc, char** argv) {
    int runs = 3;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strncmp(argv[i], "-platform", 9) != 0) {
            std::fputs("usage: page-image-bench [--runs N]\n", stderr);
            return 2;
        }
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir work;
    QApplication app(argc, argv);
    setUpFonts();
    const QString gen = work.filePath(QStringLiteral("drawn"));
    if (QProcess::execute(QStringLiteral(MRV_GEN_PATH),
                          {QStringLiteral("--records"), QStringLiteral("40"), QStringLiteral("--page-lines"),
                           QStringLiteral("2"), QStringLiteral("--out"),
                           work.filePath(QStringLiteral("Obitra.mrv")), QStringLiteral("--images"), gen,
                           QStringLiteral("--image-pages"), QStringLiteral("1")}) != 0) {
        std::fputs("page-image-bench: mrv-gen failed\n", stderr);
        return 1;
    }
    const QString images = work.filePath(QStringLiteral("images"));
    QDir().mkpath(images);
    const QString first = QDir(images).filePath(QStringLiteral("book1_page001.jpg"));
    if (!makeBigJpeg(QDir(gen).filePath(QStringLiteral("book1_page001.png")), first)) {
        std::fputs("page-image-bench: cannot make the JPEG\n", stderr);
        return 1;
    }
    // The other pages: copies.
    const auto pageFile = [&](int page) {
        return QDir(images).filePath(QStringLiteral("book1_page%1.jpg").arg(page, 3, 10, QLatin1Char('0')));
    };
    for (int page = 2; page <= Pages; ++page)
        QFile::copy(first, pageFile(page));
    std::printf("jpeg\t5000 x 7000, %.1f MB\n", QFileInfo(first).size() / 1e6);

    // The reading alone, for the record: the preview a window of 800 x 600 shows, and the whole image.
    std::vector<double> preview, whole;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        pageimages::read({first, -1}, QSize(800, 600));
        preview.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        pageimages::read({first, -1}, {}, QSize(800, 600));
        whole.push_back(t.nsecsElapsed() / 1e6);
    }

    RegisterBrowser::Options options;
    options.fileName = work.filePath(QStringLiteral("Obitra.mrv"));
    options.localeName = QStringLiteral("en_US");
    TForm1 form(options, std::make_unique<BenchSeam>());
    form.show();
    QCoreApplication::processEvents();
    form.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(TabPage);
    form.findChild<QRadioButton*>(QStringLiteral("rbBook1"))->click();
    form.findChild<QAction*>(QStringLiteral("mnuPageImage"))->trigger();
    auto* window = form.findChild<PageImageWindow*>();
    if (!window || !waitForPage(*window, -1)) {
        std::fputs("page-image-bench: the Page Image window shows no page\n", stderr);
        return 1;
    }

    // Found with Go, each page's file made afresh first, so that nothing of it is kept.
    std::vector<double> shown;
    for (int r = 0; r < runs; ++r)
        for (const int page : {2, 5, 8, 3, 6, 9}) {
            window->loader().waitForIdle();
            QFile::remove(pageFile(page));
            QFile::copy(first, pageFile(page));
            const int painted = window->canvas().paintedFrames();
            QElapsedTimer t;
            t.start();
            go(form, page);
            if (!waitForPage(*window, painted))
                return 1;
            shown.push_back(t.nsecsElapsed() / 1e6);
        }

    // A step to the next page once it is ready: from the last line of page p to the first of p + 1.
    std::vector<double> stepped;
    for (int r = 0; r < runs; ++r)
        for (int page = 2; page < Pages; ++page) {
            go(form, page);
            if (!waitForPage(*window, -1))
                return 1;
            form.findChild<QAbstractButton*>(QStringLiteral("btnNext"))->click(); // line 2
            QCoreApplication::processEvents();
            window->loader().waitForIdle();
            const int painted = window->canvas().paintedFrames();
            QElapsedTimer t;
            t.start();
            form.findChild<QAbstractButton*>(QStringLiteral("btnNext"))->click();
            if (!waitForPage(*window, painted))
                return 1;
            stepped.push_back(t.nsecsElapsed() / 1e6);
        }

    // The same steps with the window closed: what the main window's own step costs, for comparison.
    window->close();
    QCoreApplication::processEvents();
    std::vector<double> mainOnly;
    auto* recordNumber = form.findChild<QLabel*>(QStringLiteral("Label35"));
    for (int r = 0; r < runs; ++r)
        for (int page = 2; page < Pages; ++page) {
            go(form, page);
            form.findChild<QAbstractButton*>(QStringLiteral("btnNext"))->click();
            QCoreApplication::processEvents();
            const QString before = recordNumber->text();
            QElapsedTimer t;
            t.start();
            form.findChild<QAbstractButton*>(QStringLiteral("btnNext"))->click();
            QCoreApplication::processEvents();
            mainOnly.push_back(t.nsecsElapsed() / 1e6);
            if (recordNumber->text() == before)
                return 1;
        }

    report("read_preview_ms", preview);
    report("read_whole_with_copies_ms", whole);
    report("show_jpeg_5000x7000_ms", shown, ShowTargetMs);
    report("step_to_prepared_page_ms", stepped, StepTargetMs);
    report("step_without_the_window_ms", mainOnly);
    return 0;
}
