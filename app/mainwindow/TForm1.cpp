#include "TForm1.h"

#include "BrowserMarks.h"
#include "Controls.h"
#include "FileCommands.h"
#include "FontSetup.h"
#include "FormWidgets.h"
#include "HelpWindow.h"
#include "ImportCommands.h"
#include "Keys.h"
#include "LanguageCommands.h"
#include "MarkCommands.h"
#include "MarkDatabase.h"
#include "MarkFileCommands.h"
#include "MarkStar.h"
#include "Messages.h"
#include "PageImageCommands.h"
#include "PrintListWindow.h"
#include "PublishingCommands.h"
#include "RecordRows.h"
#include "RelatedWindow.h"
#include "StatsWindow.h"
#include "TForm2.h"
#include "ValueLabel.h"
#include "WindowPlacement.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// The key codes the browser's key handler knows; letters and digits keep their codes.
int virtualKeyFor(int qtKey) {
    switch (qtKey) {
    case Qt::Key_End: return KeyEnd;
    case Qt::Key_Home: return KeyHome;
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    default: break;
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    return 0;
}

constexpr QSize ClientSize(601, 544);

// Enter in a box of a tab presses the tab's button, as a click does.
constexpr std::pair<const char*, const char*> EnterPresses[] = {
    {ctl::cbMonth, ctl::btnDeathDate}, {ctl::cbDay, ctl::btnDeathDate},   {ctl::cbYear, ctl::btnDeathDate},
    {ctl::cbPage, ctl::btnGo},         {ctl::cbFather, ctl::btnFather},   {ctl::cbMother, ctl::btnMother},
    {ctl::cbPOD, ctl::btnFindPOD},     {ctl::cbInter, ctl::btnFindInter},
};

} // namespace

TForm1::TForm1(RegisterBrowser::Options options, std::unique_ptr<DialogSeam> seam, QWidget* parent)
    : QMainWindow(parent), m_seam(seam ? std::move(seam) : std::make_unique<QtDialogSeam>()),
      m_namedAtStart(!options.filePath.empty()), m_browser(*this, std::move(options)) {
    setObjectName(QStringLiteral("TForm1"));
    // Fixed size: a title bar with the system menu and minimise, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(pixelFont("Arial", 15));

    m_menu = std::make_unique<MainMenu>(*this);
    m_controls = buildForm(*this);
    mapControls();
    m_files = std::make_unique<FileCommands>(*this, *m_menu, m_browser, *m_seam, m_print);
    m_print.setProtectedFiles([this] { return m_files->outputGuard().files(); });
    // Print, Print List and the print preview all draw their sheets in the look of the labels.
    m_print.setSheetLook([this] {
        const auto look = [this](const char* name) {
            const QLabel* l = control<QLabel>(name);
            return PrintSurface::LabelLook{l->font(), l->palette().color(QPalette::WindowText)};
        };
        // The sheet prints the values in the design's face, which prints true to the design in plain
        // style (Wine's regular Tahoma), whatever face the screen shows them in.
        PrintSurface::LabelLook value = look(RecordRows[RowPage].valueLabel);
        value.font = ValueLabel::designedFont();
        return PrintSurface::SheetLook{look(RecordRows[RowLine].captionLabel), value};
    });
    // The menu bar lies above the client area, outside its 601 x 544.
    setFixedSize(ClientSize.width(), ClientSize.height() + menuBar()->sizeHint().height());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
    // A screen smaller than the window (a large scale) keeps the menu bar in sight.
    WindowPlacement::keepOnScreen(*this);

    const RegisterBrowser::LoadResult started = m_browser.FormCreate();
    // A register named on the command line (or by the desktop's start) is named in the caption too.
    if (started.ok() && m_namedAtStart)
        m_captionFile = QFileInfo(m_browser.fileName()).fileName();
    showCaption();
    connect(m_files.get(), &FileCommands::registerOpened, this, [this](const QString& name) {
        m_captionFile = QFileInfo(name).fileName();
        showCaption();
    });
    m_files->started(started);
    placePrintGroupButtons(m_controls);
    connectControls();
    const QString marksDatabase = MarkDatabase::defaultPath();
    m_files->outputGuard().protectMarksDatabase(marksDatabase);
    m_marks = std::make_unique<MarkCommands>(*this, *m_menu, m_browser, *m_seam, m_files->outputGuard(),
                                             marksDatabase);
    m_import = std::make_unique<ImportCommands>(*this, *m_menu, *m_seam, *m_files, marksDatabase);
    m_files->setResearchNotes([this] { return m_marks->researchNotes(); });
    m_markFiles = std::make_unique<MarkFileCommands>(*this, *m_menu, m_browser, *m_marks, *m_seam,
                                                     m_files->outputGuard());
    // The star beside the record number; no marks database is made for it.
    QLabel* number = control<QLabel>(ctl::RecordNumber);
    m_markStar = std::make_unique<MarkStar>(number->parentWidget(), m_browser, *number,
                                            [this] { return m_marks->markOnView(); });
    m_find = std::make_unique<FindCommands>(*this, *m_menu, m_browser, [this](const MarkFilter& filter) {
        return m_marks->marks().markedOrdinals(filter);
    });
    // The Statistics window counts the whole register as it opens.
    m_stats = std::make_unique<WindowCommand<StatsWindow>>(
        m_menu->statistics, *m_seam, *this,
        [this] { return new StatsWindow(m_browser, *m_seam, m_files->outputGuard(), this); },
        messages::MemoryTask::OpenTheStatisticsWindow);
    m_related = std::make_unique<WindowCommand<RelatedWindow>>(
        m_menu->relatedRecords, *m_seam, *this, [this] { return new RelatedWindow(m_browser, this); });
    m_images = std::make_unique<PageImageCommands>(*this, *m_menu, m_browser, *m_seam,
                                                   [this]() -> BrowserMarks& { return m_marks->marks(); });
    m_publishing = std::make_unique<PublishingCommands>(*this, *m_menu, m_browser, *m_seam, m_print,
                                                        m_files->outputGuard());
    m_language = std::make_unique<LanguageCommands>(*this, *m_menu, *m_seam);
    // The window sees every key before its controls do.
    qApp->installEventFilter(this);
}

