// The Find window's form: the fields of the criteria with their problems, the list of matches and
// its buttons, and the criteria as the fields give them.
#include "FindWindow.h"

#include "FindResultsModel.h"
#include "RecordTable.h"
#include "RegisterBrowser.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Makes a text field as a child of parent, which then owns it. Every field starts with a clear
// button; createFields() takes it away again from the narrow year and age fields.
QLineEdit* textField(QWidget* parent, const char* name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setClearButtonEnabled(true);
    return field;
}

// A field's caption; its mnemonic moves the cursor into the field.
QLabel* caption(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// Makes the label for one problem, hidden until showProblem() or showOutOfMemory() gives it a
// text. Plain text keeps a < or & in a message as written, and word wrap lets a long message grow
// downwards instead of widening the window.
QLabel* problemLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->hide();
    return label;
}

// The Marks criterion's choices: any record first, then which marked records.
struct MarksChoice {
    // Kept untranslated: QT_TRANSLATE_NOOP only marks the text for translation under the context
    // FindWindow, and tr() looks it up when createFields() fills the box.
    const char* text;
    // What markedChoice() hands to m_marked when this choice is set.
    MarkFilter filter;
};
const MarksChoice MarksChoices[] = {
    {QT_TRANSLATE_NOOP("FindWindow", "any record"), {}},
    {QT_TRANSLATE_NOOP("FindWindow", "marked"), {}},
    {QT_TRANSLATE_NOOP("FindWindow", "starred"), {true, std::nullopt, {}}},
    {QT_TRANSLATE_NOOP("FindWindow", "to do"), {std::nullopt, MarkStatus::ToDo, {}}},
    {QT_TRANSLATE_NOOP("FindWindow", "confirmed"), {std::nullopt, MarkStatus::Confirmed, {}}},
    {QT_TRANSLATE_NOOP("FindWindow", "not mine"), {std::nullopt, MarkStatus::NotMine, {}}},
};

} // namespace

// The order of the steps matters. The grid places the fields, buttons and problem labels that
// createFields() makes; buildListButtons() adds actions to the table and places the count, both
// made by buildTable(); the tab order needs all the widgets. The constructor connects its signals
// only after this has run.
void FindWindow::buildFields() {
    createFields();
    // Find and Close on the last row of the fields, and the count beside the list's buttons: the
    // window stays low enough to stand above another on a small screen.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_findButton);
    buttons->addWidget(m_closeButton);
    QLayout* grid = fieldGrid(buttons);

    buildTable();
    // Given the window as its parent, this becomes the window's own layout and takes in the grid
    // and the row of list buttons.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(4);
    // Only the table has a stretch factor, so it takes the height gained when the window is
    // enlarged.
    layout->addWidget(m_table, 1);
    layout->addLayout(buildListButtons());

    setTabOrders();
}

