/*
 * Runs the modeless search dialog: its fields are read into criteria, the finder searches with
 * them, and a table lists the matches. Choosing a row has the finder show that match in the main
 * window, while the copy and print list commands hand the rows' ordinals to the browser. In the
 * other direction refresh(), reordered(), recordShown() and markPosition() bring the list and its
 * highlight into line with the main window. Two flags, m_moving and m_keyMove, keep these
 * directions apart, so that a highlight moved by the program does not itself choose a record. The
 * searches and the reloading of the list run under a memory guard, and a failure is reported in
 * the dialog's own labels.
 */
#include "FindWindow.h"

#include "FindResultsModel.h"
#include "MemoryGuard.h"
#include "PersonFinder.h"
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
#include <QSettings>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The criterion's index in m_problems, the array that holds one message label for each criterion.
int slot(Criterion criterion) { return static_cast<int>(criterion); }

QString countText(std::size_t count) {
    if (count == 0)
        return QStringLiteral("No record matches.");
    if (count == 1)
        return QStringLiteral("1 record");
    return QStringLiteral("%1 records").arg(count);
}

QLineEdit* textField(QWidget* parent, const char* name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setClearButtonEnabled(true);
    return field;
}

// A field's caption; its mnemonic moves the cursor into the field.
QLabel* caption(QWidget* parent, const char* text, QWidget* buddy) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setBuddy(buddy);
    return label;
}

// Plain text keeps a < or & in a message from being read as markup. The label starts hidden, so it
// takes no room in the grid until there is something to say.
QLabel* problemLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->hide();
    return label;
}

// Restores the normal cursor however the search ends.
// The Marks criterion's choices: any record first, then which marked records.
struct MarksChoice {
    const char* text;
    MarkFilter filter;
};
// The combo box is filled in this order and markedChoice() uses its index here, so "any record"
// must stay first: index 0 means no restriction at all. "marked" has the same empty filter, but at
// index 1 that filter is really applied to the marked records.
const MarksChoice MarksChoices[] = {
    {"any record", {}},
    {"marked", {}},
    {"starred", {true, std::nullopt, {}}},
    {"to do", {std::nullopt, MarkStatus::ToDo, {}}},
    {"confirmed", {std::nullopt, MarkStatus::Confirmed, {}}},
    {"not mine", {std::nullopt, MarkStatus::NotMine, {}}},
};

// Qt keeps override cursors on a stack, so each one set needs exactly one restored. The destructor
// does that even when std::bad_alloc leaves the search, and copying is ruled out because a copy
// would restore a second time.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Where the window stood when it was last closed, kept with the recent registers; without an
// organisation name (tests) the program keeps no settings.
const QString PlaceKey = QStringLiteral("findWindow/geometry");
bool keepsSettings() { return !QCoreApplication::organizationName().isEmpty(); }

} // namespace

// The main window becomes the parent and must not be null, since place() dereferences it. An empty
// marked function is allowed and leaves out the Marks row.
FindWindow::FindWindow(PersonFinder& finder, RegisterBrowser& browser, QWidget* mainWindow,
                       MarkedRecords marked)
    : QDialog(mainWindow), m_finder(finder), m_browser(browser), m_marked(std::move(marked)) {
    setObjectName(QStringLiteral("FindWindow"));
    setWindowTitle(QStringLiteral("Find Person"));
    setModal(false);
    setSizeGripEnabled(true);
    // Closing the main window ends the program, this window open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Creates the widgets, the model and the selection model, so it has to run before the
    // colouring and the connections below.
    buildFields();
    colourProblems();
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
                // Three conditions let a row through: a key press is being handled, the move is
                // not setCurrentRow()'s own, and there is a current row, which is not so after the
                // selection was cleared.
                if (m_keyMove && !m_moving && current.isValid())
                    choose(current.row());
            });
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FindWindow::updateListButtons);
    // A reset empties the selection without a selectionChanged signal and may change the number of
    // rows, so the buttons need this second trigger.
    connect(m_model, &QAbstractItemModel::modelReset, this, &FindWindow::updateListButtons);
    m_table->installEventFilter(this);
    updateListButtons();
}

