/*
 * Shows the relatives of the record on view and hands the user's choices back to a
 * RelatedFollower, which is active only while the window is shown. A listing comes in through
 * showRelated, becomes the sections of the RecordSetModel, and is finished by arrangeRows, which
 * needs the model already filled. renumber takes the same last step after reloading the rows in
 * place. A click and the Enter key both end in choose, which gives the follower a position rather
 * than a row.
 */
#include "RelatedWindow.h"

#include "MemoryGuard.h"
#include "Messages.h"
#include "RecordSetModel.h"
#include "RecordTable.h"
#include "RegisterBrowser.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

// mainWindow must not be null, since present() places this window by its parent. The follower gets
// this window as its view, but nothing is asked of it here before buildControls has made the
// widgets.
RelatedWindow::RelatedWindow(RegisterBrowser& browser, QWidget* mainWindow)
    : QDialog(mainWindow), m_model(new RecordSetModel(browser, this)),
      m_follower(browser, *this, tr("Related Records")) {
    setObjectName(QStringLiteral("RelatedWindow"));
    setWindowTitle(tr("Related Records"));
    setModal(false);
    setSizeGripEnabled(true);
    // Closing the main window ends the program, this window open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    buildControls();
}

RelatedWindow::~RelatedWindow() = default;

void RelatedWindow::buildControls() {
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("lblRelatedName"));
    // Names come from the records, so plain text keeps characters such as < and & from being taken
    // for markup.
    m_name->setTextFormat(Qt::PlainText);
    QFont nameFont = m_name->font();
    nameFont.setBold(true);
    // A font of 10 points becomes one of 12.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.2);
    m_name->setFont(nameFont);
    m_born = new QLabel(this);
    m_born->setObjectName(QStringLiteral("lblRelatedBorn"));
    m_born->setTextFormat(Qt::PlainText);
    // Narrow where the screen leaves little room: the name and the birth wrap rather than widen it.
    m_name->setWordWrap(true);
    m_born->setWordWrap(true);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblRelatedMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tblRelated"));
    m_table->setAccessibleName(tr("Related records"));
    m_table->setModel(m_model);
    setUpRecordTable(*m_table);
    m_table->setShowGrid(false);
    // Comes after setUpRecordTable, whose row height it multiplies. Two rows are enough for a
    // heading and one record under it.
    keepRowsInSight(*m_table, 2);
    m_table->setToolTip(tr("Click a record, or press Enter on it, to show it in the main window"));
    // A click chooses at once; Enter is handled in eventFilter, so that it never reaches a button.
    connect(m_table, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { choose(index.row()); });
    m_table->installEventFilter(this);

    auto* close = new QPushButton(tr("C&lose"), this);
    close->setObjectName(QStringLiteral("btnCloseRelated"));
    // A dialog's auto-default button is pressed by Enter, which here belongs to the list.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_name);
    layout->addWidget(m_born);
    layout->addSpacing(4);
    layout->addWidget(m_message);
    // The table alone has a stretch factor among the widgets, so extra height goes to the list and
    // not to the labels.
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
}

// Calling this again on an open window is fine: the follower is told once more that it is active,
// and the window is placed and focused anew. On a first showing setActive(true) comes twice, here
// and from showEvent.
void RelatedWindow::present() {
    // Listed first, so that the window can be made as wide as the list's columns where there is room.
    m_follower.setActive(true);
    const QMargins margins = layout()->contentsMargins();
    // The scroll bar's width is counted whether or not it is showing. Columns of 700 pixels, a
    // frame of 1, a bar of 16 and margins of 9 give 700 + 2 + 16 + 18 = 736, which is then
    // preferred to the 620 used for narrower lists.
    const int columns = m_table->horizontalHeader()->length() + 2 * m_table->frameWidth() +
                        m_table->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right();
    // No narrower than a name in the list takes, however little room the screen leaves.
    const QSize least =
        minimumSizeHint().expandedTo(QSize(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 24, 0));
    WindowPlacement::of(*parentWidget())
        .present(*this, {QStringLiteral("relatedWindow"), QSize(std::max(620, columns), 420), least});
    m_table->setFocus(Qt::ShortcutFocusReason);
}

void RelatedWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Needed for each way of showing the window that doesn't go through present().
    m_follower.setActive(true);
}

void RelatedWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // A hidden window stops following, and showing it again makes the follower active once more.
    m_follower.setActive(false);
}

// Replaces everything on show. Labels without text are hidden rather than left blank, so that they
// take no room in the layout. Groups keep the order in which the listing gives them.
void RelatedWindow::showRelated(const RelatedListing& listing) {
    m_name->setText(listing.name);
    m_name->setVisible(!listing.name.isEmpty());
    const QString born = bornText(listing.born, listing.age);
    m_born->setText(born);
    m_born->setVisible(!born.isEmpty());
    std::vector<RecordSetModel::Section> sections;
    for (const RelatedListing::Group& group : listing.groups)
        sections.push_back({heading(group.kind), group.records});
    m_model->setSections(std::move(sections));
    switch (listing.note) {
    case RelatedListing::Note::None: showMessage(QString()); break;
    case RelatedListing::Note::NoRelated: showMessage(tr("No related records")); break;
    case RelatedListing::Note::NoRecord: showMessage(tr("No record on view")); break;
    case RelatedListing::Note::OutOfMemory:
        showMessage(messages::outOfMemory(messages::MemoryTask::FindTheRelatedRecords).plain());
        break;
    }
    // Must follow setSections, as it reads headings, row count and the row of the current record
    // from the new sections.
    arrangeRows(listing.current);
}