// Makes the inputs, the two main buttons and the problem labels without placing them; fieldGrid()
// does that. All are children of the window, which deletes them.
void FindWindow::createFields() {
    m_surname = textField(this, "edSurname");
    m_match = new QComboBox(this);
    m_match->setObjectName(QStringLiteral("cbMatch"));
    // In the order of SurnameMatch.
    m_match->addItems({tr("begins with"), tr("exact"), tr("sounds like"), tr("sounds like (Daitch-Mokotoff)"),
                       tr("pattern with * and ?")});
    // The box has no caption of its own in the grid, so this name is what a screen reader has to
    // announce.
    m_match->setAccessibleName(tr("How to match the surname"));
    m_match->setToolTip(
        tr("How the surname is matched: \"sounds like\" compares Soundex codes, \"Daitch-Mokotoff\" "
           "also hears German and Slavic spellings alike; in a pattern * stands for any letters, ? "
           "for one"));
    m_given = textField(this, "edGiven");
    m_variants = new QCheckBox(tr("Include abbreviations and nicknames"), this);
    m_variants->setObjectName(QStringLiteral("chkVariants"));
    m_variants->setChecked(true);
    m_variants->setToolTip(
        tr("\"William\" also finds \"Wm.\", \"Will\" and \"Bill\", in the given names and in the parent"));
    m_fromYear = textField(this, "edFromYear");
    m_toYear = textField(this, "edToYear");
    for (QLineEdit* field : {m_fromYear, m_toYear})
        field->setToolTip(tr("A year, or one with unknown last digits: 18?? is 1800 to 1899"));
    m_fromAge = textField(this, "edFromAge");
    m_toAge = textField(this, "edToAge");
    for (QLineEdit* field : {m_fromAge, m_toAge})
        field->setToolTip(tr("Whole years at death, 0 to 150; a stillbirth is 0"));
    m_sex = new QComboBox(this);
    m_sex->setObjectName(QStringLiteral("cbSex"));
    // In the order criteria() reads them.
    m_sex->addItems({tr("any"), tr("female"), tr("male")});
    m_place = textField(this, "edPlace");
    m_interment = textField(this, "edInterment");
    m_parent = textField(this, "edParent");
    m_cause = textField(this, "edCause");
    m_anywhere = textField(this, "edAnywhere");
    m_parent->setToolTip(tr("Part of the father's or the mother's name"));
    m_anywhere->setToolTip(tr("Text to find in any one field of the record"));
    m_surname->setToolTip(
        tr("The surname, matched as the box beside it says; letter case and accents do not count"));
    m_given->setToolTip(tr("A given name as it begins: \"Mar\" finds Mary and Margaret"));
    m_fromYear->setToolTip(tr("The first year of death to find, such as 1895"));
    m_toYear->setToolTip(tr("The last year of death to find, that year included"));
    m_place->setToolTip(tr("Part of the place of death"));
    m_interment->setToolTip(tr("Part of the place of interment, such as a cemetery's name"));
    m_cause->setToolTip(tr("Part of the cause of death, as the register writes it"));
    m_marks = new QComboBox(this);
    m_marks->setObjectName(QStringLiteral("cbMarks"));
    // Added in the order of MarksChoices, because markedChoice() uses the box's index to find the
    // filter.
    for (const MarksChoice& choice : MarksChoices)
        m_marks->addItem(tr(choice.text));
    m_marks->setToolTip(tr("Only the records with research marks (Edit > Marks...)"));
    // Without the callback the box still exists, only hidden and left out of the grid, so
    // setTabOrders() and markedChoice() can use the pointer without a check.
    m_marks->setVisible(static_cast<bool>(m_marked));
    // Room for a year and a little more, in the window's own font whatever the scale.
    const int yearWidth = m_fromYear->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16;
    // The fixed width leaves room for the digits only; a clear button inside would cover part of
    // it.
    for (QLineEdit* field : {m_fromYear, m_toYear, m_fromAge, m_toAge}) {
        field->setClearButtonEnabled(false);
        field->setFixedWidth(yearWidth);
    }

    m_findButton = new QPushButton(tr("&Find"), this);
    m_findButton->setObjectName(QStringLiteral("btnFind"));
    // Enter in one of the text fields presses Find. In the table eventFilter() takes Enter first
    // and shows the row instead.
    m_findButton->setDefault(true);
    m_closeButton = new QPushButton(tr("C&lose"), this);
    m_closeButton->setObjectName(QStringLiteral("btnCloseFind"));

    const std::pair<Criterion, const char*> problems[] = {
        {Criterion::None, "errCriteria"},     {Criterion::Surname, "errSurname"},
        {Criterion::Given, "errGiven"},       {Criterion::Parent, "errParent"},
        {Criterion::Place, "errPlace"},       {Criterion::Interment, "errInterment"},
        {Criterion::Cause, "errCause"},       {Criterion::Anywhere, "errAnywhere"},
        {Criterion::FromYear, "errFromYear"}, {Criterion::ToYear, "errToYear"},
        {Criterion::FromAge, "errFromAge"},   {Criterion::ToAge, "errToAge"}};
    // Each criterion needs its entry above: colourProblems() and clearProblems() go through the
    // whole of m_problems and use every pointer unchecked, so one left out would be a null pointer
    // there.
    for (const auto& [criterion, name] : problems)
        m_problems[static_cast<std::size_t>(criterion)] = problemLabel(this, name);
}