// Once this destructor has run, the hideEvent() override is no longer reached, so the place of a
// window still on screen has to be saved here.
FindWindow::~FindWindow() {
    if (isVisible())
        rememberPlace();
}

// The order of the steps matters: the problem labels exist before the rows that place them, the
// table before the actions that belong to it, and the list buttons before the tab order that names
// them.
void FindWindow::buildFields() {
    m_surname = textField(this, "edSurname");
    // criteria() casts the index of this box straight to SurnameMatch, so an entry added or moved
    // here needs the same change in the enumeration.
    m_match = new QComboBox(this);
    m_match->setObjectName(QStringLiteral("cbMatch"));
    // In the order of SurnameMatch.
    m_match->addItems({QStringLiteral("begins with"), QStringLiteral("exact"), QStringLiteral("sounds like"),
                       QStringLiteral("sounds like (Daitch-Mokotoff)"),
                       QStringLiteral("pattern with * and ?")});
    m_match->setAccessibleName(QStringLiteral("How to match the surname"));
    m_match->setToolTip(QStringLiteral(
        "How the surname is matched: \"sounds like\" compares Soundex codes, \"Daitch-Mokotoff\" "
        "also hears German and Slavic spellings alike; in a pattern * stands for any letters, ? "
        "for one"));
    m_given = textField(this, "edGiven");
    m_variants = new QCheckBox(QStringLiteral("Include abbreviations and nicknames"), this);
    m_variants->setObjectName(QStringLiteral("chkVariants"));
    m_variants->setChecked(true);
    m_variants->setToolTip(QStringLiteral("\"William\" also finds \"Wm.\", \"Will\" and \"Bill\""));
    m_fromYear = textField(this, "edFromYear");
    m_toYear = textField(this, "edToYear");
    m_place = textField(this, "edPlace");
    m_interment = textField(this, "edInterment");
    m_parent = textField(this, "edParent");
    m_cause = textField(this, "edCause");
    m_anywhere = textField(this, "edAnywhere");
    m_parent->setToolTip(QStringLiteral("Part of the father's or the mother's name"));
    m_anywhere->setToolTip(QStringLiteral("Text to find in any one field of the record"));
    m_marks = new QComboBox(this);
    m_marks->setObjectName(QStringLiteral("cbMarks"));
    for (const MarksChoice& choice : MarksChoices)
        m_marks->addItem(QString::fromLatin1(choice.text));
    m_marks->setToolTip(QStringLiteral("Only the records with research marks (Edit > Marks...)"));
    // The box is made in either case, because the tab order and markedChoice() use it; without a
    // source of marks it joins no layout and has to be hidden, or it would lie over the other
    // fields.
    m_marks->setVisible(static_cast<bool>(m_marked));
    // Room for a year and a little more, in the window's own font whatever the scale.
    const int yearWidth = m_fromYear->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16;
    for (QLineEdit* field : {m_fromYear, m_toYear}) {
        field->setClearButtonEnabled(false);
        field->setFixedWidth(yearWidth);
    }

    m_findButton = new QPushButton(QStringLiteral("&Find"), this);
    m_findButton->setObjectName(QStringLiteral("btnFind"));
    // As the default button, Find also answers Enter typed in one of the fields.
    m_findButton->setDefault(true);
    m_closeButton = new QPushButton(QStringLiteral("C&lose"), this);
    m_closeButton->setObjectName(QStringLiteral("btnCloseFind"));

    // A new criterion needs an entry here: clearProblems() and colourProblems() go through the
    // whole array and use each label without a test.
    const std::pair<Criterion, const char*> problems[] = {
        {Criterion::None, "errCriteria"},     {Criterion::Surname, "errSurname"},
        {Criterion::Given, "errGiven"},       {Criterion::Parent, "errParent"},
        {Criterion::Place, "errPlace"},       {Criterion::Interment, "errInterment"},
        {Criterion::Cause, "errCause"},       {Criterion::Anywhere, "errAnywhere"},
        {Criterion::FromYear, "errFromYear"}, {Criterion::ToYear, "errToYear"}};
    for (const auto& [criterion, name] : problems)
        m_problems[static_cast<std::size_t>(slot(criterion))] = problemLabel(this, name);
    const auto problem = [this](Criterion c) { return m_problems[static_cast<std::size_t>(slot(c))]; };

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    int row = 0;
    // A field's row, its problem right below it.
    const auto addRow = [&](const char* text, QWidget* field, QLayout* fieldLayout, Criterion c) {
        // Each call uses two grid rows. Starting with row at 0, the caption and field go into row
        // 0 and the hidden problem label into row 1, and row is left at 2 for the next field. A
        // fieldLayout already contains the field, so it is added in the field's place, while the
        // caption still leads to the field itself.
        grid->addWidget(caption(this, text, field), row, 0);
        if (fieldLayout)
            grid->addLayout(fieldLayout, row, 1);
        else
            grid->addWidget(field, row, 1);
        grid->addWidget(problem(c), ++row, 1);
        ++row;
    };
    auto* surnameRow = new QHBoxLayout;
    surnameRow->addWidget(m_surname, 1);
    surnameRow->addWidget(m_match);
    addRow("&Surname:", m_surname, surnameRow, Criterion::Surname);
    addRow("&Given names:", m_given, nullptr, Criterion::Given);
    grid->addWidget(m_variants, row++, 1);
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(m_fromYear);
    yearRow->addSpacing(12);
    yearRow->addWidget(caption(this, "&to year:", m_toYear));
    yearRow->addWidget(m_toYear);
    yearRow->addStretch(1);
    addRow("Died fro&m year:", m_fromYear, yearRow, Criterion::FromYear);
    // The two years share one row, and addRow() placed only the first year's label; the second
    // year's goes below it.
    grid->addWidget(problem(Criterion::ToYear), row++, 1);
    addRow("&Place of death:", m_place, nullptr, Criterion::Place);
    addRow("Place of &interment:", m_interment, nullptr, Criterion::Interment);
    addRow("P&arent:", m_parent, nullptr, Criterion::Parent);
    addRow("&Cause of death:", m_cause, nullptr, Criterion::Cause);
    addRow("Any&where:", m_anywhere, nullptr, Criterion::Anywhere);
    if (m_marked) {
        auto* marksRow = new QHBoxLayout;
        marksRow->addWidget(m_marks);
        marksRow->addStretch(1);
        grid->addWidget(caption(this, "Mar&ks:", m_marks), row, 0);
        grid->addLayout(marksRow, row++, 1);
    }

    grid->addWidget(problem(Criterion::None), row++, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_findButton);
    buttons->addWidget(m_closeButton);

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("lblFindCount"));
    m_count->setTextFormat(Qt::PlainText);

    m_model = new FindResultsModel(m_finder, m_browser.collation(), this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tblFindResults"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab then leaves the table for the buttons below instead of walking from cell to cell.
    m_table->setTabKeyNavigation(false);
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    // Every row one line high, so that long result lists need no measuring.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // setSortingEnabled(true) sorts at once by whatever column the header indicates, so the
    // indicator is set before it: the list starts in ascending record order.
    m_table->horizontalHeader()->setSortIndicator(FindResultsModel::RecordNumber, Qt::AscendingOrder);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    m_table->setSortingEnabled(true);
    m_table->setAccessibleName(QStringLiteral("Matching records"));
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copy = new QAction(QStringLiteral("&Copy Citations"), m_table);
    copy->setObjectName(QStringLiteral("actCopyCitations"));
    copy->setShortcut(QKeySequence::Copy);
    // The copy key works only while the table has the focus, so the text fields keep their own
    // copying.
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &FindWindow::copyCitations);
    m_table->addAction(copy);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addSpacing(4);
    layout->addWidget(m_count);
    layout->addWidget(m_table, 1);
    layout->addLayout(buildListButtons());

    // Each call places the second widget right after the first, so the chain must be kept in this
    // order and without gaps.
    setTabOrder(m_surname, m_match);
    setTabOrder(m_match, m_given);
    setTabOrder(m_given, m_variants);
    setTabOrder(m_variants, m_fromYear);
    setTabOrder(m_fromYear, m_toYear);
    setTabOrder(m_toYear, m_place);
    setTabOrder(m_place, m_interment);
    setTabOrder(m_interment, m_parent);
    setTabOrder(m_parent, m_cause);
    setTabOrder(m_cause, m_anywhere);
    setTabOrder(m_anywhere, m_marks);
    setTabOrder(m_marks, m_findButton);
    setTabOrder(m_findButton, m_closeButton);
    setTabOrder(m_closeButton, m_table);
    setTabOrder(m_table, m_addSelected);
    setTabOrder(m_addSelected, m_addAll);
}

