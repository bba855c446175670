#include "MarksWindow.h"

#include "DialogSeam.h"
#include "MarksListModel.h"
#include "Messages.h"
#include "NoteEdit.h"
#include "RecordTable.h"
#include "RecordTexts.h"
#include "RegisterBrowser.h"
#include "Translation.h"
#include "WindowPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const MarkStatus Statuses[] = {MarkStatus::None, MarkStatus::ToDo, MarkStatus::Confirmed,
                               MarkStatus::NotMine};

// The window's controls in its scroll area: where the window is lower than they would like, each gets
// the least height it works at, rather than the scroll area giving them all they would like.
class Controls : public QWidget {
public:
    int heightForWidth(int width) const override { return layout()->totalMinimumHeightForWidth(width); }
};

} // namespace

// A status in the window's words.
QString MarksWindow::statusText(MarkStatus status) {
    switch (status) {
    case MarkStatus::None: return tr("none");
    case MarkStatus::ToDo: return tr("to do");
    case MarkStatus::Confirmed: return tr("confirmed");
    case MarkStatus::NotMine: return tr("not mine");
    }
    return {};
}

namespace {

QString recordTitle(const MarkKey& k) {
    return MarksWindow::tr("Book %1, Page %2, Line %3: %4")
        .arg(k.book, k.page, k.line, recordtexts::listedName(k.surname, k.givenNames));
}

} // namespace

MarksWindow::MarksWindow(RegisterBrowser& browser, BrowserMarks& marks, DialogSeam& seam, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Window), m_browser(browser), m_marks(marks), m_seam(seam) {
    setObjectName(QStringLiteral("MarksWindow"));
    setWindowTitle(tr("Marks - %1").arg(QCoreApplication::translate("Messages", messages::ProgramName)));
    buildControls();
    m_saveSoon = new QTimer(this);
    m_saveSoon->setSingleShot(true);
    m_saveSoon->setInterval(800);
    connect(m_saveSoon, &QTimer::timeout, this, &MarksWindow::saveTypedNote);
    const auto showAll = [this] {
        showRecordOnView();
        fillList();
    };
    connect(&m_browser, &RegisterBrowser::orderChanged, this, &MarksWindow::fillList);
    connect(&m_browser, &RegisterBrowser::registerSwapped, this, showAll);
    connect(&m_browser, &RegisterBrowser::recordShown, this, [this] {
        if (!m_marks.takeOutsideChanges())
            showRecordOnView();
    });
    connect(&m_marks, &BrowserMarks::changed, this, showAll);
    connect(&m_marks, &BrowserMarks::markChanged, this, [this](const MarkKey& key) {
        showRecordOnView();
        m_model->update(key);
        showCount();
    });
    showAll();
}

MarksWindow::~MarksWindow() {
    // Nothing is asked any more, but nothing typed is left unsaved that can be saved.
    saveTypedNotes(Say::Nothing);
}

