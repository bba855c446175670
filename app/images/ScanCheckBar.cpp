/*
 * Walks the user through the records on view, one at a time, and writes a research mark for each.
 * A check runs for as long as m_check exists: start() creates it and stop() drops it, and without
 * it the steps and keys do nothing. Buttons and keys end in the same confirm(), flag() and back(),
 * which leave the work to ScanCheck; the two that write then tell the user how it went through
 * report(). The labels follow from recordShown() and from the marks' changed signal.
 */
#include "ScanCheckBar.h"

#include "BrowserMarks.h"
#include "DialogSeam.h"
#include "Messages.h"
#include "PageImageFollower.h"
#include "RecordTexts.h"
#include "RegisterBrowser.h"
#include "Translation.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QString& tip) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    // Inside a dialog Enter presses an auto-default button, while here Enter has to reach
    // handleKey() as the key for confirm().
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus); // the keys stay with the page
    return b;
}

// Counts as the window's language writes them: "3,000", "3.000".
QString count(std::size_t n) { return Translation::installed().locale().toString(qulonglong(n)); }

} // namespace

ScanCheckBar::ScanCheckBar(RegisterBrowser& browser, DialogSeam& seam, std::function<BrowserMarks&()> marks,
                           QWidget* parent)
    : QWidget(parent), m_browser(browser), m_seam(seam), m_openMarks(std::move(marks)) {
    setObjectName(QStringLiteral("ScanCheckBar"));
    m_record = new QLabel(this);
    m_record->setObjectName(QStringLiteral("lblCheckRecord"));
    // The label shows names from the register, so markup in them must appear as typed and not be
    // rendered.
    m_record->setTextFormat(Qt::PlainText);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblCheckStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("lblCheckProgress"));
    m_progress->setTextFormat(Qt::PlainText);
    QFont bold = m_progress->font();
    bold.setBold(true);
    m_progress->setFont(bold);
    m_confirm = button(this, "btnCheckConfirm", tr("Confirm (Enter)"),
                       tr("The record reads as the scan: mark it confirmed and go on"));
    m_flag = button(this, "btnCheckToDo", tr("To Do... (F)"),
                    tr("The record needs another look: mark it to do, with a note, and go on"));
    m_back = button(this, "btnCheckBack", tr("Back (Backspace)"), tr("The record before"));
    // Needs no member: showProgress() switches the other three on and off, while this one can be
    // pressed throughout.
    auto* done = button(this, "btnCheckStop", tr("Stop Checking"), tr("Close the check; the marks stay"));

    auto* top = new QHBoxLayout;
    top->addWidget(m_record, 1);
    top->addWidget(m_status);
    auto* steps = new QHBoxLayout;
    steps->addWidget(m_progress, 1);
    steps->addWidget(m_back);
    steps->addWidget(m_flag);
    steps->addWidget(m_confirm);
    steps->addWidget(done);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addLayout(top);
    layout->addLayout(steps);

    connect(m_confirm, &QPushButton::clicked, this, &ScanCheckBar::confirm);
    connect(m_flag, &QPushButton::clicked, this, &ScanCheckBar::flag);
    connect(m_back, &QPushButton::clicked, this, &ScanCheckBar::back);
    connect(done, &QPushButton::clicked, this, &ScanCheckBar::stop);
}

ScanCheckBar::~ScanCheckBar() = default;

// Can be called again while a check runs: the check and its connection are kept, and only the
// labels are refreshed.
bool ScanCheckBar::start() {
    // m_marks outlives stop(), so a second check does not call m_openMarks again. Whether the
    // marks can be written is asked at every start.
    if (!m_marks)
        m_marks = &m_openMarks();
    if (!m_marks->writable()) {
        // What is wrong with the marks was said when they were opened.
        m_seam.showMessage(window(), RegisterView::MessageKind::Error, window()->windowTitle(),
                           tr("The records cannot be checked against the scans while the research marks "
                              "cannot be changed."));
        return false;
    }
    // Check and connection are made together and dropped together in stop(), so a change of the
    // marks cannot run showProgress() twice after a restart.
    if (!m_check) {
        m_check = std::make_unique<ScanCheck>(m_browser, *m_marks);
        m_marksChanged = connect(m_marks, &BrowserMarks::changed, this, &ScanCheckBar::showProgress);
    }
    show();
    showProgress();
    return true;
}

