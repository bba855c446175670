// The Page Image window on the real main window, driven with keys, clicks and drags: it follows the
// record on view through steps, finds and re-sorts; its band covers each line where mrv-gen wrote it on
// pages of 10, 30 and 40 lines; it zooms, fits and turns; a missing or an unreadable scan is a message;
// a PDF a book works as the folder of images does. Run offscreen and in a real X server with a window
// manager (tests/e2e/with-window-manager.sh).
#include "PageImageFixture.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QMenu>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QWheelEvent>

class PageImageWindowTest : public PageImageTest {
    Q_OBJECT

private slots:
    void initTestCase() { generate(); }
    void init() { start(); }
    void cleanup() { stop(); }

    void opensByItsKeyBesideTheMainWindow();
    void followsStepsFindsAndReSorts();
    void bandCoversTheWrittenLine();
    void zoomFitAndRotateKeys();
    void brightnessAndContrastChangeTheDisplayOnly();
    void missingAndUnreadableScansAreMessages();
    void pdfBooksWorkLikeTheFolder();
    void aCopyOfTheRegisterKeepsItsSettings();

private:
    // Drags a guide with the mouse to a fraction of the page's height.
    void dragGuide(bool top, double to);
    // Drags both guides of the book on view to the top and foot of the page's written rows (at the
    // middle of the page), as the user sets them once per book.
    void setGuidesFromPage(const WrittenLines& lines);
    // Every line of the page on view and of the pages after it, up to `pages` pages: the band covers it.
    void checkBands(const WrittenLines& lines, int pages);
    // The colour on the screen at a point of the viewport.
    QColor shownAt(QPointF point) const;
    // A key through the X server when there is one (xdotool), else straight to the window.
    void realKey(const char* xdotoolKey, Qt::Key key, Qt::KeyboardModifiers modifiers);
    QString expectedFile() const {
        const PagePlace p = placeOnView();
        return QStringLiteral("book%1_page%2.png").arg(p.book).arg(p.page, 3, 10, QLatin1Char('0'));
    }
    QString fileShown() const {
        return canvas().source() ? QFileInfo(canvas().source()->file).fileName() : QString();
    }
};

void PageImageWindowTest::realKey(const char* xdotoolKey, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (QGuiApplication::platformName() == QLatin1String("xcb") &&
        !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("key"), QString::fromLatin1(xdotoolKey)});
        return;
    }
    QTest::keyClick(window(), key, modifiers);
}

QColor PageImageWindowTest::shownAt(QPointF point) const {
    return canvas().viewport()->grab().toImage().pixelColor(point.toPoint() * canvas().devicePixelRatioF());
}

void PageImageWindowTest::opensByItsKeyBesideTheMainWindow() {
    auto* item = find<QAction>("mnuPageImage");
    QCOMPARE(item->text(), QStringLiteral("Page &Image..."));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    QVERIFY(find<QMenu>("mnuView")->actions().contains(item));
    QCOMPARE(find<QAction>("mnuCheckScans")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    PageImageWindow* w = openImages();
    QVERIFY(w);
    QVERIFY(pageShown());
    QCOMPARE(fileShown(), expectedFile());
    QVERIFY(!w->frameGeometry().intersects(m_form->frameGeometry()));
    // Every key of the main window and its windows belongs to one command only.
    QHash<QKeySequence, QString> owner;
    for (const QAction* action : m_form->findChildren<QAction*>())
        for (const QKeySequence& key : action->shortcuts()) {
            QVERIFY2(!owner.contains(key) || owner.value(key) == action->objectName(),
                     qPrintable(key.toString() + QStringLiteral(": ") + owner.value(key) +
                                QStringLiteral(" and ") + action->objectName()));
            owner.insert(key, action->objectName());
        }
    keepShot("page-image-opened");
}

void PageImageWindowTest::followsStepsFindsAndReSorts() {
    QVERIFY(openImages());
    QVERIFY(pageShown());
    // Steps in name order land on pages all over the register; each shows its own page.
    for (int i = 0; i < 4; ++i) {
        stepRight();
        QCOMPARE(fileShown(), expectedFile());
        QCOMPARE(window()->follower().onView().line,
                 QString::fromLatin1(m_form->browser().curRecord()->Line()));
    }
    // A find: Go to book 2, page 003.
    goToPage(2, 3);
    QCOMPARE(fileShown(), QStringLiteral("book2_page003.png"));
    QCOMPARE(find<QLabel>("lblPageImagePlace")->text(), QStringLiteral("Book 2, Page 003, Line 1 of 40"));
    // A re-sort by father: whatever record is then on view, its page is shown.
    auto* tabs = find<QTabWidget>("PageControl1");
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(TabFather).center());
    QVERIFY(pageShown());
    QCOMPARE(fileShown(), expectedFile());
    stepRight();
    QCOMPARE(fileShown(), expectedFile());
    // The page after the one on view is made ready in the background.
    goToPage(1, 1);
    QVERIFY(QTest::qWaitFor([this] {
        return window()->loader().isKept(PageSource{m_dir->filePath("images/book1_page002.png"), -1});
    }));
}