// Keeps the user on the same record through a change of order. The record's ordinal is taken
// before the reload, because afterwards the same row number may hold another record. False tells
// the caller that the list had to be emptied.
bool RelatedWindow::renumber() {
    const std::optional<std::uint32_t> current = m_model->ordinalAt(m_table->currentIndex().row());
    if (!runWithinMemory([this] { m_model->reload(); })) {
        // Numbers of the order before would show the wrong records: the list goes.
        m_model->setSections({});
        arrangeRows(std::nullopt);
        return false;
    }
    arrangeRows(current);
    return true;
}

void RelatedWindow::arrangeRows(std::optional<std::uint32_t> current) {
    // Spans belong to row numbers, not to contents, so those of the former list would otherwise
    // stretch over records of the new one.
    m_table->clearSpans();
    const int rows = m_model->rowCount();
    for (int row = 0; row < rows; ++row)
        if (m_model->isHeading(row))
            m_table->setSpan(row, 0, 1, RecordSetModel::ColumnCount);
    // An empty list gives its place to the message, rather than showing column titles over
    // nothing.
    m_table->setVisible(rows > 0);
    // As wide as their texts, long names and places cut short; the user may widen them.
    widenToTitles(*m_table);
    m_table->resizeColumnsToContents();
    // With an x 7 pixels wide, the limit is 196: a name column of 300 is cut to 196 and one of 150
    // stays. It is applied after the columns are fitted, which would undo it.
    const int longest = m_table->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 28;
    for (int column : {RecordSetModel::Name, RecordSetModel::PlaceOfDeath})
        if (m_table->columnWidth(column) > longest)
            m_table->setColumnWidth(column, longest);
    // The record stood on before, else the first record listed.
    int row = current ? m_model->rowOfOrdinal(*current) : -1;
    // Skipped when the former record was found. Otherwise it ends at the first row that isn't a
    // heading, and leaves row at -1 when there is none.
    for (int r = 0; row < 0 && r < rows; ++r)
        if (!m_model->isHeading(r))
            row = r;
    // Going to the top first keeps the first heading in sight if the current record is near it,
    // since scrollTo moves no further than it has to.
    m_table->scrollToTop();
    if (row >= 0) {
        m_table->setCurrentIndex(m_model->index(row, 0));
        m_table->scrollTo(m_model->index(row, 0));
    }
}

void RelatedWindow::showMessage(const QString& text) {
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
}

QString RelatedWindow::heading(RelatedKind kind) {
    switch (kind) {
    case RelatedKind::Parents: return tr("Same father and mother");
    case RelatedKind::Father: return tr("Same father");
    case RelatedKind::Mother: return tr("Same mother");
    case RelatedKind::Household: return tr("Same surname and place, within 60 days");
    case RelatedKind::Duplicate: return tr("Possibly the same person");
    }
    return {};
}

// A negative unit is one that the age doesn't give, so 0 is still shown. Years alone are a bare
// number, 48 giving "age 48 at death"; years 1 and months 6 give "age 1 year 6 months at death". A
// dropped prefix or question mark adds "about".
QString RelatedWindow::ageText(const readings::AgeReading& age) {
    using Kind = readings::AgeReading::Kind;
    if (age.kind == Kind::Stillborn)
        return tr("stillborn");
    if (age.kind != Kind::Read)
        return {};
    const bool about = age.prefixDropped || age.questionDropped;
    const bool yearsAlone = age.months < 0 && age.weeks < 0 && age.days < 0 && age.hours < 0;
    QString span;
    if (yearsAlone) {
        span = QString::number(age.years);
    } else {
        // "1 year 6 months": each unit given, in the order of the age's own.
        const auto counted = [](int n, const QString& one, const QString& many) {
            return n == 1 ? one : many.arg(n);
        };
        QStringList parts;
        if (age.years >= 0)
            parts << counted(age.years, tr("1 year"), tr("%1 years"));
        if (age.months >= 0)
            parts << counted(age.months, tr("1 month"), tr("%1 months"));
        if (age.weeks >= 0)
            parts << counted(age.weeks, tr("1 week"), tr("%1 weeks"));
        if (age.days >= 0)
            parts << counted(age.days, tr("1 day"), tr("%1 days"));
        if (age.hours >= 0)
            parts << counted(age.hours, tr("1 hour"), tr("%1 hours"));
        span = parts.join(QLatin1Char(' '));
    }
    return about ? tr("age about %1 at death").arg(span) : tr("age %1 at death").arg(span);
}

QString RelatedWindow::bornText(const std::optional<readings::YearRange>& born, std::string_view ageBytes) {
    if (!born)
        return {};
    // One year is shown once: 1893 to 1893 gives "1893", and 1844 to 1845 gives "1844-1845".
    const QString years = born->first == born->last
                              ? QString::number(born->first)
                              : tr("%1-%2", "a span of years").arg(born->first).arg(born->last);
    const QString age = ageText(readings::readAge(ageBytes));
    // Both texts go in with one call of arg(), so that nothing in the first can be taken for a
    // place marker of the second.
    return age.isEmpty() ? tr("born about %1").arg(years) : tr("born about %1 (%2)").arg(years, age);
}

// The row is passed on unchecked, so a click on a heading gets here too, and positionAt decides
// what it stands for.
void RelatedWindow::choose(int row) { m_follower.choose(m_model->positionAt(row)); }

bool RelatedWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and the keypad's Enter are separate keys in Qt. Without a current row the key
        // goes on to the usual handling.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_table->currentIndex().isValid()) {
            choose(m_table->currentIndex().row());
            // True ends the event here, so neither the table nor the dialog sees the key.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Qt stacks override cursors, so each call with true needs exactly one with false after it.
void RelatedWindow::setWaitCursor(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}