// The fields of the criteria under their captions, in the order the user fills them.
QLayout* FindWindow::fieldGrid(QLayout* buttons) {
    // Column 0 holds the captions, column 1 the fields; only column 1 widens with the window.
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    // The next free row of the grid. addRow() uses two, one for the field and one for its problem:
    // surname takes 0 and 1, given names 2 and 3, the variants box 4, the years 5 and 6, so the
    // ages start at 7.
    int row = 0;
    // A field's row, its problem right below it.
    const auto addRow = [&](const QString& text, QWidget* field, QLayout* fieldLayout, Criterion c) {
        // The caption's buddy is the field itself even when a layout with several widgets is
        // placed, so the mnemonic goes to the first of them.
        grid->addWidget(caption(this, text, field), row, 0);
        if (fieldLayout)
            grid->addLayout(fieldLayout, row, 1);
        else
            grid->addWidget(field, row, 1);
        // The first increment moves to the problem's row, the second below to the next free one.
        grid->addWidget(problemLabelOf(c), ++row, 1);
        ++row;
    };
    auto* surnameRow = new QHBoxLayout;
    surnameRow->addWidget(m_surname, 1);
    surnameRow->addWidget(m_match);
    addRow(tr("&Surname:"), m_surname, surnameRow, Criterion::Surname);
    addRow(tr("&Given names:"), m_given, nullptr, Criterion::Given);
    // The box cannot be filled in wrongly, so it takes one row and has no problem label.
    grid->addWidget(m_variants, row++, 1);
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(m_fromYear);
    yearRow->addSpacing(12);
    yearRow->addWidget(caption(this, tr("&to year:"), m_toYear));
    yearRow->addWidget(m_toYear);
    yearRow->addStretch(1);
    addRow(tr("Died fro&m year:"), m_fromYear, yearRow, Criterion::FromYear);
    // The two years' problems share one line, kept free while there is none, so that the fields below
    // stay where they are as a year is typed, found wrong and mended.
    grid->addWidget(problemLabelOf(Criterion::ToYear), row - 1, 1);
    // A hidden widget normally gives up its room in a layout; this policy keeps it. Setting it on
    // one label of the pair is enough, as both stand in the same cell. sizePolicy() returns a
    // copy, so it has to be set back. The ages' label gets the same policy below.
    QSizePolicy keepRoom = problemLabelOf(Criterion::FromYear)->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    problemLabelOf(Criterion::FromYear)->setSizePolicy(keepRoom);
    // Age at death from and to, and the sex, on one row.
    const auto buddyCaption = [this](const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text, this);
        label->setBuddy(buddy);
        return label;
    };
    auto* ageRow = new QHBoxLayout;
    ageRow->addWidget(m_fromAge);
    ageRow->addSpacing(12);
    ageRow->addWidget(buddyCaption(tr("t&o:"), m_toAge));
    ageRow->addWidget(m_toAge);
    ageRow->addSpacing(24);
    ageRow->addWidget(buddyCaption(tr("Se&x:"), m_sex));
    ageRow->addWidget(m_sex);
    ageRow->addStretch(1);
    grid->addWidget(buddyCaption(tr("Age at &death:"), m_fromAge), row, 0);
    grid->addLayout(ageRow, row++, 1);
    // The ages' problems share one line too.
    grid->addWidget(problemLabelOf(Criterion::FromAge), row, 1);
    // Both labels lie in one cell and would overlap if shown together. find() clears all problems
    // before a search and showProblem() shows a single one.
    grid->addWidget(problemLabelOf(Criterion::ToAge), row++, 1);
    problemLabelOf(Criterion::FromAge)->setSizePolicy(keepRoom);
    addRow(tr("&Place of death:"), m_place, nullptr, Criterion::Place);
    addRow(tr("Place of &interment:"), m_interment, nullptr, Criterion::Interment);
    addRow(tr("P&arent:"), m_parent, nullptr, Criterion::Parent);
    addRow(tr("&Cause of death:"), m_cause, nullptr, Criterion::Cause);
    addRow(tr("Any&where:"), m_anywhere, nullptr, Criterion::Anywhere);
    auto* lastRow = new QHBoxLayout;
    // The caption is made only together with a usable box, so no mnemonic leads to a hidden one.
    if (m_marked) {
        lastRow->addWidget(m_marks);
        grid->addWidget(caption(this, tr("Mar&ks:"), m_marks), row, 0);
    }
    // The stretch gives the buttons' layout the rest of the row, and the stretch inside that
    // layout pushes Find and Close to the right edge.
    lastRow->addLayout(buttons, 1);
    grid->addLayout(lastRow, row++, 1);

    // Spans both columns. Besides a problem of the criteria as a whole, it shows the messages of
    // showOutOfMemory().
    grid->addWidget(problemLabelOf(Criterion::None), row++, 0, 1, 2);
    return grid;
}

void FindWindow::buildTable() {
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("lblFindCount"));
    m_count->setTextFormat(Qt::PlainText);

    // The model keeps references to the finder and the collation, so both must outlive this
    // window.
    m_model = new FindResultsModel(m_finder, m_browser.collation(), this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tblFindResults"));
    // Setting a model gives the view a new selection model. The constructor connects to that one,
    // so this must come first, and a later setModel() would lose those connections.
    m_table->setModel(m_model);
    // selectedOrdinals() relies on whole rows: selectedRows() leaves out a row of which only some
    // cells are selected.
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the list's buttons instead of going from cell to cell.
    m_table->setTabKeyNavigation(false);
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    // Though hidden, this header still sets the height of the rows.
    m_table->verticalHeader()->hide();
    // Every row one line high, so that long result lists need no measuring.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    keepRowsInSight(*m_table, 2);
    // Has to come before setSortingEnabled(), which sorts at once by the column and order the
    // header shows. This makes it the record number, ascending, as the model itself starts out.
    m_table->horizontalHeader()->setSortIndicator(FindResultsModel::RecordNumber, Qt::AscendingOrder);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    m_table->setSortingEnabled(true);
    m_table->setAccessibleName(tr("Matching records"));
    // The context menu consists of the table's own actions in the order they are added: Copy
    // Citations here, then the two of buildListButtons().
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copy = new QAction(tr("&Copy Citations"), m_table);
    copy->setObjectName(QStringLiteral("actCopyCitations"));
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut works only while the table has the focus, so Ctrl+C in a text field still
    // copies the text selected there.
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &FindWindow::copyCitations);
    m_table->addAction(copy);
}

