/*
 * A modeless dialog keeps a table of the browser's print list and lets the user jump to a record
 * or take entries off. The list itself stays with the browser: removals go there as row numbers,
 * and the browser's signals lead back to listAgain, which refills the model, or to renumber, which
 * reloads it. A row number doubles as the entry's index in the list, so table and list must keep
 * the same order. present() opens the window, taking the list afresh before it sizes and shows
 * anything.
 */
#include "PrintListWindow.h"

#include "RecordSetModel.h"
#include "RecordTable.h"
#include "RegisterBrowser.h"
#include "WindowPlacement.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

PrintListWindow::PrintListWindow(RegisterBrowser& browser, QWidget* mainWindow)
    : QDialog(mainWindow), m_browser(browser), m_model(new RecordSetModel(browser, this)) {
    setObjectName(QStringLiteral("PrintListWindow"));
    setWindowTitle(tr("Print List"));
    setModal(false);
    setSizeGripEnabled(true);
    // Closing the main window ends the program, this window open or not.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("lblPrintListCount"));
    m_count->setTextFormat(Qt::PlainText);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tblPrintList"));
    m_table->setAccessibleName(tr("Records on the print list"));
    m_table->setModel(m_model);
    setUpRecordTable(*m_table);
    widenToTitles(*m_table);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setToolTip(tr("Click a record, or press Enter on it, to show it in the main window"));
    // The filter sees the table's keys before the table does, so Enter and Delete get their
    // meaning here.
    m_table->installEventFilter(this);
    connect(m_table, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { choose(index.row()); });
    // setModel gives the view a new selection model, so this connection has to come after it.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PrintListWindow::updateButtons);

    m_remove = new QPushButton(tr("&Remove from List"), this);
    m_remove->setObjectName(QStringLiteral("btnRemoveFromPL"));
    m_remove->setToolTip(tr("Takes the selected records off the print list (key = DELETE)"));
    m_removeAll = new QPushButton(tr("Remove &All"), this);
    m_removeAll->setObjectName(QStringLiteral("btnRemoveAllFromPL"));
    m_removeAll->setToolTip(tr("Empties the print list, as Clear List does"));
    auto* close = new QPushButton(tr("C&lose"), this);
    close->setObjectName(QStringLiteral("btnClosePrintList"));
    // Buttons in a dialog are auto-default unless told otherwise, and an Enter the table did not
    // take could then press Remove.
    for (QPushButton* b : {m_remove, m_removeAll, close})
        b->setAutoDefault(false);
    connect(m_remove, &QPushButton::clicked, this, &PrintListWindow::removeSelected);
    connect(m_removeAll, &QPushButton::clicked, this, [this] { m_browser.btnClearPLClick(); });
    // Closing just hides the window; the table and its model stay for the next present().
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_remove);
    buttons->addWidget(m_removeAll);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_count);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);

    // The list is taken again when its entries change (an entry added, taken off, the list cleared, or
    // another register), and numbered again when the main window is sorted.
    connect(&m_browser, &RegisterBrowser::orderChanged, this, &PrintListWindow::renumber);
    connect(&m_browser, &RegisterBrowser::registerSwapped, this, &PrintListWindow::listAgain);
    connect(&m_browser, &RegisterBrowser::recordSetsChanged, this, &PrintListWindow::listAgain);
}

PrintListWindow::~PrintListWindow() = default;

void PrintListWindow::present() {
    // The window may still be hidden here, and the flag takes listAgain past its visibility check,
    // so the columns have their widths before they are measured below.
    m_stale = true;
    listAgain();
    // As wide as the list's columns where there is room.
    const QMargins margins = layout()->contentsMargins();
    // A header 700 wide with a frame of 1, a scroll bar of 15 and margins of 9 asks for 735; a
    // header of 400 asks for 435, and the minimum of 560 wins.
    const int columns = m_table->horizontalHeader()->length() + 2 * m_table->frameWidth() +
                        m_table->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right();
    WindowPlacement::of(*parentWidget())
        .present(*this, {QStringLiteral("printListWindow"), QSize(std::max(560, columns), 400)});
    m_table->setFocus(Qt::ShortcutFocusReason);
}

void PrintListWindow::listAgain() {
    // Only while it is open: a print list built up with the window closed costs nothing here.
    if (!isVisible() && !m_stale) {
        m_stale = true;
        return;
    }
    m_stale = false;
    m_model->setRecords(m_browser.printListSet());
    const std::size_t n = m_browser.printList().size();
    m_count->setText(n == 0 ? tr("The print list is empty.")
                            : tr("%1 on the print list").arg(recordCountText(n)));
    // Widths follow the new texts, so this has to come after setRecords.
    m_table->resizeColumnsToContents();
    // The row count can change without a selectionChanged, so the buttons are set by hand.
    updateButtons();
}

// Sorting leaves the entries as they are, so a reload does, without a new list or new column
// widths.
void PrintListWindow::renumber() {
    if (isVisible())
        m_model->reload();
    else
        m_stale = true;
}

std::vector<std::size_t> PrintListWindow::selectedEntries() const {
    std::vector<std::size_t> entries;
    // One row an entry, in the list's order.
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        entries.push_back(static_cast<std::size_t>(index.row()));
    return entries;
}

void PrintListWindow::removeSelected() {
    std::vector<std::size_t> entries = selectedEntries();
    if (entries.empty())
        return;
    // Taken before the entries are moved away. With rows 2 and 4 of six removed, row 2 becomes
    // current, which was row 3 before; with row 5 removed, the bound below gives row 4, the new
    // last one.
    const int next = static_cast<int>(*std::min_element(entries.begin(), entries.end()));
    m_browser.removeFromPrintList(std::move(entries));
    // The entry after the last one taken off is the current one now, so Delete can go on.
    if (m_model->rowCount() > 0)
        m_table->setCurrentIndex(m_model->index(std::min(next, m_model->rowCount() - 1), 0));
}

void PrintListWindow::choose(int row) {
    const int position = m_model->positionAt(row);
    // A negative position means there is nothing to go to, and the main window stays where it is.
    if (position >= 0)
        m_browser.goToPosition(position);
}

void PrintListWindow::updateButtons() {
    m_remove->setEnabled(m_table->selectionModel()->hasSelection());
    m_removeAll->setEnabled(m_model->rowCount() > 0);
}

bool PrintListWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter without a current row goes on to the dialog, while Delete is taken here even when
        // nothing is selected.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_table->currentIndex().isValid()) {
            choose(m_table->currentIndex().row());
            return true;
        }
        if (key == Qt::Key_Delete) {
            removeSelected();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
