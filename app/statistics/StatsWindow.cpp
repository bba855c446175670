/*
 * Counts the records of a chosen source by a chosen kind and shows them as a chart, a table of
 * figures and a list of the records behind one figure. A changed box or a browser signal leads to
 * count(), which gathers the records, replaces m_table and calls showTable(). The figures model
 * keeps a pointer to m_table, so each replacement must be followed by showTable(). A bar or row
 * chosen ends in showChosen(), which offers its records to the browser as a source in turn. Work
 * that may run out of memory goes through withinMemory() or runWithinMemory().
 */
#include "StatsWindow.h"

#include "DialogSeam.h"
#include "FigureChart.h"
#include "FigureChartView.h"
#include "MemoryGuard.h"
#include "Messages.h"
#include "OutputGuard.h"
#include "RecordSetModel.h"
#include "RecordTable.h"
#include "RegisterBrowser.h"
#include "StatsFiguresModel.h"
#include "Translation.h"
#include "WindowPlacement.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

// The texts are kept untranslated and go through tr() where they are shown; suggestedName() uses
// text as it stands.
struct KindChoice {
    figures::Kind kind;
    const char* text;  // in the "Count by" box
    const char* title; // of the chart: "Deaths by ..."
};
// The order is that of the "Count by" box: currentKind() uses the box's index as an index into
// this array.
const KindChoice KindChoices[] = {
    {figures::Kind::Year, QT_TRANSLATE_NOOP("StatsWindow", "Year"), QT_TRANSLATE_NOOP("StatsWindow", "year")},
    {figures::Kind::Month, QT_TRANSLATE_NOOP("StatsWindow", "Month"),
     QT_TRANSLATE_NOOP("StatsWindow", "month")},
    {figures::Kind::YearMonth, QT_TRANSLATE_NOOP("StatsWindow", "Year and month"),
     QT_TRANSLATE_NOOP("StatsWindow", "year and month")},
    {figures::Kind::Age, QT_TRANSLATE_NOOP("StatsWindow", "Age"), QT_TRANSLATE_NOOP("StatsWindow", "age")},
    {figures::Kind::Cause, QT_TRANSLATE_NOOP("StatsWindow", "Cause"),
     QT_TRANSLATE_NOOP("StatsWindow", "cause")},
    {figures::Kind::CauseGroup, QT_TRANSLATE_NOOP("StatsWindow", "Cause group"),
     QT_TRANSLATE_NOOP("StatsWindow", "cause group")},
    {figures::Kind::Place, QT_TRANSLATE_NOOP("StatsWindow", "Place"),
     QT_TRANSLATE_NOOP("StatsWindow", "place of death")},
};

// An empty choice has index -1 and falls back to the first entry, Year.
const KindChoice& currentKind(const QComboBox& box) { return KindChoices[std::max(0, box.currentIndex())]; }

// The table of figures beside the chart.
constexpr int FiguresPaneWidth = 260;

// The name under which the window offers its selection, and by which fillRecordSources() leaves
// that offer out; both must use this function.
QString ownSource() { return StatsWindow::tr("Statistics Selection"); }

QPushButton* button(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    // In a dialog, push buttons are auto-default, and Enter pressed in a list or box could press
    // one of them.
    b->setAutoDefault(false);
    return b;
}

} // namespace

StatsWindow::StatsWindow(RegisterBrowser& browser, DialogSeam& seam, const OutputGuard& guard,
                         QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Window), m_browser(browser), m_seam(seam), m_guard(guard) {
    setObjectName(QStringLiteral("StatsWindow"));
    setWindowTitle(tr("Statistics - %1").arg(QCoreApplication::translate("Messages", messages::ProgramName)));
    // Comes first: the slots connected below use the boxes and models it makes.
    buildControls();
    // The browser tells in the middle of its own commands: nothing may be thrown back at it.
    connect(&m_browser, &RegisterBrowser::orderChanged, this, [this] {
        // A new order moves records in the browser but leaves the counts alone, so only the list
        // is read again.
        withinMemory(messages::MemoryTask::ListTheRecords, [this] { m_recordsModel->reload(); });
    });
    connect(&m_browser, &RegisterBrowser::registerSwapped, this, [this] {
        withinMemory(messages::MemoryTask::CountTheseRecords, [this] { fillRecordSources(); });
        // Outside the guard, so the old register's figures are replaced even when the sources
        // could not be listed.
        count();
    });
    connect(&m_browser, &RegisterBrowser::recordSetsChanged, this, [this] {
        // showChosen() emits this signal too. Comparing the source with the set last counted keeps
        // the choice of a bar from starting a recount, which would clear that same choice. Stays
        // false when memory runs out.
        bool other = false;
        withinMemory(messages::MemoryTask::CountTheseRecords, [&] {
            fillRecordSources();
            other = sourceSet() != m_counted;
        });
        if (other)
            count();
    });
    // The chosen bar's records, offered as "Statistics Selection".
    m_browser.recordSetSources().add(this, ownSource(), RecordSetSources::Export | RecordSetSources::Print,
                                     [this] { return chosenRecords(); });
    // Fills the box with its signals blocked, so the first count has to be called for.
    fillRecordSources();
    count();
}