TForm1::~TForm1() {
    qApp->removeEventFilter(this);
    // The check against the scans writes marks, and the marks follow the browser: they go before it,
    // and the star that shows them before them.
    m_images.reset();
    m_markStar.reset();
    m_markFiles.reset();
    m_printList.reset();
    m_marks.reset();
}

void TForm1::mapControls() {
    for (QWidget* w : findChildren<QWidget*>())
        if (!w->objectName().isEmpty())
            m_controlByName.emplace(w->objectName().toStdString(), w);
}

template <class Widget> Widget* TForm1::control(const char* name) const {
    const auto it = m_controlByName.find(name);
    Widget* widget = it == m_controlByName.end() ? nullptr : qobject_cast<Widget*>(it->second);
    // A name the form does not have is a mistake in the program, in every kind of build.
    if (!widget)
        qFatal("TForm1: no control named %s", name);
    return widget;
}

void TForm1::connectControls() {
    using Handler = void (RegisterBrowser::*)();
    const std::pair<const char*, Handler> clicks[] = {
        {ctl::btnFirst, &RegisterBrowser::btnFirstClick},
        {ctl::btnJumpLeft, &RegisterBrowser::btnJumpLeftClick},
        {ctl::btnPrev, &RegisterBrowser::btnPrevClick},
        {ctl::btnNext, &RegisterBrowser::btnNextClick},
        {ctl::btnJumpRight, &RegisterBrowser::btnJumpRightClick},
        {ctl::btnLast, &RegisterBrowser::btnLastClick},
        {ctl::btnDeathDate, &RegisterBrowser::btnDeathDateClick},
        {ctl::btnNewSearch, &RegisterBrowser::btnNewSearchClick},
        {ctl::btnGo, &RegisterBrowser::btnGoClick},
        {ctl::btnFather, &RegisterBrowser::btnFatherClick},
        {ctl::btnMother, &RegisterBrowser::btnMotherClick},
        {ctl::btnFindPOD, &RegisterBrowser::btnFindPODClick},
        {ctl::btnFindInter, &RegisterBrowser::btnFindInterClick},
        {ctl::btnPrint, &RegisterBrowser::btnPrintClick},
        {ctl::btnAddToPL, &RegisterBrowser::btnAddToPLClick},
        {ctl::btnClearPL, &RegisterBrowser::btnClearPLClick},
        {ctl::btnPrintPL, &RegisterBrowser::btnPrintPLClick},
    };
    for (const auto& [name, handler] : clicks)
        connect(control<QAbstractButton>(name), &QAbstractButton::clicked, this,
                [this, handler = handler] { (m_browser.*handler)(); });
    connect(m_controls.btnClose, &QAbstractButton::clicked, this, &QWidget::close);

    for (int i = 0; i < RegisterBrowser::LetterCount; ++i)
        connect(m_controls.letterButtons[static_cast<std::size_t>(i)], &QAbstractButton::clicked, this,
                [this, i] { m_browser.SpeedButton1Click(i); });

    connect(m_controls.pageControl, &QTabWidget::currentChanged, this,
            [this] { m_browser.PageControl1Change(); });

    for (const char* name : {ctl::cbMonth, ctl::cbDay, ctl::cbYear}) {
        auto* box = control<QComboBox>(name);
        connect(box, &QComboBox::activated, this, [this] { m_browser.cbMonthChange(); });
        connect(box->lineEdit(), &QLineEdit::textEdited, this, [this] { m_browser.cbMonthChange(); });
    }

    connect(&m_menu->copyToClipboard, &QAction::triggered, this, [this] { m_browser.mnuCopy2CBClick(); });
    connect(&m_menu->copyCitation, &QAction::triggered, this, [this] { m_browser.mnuCopyCitationClick(); });
    connect(&m_menu->about, &QAction::triggered, this, [this] { m_browser.mnuAboutClick(); });
    connect(&m_menu->helpAbout, &QAction::triggered, this, [this] { m_browser.mnuAboutClick(); });
    connect(&m_menu->viewPrintList, &QAction::triggered, this, [this] {
        if (!m_printList)
            m_printList = std::make_unique<PrintListWindow>(m_browser, this);
        m_printList->present();
    });
    const auto help = [this]() -> HelpWindow& {
        if (!m_help) {
            m_help = std::make_unique<HelpWindow>(*m_menu, this);
            // The manual's key works in it too.
            m_help->addAction(&m_menu->manual);
        }
        return *m_help;
    };
    connect(&m_menu->manual, &QAction::triggered, this, [help] { help().showManual(); });
    connect(&m_menu->keyboardShortcuts, &QAction::triggered, this,
            [help] { help().showKeyboardShortcuts(); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return pressButtonOfBox(static_cast<QWidget*>(watched));
    if (static_cast<QWidget*>(watched)->window() != this || !isActiveWindow())
        return false;
    // An open menu, the menu bar in charge of the keys (after Alt or F10; it has the focus then), a
    // drop-down list, a dialog: the keys are theirs. An open menu hands Left and Right on to the menu
    // bar, which stands in this window.
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget() ||
        qobject_cast<QMenuBar*>(watched))
        return false;
    // A key the browser leaves alone may come by again as it travels up to the parents; the browser
    // does nothing with such keys, so seeing them twice is harmless.
    const int code = virtualKeyFor(key->key());
    return code != 0 && m_browser.FormKeyDown(code, key->modifiers().testFlag(Qt::ControlModifier));
}

bool TForm1::pressButtonOfBox(QWidget* widget) {
    const auto within = [widget](const QWidget* w) { return w && (w == widget || w->isAncestorOf(widget)); };
    for (const auto& [name, button] : EnterPresses) {
        auto* box = control<QComboBox>(name);
        if (within(box) && widget->window() == this && isActiveWindow()) {
            control<QAbstractButton>(button)->click();
            return true;
        }
        // The list of completions open under the box: Enter takes the completion first, as the box
        // does it, and then presses the button.
        const QWidget* completions = box->completer() ? box->completer()->popup() : nullptr;
        if (within(completions) && completions->isVisible()) {
            QMetaObject::invokeMethod(control<QAbstractButton>(button), &QAbstractButton::click,
                                      Qt::QueuedConnection);
            return false;
        }
    }
    return false;
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    m_browser.FormShow();
    m_files->windowShown();
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A theme of another brightness.
    const QEvent::Type type = event->type();
    if ((type == QEvent::PaletteChange || type == QEvent::ApplicationPaletteChange ||
         type == QEvent::StyleChange) &&
        m_controls.panel1)
        showButtonPictures(m_controls, palette());
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (m_busy > 0) {
        // The records are in use by the task that is running; close once it is done.
        event->ignore();
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    if (!m_marks->mayExit()) {
        event->ignore();
        return;
    }
    m_browser.FormClose();
    QMainWindow::closeEvent(event);
}

// ---- what the browser shows --------------------------------------------------------------

void TForm1::setCaption(const QString& caption) {
    m_caption = caption;
    showCaption();
}

void TForm1::showCaption() {
    // The caption the browser sets is what sheets and the clipboard carry; only the window adds the file.
    setWindowTitle(m_captionFile.isEmpty() ? m_caption : m_caption + QStringLiteral(" - ") + m_captionFile);
}

void TForm1::setLabelText(const char* label, const QString& text) {
    auto* l = control<QLabel>(label);
    if (auto* value = qobject_cast<ValueLabel*>(l)) {
        value->setFullText(text);
        return;
    }
    l->setText(text);
    l->adjustSize();
}

void TForm1::setLabelColor(const char* label, std::uint32_t rgb) {
    auto* l = control<QLabel>(label);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(rgb));
    l->setPalette(palette);
}

void TForm1::setBoxItems(const char* box, BoxItemsPtr items) {
    auto* b = control<QComboBox>(box);
    // The box owns the model and drops the one before.
    b->setModel(new BoxModel(std::move(items), b));
}

void TForm1::selectBoxItem(const char* box, int index) {
    auto* b = control<QComboBox>(box);
    b->setCurrentIndex(index);
    // Typed text stays when the index does not change, so set the text too.
    b->setEditText(index >= 0 ? b->itemText(index) : QString());
}

QString TForm1::boxText(const char* box) const { return control<QComboBox>(box)->currentText(); }

int TForm1::boxCurrentIndex(const char* box) const {
    const auto* b = control<QComboBox>(box);
    return b->findText(b->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void TForm1::setButtonCaption(const char* button, const QString& caption) {
    control<QAbstractButton>(button)->setText(caption);
}

void TForm1::setLetterButton(int index, bool enabled, const QString& hint) {
    QToolButton* b = m_controls.letterButtons.at(static_cast<std::size_t>(index));
    b->setEnabled(enabled);
    b->setToolTip(hint);
}

int TForm1::bookIndex() const { return m_controls.bookButtons[1]->isChecked() ? 1 : 0; }

void TForm1::setBookIndex(int index) {
    m_controls.bookButtons.at(static_cast<std::size_t>(index))->setChecked(true);
}

int TForm1::activeTab() const { return m_controls.pageControl->currentIndex(); }

void TForm1::setActiveTab(int index) {
    // Only the user's choice of a tab runs the tab change handler.
    const QSignalBlocker blocker(m_controls.pageControl);
    m_controls.pageControl->setCurrentIndex(index);
}

void TForm1::showMessage(MessageKind kind, const Notice& notice) {
    showProgramMessage(*m_seam, this, kind, messages::of(notice));
}

QString TForm1::text(BrowserText what, const QStringList& texts) const { return messages::text(what, texts); }

void TForm1::setWaitCursor(bool on) {
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++m_waitCursors;
    } else if (m_waitCursors > 0) {
        QApplication::restoreOverrideCursor();
        --m_waitCursors;
    }
}

void TForm1::processPendingEvents() {
    m_controls.pageControl->repaint();
    ++m_busy;
    QCoreApplication::processEvents();
    --m_busy;
}

void TForm1::keepAlive() {
    ++m_busy;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --m_busy;
}

void TForm1::loadProgress(const QString& name, std::size_t done, std::size_t total) {
    ++m_busy;
    if (!m_loadTimer.isValid())
        m_loadTimer.start();
    // A register that loads within half a second needs no progress bar.
    if (!m_loadProgress && m_loadTimer.elapsed() >= 500) {
        m_loadProgress =
            std::make_unique<QProgressDialog>(tr("Loading %1\u2026").arg(name), QString(), 0, 1000, this);
        m_loadProgress->setWindowTitle(QCoreApplication::translate("Messages", messages::ProgramName));
        m_loadProgress->setWindowModality(Qt::ApplicationModal);
        m_loadProgress->setMinimumDuration(0);
    }
    if (m_loadProgress)
        m_loadProgress->setValue(total == 0 ? 1000 : static_cast<int>(done * 1000 / total));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --m_busy;
}

void TForm1::loadFinished() {
    m_loadProgress.reset();
    m_loadTimer.invalidate();
}

// ---- printing, clipboard, About ----------------------------------------------------------

bool TForm1::execPrintDialog() {
    m_print.offerFreeFileName();
    return m_seam->execPrintDialog(this, m_print.printer());
}

bool TForm1::askToPrint(const Notice& question) {
    return m_seam->askConfirm(this, QCoreApplication::translate("Messages", messages::ProgramName),
                              messages::of(question).forDisplay(), tr("&Print"));
}

TForm1::Printed TForm1::printSheets(std::size_t count,
                                    const std::function<SheetTexts(std::size_t)>& sheetAt) {
    // The window repaints while the print's progress shows, and does not close.
    ++m_busy;
    const PrintSurface::Printed printed = m_print.print(m_print.sheets(count, sheetAt), this);
    --m_busy;
    switch (printed) {
    case PrintSurface::Printed::Done: return Printed::Done;
    case PrintSurface::Printed::Cancelled: return Printed::Cancelled;
    case PrintSurface::Printed::Failed: break;
    }
    return Printed::Failed;
}

QString TForm1::printerError() const { return m_print.error(); }

void TForm1::setClipboardText(const QString& text) { m_seam->setClipboardText(text); }

void TForm1::lockWindowUpdates(bool locked) { setUpdatesEnabled(!locked); }

void TForm1::showAboutWindow() {
    // A fresh window for every showing, gone once it is closed.
    TForm2 about(this);
    about.setDescriptionColor(ClientArea::RecordViewColor);
    m_seam->execModal(about);
}