// Harmless when no check runs, as disconnecting an empty or ended connection does nothing. m_marks
// stays set for the next start().
void ScanCheckBar::stop() {
    disconnect(m_marksChanged);
    m_check.reset();
    hide();
}

bool ScanCheckBar::handleKey(const QKeyEvent& event) {
    // Enter on the numeric keypad carries KeypadModifier, so that one is masked out. Any other
    // modifier makes the key someone else's: Ctrl+F returns false and does not flag the record.
    if (!m_check || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: confirm(); return true;
    case Qt::Key_F: flag(); return true;
    case Qt::Key_Backspace: back(); return true;
    default: return false;
    }
}

// Says nothing after a successful write, nor when a failed one brings no error text. A conflict is
// asked about first because it has a message of its own, which shows the stored note, or an empty
// one if none came back.
void ScanCheckBar::report(const MarkWrite& write) {
    if (write.outcome == MarkWrite::Outcome::Conflict)
        m_seam.showMessage(window(), RegisterView::MessageKind::Information, window()->windowTitle(),
                           tr("Another viewer changed the note of this record meanwhile, so yours was not "
                              "kept. The note now reads:\n\n%1")
                               .arg(write.stored ? write.stored->note : QString()));
    else if (!write.written() && !write.error.isEmpty())
        m_seam.showMessage(window(), RegisterView::MessageKind::Error, window()->windowTitle(),
                           messages::markProblem(write.error).forDisplay());
}

void ScanCheckBar::confirm() {
    if (!m_check)
        return;
    const ScanCheck::Step step = m_check->confirm();
    report(step.write);
    // Only the last record gets this text; after a step that moved on, the status belongs to the
    // next record. The next showProgress() overwrites it, as both write to m_status.
    if (step.write.written() && !step.movedOn)
        m_status->setText(tr("Confirmed; that was the last record."));
}

void ScanCheckBar::flag() {
    const PDeathRecord rec = m_browser.curRecord();
    if (!m_check || !rec)
        return;
    // Read before the question and used twice: the question gets it as the note so far, and the
    // step gets it beside the answer, so the write can be set against what the user saw.
    const QString noteSeen = m_check->noteOnView();
    // One arg() call fills all four places in a single pass, so a "%2" inside a name stays as it
    // is.
    const std::optional<QString> note =
        m_seam.askText(window(), tr("To Do"),
                       tr("What needs another look in %1 (Book %2, Page %3, Line %4)?")
                           .arg(recordtexts::listedName(*rec), m_book, m_page, m_line),
                       noteSeen);
    // The record may have gone while the question was open (another register, say).
    if (!note || !m_check || m_browser.curRecord() != rec)
        return;
    // An empty answer arrives here too; only a missing one returned above.
    const ScanCheck::Step step = m_check->flag(*note, noteSeen);
    report(step.write);
    if (step.write.written() && !step.movedOn)
        m_status->setText(tr("To do; that was the last record."));
}

void ScanCheckBar::back() {
    if (m_check)
        m_check->back();
}

// Works without a running check: the place and the name are set either way, and only
// showProgress() returns early. start() depends on this, since it refreshes the progress but not
// the name.
void ScanCheckBar::recordShown(const PageOnView& page) {
    const PDeathRecord rec = m_browser.curRecord();
    m_book = page.book;
    m_page = page.page;
    m_line = page.line;
    m_record->setText(rec ? tr("%1 - Book %2, Page %3, Line %4")
                                .arg(recordtexts::listedName(*rec), page.book, page.page, page.line)
                          : QString());
    showProgress();
}

void ScanCheckBar::showProgress() {
    if (!m_check || !m_marks)
        return;
    const ScanCheck::Progress p = m_check->progress();
    m_progress->setText(tr("%1 of %2 checked").arg(count(p.checked), count(p.total)));
    const std::optional<Mark> mark = m_marks->markOnView();
    // A record without a mark and one whose mark has the status None look the same: "not checked".
    const MarkStatus status = mark ? mark->status : MarkStatus::None;
    // The statuses as the Marks window words them.
    m_status->setText(
        status == MarkStatus::None
            ? tr("not checked")
            : QCoreApplication::translate("MarksWindow", statusName(status).toLatin1().constData()));
    const bool any = m_browser.curRecord() != nullptr;
    m_confirm->setEnabled(any);
    m_flag->setEnabled(any);
    // At index 0 there is no record before, so Back is off; from index 1 it is on. This governs
    // the buttons alone, as handleKey() calls the steps directly.
    m_back->setEnabled(any && m_browser.curIndex() > 0);
}