StatsWindow::~StatsWindow() {
    // What it offers is kept in members that go before the QObject whose end would remove the source.
    m_browser.recordSetSources().remove(this);
}

void StatsWindow::buildControls() {
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("cbStatsKind"));
    for (const KindChoice& k : KindChoices)
        m_kind->addItem(tr(k.text));
    m_source = new QComboBox(this);
    m_source->setObjectName(QStringLiteral("cbStatsRecords"));
    m_causeGroup = new QComboBox(this);
    m_causeGroup->setObjectName(QStringLiteral("cbStatsCauseGroup"));
    // Item 0 carries no group; countedRecords() and the captions take index 0 as no filter.
    m_causeGroup->addItem(tr("All causes"));
    // The groups in the window's words, each item holding its group.
    for (std::string_view group : figures::causeGroupLabels())
        m_causeGroup->addItem(QCoreApplication::translate("Figures", std::string(group).c_str()),
                              QByteArray(group.data(), static_cast<qsizetype>(group.size())));

    auto* choices = new QHBoxLayout;
    m_choices = choices;
    const auto labelled = [this, choices](const QString& text, QComboBox* box) {
        auto* label = new QLabel(text, this);
        label->setBuddy(box);
        choices->addWidget(label);
        choices->addWidget(box);
        return label;
    };
    labelled(tr("Count &by:"), m_kind);
    labelled(tr("&Records:"), m_source);
    m_causeGroupLabel = labelled(tr("Cause &group:"), m_causeGroup);
    // Stays the last item of the row: fitChoicesToScreen() puts widgets back at count() - 1, just
    // before it.
    choices->addStretch();
    // A second row, empty unless fitChoicesToScreen() finds the window too wide for the screen.
    m_moreChoices = new QHBoxLayout;

    m_chart = new FigureChartView(this);
    m_chart->setObjectName(QStringLiteral("chartStats"));
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_chart);
    // The chart grows with the viewport; below the minimum size it sets for itself, scroll bars
    // appear instead.
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Base);

    m_figuresModel = new StatsFiguresModel(this);
    m_figures = new QTableView(this);
    m_figures->setObjectName(QStringLiteral("tblStatsFigures"));
    m_figures->setAccessibleName(tr("Figures"));
    m_figures->setModel(m_figuresModel);
    m_figures->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_figures->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_figures->setSelectionMode(QAbstractItemView::SingleSelection);
    m_figures->verticalHeader()->hide();
    m_total = new QLabel(this);
    m_total->setObjectName(QStringLiteral("lblStatsTotal"));
    auto* figuresPane = new QWidget(this);
    auto* figuresLayout = new QVBoxLayout(figuresPane);
    figuresLayout->setContentsMargins(0, 0, 0, 0);
    figuresLayout->addWidget(m_figures);
    figuresLayout->addWidget(m_total);
    keepRowsInSight(*m_figures, 1);
    m_total->setWordWrap(true);
    figuresPane->setMaximumWidth(340);

    auto* top = new QSplitter(Qt::Horizontal, this);
    m_top = top;
    top->addWidget(scroll);
    top->addWidget(figuresPane);
    // More room goes to the chart; the table keeps its width.
    top->setStretchFactor(0, 1);
    top->setStretchFactor(1, 0);
    top->setSizes({640, FiguresPaneWidth});

    m_chosen = new QLabel(tr("Choose a bar or a row to list its records."), this);
    m_chosen->setObjectName(QStringLiteral("lblStatsChosen"));
    m_recordsModel = new RecordSetModel(m_browser, this);
    m_records = new QTableView(this);
    m_records->setObjectName(QStringLiteral("tblStatsRecords"));
    m_records->setAccessibleName(tr("Records of the chosen figure"));
    m_records->setModel(m_recordsModel);
    m_records->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_records->setSelectionMode(QAbstractItemView::SingleSelection);
    m_records->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_records->verticalHeader()->hide();
    m_records->horizontalHeader()->setStretchLastSection(true);
    widenToTitles(*m_records);
    keepRowsInSight(*m_records, 1);
    m_chosen->setBuddy(m_records);
    auto* bottom = new QWidget(this);
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->addWidget(m_chosen);
    bottomLayout->addWidget(m_records);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(top);
    split->addWidget(bottom);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setSizes({440, 220});

    auto* buttons = new QHBoxLayout;
    m_buttons = buttons;
    QPushButton* save = button("btnStatsSaveChart", tr("&Save Chart..."), this);
    QPushButton* copy = button("btnStatsCopyChart", tr("C&opy Chart"), this);
    QPushButton* print = button("btnStatsPrintChart", tr("&Print Chart..."), this);
    QPushButton* exportTable = button("btnStatsExportTable", tr("&Export Table..."), this);
    m_exportTable = exportTable;
    QPushButton* close = button("btnStatsClose", tr("Close"), this);
    // Export Table stands at index 3, the place fitChoicesToScreen() returns it to.
    for (QPushButton* b : {save, copy, print, exportTable})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(m_moreChoices);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);

    // Connected after the boxes are filled, since adding the first item to a box changes its index
    // and would call count() before the rest of the window exists.
    connect(m_kind, &QComboBox::currentIndexChanged, this, &StatsWindow::count);
    // activated comes only from the user's own choice, unlike currentIndexChanged; after a refill
    // the callers of fillRecordSources() decide whether to count.
    connect(m_source, &QComboBox::activated, this, &StatsWindow::count);
    connect(m_causeGroup, &QComboBox::currentIndexChanged, this, &StatsWindow::count);
    connect(m_chart, &FigureChartView::rowChosen, this, &StatsWindow::chooseBar);
    // Follows the arrow keys as well as the mouse. The row already chosen is passed over.
    connect(m_figures->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& index) {
                if (index.isValid() && index.row() != m_chosenRow)
                    chooseRow(index.row());
            });
    connect(m_records->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& index) { showRecord(index); });
    // A click on the row that is already current changes no row, yet should bring the browser back
    // to that record if it has moved on. When both signals come, showRecord() finds the browser
    // already there.
    connect(m_records, &QTableView::clicked, this, &StatsWindow::showRecord);
    connect(save, &QPushButton::clicked, this, &StatsWindow::saveChart);
    connect(copy, &QPushButton::clicked, this, &StatsWindow::copyChart);
    connect(print, &QPushButton::clicked, this, &StatsWindow::printChart);
    connect(exportTable, &QPushButton::clicked, this, &StatsWindow::exportTable);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

