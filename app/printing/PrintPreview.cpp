/*
 * A dialog shows one page of a document at a time, drawn through the document's own draw function
 * into an image scaled from the printer's pixels to the screen's. The caller's printer is the
 * shared state: the paper, resolution and orientation are read from it at each drawing, and the
 * orientation buttons and page setup change it directly. After such a change the order is recount,
 * then redraw, since the number of pages may depend on the paper. Pages count from 0 inside and
 * from 1 in the page box.
 */
#include "PrintPreview.h"

#include "MemoryGuard.h"
#include "Translation.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolBar>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The screen's logical pixels per inch: at zoom 1 a page is as large as on paper, on such a screen.
constexpr double LogicalDpi = 96.0;
// The room around the page in the window.
constexpr int Margin = 12;
// No page is drawn larger than this many pixels a side (a zoom beyond it would only use memory).
constexpr double LargestSide = 6000;

// Qt's own pictures for a print preview's buttons, as its own preview shows them, or the theme's.
QIcon previewIcon(const char* name) {
    const QString prefix =
        QStringLiteral(":/qt-project.org/dialogs/qprintpreviewdialog/images/") + QString::fromLatin1(name);
    // The theme's icon comes first and may be empty; Qt's pictures of 24 and 32 pixels are added
    // where they exist. With neither, the button falls back to its text.
    QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
    for (const int size : {24, 32}) {
        const QString file = prefix + QStringLiteral("-%1.png").arg(size);
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

} // namespace

// The printer is held by reference and must outlive the dialog. The controls have to exist before
// recount, which writes to the page box and the labels; drawing waits until the window is shown.
PrintPreview::PrintPreview(QPrinter& printer, PagedDocument pages, std::function<bool()> print,
                           QWidget* parent)
    : QDialog(parent), m_printer(printer), m_pages(std::move(pages)), m_print(std::move(print)) {
    setObjectName(QStringLiteral("PrintPreview"));
    setWindowTitle(tr("Print Preview"));
    buildControls();
    resize(760, 900);
    recount();
}

PrintPreview::~PrintPreview() = default;

void PrintPreview::buildControls() {
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("tbPreview"));
    const auto add = [this, bar](const char* name, const char* icon, const QString& text,
                                 const QKeySequence& key, auto slot) {
        QAction* a = bar->addAction(previewIcon(icon), text);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add("actPreviewFitWidth", "zoom-fit-width", tr("Fit width"), {}, [this] { setFit(Fit::Width); });
    add("actPreviewFitPage", "zoom-fit-page", tr("Fit page"), {}, [this] { setFit(Fit::Page); });
    // The two factors undo each other (1.25 * 0.8 = 1), so a step in and a step out return to the
    // same zoom within its limits.
    add("actPreviewZoomIn", "zoom-in", tr("Zoom in"), QKeySequence::ZoomIn, [this] { zoomBy(1.25); });
    add("actPreviewZoomOut", "zoom-out", tr("Zoom out"), QKeySequence::ZoomOut, [this] { zoomBy(0.8); });
    bar->addSeparator();
    m_portrait =
        add("actPreviewPortrait", "layout-portrait", tr("Portrait"), {}, [this] { setOrientation(false); });
    m_landscape =
        add("actPreviewLandscape", "layout-landscape", tr("Landscape"), {}, [this] { setOrientation(true); });
    for (QAction* a : {m_portrait, m_landscape})
        a->setCheckable(true);
    // The group keeps one of the two checked. The slots hang on triggered, which setChecked does
    // not emit, so updateControls can set the marks without turning the paper.
    auto* turns = new QActionGroup(this);
    turns->addAction(m_portrait);
    turns->addAction(m_landscape);
    bar->addSeparator();
    m_first = add("actPreviewFirst", "go-first", tr("First page"), QKeySequence(Qt::CTRL | Qt::Key_Home),
                  [this] { showPage(0); });
    m_previous = add("actPreviewPrevious", "go-previous", tr("Previous page"), QKeySequence(Qt::Key_PageUp),
                     [this] { showPage(m_page > 0 ? m_page - 1 : 0); });
    m_pageBox = new QSpinBox(this);
    m_pageBox->setObjectName(QStringLiteral("spnPreviewPage"));
    m_pageBox->setAccessibleName(tr("Page"));
    // Without tracking, typing 120 does not draw pages 1 and 12 on the way.
    m_pageBox->setKeyboardTracking(false);
    bar->addWidget(m_pageBox);
    m_pageCount = new QLabel(this);
    m_pageCount->setObjectName(QStringLiteral("lblPreviewPages"));
    bar->addWidget(m_pageCount);
    // This may ask for a page past the end; showPage brings it back to the last one.
    m_next = add("actPreviewNext", "go-next", tr("Next page"), QKeySequence(Qt::Key_PageDown),
                 [this] { showPage(m_page + 1); });
    m_last = add("actPreviewLast", "go-last", tr("Last page"), QKeySequence(Qt::CTRL | Qt::Key_End),
                 [this] { showPage(m_count > 0 ? m_count - 1 : 0); });
    bar->addSeparator();
    add("actPreviewPageSetup", "page-setup", tr("Page setup"), {}, [this] { pageSetup(); });
    add("actPreviewPrint", "printer", tr("Print"), QKeySequence::Print, [this] { printDocument(); });
    connect(m_pageBox, &QSpinBox::valueChanged, this,
            [this](int value) { showPage(static_cast<std::size_t>(std::max(1, value) - 1)); });

    m_view = new QLabel(this);
    m_view->setObjectName(QStringLiteral("lblPreviewPage"));
    m_view->setAlignment(Qt::AlignCenter);
    m_view->setAccessibleName(tr("Page"));
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrPreview"));
    m_scroll->setWidget(m_view);
    // The label fills the view when the page is small, which keeps it centred, and grows beyond it
    // when the page is large, which brings the scroll bars.
    m_scroll->setWidgetResizable(true);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_scroll, 1);
}

void PrintPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The first drawing happens here, as a fitted zoom needs the size of the view.
    redraw();
}

void PrintPreview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // A fixed zoom does not depend on the window's size, so the page drawn before still serves.
    if (m_fit != Fit::None && isVisible())
        redraw();
}

void PrintPreview::recount() {
    m_count = m_pages.count ? m_pages.count() : 0;
    // The user stays on the same page number where it still exists: from index 9, a count shrunk
    // to 7 leads to index 6. An empty document gives 0.
    m_page = std::min(m_page, m_count > 0 ? m_count - 1 : 0);
    {
        // A smaller range can change the box's value, and its signal would run showPage in the
        // middle of the recount. The callers redraw afterwards.
        const QSignalBlocker quiet(m_pageBox);
        m_pageBox->setRange(1, static_cast<int>(std::clamp<std::size_t>(m_count, 1, INT_MAX)));
    }
    m_pageCount->setText(tr(" of %1 ").arg(Translation::installed().locale().toString(qulonglong(m_count))));
    updateControls();
}

void PrintPreview::showPage(std::size_t page) {
    if (m_count == 0)
        return;
    page = std::min(page, m_count - 1);
    // A page already on the screen is not drawn again, but one whose drawing failed left a null
    // image and gets another try.
    if (page == m_page && !m_image.isNull())
        return;
    m_page = page;
    updateControls();
    redraw();
    m_scroll->verticalScrollBar()->setValue(0);
}

void PrintPreview::setFit(Fit fit) {
    m_fit = fit;
    redraw();
}

void PrintPreview::zoomBy(double factor) {
    // redraw stores the fitted zoom in m_zoom, so the steps go on from what is on the screen: a
    // page fitted at 0.8 goes to 1.0.
    m_zoom = std::clamp(m_zoom * factor, 0.1, 8.0);
    m_fit = Fit::None;
    redraw();
}

void PrintPreview::setOrientation(bool landscape) {
    m_printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    recount();
    redraw();
}

void PrintPreview::pageSetup() {
    QPageSetupDialog dialog(&m_printer, this);
    if (dialog.exec() == QDialog::Accepted) {
        recount();
        redraw();
    }
}

void PrintPreview::printDocument() {
    // A print that failed or was cancelled returns false and leaves the preview open.
    if (m_print && m_print())
        accept();
}

