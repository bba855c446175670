/*
 * Shows the scan of the page a record stands on, in a window beside the main one, with zoom,
 * light, naming and guide controls. showPage stores the page in m_onView, which the texts, the
 * band and the arriving readings are then matched against, and asks m_loader for its image. What
 * is kept is painted on m_canvas at once; otherwise a message stands there until loaded brings the
 * reading. Folder, pattern, offset and moved guides go to m_follower and are not written to
 * m_onView here, so the controls show them once showPage is called with a new page. The follower
 * is active from showEvent to hideEvent.
 */
#include "PageImageWindow.h"

#include "DialogSeam.h"
#include "PageCanvas.h"
#include "RegisterBrowser.h"
#include "ScanCheckBar.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

#include <cmath>

namespace {

QToolButton* toolButton(QWidget* parent, const char* name, const QString& text, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(tip);
    b->setAutoRaise(false);
    return b;
}

// The range is the one pageimages::adjust works with, and 0 on both sliders leaves the image as it
// was read.
QSlider* adjustSlider(QWidget* parent, const char* name, const QString& tip) {
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(-100, 100);
    s->setValue(0);
    s->setToolTip(tip);
    s->setMaximumWidth(110);
    // Room to drag it however long the translated texts of its row are.
    s->setMinimumWidth(60);
    return s;
}

} // namespace

PageImageWindow::PageImageWindow(RegisterBrowser& browser, DialogSeam& seam, ImageSettingsStore& store,
                                 std::function<BrowserMarks&()> marks, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Window), m_seam(seam), m_loader(this), m_follower(browser, *this, store) {
    setObjectName(QStringLiteral("PageImageWindow"));
    setWindowTitle(tr("Page Image - Tolvane County Death Records"));
    setModal(false);
    // Closing the main window ends the program, this window open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Comes before the rest: it makes the canvas, the zoom label and the layout. The check bar is
    // appended to that layout, addKeys connects to the canvas, and showZoom writes to the label.
    buildControls();
    m_checkBar = new ScanCheckBar(browser, seam, std::move(marks), this);
    static_cast<QBoxLayout*>(layout())->addWidget(m_checkBar);
    m_checkBar->hide();
    addKeys();
    showZoom();
    connect(&m_loader, &PageImageLoader::loaded, this, &PageImageWindow::loaded);
}

PageImageWindow::~PageImageWindow() = default;

