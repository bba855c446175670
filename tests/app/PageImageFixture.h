#pragma once

// What the Page Image window's tests share: scans drawn by mrv-gen for a register of its own (pages of
// 10, 30 and 40 lines, as PNG files and as a PDF a book) with where it wrote each line, and the window
// started over a copy of them.

#include "FontSetup.h"
#include "FormFixture.h"
#include "MarkDatabase.h"
#include "PageCanvas.h"
#include "PageImageCommands.h"
#include "PageImageWindow.h"
#include "Tabs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDirIterator>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTextStream>
#include <QWindow>

#include <cmath>
#include <map>
#include <tuple>

// A line of a page as mrv-gen wrote it on its scan (lines.tsv): the centre of its row from (x1, y1) to
// (x2, y2) and the row's height, in the pixels of an image width x height.
struct WrittenLine {
    int book = 0, page = 0, line = 0;
    QString file;
    int index = -1;
    double width = 0, height = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, rowHeight = 0;
};
using WrittenLines = std::map<std::tuple<int, int, int>, WrittenLine>;

inline WrittenLines readWrittenLines(const QString& file) {
    WrittenLines lines;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return lines;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(QLatin1Char('\t'));
        if (c.size() < 12 || c[0].startsWith(QLatin1Char('#')) || c[0] == QLatin1String("book"))
            continue;
        WrittenLine w{c[0].toInt(),    c[1].toInt(),    c[2].toInt(),     c[3],
                      c[4].toInt(),    c[5].toDouble(), c[6].toDouble(),  c[7].toDouble(),
                      c[8].toDouble(), c[9].toDouble(), c[10].toDouble(), c[11].toDouble()};
        lines[{w.book, w.page, w.line}] = w;
    }
    return lines;
}

inline bool copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (QDirIterator it(from, QDir::Files); it.hasNext();) {
        it.next();
        if (!QFile::copy(it.filePath(), QDir(to).filePath(it.fileName())))
            return false;
    }
    return true;
}

class PageImageTest : public WindowTest {
protected:
    // The register: 160 records, its pages of 10, 30 and 40 lines in turn (book 1: 10, 30, 32; book 2:
    // 10, 30, 40, 8), the scans of its pages in images/ (PNG) and pdf/ (book1.pdf, book2.pdf).
    void generate() {
        QVERIFY(m_generated.isValid());
        // The settings and the marks database go to the test's own folders, never the user's, nor
        // those of the same tests running beside it.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(generated("config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(generated("data")));
        QApplication::setOrganizationName(QStringLiteral("mrv-viewer-test"));
        QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
        setUpFonts();
        const QStringList common{QStringLiteral("--records"),    QStringLiteral("160"),
                                 QStringLiteral("--page-lines"), QStringLiteral("10,30,40"),
                                 QStringLiteral("--out"),        generated("Obitra.mrv")};
        for (const QStringList& more :
             {QStringList{QStringLiteral("--images"), generated("images")},
              QStringList{QStringLiteral("--images"), generated("pdf"), QStringLiteral("--image-format"),
                          QStringLiteral("pdf")}}) {
            QProcess gen;
            gen.start(QStringLiteral(MRV_GEN_PATH), common + more);
            QVERIFY(gen.waitForFinished(120000));
            QVERIFY2(gen.exitCode() == 0, gen.readAllStandardError().constData());
        }
        m_lines = readWrittenLines(generated("images/lines.tsv"));
        m_pdfLines = readWrittenLines(generated("pdf/lines.tsv"));
        QCOMPARE(m_lines.size(), std::size_t(160));
        QCOMPARE(m_pdfLines.size(), std::size_t(160));
    }
    QString generated(const char* name) const { return m_generated.filePath(QString::fromLatin1(name)); }

    // A fresh copy of the register and its PNG scans, and the main window on it; no settings and no
    // marks from a test before.
    void start() {
        QFile::remove(PageImageCommands::settingsFile());
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(MarkDatabase::defaultPath() + QLatin1String(suffix));
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(QFile::copy(generated("Obitra.mrv"), m_dir->filePath("Obitra.mrv")));
        QVERIFY(copyFolder(generated("images"), m_dir->filePath("images")));
        RegisterBrowser::Options options = testOptions();
        options.fileName = m_dir->filePath("Obitra.mrv");
        m_form = startWindow(m_dir->path(), m_seam, options);
    }
    void stop() {
        m_form.reset();
        m_dir.reset();
    }