double PrintPreview::fitZoom() const {
    // For Letter paper this is 816 by 1056. A view of 840 by 552 leaves room for 816 by 528 inside
    // the margins, so fitting the width gives 1.0 and fitting the page 0.5. A tiny window can make
    // the room negative, which redraw raises to 0.1.
    const QSizeF paper = m_printer.pageLayout().fullRect(QPageLayout::Inch).size() * LogicalDpi;
    const QSize room = m_scroll->viewport()->size() - QSize(2 * Margin, 2 * Margin);
    const double width = room.width() / paper.width();
    return m_fit == Fit::Width ? width : std::min(width, room.height() / paper.height());
}

void PrintPreview::redraw() {
    if (m_fit != Fit::None)
        m_zoom = std::max(0.1, fitZoom());
    const QPageLayout layout = m_printer.pageLayout();
    const int resolution = m_printer.resolution();
    const QRect paper = layout.fullRectPixels(resolution);
    const QRect printable = layout.paintRectPixels(resolution);
    const double ratio = devicePixelRatioF();
    // Screen pixels per printer pixel; the page drawn in the printer's own pixels, scaled.
    double scale = m_zoom * LogicalDpi / resolution * ratio;
    // Letter at 600 per inch is 5100 by 6600 printer pixels. Zoom 1 on a plain screen gives a
    // scale of 0.16 and an image of 816 by 1056; zoom 8 would give 1.28, and the limit brings it
    // down to about 0.91, or 4636 by 6000.
    scale = std::min(scale, LargestSide / std::max(paper.width(), paper.height()));
    const QSize size(std::max(1, qRound(paper.width() * scale)), std::max(1, qRound(paper.height() * scale)));
    // Only this page is held: the one shown before goes first.
    m_image = QImage();
    // The label holds a pixmap of its own, so both must go before the new image takes memory.
    m_view->clear();
    bool drawn = false;
    runWithinMemory([&] {
        QImage image(size, QImage::Format_RGB32);
        if (image.isNull())
            return;
        // The fonts' point sizes are turned into pixels at the printer's resolution, as on paper.
        image.setDotsPerMeterX(qRound(resolution / 0.0254));
        // An inch is 0.0254 m, so 600 per inch becomes 23622 per metre.
        image.setDotsPerMeterY(qRound(resolution / 0.0254));
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the image is converted and moved.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.scale(scale, scale);
            // Coming after the scale, this shift is in printer pixels, and puts the origin at the
            // corner of the printable area, where the document expects it on a printer too.
            painter.translate(printable.topLeft());
            // Counts tries, those that fail or find no page included.
            ++m_drawn;
            drawn = m_pages.draw && m_count > 0 && m_pages.draw(painter, m_page);
        }
        if (drawn) {
            // Set after the painting, because scale already contains the ratio and the painter
            // would apply it twice; set before the pixmap is made, so that 1632 pixels at ratio 2
            // take up 816 on the screen.
            image.setDevicePixelRatio(ratio);
            m_view->setPixmap(QPixmap::fromImage(image));
            m_image = std::move(image);
        }
    });
    if (!drawn)
        m_view->setText(m_count == 0 ? tr("Nothing to print.") : tr("This page could not be drawn."));
}

void PrintPreview::updateControls() {
    const bool any = m_count > 0;
    m_first->setEnabled(any && m_page > 0);
    m_previous->setEnabled(any && m_page > 0);
    // Written as a sum because m_count - 1 would wrap around for an empty document.
    m_next->setEnabled(any && m_page + 1 < m_count);
    m_last->setEnabled(any && m_page + 1 < m_count);
    {
        // The box follows the page here; its signal would call showPage again.
        const QSignalBlocker quiet(m_pageBox);
        m_pageBox->setValue(static_cast<int>(std::min<std::size_t>(m_page + 1, INT_MAX)));
    }
    // Read back from the printer, so the buttons show what it accepted, also after page setup.
    const bool landscape = m_printer.pageLayout().orientation() == QPageLayout::Landscape;
    m_landscape->setChecked(landscape);
    m_portrait->setChecked(!landscape);
}
