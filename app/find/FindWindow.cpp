#include "FindWindow.h"

#include "FindResultsModel.h"
#include "MemoryGuard.h"
#include "PersonFinder.h"
#include "RecordTable.h"
#include "RegisterBrowser.h"
#include "ThemeColours.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString countText(std::size_t count) {
    if (count == 0)
        return FindWindow::tr("No record matches.");
    return recordCountText(count);
}

// Restores the normal cursor however the search ends.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

FindWindow::FindWindow(PersonFinder& finder, RegisterBrowser& browser, QWidget* mainWindow,
                       MarkedRecords marked)
    : QDialog(mainWindow), m_finder(finder), m_browser(browser), m_marked(std::move(marked)) {
    setObjectName(QStringLiteral("FindWindow"));
    setWindowTitle(tr("Find Person"));
    setModal(false);
    setSizeGripEnabled(true);
    // Closing the main window ends the program, this window open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    buildFields();
    colourProblems();
    clearProblemsOnEdit();
    connect(m_findButton, &QPushButton::clicked, this, &FindWindow::find);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    // A click chooses a row at once; Enter is handled in eventFilter, so that it never reaches the
    // window's default button.
    connect(m_table, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { choose(index.row()); });
    connect(m_table, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { choose(index.row()); });
    // Moving through the list with the keys shows each record as a click does.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (m_keyMove && !m_moving && current.isValid())
                    choose(current.row());
            });
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FindWindow::updateListButtons);
    connect(m_model, &QAbstractItemModel::modelReset, this, &FindWindow::updateListButtons);
    m_table->installEventFilter(this);
    updateListButtons();
}

FindWindow::~FindWindow() = default;

void FindWindow::find() {
    clearProblems();
    std::optional<CriteriaProblem> problem;
    const bool searched = runWithinMemory([&] {
        // The first search of a register builds its index.
        const WaitCursor wait;
        problem = m_finder.search(criteria(), markedChoice());
    });
    // Out of memory, the last search's matches stay listed.
    if (!searched) {
        showOutOfMemory(messages::MemoryTask::Search);
        return;
    }
    if (problem) {
        // The list of the criteria before is no answer to these.
        m_finder.clear();
        refresh();
        showProblem(*problem);
        return;
    }
    refresh();
    if (m_model->rowCount() > 0) {
        // Nothing is chosen yet, so nothing looks chosen: the first row only has the keyboard's
        // focus, and Enter, Down or Up shows it.
        m_table->setFocus(Qt::OtherFocusReason);
        m_moving = true;
        m_table->selectionModel()->clear();
        m_table->selectionModel()->setCurrentIndex(m_model->index(0, 0), QItemSelectionModel::NoUpdate);
        m_moving = false;
        m_table->scrollToTop();
    }
}

void FindWindow::refresh() {
    if (!runWithinMemory([this] { m_model->reload(); })) {
        // Matches under the numbers they had before a sort would be wrong: the list goes instead.
        m_model->clear();
        m_count->clear();
        showOutOfMemory(messages::MemoryTask::ListTheMatches);
        return;
    }
    fitColumns();
    showCount();
    // The highlighted row is the record on view, at whatever row it lands; none when that is no match.
    const PDeathRecord shown = m_browser.curRecord();
    setCurrentRow(shown ? m_model->rowOf(shown->Ordinal) : -1);
    if (m_table->currentIndex().isValid())
        m_table->scrollTo(m_table->currentIndex());
}

void FindWindow::reordered() {
    refresh();
    m_reordered = true;
}

void FindWindow::recordShown() {
    const PDeathRecord shown = m_browser.curRecord();
    const int row = shown ? m_model->rowOf(shown->Ordinal) : -1;
    // The row of the record on view stays as it is, with the rows selected beside it.
    if (row != m_table->currentIndex().row() && (row >= 0 || m_reordered))
        setCurrentRow(row);
    m_reordered = false;
}

void FindWindow::setCurrentRow(int row) {
    m_moving = true;
    if (row >= 0 && row < m_model->rowCount())
        m_table->setCurrentIndex(m_model->index(row, 0));
    else
        m_table->selectionModel()->clear();
    m_moving = false;
}

void FindWindow::fitColumns() {
    // As wide as their texts and their headers (in the first thousand rows), texts longer than 40
    // letters cut short; the user may widen them. A column never gets narrower again, so that the list
    // does not jump from one search or sort to the next.
    const int longest = m_table->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40;
    std::vector<int> before;
    for (int column = 0; column < m_model->columnCount(); ++column)
        before.push_back(m_columnsFitted ? m_table->columnWidth(column) : 0);
    m_table->resizeColumnsToContents();
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const int fitted = std::min(m_table->columnWidth(column), longest);
        m_table->setColumnWidth(column, std::max(fitted, before[static_cast<std::size_t>(column)]));
    }
    m_columnsFitted = m_columnsFitted || m_model->rowCount() > 0;
}