void MarksWindow::buildControls() {
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("lblMarksProblem"));
    m_problem->setWordWrap(true);
    m_record = new QLabel(this);
    m_record->setObjectName(QStringLiteral("lblMarkedRecord"));
    m_record->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_record->setWordWrap(true);
    m_star = new QCheckBox(tr("&Star"), this);
    m_star->setObjectName(QStringLiteral("chkStar"));
    m_status = new QComboBox(this);
    m_status->setObjectName(QStringLiteral("cbMarkStatus"));
    for (MarkStatus s : Statuses)
        m_status->addItem(statusText(s));
    m_note = new NoteEdit(this);
    m_note->setObjectName(QStringLiteral("edMarkNote"));
    m_note->setTabChangesFocus(true);
    m_note->setMaximumHeight(90);
    // Two lines at least, where the screen leaves little room.
    m_note->setMinimumHeight(m_note->fontMetrics().lineSpacing() * 2 +
                             2 * (m_note->frameWidth() + int(m_note->document()->documentMargin())));
    m_saveNote = new QPushButton(tr("Save &Note"), this);
    m_saveNote->setObjectName(QStringLiteral("btnSaveNote"));
    m_saveNote->setAutoDefault(false);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("lblMarkCount"));
    m_model = new MarksListModel(m_marks, this);
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("tblMarks"));
    m_list->setModel(m_model);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the next control, as everywhere else in the window, not from cell to cell.
    m_list->setTabKeyNavigation(false);
    m_list->verticalHeader()->hide();
    // Rows of one height: a list of a million rows is laid out without measuring each.
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->horizontalHeader()->setStretchLastSection(true);
    keepRowsInSight(*m_list, 2);
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("btnCloseMarks"));
    close->setAutoDefault(false);

    // A grid rather than a form layout: the scroll area can then give each row its least height.
    auto* form = new QGridLayout;
    form->setColumnStretch(1, 1);
    form->addWidget(new QLabel(tr("Record on view:"), this), 0, 0, Qt::AlignLeft | Qt::AlignTop);
    form->addWidget(m_record, 0, 1);
    auto* markRow = new QHBoxLayout;
    markRow->addWidget(m_star);
    markRow->addWidget(new QLabel(tr("Status:"), this));
    markRow->addWidget(m_status);
    markRow->addStretch();
    form->addLayout(markRow, 1, 1);
    auto* noteRow = new QHBoxLayout;
    noteRow->addWidget(m_note, 1);
    noteRow->addWidget(m_saveNote, 0, Qt::AlignTop);
    auto* noteLabel = new QLabel(tr("Note:"), this);
    noteLabel->setBuddy(m_note);
    form->addWidget(noteLabel, 2, 0, Qt::AlignLeft | Qt::AlignTop);
    form->addLayout(noteRow, 2, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_count, 1);
    bottom->addWidget(close);
    // Everything in a scroll area, so that on a small screen the window can be lower than its
    // controls and still reach them all.
    m_content = new Controls;
    auto* layout = new QVBoxLayout(m_content);
    layout->addWidget(m_problem);
    layout->addLayout(form);
    layout->addWidget(m_list, 1);
    layout->addLayout(bottom);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollMarks"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_content);
    // Not a stop of the tab chain itself: it scrolls to the control that takes the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    connect(m_star, &QCheckBox::toggled, this, &MarksWindow::starToggled);
    connect(m_status, &QComboBox::activated, this, &MarksWindow::statusChosen);
    connect(m_saveNote, &QPushButton::clicked, this, &MarksWindow::saveTypedNote);
    connect(m_note, &QPlainTextEdit::textChanged, this, &MarksWindow::noteTyped);
    m_note->onCut([this](qsizetype left) {
        m_seam.showMessage(this, RegisterView::MessageKind::Information, windowTitle(),
                           tr("A note holds at most %1 characters: the last %2 characters of what "
                              "was pasted were left out.")
                               .arg(Translation::installed().locale().toString(qlonglong(MaxNoteLength)),
                                    Translation::installed().locale().toString(qlonglong(left))));
    });
    connect(m_list, &QTableView::activated, this, [this](const QModelIndex& i) { showRow(i.row()); });
    connect(m_list, &QTableView::clicked, this, [this](const QModelIndex& i) { showRow(i.row()); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void MarksWindow::present() {
    // Another viewer or mrv-tool may have changed the marks while the window was closed.
    m_marks.takeOutsideChanges();
    // The window is opened to write the note: the keys go to the note box, after what it holds.
    if (m_note->isEnabled()) {
        if (!isVisible())
            m_note->moveCursor(QTextCursor::End);
        m_note->setFocus(Qt::OtherFocusReason);
    }
    // At least as wide as the controls, and high enough for those of the record on view; the list
    // below them may need scrolling to.
    const QSize controls = m_content->minimumSizeHint();
    const QSize least(controls.width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                      controls.height() - m_list->minimumHeight());
    WindowPlacement::of(*parentWidget())
        .present(*this, {QStringLiteral("marksWindow"), QSize(640, 480), least});
}

void MarksWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_marks.takeOutsideChanges();
    QDialog::changeEvent(event);
}

void MarksWindow::hideEvent(QHideEvent* event) {
    if (!m_closing) // (closed by the user, the notes were just tried)
        saveTypedNote();
    QDialog::hideEvent(event);
}

void MarksWindow::showRecordOnView() {
    // What was typed for the record shown so far goes first.
    saveTypedNote();
    const QString problem = messages::markProblem(m_marks.problem()).forDisplay();
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    const PDeathRecord rec = m_browser.curRecord();
    const bool editable = rec && m_marks.writable();
    m_record->setText(rec ? recordTitle(RegisterMarks::keyOf(*rec)) : tr("none"));
    const int sharing = m_marks.sharingOnView();
    m_record->setToolTip(sharing > 1 ? tr("%1 records have this book, page, line and names; "
                                          "the mark is on each of them")
                                           .arg(sharing)
                                     : QString());
    const std::optional<Mark> mark = m_marks.markOnView();
    {
        const QSignalBlocker star(m_star), status(m_status);
        m_star->setChecked(mark && mark->star);
        m_status->setCurrentIndex(static_cast<int>(mark ? mark->status : MarkStatus::None));
    }
    QString note = mark ? mark->note : QString();
    std::optional<BrowserMarks::NoteEdit> edit = m_marks.noteEditOnView();
    // A note typed for the record and not saved yet (the database was busy) is what the box shows, and
    // it is still saved against the note it was typed over.
    if (edit) {
        const auto typed = std::find_if(m_unsaved.begin(), m_unsaved.end(), [&edit](const TypedNote& t) {
            return t.edit.registerId == edit->registerId && t.edit.key == edit->key;
        });
        if (typed != m_unsaved.end()) {
            note = typed->text;
            edit->seen = typed->edit.seen;
        }
    }
    // The same note of the same record stays as it is in the box, the cursor where it was.
    const bool same = edit && m_edit && edit->registerId == m_edit->registerId && edit->key == m_edit->key &&
                      m_note->note() == note;
    m_edit = std::move(edit);
    if (!same)
        showNote(note);
    for (QWidget* w : {static_cast<QWidget*>(m_star), static_cast<QWidget*>(m_status),
                       static_cast<QWidget*>(m_note), static_cast<QWidget*>(m_saveNote)})
        w->setEnabled(editable);
}

void MarksWindow::fillList() {
    m_model->refill();
    // (Qt measures the first thousand rows or so, not a million.)
    m_list->resizeColumnsToContents();
    showCount();
}

void MarksWindow::showCount() {
    const int marked = m_model->markedRecords(), moved = m_model->movedOrChanged();
    QString count = marked == 1 ? tr("1 marked record") : tr("%1 marked records").arg(marked);
    if (moved > 0)
        count = tr("%1, %2 moved or changed").arg(count).arg(moved);
    m_count->setText(count);
}

void MarksWindow::showRow(int row) {
    if (row >= 0 && row < m_model->rowCount())
        m_marks.show(m_model->row(row));
}

void MarksWindow::starToggled(bool on) {
    const std::optional<Mark> mark = m_marks.markOnView();
    if ((mark && mark->star) != on)
        report(m_marks.toggleStarOnView());
}

void MarksWindow::statusChosen(int index) {
    if (index >= 0 && index < static_cast<int>(std::size(Statuses)))
        report(m_marks.setStatusOnView(Statuses[index]));
}

void MarksWindow::showNote(const QString& note) {
    m_fillingNote = true;
    m_note->showNote(note);
    m_fillingNote = false;
}

void MarksWindow::noteTyped() {
    if (m_fillingNote || !m_edit)
        return;
    m_typed = true;
    m_saveSoon->start();
}

void MarksWindow::saveTypedNote() { saveTypedNotes(Say::Everything); }

bool MarksWindow::mayClose(bool exiting) {
    saveTypedNotes(Say::Conflicts);
    for (const TypedNote& t : m_unsaved) {
        const MarkKey& k = t.edit.key;
        const QString name = recordtexts::listedName(k.surname, k.givenNames);
        const QString why = messages::markProblem(t.failure).forDisplay();
        const QString question =
            exiting ? tr("The note for Book %1, Page %2, Line %3 (%4) could not be saved.\n\n"
                         "%5\n\nExit anyway?")
                    : tr("The note for Book %1, Page %2, Line %3 (%4) could not be saved.\n\n"
                         "%5\n\nClose anyway?");
        const bool go =
            m_seam.askConfirm(this, windowTitle(), question.arg(k.book, k.page, k.line, name, why),
                              exiting ? tr("Exit Anyway") : tr("Close Anyway"));
        if (!go) {
            // The user keeps it: the window stays (comes back) to save it from.
            if (exiting)
                present();
            return false;
        }
    }
    // The user let them go: the viewer ends without waiting for the database once more.
    if (exiting)
        m_unsaved.clear();
    return true;
}

void MarksWindow::reject() {
    if (!mayClose(false))
        return;
    // A note let go here is kept and tried again at the next save, but not at once: the user has
    // answered, and the window goes without another wait.
    m_closing = true;
    QDialog::reject();
    m_closing = false;
}

void MarksWindow::saveTypedNotes(Say say) {
    m_saveSoon->stop();
    // A save tells the window of the change, which shows the record again: nothing is saved twice.
    if (m_saving)
        return;
    m_saving = true;
    if (m_typed && m_edit) {
        m_typed = false;
        const auto sameRecord = [this](const TypedNote& t) {
            return t.edit.registerId == m_edit->registerId && t.edit.key == m_edit->key;
        };
        std::erase_if(m_unsaved, sameRecord);
        m_unsaved.push_back({*m_edit, m_note->note()});
    }
    std::erase_if(m_unsaved, [this, say](TypedNote& t) { return saveTyped(t, say); });
    m_saving = false;
}

// True when the typed note needs no more saving: it is saved, or the user kept another viewer's note.
bool MarksWindow::saveTyped(TypedNote& typed, Say say) {
    const auto onView = [this, &typed] {
        return m_edit && m_edit->registerId == typed.edit.registerId && m_edit->key == typed.edit.key;
    };
    for (;;) {
        const MarkWrite write = m_marks.saveNote(typed.edit, typed.text);
        const QString stored = write.stored ? write.stored->note : QString();
        if (write.written()) {
            m_lastFailure = {};
            if (onView())
                m_edit->seen = stored;
            return true;
        }
        if (write.outcome == MarkWrite::Outcome::Failed) {
            if (say == Say::Everything && write.error != m_lastFailure)
                m_seam.showMessage(this, RegisterView::MessageKind::Error, windowTitle(),
                                   messages::markProblem(write.error).forDisplay());
            m_lastFailure = write.error;
            typed.failure = write.error;
            return false;
        }
        // Another viewer wrote another note meanwhile: the user says which stays.
        typed.edit.seen = stored;
        if (onView())
            m_edit->seen = stored;
        const MarkKey& k = typed.edit.key;
        if (say == Say::Nothing ||
            !m_seam.askConfirm(this, windowTitle(),
                               tr("Another viewer changed the note of %1 meanwhile to:\n\n%2\n\n"
                                  "Your note:\n\n%3\n\nPut your note in its place?")
                                   .arg(recordTitle(k), stored.left(500), typed.text.left(500)),
                               tr("Keep My Note"))) {
            if (onView() && m_note->note() == typed.text)
                showNote(stored);
            return true;
        }
    }
}

void MarksWindow::report(const MarkWrite& write) {
    if (!write.written() && !write.error.isEmpty()) {
        m_seam.showMessage(this, RegisterView::MessageKind::Error, windowTitle(),
                           messages::markProblem(write.error).forDisplay());
        // A typed note that cannot be saved for the same reason says nothing more.
        m_lastFailure = write.error;
    }
    // A failed write changed nothing: show the mark as it is.
    if (!write.written())
        showRecordOnView();
    else
        m_lastFailure = {}; // the database takes changes again: the next failure is said
}