// Can be called again while the window is open: the choices are fitted only when it is hidden, and
// the splitter is set only the first time, so a width the user dragged is kept.
void StatsWindow::present() {
    if (!isVisible())
        fitChoicesToScreen();
    WindowPlacement::of(*parentWidget()).present(*this, {QStringLiteral("statsWindow"), firstSize()});
    if (!m_placed) {
        // The room goes to the chart.
        layout()->activate();
        // Needs the real width, hence the activated layout: 1000 wide gives 740 to the chart and
        // 260 to the figures. Below 520 the chart's share is held at 260.
        m_top->setSizes({std::max(FiguresPaneWidth, m_top->width() - FiguresPaneWidth), FiguresPaneWidth});
        m_placed = true;
    }
    m_kind->setFocus(Qt::ShortcutFocusReason);
}

// Rebuilds the list while keeping the choice by name, since positions may shift. A name that is
// gone or disabled gives way to the first item.
void StatsWindow::fillRecordSources() {
    const QString current = m_source->currentText();
    // Owned by the box, which deletes a model it is the parent of when another one is set, so
    // refills do not pile up.
    auto* model = new QStandardItemModel(m_source);
    for (const RecordSetSources::Offer& offer :
         m_browser.recordSetSources().offers(RecordSetSources::Export)) {
        // Its own selection is counted already.
        if (offer.name == ownSource())
            continue;
        auto* item = new QStandardItem(offer.name);
        // An offer with no set at present is listed but cannot be chosen.
        item->setEnabled(offer.set.has_value());
        model->appendRow(item);
    }
    // A new model and index would otherwise signal a change in the middle of the refill.
    const QSignalBlocker quiet(m_source);
    m_source->setModel(model);
    int index = m_source->findText(current);
    if (index < 0 || !model->item(index)->isEnabled())
        index = 0;
    m_source->setCurrentIndex(index);
}