// Needs m_table, which owns the menu actions made here. They are appended after the copy action,
// and that is their order in the table's context menu.
QLayout* FindWindow::buildListButtons() {
    m_addSelected = new QPushButton(QStringLiteral("Add to p&rint list"), this);
    m_addSelected->setObjectName(QStringLiteral("btnAddSelectedToPL"));
    m_addSelected->setToolTip(QStringLiteral("Adds the selected records to the print list"));
    // Push buttons in a dialog are auto-default: with the focus on it, this one would take over
    // the Enter key from Find.
    m_addSelected->setAutoDefault(false);
    m_addAll = new QPushButton(QStringLiteral("Add all matc&hes to print list"), this);
    m_addAll->setObjectName(QStringLiteral("btnAddAllToPL"));
    m_addAll->setToolTip(
        QStringLiteral("Adds every record of the list to the print list, in the list's order"));
    m_addAll->setAutoDefault(false);
    connect(m_addSelected, &QPushButton::clicked, this, &FindWindow::addSelectedToPrintList);
    connect(m_addAll, &QPushButton::clicked, this, &FindWindow::addAllToPrintList);
    // The table's menu holds the same commands.
    for (auto [button, slot] : {std::pair{m_addSelected, &FindWindow::addSelectedToPrintList},
                                std::pair{m_addAll, &FindWindow::addAllToPrintList}}) {
        auto* action = new QAction(button->text(), m_table);
        connect(action, &QAction::triggered, this, slot);
        m_table->addAction(action);
    }
    auto* row = new QHBoxLayout;
    row->addWidget(m_addSelected);
    row->addWidget(m_addAll);
    row->addStretch(1);
    return row;
}