void PageImageWindowTest::dragGuide(bool top, double to) {
    PageCanvas& c = canvas();
    const double from = top ? c.guides().top : c.guides().bottom;
    const QPolygonF a = c.onScreen(from, from);
    const QPolygonF b = c.onScreen(to, to);
    const QPoint start = ((a[0] + a[1]) / 2).toPoint();
    const QPoint end = ((b[0] + b[1]) / 2).toPoint();
    QTest::mousePress(c.viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(c.viewport(), (start + end) / 2);
    QTest::mouseMove(c.viewport(), end);
    QTest::mouseRelease(c.viewport(), Qt::LeftButton, {}, end);
}

void PageImageWindowTest::setGuidesFromPage(const WrittenLines& lines) {
    const PagePlace p = placeOnView();
    const int last = window()->follower().onView().lines;
    const WrittenLine& first = lines.at({p.book, p.page, 1});
    const WrittenLine& end = lines.at({p.book, p.page, last});
    const double top = ((first.y1 + first.y2) / 2 - first.rowHeight / 2) / first.height;
    const double bottom = ((end.y1 + end.y2) / 2 + end.rowHeight / 2) / end.height;
    dragGuide(true, top);
    dragGuide(false, bottom);
    QVERIFY(QTest::qWaitFor([&] {
        const Guides g = window()->follower().onView().guides;
        return std::abs(g.top - top) < 0.004 && std::abs(g.bottom - bottom) < 0.004;
    }));
}

void PageImageWindowTest::checkBands(const WrittenLines& lines, int pages) {
    const PagePlace start = placeOnView();
    while (placeOnView().page < start.page + pages && placeOnView().book == start.book) {
        const QString missed = bandMisses(lines);
        QVERIFY2(missed.isEmpty(), qPrintable(missed));
        // On the screen too: the band's colour where the line's middle is.
        const QColor c = shownAt(lineOnScreen(lines, 0.5));
        QVERIFY2(c.red() > c.blue() + 20, qPrintable(QStringLiteral("no band on the screen at line %1 (%2)")
                                                         .arg(placeOnView().line)
                                                         .arg(c.name())));
        if (m_form->browser().curIndex() + 1 == int(m_form->browser().records().size()))
            break;
        stepRight();
    }
}

void PageImageWindowTest::bandCoversTheWrittenLine() {
    QVERIFY(openImages());
    // Book 1's form lies where the guides start; its pages of 10 and 30 lines.
    goToPage(1, 1);
    QCOMPARE(window()->follower().onView().lines, 10);
    checkBands(m_lines, 2);
    QCOMPARE(placeOnView().page, 3);
    keepShot("page-image-band-30");
    // Book 2's form is another: its guides are set once, on its first page, then hold for its pages of
    // 10, 30 and 40 lines.
    goToPage(2, 1);
    setGuidesFromPage(m_lines);
    checkBands(m_lines, 1);
    goToPage(2, 3);
    QCOMPARE(window()->follower().onView().lines, 40);
    for (int i = 0; i < 24; ++i)
        stepRight();
    keepShot("page-image-band-40");
    goToPage(2, 3);
    checkBands(m_lines, 1);
}

void PageImageWindowTest::zoomFitAndRotateKeys() {
    QVERIFY(openImages());
    goToPage(1, 2);
    for (int i = 0; i < 12; ++i)
        stepRight(); // line 13 of 30
    activate(m_form.get());
    activate(window());
    PageCanvas& c = canvas();
    QCOMPARE(c.fit(), PageCanvas::Fit::Page);
    const QRectF room(QPointF(0, 0), QSizeF(c.viewport()->size()));
    QVERIFY(room.adjusted(-1, -1, 1, 1).contains(c.pageOnScreen()));
    const double fitted = c.zoom();

    realKey("ctrl+plus", Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(QTest::qWaitFor([&] { return c.zoom() > fitted * 1.2; }));
    QCOMPARE(c.fit(), PageCanvas::Fit::None);
    QTest::keyClick(window(), Qt::Key_Equal, Qt::ControlModifier);
    QVERIFY(qAbs(c.zoom() - fitted * PageCanvas::ZoomStep * PageCanvas::ZoomStep) < 1e-9);
    realKey("ctrl+minus", Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(QTest::qWaitFor([&] { return qAbs(c.zoom() - fitted * PageCanvas::ZoomStep) < 1e-9; }));
    // The band is in sight at every zoom, over the written line.
    QVERIFY(c.onScreen(0, 1).containsPoint(lineOnScreen(m_lines, 0.5), Qt::OddEvenFill));
    QVERIFY(room.contains(lineOnScreen(m_lines, 0.5)));

    // Ctrl and the wheel zoom about the pointer: the page point under it stays where it is.
    const QPointF pointer(room.width() * 0.3, room.height() * 0.6);
    const QPointF onPage = c.pageToView().inverted().map(pointer);
    QWheelEvent wheel(pointer, c.viewport()->mapToGlobal(pointer), {}, QPoint(0, 240), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(c.viewport(), &wheel);
    QVERIFY(qAbs(c.zoom() - fitted * std::pow(PageCanvas::ZoomStep, 3)) < 1e-9);
    QVERIFY(QLineF(c.pageToView().map(onPage), pointer).length() < 2);

    // Dragging the page moves it.
    const int before = c.horizontalScrollBar()->value();
    QTest::mousePress(c.viewport(), Qt::LeftButton, {}, QPoint(300, 200));
    QTest::mouseMove(c.viewport(), QPoint(250, 200));
    QTest::mouseMove(c.viewport(), QPoint(200, 200));
    QTest::mouseRelease(c.viewport(), Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(c.horizontalScrollBar()->value(), before + 100);

    realKey("w", Qt::Key_W, Qt::NoModifier);
    QVERIFY(QTest::qWaitFor([&] { return c.fit() == PageCanvas::Fit::Width; }));
    // (once the scroll bars that zooming in brought have gone)
    (void)QTest::qWaitFor([&] { return qAbs(c.pageOnScreen().width() - c.viewport()->width()) <= 1; });
    QVERIFY2(qAbs(c.pageOnScreen().width() - c.viewport()->width()) <= 1,
             qPrintable(QStringLiteral("page %1 wide in a view of %2")
                            .arg(c.pageOnScreen().width())
                            .arg(c.viewport()->width())));
    QVERIFY(room.contains(lineOnScreen(m_lines, 0.5)));
    QTest::keyClick(window(), Qt::Key_P);
    QCOMPARE(c.fit(), PageCanvas::Fit::Page);
    QVERIFY(qAbs(c.zoom() - fitted) < 1e-9);

    // A quarter turn: the page stands on its side, fitted again, and the band still lies over the line.
    realKey("r", Qt::Key_R, Qt::NoModifier);
    QVERIFY(QTest::qWaitFor([&] { return c.rotation() == 90; }));
    const QRectF turned = c.pageOnScreen();
    QVERIFY(turned.height() > turned.width());
    const QString missed = bandMisses(m_lines);
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
    QVERIFY(shownAt(lineOnScreen(m_lines, 0.5)).red() > shownAt(lineOnScreen(m_lines, 0.5)).blue() + 20);
    keepShot("page-image-turned");
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(window(), Qt::Key_R);
    QCOMPARE(c.rotation(), 0);
    // The buttons do what the keys do.
    QTest::mouseClick(find<QAbstractButton>("btnZoomIn"), Qt::LeftButton);
    QCOMPARE(c.fit(), PageCanvas::Fit::None);
    QCOMPARE(find<QLabel>("lblZoom")->text(), QStringLiteral("%1%").arg(std::lround(c.zoom() * 100)));
    QTest::mouseClick(find<QAbstractButton>("btnFitWidth"), Qt::LeftButton);
    QCOMPARE(find<QLabel>("lblZoom")->text(), QStringLiteral("Fit width"));
}

void PageImageWindowTest::brightnessAndContrastChangeTheDisplayOnly() {
    const QString scan = m_dir->filePath("images/book1_page001.png");
    QFile before(scan);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray digest = QCryptographicHash::hash(before.readAll(), QCryptographicHash::Sha256);
    QVERIFY(openImages());
    goToPage(1, 1);
    QTest::keyClick(window(), Qt::Key_W);
    const QPointF paper = canvas().pageToView().map(QPointF(canvas().image().fullSize.width() * 0.5, 20));
    const int plain = shownAt(paper).lightness();
    find<QSlider>("sldBrightness")->setValue(-40);
    QVERIFY(shownAt(paper).lightness() < plain - 40);
    find<QSlider>("sldContrast")->setValue(60);
    find<QSlider>("sldBrightness")->setValue(0);
    QVERIFY(shownAt(paper).lightness() > plain);
    click("btnResetAdjust");
    QVERIFY(qAbs(shownAt(paper).lightness() - plain) <= 1);
    QFile after(scan);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(QCryptographicHash::hash(after.readAll(), QCryptographicHash::Sha256), digest);
}

void PageImageWindowTest::missingAndUnreadableScansAreMessages() {
    QVERIFY(QFile::remove(m_dir->filePath("images/book1_page002.png")));
    QFile broken(m_dir->filePath("images/book1_page003.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("\x89PNG\r\n\x1a\n but the rest is not an image");
    broken.close();
    QVERIFY(openImages());
    goToPage(1, 2);
    const QString folder = QDir::toNativeSeparators(m_dir->filePath("images"));
    QCOMPARE(window()->message(), QStringLiteral("No image of Book 1, Page 002 in ") + folder);
    goToPage(1, 3);
    QCOMPARE(window()->message(), QStringLiteral("The image of Book 1, Page 003 cannot be read: ") +
                                      m_dir->filePath("images/book1_page003.png") +
                                      QStringLiteral(" (the file is damaged)."));
    keepShot("page-image-unreadable");
    // The next page shows again.
    stepRight();
    goToPage(2, 1);
    QVERIFY(window()->message().isEmpty());
    QCOMPARE(fileShown(), QStringLiteral("book2_page001.png"));
    // A folder chosen that is not there.
    m_seam->folderAnswer = m_dir->filePath("gone");
    click("btnImageFolder");
    QCOMPARE(m_seam->folderQuestions.back(), m_dir->filePath("images"));
    QVERIFY(window()->message().startsWith(QStringLiteral("No image of Book 2, Page 001 in ") +
                                           QDir::toNativeSeparators(m_dir->filePath("gone"))));
    QVERIFY(window()->message().contains(QStringLiteral("There is no such folder")));
}

void PageImageWindowTest::pdfBooksWorkLikeTheFolder() {
    QVERIFY(copyFolder(generated("pdf"), m_dir->filePath("books")));
    QVERIFY(openImages());
    m_seam->folderAnswer = m_dir->filePath("books");
    click("btnImageFolder");
    QCOMPARE(find<QLineEdit>("edNamePattern")->placeholderText(), QStringLiteral("book{book}.pdf"));
    goToPage(1, 2);
    QCOMPARE(find<QLabel>("lblPageImageFile")->text(),
             QDir::toNativeSeparators(m_dir->filePath("books")) + QStringLiteral("/book1.pdf, page 2"));
    QCOMPARE(canvas().image().fullSize, QSize(2600, 1800));
    checkBands(m_pdfLines, 1);
    goToPage(2, 1);
    setGuidesFromPage(m_pdfLines);
    goToPage(2, 3);
    checkBands(m_pdfLines, 1);
    keepShot("page-image-pdf");
    // A book whose file begins with other pages: its offset.
    auto* offset = find<QSpinBox>("spnPageOffset");
    QVERIFY(offset->isVisible());
    offset->setValue(10);
    QVERIFY(pageShown());
    QVERIFY2(window()->message().endsWith(
                 QStringLiteral("book2.pdf has 4 pages; this page would be its page 14.")),
             qPrintable(window()->message()));
    offset->setValue(0);
    QVERIFY(pageShown());
    QVERIFY(window()->message().isEmpty());
}

void PageImageWindowTest::aCopyOfTheRegisterKeepsItsSettings() {
    QVERIFY(openImages());
    goToPage(2, 1);
    setGuidesFromPage(m_lines);
    const Guides set = window()->follower().onView().guides;
    // The same register copied elsewhere, opened with File > Open while the window is open: its scans
    // are looked for beside the copy (there are none), its guides are those set for the register.
    QDir().mkpath(m_dir->filePath("copy"));
    QVERIFY(QFile::copy(m_dir->filePath("Obitra.mrv"), m_dir->filePath("copy/Moved.mrv")));
    m_seam->openAnswer = m_dir->filePath("copy/Moved.mrv");
    trigger("mnuOpen");
    QVERIFY(pageShown());
    QVERIFY2(window()->message().startsWith(QStringLiteral("No image of ")) &&
                 window()->message().contains(QDir::toNativeSeparators(m_dir->filePath("copy/images"))),
             qPrintable(window()->message()));
    goToPage(2, 1);
    QCOMPARE(window()->follower().onView().guides, set);
    // The scans chosen for it: the original's, guides and all.
    m_seam->folderAnswer = m_dir->filePath("images");
    click("btnImageFolder");
    QVERIFY(pageShown());
    QCOMPARE(fileShown(), QStringLiteral("book2_page001.png"));
    const QString missed = bandMisses(m_lines);
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
}

QTEST_MAIN(PageImageWindowTest)
#include "PageImageWindowTest.moc"