// Looks the offer up by name at each call, so the set is the one offered now. Returns nothing both
// when the name is gone and when the offer has no set.
std::optional<RecordSet> StatsWindow::sourceSet() const {
    const QString name = m_source->currentText();
    for (const RecordSetSources::Offer& offer : m_browser.recordSetSources().offers(RecordSetSources::Export))
        if (offer.name == name)
            return offer.set;
    return std::nullopt;
}

// Turns a set into records, in file order and filtered by cause group. A set of another register
// gives an empty list, as its ordinals would point at the wrong records. Ordinals {7, 2, 7} in a
// file of 5 records become {2, 7}, and 7 is then skipped.
RecordList StatsWindow::countedRecords(const RecordSet& set) const {
    RecordList records;
    if (!set.isOf(m_browser.currentRegister()) || !m_browser.hasRecords())
        return records;
    std::vector<std::uint32_t> ordinals = set.ordinals();
    // Counted in file order (groups are labelled by the form met first), each record once.
    std::sort(ordinals.begin(), ordinals.end());
    // unique() drops only neighbouring duplicates and so relies on the sort above.
    ordinals.erase(std::unique(ordinals.begin(), ordinals.end()), ordinals.end());
    const RecordList& fileOrder = m_browser.currentRegister().fileOrder();
    const bool allCauses = m_causeGroup->currentIndex() <= 0;
    // A named copy, because the view below points into it. It holds the group's untranslated
    // label, which is what causeGroupLabel() is compared with, not the text in the box.
    const QByteArray groupBytes = m_causeGroup->currentData().toByteArray();
    const std::string_view group(groupBytes.constData(), static_cast<std::size_t>(groupBytes.size()));
    records.reserve(ordinals.size());
    for (const std::uint32_t ordinal : ordinals) {
        if (ordinal >= fileOrder.size())
            continue;
        const PDeathRecord rec = fileOrder[ordinal];
        if (allCauses || figures::causeGroupLabel(rec->CauseOfDeath()) == group)
            records.push_back(rec);
    }
    return records;
}

// Works out set, table and total in locals and moves them into the members only once they are
// complete, so running out of memory before that point leaves the members untouched for the
// fallback below.
void StatsWindow::count() {
    const figures::Kind kind = currentKind(*m_kind).kind;
    const bool counted = runWithinMemory([&] {
        std::optional<RecordSet> set = sourceSet();
        const RecordList records = set ? countedRecords(*set) : RecordList();
        figures::Table table = figures::count(kind, records);
        const QLocale locale = Translation::installed().locale();
        // A record may go uncounted for want of a month and year: 95 counted out of 100 gives "95
        // of 100 records counted".
        const QString total = table.total == records.size()
                                  ? tr("%1 records counted").arg(locale.toString(qulonglong(table.total)))
                                  : tr("%1 of %2 records counted (the others give no month and year)")
                                        .arg(locale.toString(qulonglong(table.total)),
                                             locale.toString(qulonglong(records.size())));
        // Kept to be compared when the record sets change; the table must be in place before
        // showTable() reads it.
        m_counted = std::move(set);
        m_table = std::move(table);
        showTable();
        m_total->setText(total);
    });
    if (!counted) {
        // Nothing half shown: an empty table, which needs next to no memory.
        m_counted.reset();
        // Keeps the kind, so showTable() still picks the right columns.
        m_table = figures::Table{kind, {}, 0};
        runWithinMemory([this] {
            m_total->clear();
            showTable();
        });
        showError(messages::outOfMemory(messages::MemoryTask::CountTheseRecords));
    }
}

// Drops the choice first, because its row number and set belong to the former table. The chart
// then takes a copy of m_table and the model its address.
void StatsWindow::showTable() {
    m_chosenRow = -1;
    m_chosenSet.reset();
    m_recordsModel->setRecords(RecordSet());
    m_chosen->setText(tr("Choose a bar or a row to list its records."));
    m_chart->setTable(m_table);
    m_chart->setAccessibleName(chartTitle());
    const bool months = m_table.kind == figures::Kind::YearMonth;
    // The number of titles settles more than the headings: a third one adds the flagged column
    // here and in the exported CSV.
    m_figuresModel->setTable(&m_table, months ? QStringList{tr("Month"), tr("Deaths"), tr("Unusual")}
                                              : QStringList{tr(currentKind(*m_kind).text), tr("Deaths")});
    m_figures->resizeColumnsToContents();
}