void PageImageWindow::buildControls() {
    m_place = new QLabel(this);
    m_place->setObjectName(QStringLiteral("lblPageImagePlace"));
    m_place->setTextFormat(Qt::PlainText);
    QFont bold = m_place->font();
    bold.setBold(true);
    m_place->setFont(bold);
    m_file = new QLabel(this);
    m_file->setObjectName(QStringLiteral("lblPageImageFile"));
    m_file->setTextFormat(Qt::PlainText);
    m_file->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* zoomOut = toolButton(this, "btnZoomOut", tr("−"), tr("Zoom out (Ctrl+-)"));
    auto* zoomIn = toolButton(this, "btnZoomIn", tr("+"), tr("Zoom in (Ctrl++)"));
    auto* fitWidth = toolButton(this, "btnFitWidth", tr("Fit &Width"), tr("As wide as the window (W)"));
    auto* fitPage = toolButton(this, "btnFitPage", tr("Fit &Page"), tr("The whole page (P)"));
    auto* rotate = toolButton(this, "btnRotate", tr("&Rotate"), tr("A quarter turn clockwise (R)"));
    m_zoom = new QLabel(this);
    m_zoom->setObjectName(QStringLiteral("lblZoom"));
    // Room for the wider of the two texts, so that the buttons beside the label do not shift when
    // it changes between a fit and a percentage.
    m_zoom->setMinimumWidth(std::max(m_zoom->fontMetrics().horizontalAdvance(tr("Fit width")),
                                     m_zoom->fontMetrics().horizontalAdvance(tr("Fit page"))) +
                            8);
    m_brightness = adjustSlider(this, "sldBrightness", tr("Brightness of the display"));
    m_contrast = adjustSlider(this, "sldContrast", tr("Contrast of the display"));
    auto* resetAdjust =
        toolButton(this, "btnResetAdjust", tr("Reset"), tr("Brightness and contrast as scanned"));

    auto* folder = new QPushButton(tr("&Folder..."), this);
    folder->setObjectName(QStringLiteral("btnImageFolder"));
    folder->setToolTip(tr("Choose the folder of this register's scans"));
    // A push button in a QDialog is an auto-default one unless told otherwise, and Enter in the
    // pattern box would then open the folder dialog.
    folder->setAutoDefault(false);
    m_pattern = new QLineEdit(this);
    m_pattern->setObjectName(QStringLiteral("edNamePattern"));
    m_pattern->setToolTip(
        tr("How the scans are named, such as book{book}_page{page:3}.jpg ({page:3}: page 12 "
           "as 012); empty: guessed from the folder's files"));
    auto* patternLabel = new QLabel(tr("&Names:"), this);
    patternLabel->setBuddy(m_pattern);
    m_offset = new QSpinBox(this);
    m_offset->setObjectName(QStringLiteral("spnPageOffset"));
    m_offset->setRange(-ImageSettingsStore::MaxPageOffset, ImageSettingsStore::MaxPageOffset);
    m_offset->setToolTip(tr("How many pages of the book's file come before the book's page 1"));
    m_offsetLabel = new QLabel(tr("Page &offset:"), this);
    m_offsetLabel->setBuddy(m_offset);
    m_guides = new QCheckBox(tr("&Guides"), this);
    m_guides->setObjectName(QStringLiteral("chkGuides"));
    m_guides->setChecked(true);
    m_guides->setToolTip(
        tr("The top and foot of the book's ruled lines: drag them once on any page of the book"));

    m_canvas = new PageCanvas(this);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblPageImageMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setMargin(24);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The mouse reaches the canvas below, so the message does not get in the way of it.
    m_message->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_message->setStyleSheet(QStringLiteral("color: white;"));
    m_message->hide();
    // Over the page, so that the keys stay with the page whatever it shows.
    auto* over = new QVBoxLayout(m_canvas->viewport());
    over->addWidget(m_message);

    auto* view = new QHBoxLayout;
    for (QWidget* w :
         {static_cast<QWidget*>(zoomOut), static_cast<QWidget*>(zoomIn), static_cast<QWidget*>(m_zoom),
          static_cast<QWidget*>(fitWidth), static_cast<QWidget*>(fitPage), static_cast<QWidget*>(rotate)})
        view->addWidget(w);
    view->addSpacing(12);
    view->addWidget(new QLabel(tr("Light:"), this));
    view->addWidget(m_brightness);
    view->addWidget(new QLabel(tr("Contrast:"), this));
    view->addWidget(m_contrast);
    view->addWidget(resetAdjust);
    view->addStretch(1);
    auto* files = new QHBoxLayout;
    files->addWidget(folder);
    files->addWidget(patternLabel);
    files->addWidget(m_pattern, 1);
    files->addWidget(m_offsetLabel);
    files->addWidget(m_offset);
    files->addWidget(m_guides);
    // Given the dialog as parent, this becomes its layout(); the constructor relies on it being a
    // box layout when it adds the check bar below the canvas.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_place);
    layout->addWidget(m_file);
    layout->addLayout(view);
    layout->addLayout(files);
    layout->addWidget(m_canvas, 1);

    connect(zoomOut, &QToolButton::clicked, m_canvas, &PageCanvas::zoomOut);
    connect(zoomIn, &QToolButton::clicked, m_canvas, &PageCanvas::zoomIn);
    connect(fitWidth, &QToolButton::clicked, m_canvas, &PageCanvas::fitWidth);
    connect(fitPage, &QToolButton::clicked, m_canvas, &PageCanvas::fitPage);
    connect(rotate, &QToolButton::clicked, m_canvas, &PageCanvas::rotate);
    // The canvas zoom counts logical pixels, so it is multiplied by the device pixel ratio before
    // it is compared with the preview's scale. A preview 800 pixels wide of a page 3200 wide has
    // scale 0.25: on a screen of ratio 2, zoom 0.125 still uses its pixels one to one, while 0.2
    // needs 0.4 and asks for the whole image.
    connect(m_canvas, &PageCanvas::viewChanged, this, [this] {
        showZoom();
        // Zoomed in beyond the preview: the whole image is read now.
        if (m_canvas->hasImage() && !m_canvas->image().isWhole() &&
            m_canvas->zoom() * m_canvas->devicePixelRatioF() >
                m_canvas->image().scaleOf(m_canvas->image().levels.front()))
            m_loader.wantWhole();
    });
    // Both values go together whichever slider moved, since the adjustment is made from the pair.
    const auto adjust = [this] { m_canvas->setAdjustment(m_brightness->value(), m_contrast->value()); };
    connect(m_brightness, &QSlider::valueChanged, this, adjust);
    connect(m_contrast, &QSlider::valueChanged, this, adjust);
    // Moving the sliders is enough: each one that changes emits valueChanged, which passes the new
    // values to the canvas.
    connect(resetAdjust, &QToolButton::clicked, this, [this] {
        m_brightness->setValue(0);
        m_contrast->setValue(0);
    });
    connect(m_guides, &QCheckBox::toggled, m_canvas, &PageCanvas::setGuidesShown);
    connect(folder, &QPushButton::clicked, this, &PageImageWindow::chooseFolder);
    // editingFinished comes on Enter and also when the box loses the focus, so it often arrives
    // with nothing changed; patternEdited sorts that out.
    connect(m_pattern, &QLineEdit::editingFinished, this, &PageImageWindow::patternEdited);
    // An offset equal to that of the page on view is no change by the user and is not passed on.
    connect(m_offset, &QSpinBox::valueChanged, this, [this](int offset) {
        if (offset != m_onView.pageOffset)
            m_follower.setPageOffset(offset);
    });
    // The two signals are kept apart: guidesMoving redraws the band and stores nothing, while
    // guidesMoved hands the guides to the follower.
    connect(m_canvas, &PageCanvas::guidesMoving, this, &PageImageWindow::guidesMoving);
    connect(m_canvas, &PageCanvas::guidesMoved, this, [this](const Guides& g) { m_follower.setGuides(g); });
}