PersonCriteria FindWindow::criteria() const {
    // An empty field is no criterion.
    const auto text = [](const QLineEdit* field) {
        // The text is passed on untrimmed, so a field holding a single blank still counts as a
        // criterion, while a year field of blanks counts as empty.
        return field->text().isEmpty() ? std::nullopt : std::optional<QString>(field->text());
    };
    // A text that is no year gives 0, which the check of the criteria turns down with that year's own
    // message.
    const auto year = [](const QLineEdit* field) -> std::optional<int> {
        const QString typed = field->text().trimmed();
        if (typed.isEmpty())
            return std::nullopt;
        return parseYear(typed).value_or(0);
    };
    PersonCriteria c;
    c.surname = text(m_surname);
    // A box with nothing chosen has index -1, which the clamp turns into 0, the first way of
    // matching. Pattern serves as the upper bound and so must remain the last value.
    c.surnameMatch = static_cast<SurnameMatch>(
        std::clamp(m_match->currentIndex(), 0, static_cast<int>(SurnameMatch::Pattern)));
    c.given = text(m_given);
    c.givenVariants = m_variants->isChecked();
    c.parent = text(m_parent);
    c.place = text(m_place);
    c.interment = text(m_interment);
    c.cause = text(m_cause);
    c.anywhere = text(m_anywhere);
    c.fromYear = year(m_fromYear);
    c.toYear = year(m_toYear);
    return c;
}

// Returns nullopt when marks play no part in the search: there is no source of marks, or "any
// record" is chosen. An empty vector is a different answer, namely that no record has the marks
// asked for.
std::optional<std::vector<std::uint32_t>> FindWindow::markedChoice() const {
    const int index = m_marks->currentIndex();
    if (!m_marked || index <= 0 || index >= static_cast<int>(std::size(MarksChoices)))
        return std::nullopt;
    // The marks are asked for anew at each search, so those set since the last one count.
    return m_marked(MarksChoices[index].filter);
}