void FindWindow::markPosition(int position) {
    const int finderRow = m_finder.rowAt(position);
    if (finderRow < 0)
        return;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->finderRowAt(row) == finderRow) {
            setCurrentRow(row);
            m_table->scrollTo(m_model->index(row, 0));
            return;
        }
}

void FindWindow::choose(int row) { m_finder.showMatch(m_model->finderRowAt(row)); }

std::vector<std::uint32_t> FindWindow::selectedOrdinals() const {
    QModelIndexList rows = m_table->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<std::uint32_t> ordinals;
    for (const QModelIndex& index : rows)
        if (const std::optional<std::uint32_t> ordinal = m_model->ordinalAt(index.row()))
            ordinals.push_back(*ordinal);
    return ordinals;
}

std::vector<std::uint32_t> FindWindow::allOrdinals() const {
    std::vector<std::uint32_t> ordinals;
    for (int row = 0; row < m_model->rowCount(); ++row)
        ordinals.push_back(*m_model->ordinalAt(row));
    return ordinals;
}

void FindWindow::copyCitations() {
    m_browser.copyCitations(m_browser.recordSet(selectedOrdinals(), RecordSet::Order::AsListed));
}

void FindWindow::addSelectedToPrintList() {
    m_browser.addToPrintList(m_browser.recordSet(selectedOrdinals(), RecordSet::Order::AsListed));
}

void FindWindow::addAllToPrintList() {
    m_browser.addToPrintList(m_browser.recordSet(allOrdinals(), RecordSet::Order::AsListed));
}

void FindWindow::updateListButtons() {
    m_addSelected->setEnabled(m_table->selectionModel()->hasSelection());
    m_addAll->setEnabled(m_model->rowCount() > 0);
}

void FindWindow::showCount() {
    if (!m_finder.hasSearched())
        m_count->clear();
    else
        m_count->setText(countText(m_model->rowCount()));
}

QLineEdit* FindWindow::fieldOf(Criterion criterion) const {
    switch (criterion) {
    case Criterion::None:
    case Criterion::Surname: return m_surname;
    case Criterion::Given: return m_given;
    case Criterion::Parent: return m_parent;
    case Criterion::Place: return m_place;
    case Criterion::Interment: return m_interment;
    case Criterion::Cause: return m_cause;
    case Criterion::Anywhere: return m_anywhere;
    case Criterion::FromYear: return m_fromYear;
    case Criterion::ToYear: return m_toYear;
    case Criterion::FromAge: return m_fromAge;
    case Criterion::ToAge: return m_toAge;
    }
    return m_surname;
}

void FindWindow::showProblem(const CriteriaProblem& problem) {
    QLabel* label = problemLabelOf(problem.criterion);
    label->setText(messages::criteriaProblem(problem));
    label->show();
    fieldOf(problem.criterion)->setFocus(Qt::OtherFocusReason);
}

void FindWindow::clearProblemsOnEdit() {
    // A field's problem is about what was typed there: it goes as soon as the text changes, and so
    // does the problem of the criteria as a whole.
    for (int c = 1; c < static_cast<int>(m_problems.size()); ++c) {
        const auto criterion = static_cast<Criterion>(c);
        connect(fieldOf(criterion), &QLineEdit::textChanged, this, [this, criterion] {
            problemLabelOf(criterion)->hide();
            problemLabelOf(Criterion::None)->hide();
        });
    }
}

void FindWindow::colourProblems() {
    // Readable on the window's own background, whatever the theme.
    const QColor red = errorTextColour(palette().color(QPalette::Window));
    for (QLabel* label : m_problems) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, red);
        label->setPalette(p);
    }
}

void FindWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) &&
        m_problems[0])
        colourProblems();
}

void FindWindow::showOutOfMemory(messages::MemoryTask task) {
    QLabel* label = problemLabelOf(Criterion::None);
    label->setText(messages::outOfMemory(task).plain());
    label->show();
}

void FindWindow::clearProblems() {
    for (QLabel* label : m_problems) {
        label->clear();
        label->hide();
    }
}

bool FindWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table) {
        // A key the table is about to handle may move the current row; only such a move shows a
        // record (not the current row Qt sets when the table gets the focus, nor the program's).
        m_keyMove = event->type() == QEvent::KeyPress;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            const bool step = key == Qt::Key_Down || key == Qt::Key_Up;
            const bool unchosen = step && !m_table->selectionModel()->hasSelection();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter || unchosen) &&
                m_table->currentIndex().isValid()) {
                // Down or Up on a list where nothing is chosen yet chooses the row with the focus.
                m_keyMove = false;
                const int row = m_table->currentIndex().row();
                if (unchosen)
                    setCurrentRow(row);
                choose(row);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FindWindow::present() {
    // Wide enough for the table's columns; narrower where the screen has not the room, down to what
    // the criteria need.
    const QSize wanted(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 120, 640);
    WindowPlacement::of(*parentWidget())
        .present(*this, {QStringLiteral("findWindow"), wanted,
                         QSize(std::max(minimumSizeHint().width(), 520), minimumSizeHint().height())});
    m_surname->setFocus(Qt::ShortcutFocusReason);
    m_surname->selectAll();
}
