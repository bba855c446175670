/*
 * Builds the Statistics window, ties it to the register browser and places it on the screen. The
 * three boxes at the top decide what is counted: a change in them runs count(), which fills
 * m_table and shows it as chart and table. A bar or row chosen there fills the list of records
 * below, and a record chosen in that list moves the main window. News from the browser comes in
 * through the connections made in the constructor, which refill the boxes and count again where
 * needed. Work that may run out of memory goes through withinMemory(), which ends in a message
 * instead of an exception.
 */
#include "StatsWindow.h"

#include "Cp1252.h"
#include "DialogSeam.h"
#include "FigureChart.h"
#include "FigureChartView.h"
#include "MemoryGuard.h"
#include "Messages.h"
#include "OutputGuard.h"
#include "RecordSetModel.h"
#include "RegisterBrowser.h"
#include "StatsChoices.h"
#include "StatsFiguresModel.h"
#include "WindowPlacement.h"

#include <QBoxLayout>
#include <QComboBox>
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

using namespace statschoices;

// The table of figures beside the chart.
constexpr int FiguresPaneWidth = 260;

const QString AllCauses = QStringLiteral("All causes");

QPushButton* button(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter pressed in one of
    // the boxes would then set off a button such as Save Chart.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The order matters: the controls come first because the browser's handlers and the first count
// use them, and the window's own offer is registered before the sources are first read.
StatsWindow::StatsWindow(RegisterBrowser& browser, DialogSeam& seam, const OutputGuard& guard,
                         QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Window), m_browser(browser), m_seam(seam), m_guard(guard) {
    setObjectName(QStringLiteral("StatsWindow"));
    setWindowTitle(QStringLiteral("Statistics - ") + QLatin1String(messages::ProgramName));
    buildControls();
    // The browser tells in the middle of its own commands: nothing may be thrown back at it.
    connect(&m_browser, &RegisterBrowser::orderChanged, this,
            [this] { withinMemory("list the records", [this] { m_recordsModel->reload(); }); });
    // Another register always means a new count, even if the refill failed. count() stands outside
    // withinMemory() because it guards itself.
    connect(&m_browser, &RegisterBrowser::registerSwapped, this, [this] {
        withinMemory("count these records", [this] { fillRecordSources(); });
        count();
    });
    // Counts again only if the chosen source now gives another set than the one behind m_table.
    // The window's own choice of a bar also ends up here; its counted set is unchanged then, so
    // the bar stays chosen. If memory runs out during the comparison, other stays false and the
    // old figures remain.
    connect(&m_browser, &RegisterBrowser::recordSetsChanged, this, [this] {
        bool other = false;
        withinMemory("count these records", [&] {
            fillRecordSources();
            other = sourceSet() != m_counted;
        });
        if (other)
            count();
    });
    // The chosen bar's records, offered as "Statistics Selection".
    m_browser.recordSetSources().add(this, ownSource(), RecordSetSources::Export | RecordSetSources::Print,
                                     [this] { return chosenRecords(); });
    fillRecordSources();
    // Filling the source box starts no count, so the first one is asked for here.
    count();
}

StatsWindow::~StatsWindow() {
    // What it offers is kept in members that go before the QObject whose end would remove the source.
    m_browser.recordSetSources().remove(this);
}

void StatsWindow::buildControls() {
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("cbStatsKind"));
    // Added in the order of KindChoices, because currentKind() uses the box's index as the index
    // into that array.
    for (const KindChoice& k : KindChoices)
        m_kind->addItem(QString::fromLatin1(k.text));
    m_source = new QComboBox(this);
    m_source->setObjectName(QStringLiteral("cbStatsRecords"));
    m_causeGroup = new QComboBox(this);
    m_causeGroup->setObjectName(QStringLiteral("cbStatsCauseGroup"));
    // Must stay the first entry: an index above 0 is taken to mean that a group is chosen, here
    // and in the counting.
    m_causeGroup->addItem(AllCauses);
    for (std::string_view group : figures::causeGroupLabels())
        m_causeGroup->addItem(cp1252::decode(group));

    auto* choices = new QHBoxLayout;
    const auto labelled = [this, choices](const QString& text, QComboBox* box) {
        auto* label = new QLabel(text, this);
        label->setBuddy(box);
        choices->addWidget(label);
        choices->addWidget(box);
    };
    labelled(QStringLiteral("Count &by:"), m_kind);
    labelled(QStringLiteral("&Records:"), m_source);
    labelled(QStringLiteral("Cause &group:"), m_causeGroup);
    choices->addStretch();

    m_chart = new FigureChartView(this);
    m_chart->setObjectName(QStringLiteral("chartStats"));
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_chart);
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Base);

    m_figuresModel = new StatsFiguresModel(this);
    m_figures = new QTableView(this);
    m_figures->setObjectName(QStringLiteral("tblStatsFigures"));
    m_figures->setAccessibleName(QStringLiteral("Figures"));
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
    m_total->setWordWrap(true);
    // The limit leaves the extra width of a large window to the chart.
    figuresPane->setMaximumWidth(340);

    auto* top = new QSplitter(Qt::Horizontal, this);
    m_top = top;
    top->addWidget(scroll);
    top->addWidget(figuresPane);
    top->setStretchFactor(0, 3);
    top->setStretchFactor(1, 1);
    top->setSizes({640, FiguresPaneWidth});

    m_chosen = new QLabel(QStringLiteral("Choose a bar or a row to list its records."), this);
    m_chosen->setObjectName(QStringLiteral("lblStatsChosen"));
    m_recordsModel = new RecordSetModel(m_browser, this);
    m_records = new QTableView(this);
    m_records->setObjectName(QStringLiteral("tblStatsRecords"));
    m_records->setAccessibleName(QStringLiteral("Records of the chosen figure"));
    m_records->setModel(m_recordsModel);
    m_records->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_records->setSelectionMode(QAbstractItemView::SingleSelection);
    m_records->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_records->verticalHeader()->hide();
    m_records->horizontalHeader()->setStretchLastSection(true);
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
    QPushButton* save = button("btnStatsSaveChart", QStringLiteral("&Save Chart..."), this);
    QPushButton* copy = button("btnStatsCopyChart", QStringLiteral("C&opy Chart"), this);
    QPushButton* print = button("btnStatsPrintChart", QStringLiteral("&Print Chart..."), this);
    QPushButton* exportTable = button("btnStatsExportTable", QStringLiteral("&Export Table..."), this);
    QPushButton* close = button("btnStatsClose", QStringLiteral("Close"), this);
    for (QPushButton* b : {save, copy, print, exportTable})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);

    // Connected only now: adding the first item to an empty box changes its index from -1 to 0,
    // which would have started a count before the chart, the tables and their models existed.
    connect(m_kind, &QComboBox::currentIndexChanged, this, &StatsWindow::count);
    // activated comes only from the user's own choice, so a box refilled by the program does not
    // count by this way.
    connect(m_source, &QComboBox::activated, this, &StatsWindow::count);
    connect(m_causeGroup, &QComboBox::currentIndexChanged, this, &StatsWindow::count);
    connect(m_chart, &FigureChartView::rowChosen, this, &StatsWindow::chooseBar);
    // setModel() gives a view a new selection model, so this connection has to follow it; one made
    // earlier would listen to the old one.
    connect(m_figures->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& index) {
                // A row already chosen is not listed again. After the folded bar m_chosenRow is
                // -1, so every row can be chosen then.
                if (index.isValid() && index.row() != m_chosenRow)
                    chooseRow(index.row());
            });
    connect(m_records->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& index) { showRecord(index); });
    connect(m_records, &QTableView::clicked, this, &StatsWindow::showRecord);
    connect(save, &QPushButton::clicked, this, &StatsWindow::saveChart);
    connect(copy, &QPushButton::clicked, this, &StatsWindow::copyChart);
    connect(print, &QPushButton::clicked, this, &StatsWindow::printChart);
    connect(exportTable, &QPushButton::clicked, this, &StatsWindow::exportTable);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