// Each call puts the second widget right after the first, so the pairs form one chain and must
// stay in this order. A new field needs the pair around it split in two. Tab passes over the Marks
// box when it is hidden.
void FindWindow::setTabOrders() {
    setTabOrder(m_surname, m_match);
    setTabOrder(m_match, m_given);
    setTabOrder(m_given, m_variants);
    setTabOrder(m_variants, m_fromYear);
    setTabOrder(m_fromYear, m_toYear);
    setTabOrder(m_toYear, m_fromAge);
    setTabOrder(m_fromAge, m_toAge);
    setTabOrder(m_toAge, m_sex);
    setTabOrder(m_sex, m_place);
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

QLayout* FindWindow::buildListButtons() {
    m_addSelected = new QPushButton(tr("Add to p&rint list"), this);
    m_addSelected->setObjectName(QStringLiteral("btnAddSelectedToPL"));
    m_addSelected->setToolTip(tr("Adds the selected records to the print list"));
    // In a dialog an auto-default button takes over the default from Find while it has the focus.
    // With this off, Enter stays with Find.
    m_addSelected->setAutoDefault(false);
    m_addAll = new QPushButton(tr("Add all matc&hes to print list"), this);
    m_addAll->setObjectName(QStringLiteral("btnAddAllToPL"));
    m_addAll->setToolTip(tr("Adds every record of the list to the print list, in the list's order"));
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
    row->addWidget(m_count);
    return row;
}

// Reads the form afresh for each search and checks nothing itself: a wrong year or age goes on as
// a value out of range, so that the search can name the field it stands in.
PersonCriteria FindWindow::criteria() const {
    // An empty field is no criterion.
    const auto text = [](const QLineEdit* field) {
        // The text goes on as typed, blanks included, while years and ages are trimmed first.
        return field->text().isEmpty() ? std::nullopt : std::optional<QString>(field->text());
    };
    // A text that is no year gives 0, which the check of the criteria turns down with that year's own
    // message; a year with unknown last digits ("18??") is its first or last year.
    const auto year = [](const QLineEdit* field, YearBound bound) -> std::optional<int> {
        const QString typed = field->text().trimmed();
        if (typed.isEmpty())
            return std::nullopt;
        return parseYearBound(typed, bound).value_or(0);
    };
    // Likewise an age that is none gives -1.
    const auto age = [](const QLineEdit* field) -> std::optional<int> {
        const QString typed = field->text().trimmed();
        if (typed.isEmpty())
            return std::nullopt;
        // Not 0 as for the years, because 0 is a real age here, that of a stillbirth.
        return parseAge(typed).value_or(-1);
    };
    PersonCriteria c;
    c.surname = text(m_surname);
    // The index is cast straight to the enum. A box with nothing chosen has the index -1, which
    // the clamp turns into 0, the first way of matching.
    c.surnameMatch = static_cast<SurnameMatch>(
        std::clamp(m_match->currentIndex(), 0, static_cast<int>(SurnameMatch::Pattern)));
    c.given = text(m_given);
    c.givenVariants = m_variants->isChecked();
    c.parent = text(m_parent);
    c.place = text(m_place);
    c.interment = text(m_interment);
    c.cause = text(m_cause);
    c.anywhere = text(m_anywhere);
    c.fromYear = year(m_fromYear, YearBound::From);
    c.toYear = year(m_toYear, YearBound::To);
    c.fromAge = age(m_fromAge);
    c.toAge = age(m_toAge);
    // Index 0, "any", leaves the sex as PersonCriteria sets it.
    if (m_sex->currentIndex() == 1)
        c.sex = SexCriterion::Female;
    else if (m_sex->currentIndex() == 2)
        c.sex = SexCriterion::Male;
    return c;
}

// No value means that marks do not matter; an empty list means that they do and no record has the
// marks asked for.
std::optional<std::vector<std::uint32_t>> FindWindow::markedChoice() const {
    const int index = m_marks->currentIndex();
    // Calling an empty std::function would throw, and the bounds keep the index within
    // MarksChoices.
    if (!m_marked || index <= 0 || index >= static_cast<int>(std::size(MarksChoices)))
        return std::nullopt;
    return m_marked(MarksChoices[index].filter);
}