// Ends in one of three ways: out of memory, the old list stays; with criteria turned down, the
// list is emptied and the message shown; otherwise the new matches are listed and the first is
// highlighted.
void FindWindow::find() {
    clearProblems();
    std::optional<CriteriaProblem> problem;
    const bool searched = runWithinMemory([&] {
        // The first search of a register builds its index.
        const WaitCursor wait;
        // Reading the fields and the marks also takes memory, so both calls stand inside the guard
        // with the search.
        problem = m_finder.search(criteria(), markedChoice());
    });
    // Out of memory, the last search's matches stay listed.
    if (!searched) {
        showProblem(CriteriaProblem{Criterion::None, outOfMemoryMessage(QStringLiteral("search")).plain()});
        return;
    }
    if (problem) {
        // The list of the criteria before is no answer to these.
        m_finder.clear();
        refresh();
        // Comes after refresh() so that the focus ends in the field to be corrected.
        showProblem(*problem);
        return;
    }
    refresh();
    if (m_model->rowCount() > 0) {
        // So that a second Enter shows the first match.
        m_table->setFocus(Qt::OtherFocusReason);
        // refresh() may have highlighted the record on view, say in row 12; this moves the
        // highlight to the top. Because setCurrentRow() raises m_moving, the main window keeps its
        // record until a row is chosen.
        setCurrentRow(0);
        m_table->scrollToTop();
    }
}

// Has to follow each change of the finder's matches or their order, since the model shows its own
// copy.
void FindWindow::refresh() {
    if (!runWithinMemory([this] { m_model->reload(); })) {
        // Matches under the numbers they had before a sort would be wrong: the list goes instead.
        m_model->clear();
        // A count left standing would contradict the emptied list.
        m_count->clear();
        showOutOfMemory(QStringLiteral("list the matches"));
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

// The record on view may still change once the sort is done. The flag tells the next recordShown()
// to drop the highlight if the record then shown is no match.
void FindWindow::reordered() {
    refresh();
    m_reordered = true;
}

void FindWindow::recordShown() {
    const PDeathRecord shown = m_browser.curRecord();
    // Normally a record outside the list (row -1) leaves the highlight on the last match, so the
    // user can go on from there. Right after a reorder the same -1 clears it.
    const int row = shown ? m_model->rowOf(shown->Ordinal) : -1;
    // The row of the record on view stays as it is, with the rows selected beside it.
    if (row != m_table->currentIndex().row() && (row >= 0 || m_reordered))
        setCurrentRow(row);
    // The flag holds for one record only, whether or not the highlight moved.
    m_reordered = false;
}

// Moves the highlight without showing a record; a row outside the list, such as the -1 from
// rowOf(), clears the selection and the current row. The signals are handled before these calls
// return, so raising m_moving around them is enough. Setting the current row also drops other
// selected rows.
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
    // letters cut short; the user may widen them.
    m_table->resizeColumnsToContents();
    // With an x 7 pixels wide the limit is 280: a column of 350 is cut to 280, one of 150 stays.
    const int longest = m_table->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40;
    for (int column = 0; column < m_model->columnCount(); ++column)
        if (m_table->columnWidth(column) > longest)
            m_table->setColumnWidth(column, longest);
}

// Goes from a position in the main window's order to the finder's row, and from there to the
// table's row. The table may be sorted by another column, so the two row numbers can differ and
// the table is searched for the row that stands for the same match.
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

// The finder counts matches in its own order, so the table's row is translated first.
void FindWindow::choose(int row) { m_finder.showMatch(m_model->finderRowAt(row)); }

// Names the records by ordinal, because rows and positions change with a sort.
std::vector<std::uint32_t> FindWindow::selectedOrdinals() const {
    // The selection model lists rows in no promised order: rows selected as 7, 2, 5 are sorted to
    // 2, 5, 7, the order the user sees.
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
    // ordinalAt() is empty only for a row outside the list, so within these bounds its result can
    // be dereferenced.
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
    // Before a search the line stays blank, so that "No record matches." appears only as the
    // answer to one.
    if (!m_finder.hasSearched())
        m_count->clear();
    else
        m_count->setText(countText(m_model->rowCount()));
}

void FindWindow::showProblem(const CriteriaProblem& problem) {
    QLabel* label = m_problems[static_cast<std::size_t>(slot(problem.criterion))];
    label->setText(problem.message);
    label->show();
    // A problem that belongs to no single field sends the user to the surname, the first one.
    QWidget* field = m_surname;
    switch (problem.criterion) {
    case Criterion::None:
    case Criterion::Surname: field = m_surname; break;
    case Criterion::Given: field = m_given; break;
    case Criterion::Parent: field = m_parent; break;
    case Criterion::Place: field = m_place; break;
    case Criterion::Interment: field = m_interment; break;
    case Criterion::Cause: field = m_cause; break;
    case Criterion::Anywhere: field = m_anywhere; break;
    case Criterion::FromYear: field = m_fromYear; break;
    case Criterion::ToYear: field = m_toYear; break;
    }
    field->setFocus(Qt::OtherFocusReason);
}

void FindWindow::colourProblems() {
    // Readable on the window's own background, whatever the theme.
    const QColor red = errorTextColour(palette().color(QPalette::Window));
    // Only the text colour is replaced; the rest of each label's palette is kept.
    for (QLabel* label : m_problems) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, red);
        label->setPalette(p);
    }
}