// Places the window only the first time, so that it later comes back where the user left it. Needs
// a parent widget, beside which it is placed.
void StatsWindow::present() {
    if (!m_placed) {
        placeBeside(*this, *parentWidget(), firstSize());
    }
    show();
    if (!m_placed) {
        // The room goes to the chart.
        layout()->activate();
        // The splitter's width is known only once the window is shown and its layout has run. At
        // 1000 pixels the chart gets 740 and the table 260; the lower limit keeps the chart's
        // share from going to nothing or below in a narrow window.
        m_top->setSizes({std::max(FiguresPaneWidth, m_top->width() - FiguresPaneWidth), FiguresPaneWidth});
        m_placed = true;
    }
    raise();
    activateWindow();
    m_kind->setFocus(Qt::ShortcutFocusReason);
}

// Made from the boxes as they stand, not from m_table: "Deaths by place of death - ", then the
// source's name, then the cause group if one is chosen.
QString StatsWindow::chartTitle() const {
    QString title = QStringLiteral("Deaths by %1 - %2")
                        .arg(QString::fromLatin1(currentKind(*m_kind).title), m_source->currentText());
    if (m_causeGroup->currentIndex() > 0)
        title += QStringLiteral(", %1").arg(m_causeGroup->currentText());
    return title;
}