// Chooses a row of the full table, marking its bar in the chart and listing its records.
void StatsWindow::chooseRow(int row) {
    if (row < 0 || row >= static_cast<int>(m_table.rows.size()))
        return;
    withinMemory(messages::MemoryTask::ListTheRecords, [&] {
        const figures::Row& r = m_table.rows[static_cast<std::size_t>(row)];
        m_chosenRow = row;
        // Rows folded together share the last bar. With 100 ranked rows the fold starts at row 39,
        // so row 70 marks bar min(70, 39) = 39, "Other (61 more)", while row 12 marks its own bar.
        m_chart->setCurrentRow(std::min(static_cast<std::size_t>(row), FigureChart::foldedFrom(m_table)));
        {
            // selectRow() would otherwise report a changed row and come back here through the
            // table's connection.
            const QSignalBlocker quiet(m_figures->selectionModel());
            m_figures->selectRow(row);
        }
        showChosen(r);
    });
}

// Takes a row number of the chart. Below the fold it equals the table's row; from there on it
// stands for many. Without a fold, foldedFrom() is the number of rows, and a bar beyond them is
// turned away by the second check.
void StatsWindow::chooseBar(std::size_t bar) {
    const std::size_t folded = FigureChart::foldedFrom(m_table);
    if (bar < folded) {
        chooseRow(static_cast<int>(bar));
        return;
    }
    const FigureChart* chart = m_chart->chart();
    if (!chart || bar >= chart->table().rows.size())
        return;
    // The bar of all the figures folded together: their records, no one row of the table.
    withinMemory(messages::MemoryTask::ListTheRecords, [&] {
        // No single row is chosen, so the next row taken in the table, whichever it is, differs
        // from this and is accepted.
        m_chosenRow = -1;
        m_chart->setCurrentRow(bar);
        {
            const QSignalBlocker quiet(m_figures->selectionModel());
            m_figures->clearSelection();
        }
        // The row comes from the chart's own table, the one that has an entry for the folded bar.
        showChosen(chart->table().rows[bar]);
    });
}

// Shared end of both kinds of choice: lists the row's records and keeps them for chosenRecords()
// to hand out.
void StatsWindow::showChosen(const figures::Row& row) {
    RecordSet set = m_browser.recordSet(row.ordinals);
    m_recordsModel->setRecords(set);
    m_chosenSet = std::move(set);
    m_records->resizeColumnsToContents();
    m_chosen->setText(tr("Records of \"%1\": %2").arg(FigureChart::labelText(row)).arg(row.count));
    // Comes last. chosenRecords() must already give the new set when listeners ask, and a listener
    // may cause a recount that replaces the table row refers to.
    emit m_browser.recordSetsChanged();
}

// Called by the browser's sources when they want this window's offer. Empty before a count has
// succeeded and while nothing is chosen.
std::optional<RecordSet> StatsWindow::chosenRecords() const {
    if (!m_counted)
        return std::nullopt;
    return m_chosenSet;
}

void StatsWindow::showRecord(const QModelIndex& index) {
    const int position = m_recordsModel->positionAt(index.row());
    // A negative position means no record to go to. Skipping the current one avoids a second move
    // when a click raises both of the list's signals.
    if (position >= 0 && position != m_browser.curIndex())
        m_browser.goToPosition(position);
}

QString StatsWindow::chartTitle() const {
    const QString kind = tr(currentKind(*m_kind).title);
    if (m_causeGroup->currentIndex() > 0)
        return tr("Deaths by %1 - %2, %3").arg(kind, m_source->currentText(), m_causeGroup->currentText());
    return tr("Deaths by %1 - %2").arg(kind, m_source->currentText());
}

// The title and source line under which a chart is saved, copied or printed. The number is the
// table's total, so records without a month and year are left out of it for year-month figures.
chartimages::Captions StatsWindow::captions() const {
    const QLocale locale = Translation::installed().locale();
    QString records = m_source->currentText();
    if (m_causeGroup->currentIndex() > 0)
        records =
            tr("%1, %2", "the records counted, their cause group").arg(records, m_causeGroup->currentText());
    // One arg() call with all four texts fills the places in a single pass, so a "%1" inside a
    // file name stays as it is.
    const QString source =
        tr("%1 - %2 - %3 records counted - %4")
            .arg(QFileInfo(m_browser.fileName()).fileName(), records,
                 locale.toString(qulonglong(m_table.total)),
                 locale.toString(QDate::currentDate(), tr("d MMMM yyyy", "the day under a chart")));
    return {chartTitle(), source};
}