// The event can arrive before buildFields() has made the labels, hence the test of the first one.
// colourProblems() changes the labels' palettes and not the window's, so it does not bring this
// event about again.
void FindWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) &&
        m_problems[0])
        colourProblems();
}

// Uses the label for general problems but, unlike showProblem(), leaves the focus where it is,
// since no field needs correcting.
void FindWindow::showOutOfMemory(const QString& task) {
    QLabel* label = m_problems[static_cast<std::size_t>(slot(Criterion::None))];
    label->setText(outOfMemoryMessage(task).plain());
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
        // Other keys go on to the table, which moves its current row while m_keyMove is still set;
        // the table's next event of another kind lowers the flag.
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_table->currentIndex().isValid()) {
                // Enter shows the row itself, so the flag is lowered first: a change of the
                // current row that results from this must not choose a second time.
                m_keyMove = false;
                choose(m_table->currentIndex().row());
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FindWindow::present() {
    // Only the first opening places the window, before it is shown so that it does not jump; later
    // ones leave it where the user moved it.
    if (!m_placed) {
        place();
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
    // With the old surname selected, typing replaces it at once.
    m_surname->setFocus(Qt::ShortcutFocusReason);
    m_surname->selectAll();
}

void FindWindow::place() {
    // The remembered place counts only if all three steps succeed: settings are kept, the stored
    // geometry can be restored, and the main window can be moved clear of it. The frame is
    // measured after the restoring, so it is the restored one; otherwise the window is placed
    // afresh below.
    QWidget& main = *parentWidget();
    // Where the user left it last time; the main window (which starts in the middle of the screen)
    // moves aside when it would lie under it.
    if (keepsSettings() && restoreGeometry(QSettings().value(PlaceKey).toByteArray()) &&
        moveMainWindowClearOf(main, frameGeometry()))
        return;
    // Wide enough for the table's columns; narrower where the screen has not the room, down to what
    // the criteria need.
    const QSize wanted(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 120, 640);
    // With an x 7 pixels wide the wish is 840 by 640; the least width is 520, or more if the
    // layout's own minimum is larger.
    placeBeside(*this, main, wanted, std::max(minimumSizeHint().width(), 520));
}

void FindWindow::rememberPlace() {
    if (keepsSettings())
        QSettings().setValue(PlaceKey, saveGeometry());
}

// Closing a dialog hides it, so each closing saves the place, and the window object can be shown
// again later.
void FindWindow::hideEvent(QHideEvent* event) {
    rememberPlace();
    QDialog::hideEvent(event);
}