chartimages::Captions StatsWindow::captions() const {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QString records = m_source->currentText();
    if (m_causeGroup->currentIndex() > 0)
        records += QStringLiteral(", %1").arg(m_causeGroup->currentText());
    const QString source = QStringLiteral("%1 - %2 - %3 records counted - %4")
                               .arg(QFileInfo(m_browser.fileName()).fileName(), records,
                                    english.toString(qulonglong(m_table.total)),
                                    english.toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy")));
    return {chartTitle(), source};
}

// For a chart of 700 x 400 and a scroll bar of 16, the sum is 700 + 24 + 260 + 40 = 1024 by 400 +
// 24 + 320 = 744. On a screen with 1280 x 800 free, nine tenths are 1152 x 720, so the window
// opens at 1024 x 720. The limit is applied after the minimum of 900 x 680 and so wins on a small
// screen.
QSize StatsWindow::firstSize() const {
    // The chart at the size it needs beside the table, and the records' list below; no larger than the
    // screen leaves.
    const QSize chart = m_chart->sizeHint();
    const int scroll = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    QSize wanted(chart.width() + scroll + FiguresPaneWidth + 40, chart.height() + scroll + 320);
    wanted = wanted.expandedTo(QSize(900, 680));
    // The main window's screen, because this window opens beside it.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (screen)
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
    return wanted;
}

// Puts the file beside the register: for "/data/town.reg", counted by year and month, with ".csv",
// the result is "/data/town-deaths-by-year-and-month.csv". Only the last extension is dropped, so
// "town.old.reg" keeps "town.old".
QString StatsWindow::suggestedName(const QString& suffix) const {
    const QFileInfo reg(m_browser.fileName());
    QString kind = QString::fromLatin1(currentKind(*m_kind).text).toLower();
    kind.replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString name = reg.completeBaseName() + QStringLiteral("-deaths-by-") + kind + suffix;
    // QFileInfo gives "." as the path of a name without a folder; the suggestion is then a bare
    // name too.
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

// The task completes the message's sentence, as in "list the records". What the command had done
// before memory ran out is not taken back, so a command must leave the window usable at each step.
// False means that the user has been told already.
bool StatsWindow::withinMemory(const char* task, const std::function<void()>& command) {
    if (runWithinMemory(command))
        return true;
    showError(outOfMemoryMessage(QString::fromLatin1(task)));
    return false;
}