// With a chart of 640 by 400 and scroll bars of 16, scroll is 24 and the size is 964 by 744.
QSize StatsWindow::firstSize() const {
    // The chart at the size it needs beside the table, and the records' list below; no larger than the
    // screen leaves.
    const QSize chart = m_chart->sizeHint();
    const int scroll = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    QSize wanted(chart.width() + scroll + FiguresPaneWidth + 40, chart.height() + scroll + 320);
    wanted = wanted.expandedTo(QSize(900, 680));
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    // After the minimum of 900 by 680, so that the screen wins: on 1000 by 700 available, the
    // result is at most 900 by 630.
    if (screen)
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
    return wanted;
}

// Moves the cause group and Export Table to a second row when the window would not fit beside the
// main window. It first undoes an earlier split, so each call measures the one-row form and a
// larger screen gets it back.
void StatsWindow::fitChoicesToScreen() {
    const auto move = [](QWidget* widget, QBoxLayout* from, QBoxLayout* to, int at) {
        from->removeWidget(widget);
        to->insertWidget(at, widget);
    };
    if (m_moreChoices->indexOf(m_causeGroup) >= 0) {
        // Back on one line, before the stretch, to measure it.
        move(m_causeGroupLabel, m_moreChoices, m_choices, m_choices->count() - 1);
        // The label just put back has raised count() by one, so the box lands after it and still
        // before the stretch.
        move(m_causeGroup, m_moreChoices, m_choices, m_choices->count() - 1);
        move(m_exportTable, m_moreChoices, m_buttons, 3);
        // What is left is the stretch from the last split, which would otherwise add up with each
        // call. takeAt() hands the item over, so it is deleted here.
        while (QLayoutItem* item = m_moreChoices->takeAt(0))
            delete item;
    }
    // Drops the cached sizes, so that minimumSizeHint() below measures the row as it now stands.
    layout()->invalidate();
    const QWidget* main = parentWidget();
    const QScreen* screen = main ? main->screen() : this->screen();
    if (!main || !screen)
        return;
    // The main window's frame stands for the one this window is yet to have.
    const int frame = main->frameGeometry().width() - main->width();
    // The width left beside the main window: a screen of 1920, a main frame of 1216 and a frame of
    // 16 leave 688 less the gap.
    const int room =
        screen->availableGeometry().width() - main->frameGeometry().width() - WindowPlacement::Gap - frame;
    if (minimumSizeHint().width() <= room)
        return;
    move(m_causeGroupLabel, m_choices, m_moreChoices, 0);
    move(m_causeGroup, m_choices, m_moreChoices, 1);
    m_moreChoices->addStretch();
    // The label, the box and the stretch hold places 0 to 2, so Export Table goes to the right
    // end.
    move(m_exportTable, m_buttons, m_moreChoices, 3);
    layout()->invalidate();
}

// For "/data/deaths.db" counted by year and month with ".csv", gives
// "/data/deaths-deaths-by-year-and-month.csv". Only the last extension is dropped.
QString StatsWindow::suggestedName(const QString& suffix) const {
    const QFileInfo reg(m_browser.fileName());
    // The file's name in the program's own words, whatever the window's language.
    QString kind = QString::fromLatin1(currentKind(*m_kind).text).toLower();
    kind.replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString name = reg.completeBaseName() + QStringLiteral("-deaths-by-") + kind + suffix;
    // path() is "." for a file name without a folder; the bare name is then enough.
    return reg.path() == QStringLiteral(".") ? name : reg.path() + QLatin1Char('/') + name;
}

void StatsWindow::showError(const UserMessage& message) {
    // Even a message box needs some memory: when there is none, the message goes to stderr.
    if (!runWithinMemory([&] {
            m_seam.showMessage(this, RegisterView::MessageKind::Error,
                               QString::fromLatin1(messages::ProgramName), message.forDisplay());
        }))
        std::fputs("There is not enough memory for what was asked.\n", stderr);
}

// Runs a command and, if memory runs out, reports the task and returns false. Steps the command
// had finished are not undone, which is why count() has its own fallback instead of using this.
bool StatsWindow::withinMemory(messages::MemoryTask task, const std::function<void()>& command) {
    if (runWithinMemory(command))
        return true;
    showError(messages::outOfMemory(task));
    return false;
}