    // Makes a window the active one: under a window manager as a user's click would (through the
    // manager, which refuses a program that takes the focus itself), elsewhere directly.
    void activate(QWidget* w) {
        if (QGuiApplication::platformName() == QLatin1String("xcb") &&
            !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QProcess::execute(
                QStringLiteral("xdotool"),
                {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(w->winId())});
        else
            w->activateWindow();
        const bool active = QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
        QVERIFY2(active, qPrintable(w->objectName() + QStringLiteral(" is not active but ") +
                                    (QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                                                  : QStringLiteral("no window"))));
    }
    void pressOnMain(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        activate(m_form.get());
        QTest::keyClick(m_form.get(), key, modifiers);
    }
    // View > Page Image... by its key, as the user opens it.
    PageImageWindow* openImages() {
        pressOnMain(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
        auto* w = m_form->findChild<PageImageWindow*>();
        if (w && !QTest::qWaitForWindowExposed(w))
            return nullptr;
        return w;
    }
    PageImageWindow* window() const { return m_form->findChild<PageImageWindow*>(); }
    PageCanvas& canvas() const { return window()->canvas(); }

    // Waits until the window shows the page of the record on view (or says why it cannot), painted.
    bool pageShown() {
        return QTest::qWaitFor([this] {
            const PageOnView& v = window()->follower().onView();
            if (!window()->message().isEmpty() && !window()->message().startsWith(QLatin1String("Reading")))
                return true;
            return v.source && canvas().source() == v.source && canvas().hasImage() &&
                   canvas().paintedFrames() > 0;
        });
    }
    // Where the record on view stands.
    PagePlace placeOnView() const { return *placeOf(*m_form->browser().curRecord()); }
    // Sorts by book and page (the tab), then finds the page with Go as the user does: its first line.
    void goToPage(int book, int page) {
        activate(m_form.get());
        auto* tabs = find<QTabWidget>("PageControl1");
        if (tabs->currentIndex() != TabPage)
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(TabPage).center());
        QTest::mouseClick(find<QRadioButton>(book == 1 ? "rbBook1" : "rbBook2"), Qt::LeftButton);
        auto* box = find<QComboBox>("cbPage");
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QStringLiteral("%1").arg(page, 3, 10, QLatin1Char('0')));
        // The list of completions the typing opened goes, as Escape takes it away.
        if (QWidget* completions = box->completer() ? box->completer()->popup() : nullptr;
            completions->isVisible())
            QTest::keyClick(completions, Qt::Key_Escape);
        click("btnGo");
        QVERIFY(pageShown());
        QCOMPARE(placeOnView().book, book);
        QCOMPARE(placeOnView().page, page);
    }
    // The next record, by the main window's key.
    void stepRight() {
        pressOnMain(Qt::Key_Right);
        QVERIFY(pageShown());
    }

    // Empty when the band of the record on view covers its line as written on the scan: across the
    // row, at both ends and in the middle, its centre lies in the band, and the band takes at least
    // three quarters of the row's height in the middle; otherwise what is wrong.
    QString bandMisses(const WrittenLines& lines) const {
        const PageOnView& v = window()->follower().onView();
        if (!v.place || !v.band)
            return QStringLiteral("no band");
        const auto it = lines.find({v.place->book, v.place->page, v.place->line});
        if (it == lines.end())
            return QStringLiteral("no written line");
        const WrittenLine& w = it->second;
        const double h = canvas().image().fullSize.height();
        const double scale = h / w.height;
        const double top = v.band->top * h;
        const double bottom = v.band->bottom * h;
        QStringList wrong;
        for (const double t : {0.0, 0.5, 1.0}) {
            const double y = (w.y1 + t * (w.y2 - w.y1)) * scale;
            if (y < top || y > bottom)
                wrong
                    << QStringLiteral("centre at %1 outside %2-%3 (t=%4)").arg(y).arg(top).arg(bottom).arg(t);
        }
        const double mid = (w.y1 + w.y2) / 2 * scale;
        const double half = w.rowHeight / 2 * scale;
        const double covered = std::min(bottom, mid + half) - std::max(top, mid - half);
        if (covered < 0.75 * 2 * half)
            wrong << QStringLiteral("covers %1 of a row of %2").arg(covered).arg(2 * half);
        return wrong.isEmpty() ? QString()
                               : QStringLiteral("Book %1, Page %2, Line %3 of %4: ")
                                         .arg(w.book)
                                         .arg(w.page)
                                         .arg(w.line)
                                         .arg(v.lines) +
                                     wrong.join(QStringLiteral("; "));
    }

    // The written line's centre on the screen (viewport coordinates) at a fraction t of its length.
    QPointF lineOnScreen(const WrittenLines& lines, double t) const {
        const PagePlace p = placeOnView();
        const WrittenLine& w = lines.at({p.book, p.page, p.line});
        const double scale = canvas().image().fullSize.height() / w.height;
        return canvas().pageToView().map(QPointF(w.x1 + t * (w.x2 - w.x1), w.y1 + t * (w.y2 - w.y1)) * scale);
    }

    // The windows as the screen shows them, into the artifacts folder when there is one.
    void keepShot(const char* name) const {
        const QString folder = qEnvironmentVariable("MRV_ARTIFACTS");
        if (folder.isEmpty())
            return;
        window()->grab().save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
        m_form->grab().save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral("-main.png")));
    }

    QTemporaryDir m_generated;
    WrittenLines m_lines;
    WrittenLines m_pdfLines;
};