// The actions belong to the window and not to the canvas, so the keys work wherever in it the
// focus is. A line edit claims plain letters for itself first, so W, P and R can still be typed
// into the pattern.
void PageImageWindow::addKeys() {
    const auto key = [this](const char* name, const QString& text, const QList<QKeySequence>& keys,
                            void (PageCanvas::*slot)()) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, m_canvas, slot);
    };
    // Ctrl+= stands in for Ctrl++ on keyboards where plus is the shifted equals key.
    key("actZoomIn", tr("Zoom In"),
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, &PageCanvas::zoomIn);
    key("actZoomOut", tr("Zoom Out"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &PageCanvas::zoomOut);
    key("actFitWidth", tr("Fit Width"), {QKeySequence(Qt::Key_W)}, &PageCanvas::fitWidth);
    key("actFitPage", tr("Fit Page"), {QKeySequence(Qt::Key_P)}, &PageCanvas::fitPage);
    key("actRotate", tr("Rotate"), {QKeySequence(Qt::Key_R)}, &PageCanvas::rotate);
}

// Needs a parent widget, as it is dereferenced for the placement. The focus goes to the canvas so
// that the single-letter keys act on the page and do not land in the pattern box.
void PageImageWindow::present() {
    WindowPlacement::of(*parentWidget())
        .present(*this, {QStringLiteral("pageImageWindow"), QSize(820, 680), QSize(520, 420)});
    m_canvas->setFocus(Qt::ShortcutFocusReason);
}

// The window comes up before the check starts, because showEvent turns the follower on and
// hideEvent would stop a check.
void PageImageWindow::startCheck() {
    present();
    if (m_checkBar->start())
        m_canvas->setFocus(Qt::ShortcutFocusReason);
}

void PageImageWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_follower.setActive(true);
}

// Hiding ends a running check as well as the following. The window system may also send this event
// when the window is minimised.
void PageImageWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    m_follower.setActive(false);
    m_checkBar->stop();
}

void PageImageWindow::keyPressEvent(QKeyEvent* event) {
    // Enter, F and Backspace check the records while the check bar is open; not while the user types
    // in a box (which lets Enter pass on when it has taken it).
    const QWidget* focus = focusWidget();
    // A spin box holds the focus itself, not through its inner line edit, hence the two tests.
    // With no focus widget both casts give null, which counts as not typing.
    const bool typing = qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QAbstractSpinBox*>(focus);
    if (!typing && m_checkBar->handleKey(*event)) {
        event->accept();
        return;
    }
    // Keys the check bar does not take keep their usual meaning in a dialog, such as Escape to
    // close it.
    QDialog::keyPressEvent(event);
}

// isVisible is also false while the window itself is hidden, so the result is empty then, whatever
// text the label holds.
QString PageImageWindow::message() const { return m_message->isVisible() ? m_message->text() : QString(); }

// The canvas is cleared too, so that the message does not stand over the page shown before.
void PageImageWindow::showMessage(const QString& text) {
    m_message->setText(text);
    m_message->show();
    m_canvas->clear();
}

// Needs m_onView.source to be set. showPage returns earlier without one, and loaded lets through a
// source equal to it, which an empty one never is. It may run twice for one page, first with the
// preview and then with the whole image.
void PageImageWindow::showImage(const PageImage& image) {
    m_message->hide();
    m_canvas->setImage(*m_onView.source, image);
    showZoom();
}

QSize PageImageWindow::fitSize() const {
    QSize room = m_canvas->maximumViewportSize();
    if (room.width() < 200 || room.height() < 200)
        room = QSize(800, 600);
    return room * m_canvas->devicePixelRatioF();
}

QString PageImageWindow::missingText() const {
    // The three texts are filled in by one arg call, so a percent sign in a folder's name is not
    // mistaken for a placeholder.
    QString text = tr("No image of Book %1, Page %2 in %3")
                       .arg(m_onView.book, m_onView.page, QDir::toNativeSeparators(m_onView.folder));
    // The first obstacle found is the one named, in the order in which they must be cleared:
    // without the folder there are no names to judge, and without a pattern no number to put in
    // it. If none applies, the first sentence stands alone.
    if (!m_onView.folderExists)
        text += QStringLiteral("\n\n") +
                tr("There is no such folder: choose the folder of the scans with Folder...");
    else if (m_onView.pattern.isEmpty())
        text += QStringLiteral("\n\n") +
                tr("The names of its files hold no book and page numbers that could be told apart: type how "
                   "they are named under Names, such as book{book}_page{page:3}.jpg.");
    else if (!m_onView.place)
        text += QStringLiteral("\n\n") + tr("The book, page or line is no number.");
    return text;
}

void PageImageWindow::showPage(const PageOnView& page) {
    // Must be worked out before m_onView is overwritten. Two empty sources compare equal, so the
    // source is tested as well.
    const bool samePage = m_onView.source == page.source && page.source && m_canvas->hasImage();
    m_onView = page;
    showPlace();
    // Guides and band are set before any return, because a step to another line of the same page
    // changes the band while the image stays.
    m_canvas->setGuides(page.guides);
    m_canvas->setBand(page.band);
    // The check bar hears of each page passed in here, also when there is no record or no image to
    // show.
    m_checkBar->recordShown(page);
    if (!page.hasRecord) {
        showMessage(tr("No record on view"));
        return;
    }
    if (!page.source) {
        showMessage(missingText());
        return;
    }
    // The image already there is left alone, whole or preview, so stepping through the lines of a
    // page does not go back to the loader.
    if (samePage && !m_message->isVisible())
        return;
    // Without a kept image the message stays until loaded is called for this source.
    if (const std::optional<PageImage> image = m_loader.show(*page.source, fitSize()))
        showImage(*image);
    else
        showMessage(tr("Reading %1...").arg(QFileInfo(page.source->file).fileName()));
}

// Uses the same size as showPage, so that a preview made ready now suits the window when its page
// comes up.
void PageImageWindow::prepare(const std::vector<PageSource>& sources) {
    m_loader.prepare(sources, fitSize());
}

// Readings of prepared pages and of pages already left arrive here too and are ignored, their
// failures included. A failure for the page on view replaces whatever is shown, even a preview
// that was read before it.
void PageImageWindow::loaded(const PageSource& source, const pageimages::ReadResult& result) {
    if (source != m_onView.source)
        return;
    using Failure = pageimages::ReadResult::Failure;
    const QString name = QFileInfo(source.file).fileName();
    switch (result.failure) {
    case Failure::None: showImage(result.image); break;
    case Failure::Missing: showMessage(missingText()); break;
    case Failure::NoSuchPage:
        // source.index counts from 0, so index 12 in a file of 10 pages is reported as page 13.
        // The last arg fills the placeholder still open, %2 in the text for one page and %3 in the
        // other.
        showMessage(
            missingText() + QStringLiteral("\n\n") +
            (result.pageCount == 1
                 ? tr("%1 has 1 page; this page would be its page %2.").arg(name)
                 : tr("%1 has %2 pages; this page would be its page %3.").arg(name).arg(result.pageCount))
                .arg(source.index + 1));
        break;
    case Failure::Damaged:
    case Failure::NotAnImage:
    case Failure::CannotRead:
    case Failure::Protected: {
        const QString why = result.failure == Failure::Damaged ? tr("the file is damaged")
                            : result.failure == Failure::NotAnImage
                                ? tr("it is no PNG, JPEG, TIFF or PDF file")
                            : result.failure == Failure::CannotRead ? tr("the system does not let it be read")
                                                                    : tr("the PDF file asks for a password");
        showMessage(tr("The image of Book %1, Page %2 cannot be read: %3 (%4).")
                        .arg(m_onView.book, m_onView.page, QDir::toNativeSeparators(source.file), why));
        break;
    }
    }
}

void PageImageWindow::showPlace() {
    const PageOnView& v = m_onView;
    m_place->setText(!v.hasRecord ? QString()
                     : v.lines > 0
                         ? tr("Book %1, Page %2, Line %3 of %4").arg(v.book, v.page, v.line).arg(v.lines)
                         : tr("Book %1, Page %2, Line %3").arg(v.book, v.page, v.line));
    QString file;
    if (v.source) {
        const QString relative = QDir(v.folder).relativeFilePath(v.source->file);
        // A negative index means the file is not addressed by page, and its name stands alone;
        // index 11 of book3.pdf reads "book3.pdf, page 12".
        file = v.source->index >= 0 ? tr("%1, page %2").arg(relative).arg(v.source->index + 1) : relative;
        file = QDir::toNativeSeparators(v.folder) + QLatin1Char('/') + file;
    }
    m_file->setText(file);
    // Without the block, setValue would emit valueChanged, and an offset that comes from the page
    // would be treated as one the user entered.
    const QSignalBlocker patternBlock(m_pattern), offsetBlock(m_offset);
    // Text being typed is not overwritten when another page comes on view. A guessed pattern goes
    // into the placeholder and leaves the box empty, which is how patternEdited tells it from one
    // that was typed.
    if (!m_pattern->hasFocus())
        m_pattern->setText(v.patternGuessed ? QString() : v.pattern);
    m_pattern->setPlaceholderText(v.patternGuessed ? v.pattern : QString());
    m_offset->setValue(v.pageOffset);
    // The offset relates a book's pages to those of a single file, so it is hidden unless the
    // scans are one file a book.
    m_offsetLabel->setVisible(v.perBook);
    m_offset->setVisible(v.perBook);
}

void PageImageWindow::showZoom() {
    switch (m_canvas->fit()) {
    case PageCanvas::Fit::Page: m_zoom->setText(tr("Fit page")); break;
    case PageCanvas::Fit::Width: m_zoom->setText(tr("Fit width")); break;
    // Rounded to whole percents: a zoom of 0.333 reads 33%.
    case PageCanvas::Fit::None: m_zoom->setText(tr("%1%").arg(std::lround(m_canvas->zoom() * 100))); break;
    }
}

void PageImageWindow::chooseFolder() {
    // When no folder comes back, nothing changes. Otherwise the path is made absolute and rid of
    // "." and ".." before the follower gets it.
    if (const std::optional<QString> folder =
            m_seam.askFolder(this, tr("Folder of the Scans"), m_onView.folder))
        m_follower.setFolder(QDir::cleanPath(QFileInfo(*folder).absoluteFilePath()));
}

void PageImageWindow::patternEdited() {
    const QString text = m_pattern->text();
    // Compared with what showPlace puts in the box, which is empty for a guessed pattern. Leaving
    // the box untouched therefore does not turn a guess into a setting.
    if (text == (m_onView.patternGuessed ? QString() : m_onView.pattern))
        return;
    NamingPattern::Problem problem = NamingPattern::Problem::None;
    // On a refusal problem says why, and the typed text stays in the box to be corrected.
    if (m_follower.setPattern(text, &problem))
        return;
    QString why;
    switch (problem) {
    case NamingPattern::Problem::Repeated: why = tr("{book} and {page} may each stand once."); break;
    case NamingPattern::Problem::BadPadding: why = tr("A width, as in {page:3}, is 1 to 9."); break;
    case NamingPattern::Problem::Absolute:
    case NamingPattern::Problem::OutsideFolder:
        why = tr("The names are within the folder of the scans.");
        break;
    default: why = tr("It needs {page} (a file a page) or {book} (a file a book), or both."); break;
    }
    m_seam.showMessage(this, RegisterView::MessageKind::Error, windowTitle(),
                       tr("\"%1\" is no naming pattern: %2").arg(text, why));
}

// Lets the band follow the guides from the values passed in, leaving m_onView.guides as it is.
// Without a place there is no line number to work out a band from.
void PageImageWindow::guidesMoving(const Guides& guides) {
    if (m_onView.place)
        m_canvas->setBand(bandOf(m_onView.place->line, m_onView.lines, guides));
}
