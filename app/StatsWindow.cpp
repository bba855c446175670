#include "StatsWindow.h"

#include "DialogSeam.h"
#include "FigureChart.h"
#include "FigureChartView.h"
#include "Messages.h"
#include "OutputGuard.h"
#include "RecordSetModel.h"
#include "RegisterBrowser.h"
#include "WindowPlacement.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>

#include <algorithm>
#include <new>

namespace {

struct KindChoice {
    figures::Kind kind;
    const char* text;  // in the "Count by" box
    const char* title; // of the chart: "Deaths by ..."
};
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

const KindChoice& currentKind(const QComboBox& box) { return KindChoices[std::max(0, box.currentIndex())]; }

QString ownSource() { return StatsWindow::tr("Statistics Selection"); }

QPushButton* button(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

StatsWindow::StatsWindow(RegisterBrowser& browser, DialogSeam& seam, const OutputGuard& guard,
                         QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Window), m_browser(browser), m_seam(seam), m_guard(guard) {
    setObjectName(QStringLiteral("StatsWindow"));
    setWindowTitle(tr("Statistics - %1").arg(QCoreApplication::translate("Messages", messages::ProgramName)));
    buildControls();
    connect(&m_browser, &RegisterBrowser::orderChanged, this, [this] { m_recordsModel->reload(); });
    connect(&m_browser, &RegisterBrowser::registerSwapped, this, [this] {
        fillRecordSources();
        count();
    });
    connect(&m_browser, &RegisterBrowser::recordSetsChanged, this, [this] {
        fillRecordSources();
        if (sourceSet() != m_counted)
            count();
    });
    // The chosen bar's records, offered as "Statistics Selection".
    m_browser.recordSetSources().add(this, ownSource(), RecordSetSources::Export | RecordSetSources::Print,
                                     [this] { return chosenRecords(); });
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
    m_causeGroup->addItem(tr("All causes"));
    // The groups in the window's words, each item holding its group.
    for (std::string_view group : figures::causeGroupLabels())
        m_causeGroup->addItem(QCoreApplication::translate("Figures", std::string(group).c_str()),
                              QByteArray(group.data(), static_cast<qsizetype>(group.size())));

    auto* choices = new QHBoxLayout;
    const auto labelled = [this, choices](const QString& text, QComboBox* box) {
        auto* label = new QLabel(text, this);
        label->setBuddy(box);
        choices->addWidget(label);
        choices->addWidget(box);
    };
    labelled(tr("Count &by:"), m_kind);
    labelled(tr("&Records:"), m_source);
    labelled(tr("Cause &group:"), m_causeGroup);
    choices->addStretch();

    m_chart = new FigureChartView(this);
    m_chart->setObjectName(QStringLiteral("chartStats"));
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_chart);
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Base);

    m_figures = new QTableWidget(this);
    m_figures->setObjectName(QStringLiteral("tblStatsFigures"));
    m_figures->setAccessibleName(tr("Figures"));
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
    figuresPane->setMaximumWidth(340);

    auto* top = new QSplitter(Qt::Horizontal, this);
    top->addWidget(scroll);
    top->addWidget(figuresPane);
    top->setStretchFactor(0, 3);
    top->setStretchFactor(1, 1);
    top->setSizes({640, 260});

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
    QPushButton* save = button("btnStatsSaveChart", tr("&Save Chart..."), this);
    QPushButton* copy = button("btnStatsCopyChart", tr("C&opy Chart"), this);
    QPushButton* print = button("btnStatsPrintChart", tr("&Print Chart..."), this);
    QPushButton* exportTable = button("btnStatsExportTable", tr("&Export Table..."), this);
    QPushButton* close = button("btnStatsClose", tr("Close"), this);
    for (QPushButton* b : {save, copy, print, exportTable})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);

    connect(m_kind, &QComboBox::currentIndexChanged, this, &StatsWindow::count);
    connect(m_source, &QComboBox::activated, this, &StatsWindow::count);
    connect(m_causeGroup, &QComboBox::currentIndexChanged, this, &StatsWindow::count);
    connect(m_chart, &FigureChartView::rowChosen, this,
            [this](std::size_t row) { chooseRow(static_cast<int>(row)); });
    connect(m_figures, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row != m_chosenRow)
            chooseRow(row);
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

void StatsWindow::present() {
    if (!m_placed) {
        placeBeside(*this, *parentWidget(), QSize(900, 680));
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
    m_kind->setFocus(Qt::ShortcutFocusReason);
}

void StatsWindow::fillRecordSources() {
    const QString current = m_source->currentText();
    auto* model = new QStandardItemModel(m_source);
    for (const RecordSetSources::Offer& offer :
         m_browser.recordSetSources().offers(RecordSetSources::Export)) {
        // Its own selection is counted already.
        if (offer.name == ownSource())
            continue;
        auto* item = new QStandardItem(offer.name);
        item->setEnabled(offer.set.has_value());
        model->appendRow(item);
    }
    const QSignalBlocker quiet(m_source);
    m_source->setModel(model);
    int index = m_source->findText(current);
    if (index < 0 || !model->item(index)->isEnabled())
        index = 0;
    m_source->setCurrentIndex(index);
}

std::optional<RecordSet> StatsWindow::sourceSet() const {
    const QString name = m_source->currentText();
    for (const RecordSetSources::Offer& offer : m_browser.recordSetSources().offers(RecordSetSources::Export))
        if (offer.name == name)
            return offer.set;
    return std::nullopt;
}

RecordList StatsWindow::countedRecords(const RecordSet& set) const {
    RecordList records;
    if (!set.isOf(m_browser.currentRegister()) || !m_browser.hasRecords())
        return records;
    std::vector<std::uint32_t> ordinals = set.ordinals();
    // Counted in file order (groups are labelled by the form met first), each record once.
    std::sort(ordinals.begin(), ordinals.end());
    ordinals.erase(std::unique(ordinals.begin(), ordinals.end()), ordinals.end());
    const RecordList& fileOrder = m_browser.currentRegister().fileOrder();
    const bool allCauses = m_causeGroup->currentIndex() <= 0;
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

void StatsWindow::count() {
    const figures::Kind kind = currentKind(*m_kind).kind;
    try {
        m_counted = sourceSet();
        const RecordList records = m_counted ? countedRecords(*m_counted) : RecordList();
        m_table = figures::count(kind, records);
        m_total->setText(m_table.total == records.size()
                             ? tr("%1 records counted").arg(m_table.total)
                             : tr("%1 of %2 records counted (the others give no month and year)")
                                   .arg(m_table.total)
                                   .arg(records.size()));
    } catch (const std::bad_alloc&) {
        m_table = figures::Table{kind, {}, 0};
        m_total->setText(QString());
        showError(tr("There is not enough memory to count these records."));
    }
    showTable();
}

void StatsWindow::showTable() {
    m_chart->setTable(m_table);
    m_chart->setAccessibleName(chartTitle());
    const bool months = m_table.kind == figures::Kind::YearMonth;
    const QSignalBlocker quiet(m_figures);
    m_figures->clear();
    m_figures->setColumnCount(months ? 3 : 2);
    m_figures->setHorizontalHeaderLabels(months ? QStringList{tr("Month"), tr("Deaths"), tr("Unusual")}
                                                : QStringList{tr(currentKind(*m_kind).text), tr("Deaths")});
    m_figures->setRowCount(static_cast<int>(m_table.rows.size()));
    for (std::size_t i = 0; i < m_table.rows.size(); ++i) {
        const figures::Row& row = m_table.rows[i];
        const int r = static_cast<int>(i);
        m_figures->setItem(r, 0, new QTableWidgetItem(FigureChart::labelText(row)));
        auto* count = new QTableWidgetItem(QString::number(row.count));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_figures->setItem(r, 1, count);
        if (months)
            m_figures->setItem(r, 2, new QTableWidgetItem(row.flagged ? tr("yes") : QString()));
    }
    m_figures->resizeColumnsToContents();
    m_chosenRow = -1;
    m_chosen->setText(tr("Choose a bar or a row to list its records."));
    m_recordsModel->setRecords(RecordSet());
}

void StatsWindow::chooseRow(int row) {
    if (row < 0 || row >= static_cast<int>(m_table.rows.size()))
        return;
    m_chosenRow = row;
    const figures::Row& r = m_table.rows[static_cast<std::size_t>(row)];
    m_chart->setCurrentRow(static_cast<std::size_t>(row));
    {
        const QSignalBlocker quiet(m_figures);
        m_figures->selectRow(row);
    }
    m_recordsModel->setRecords(m_browser.recordSet(r.ordinals));
    m_records->resizeColumnsToContents();
    m_chosen->setText(tr("Records of \"%1\": %2").arg(FigureChart::labelText(r)).arg(r.count));
    emit m_browser.recordSetsChanged();
}

std::optional<RecordSet> StatsWindow::chosenRecords() const {
    if (m_chosenRow < 0 || !m_counted)
        return std::nullopt;
    return m_browser.recordSet(m_table.rows[static_cast<std::size_t>(m_chosenRow)].ordinals);
}

void StatsWindow::showRecord(const QModelIndex& index) {
    const int position = m_recordsModel->positionAt(index.row());
    if (position >= 0 && position != m_browser.curIndex())
        m_browser.goToPosition(position);
}

QString StatsWindow::chartTitle() const {
    const QString kind = tr(currentKind(*m_kind).title);
    if (m_causeGroup->currentIndex() > 0)
        return tr("Deaths by %1 - %2, %3").arg(kind, m_source->currentText(), m_causeGroup->currentText());
    return tr("Deaths by %1 - %2").arg(kind, m_source->currentText());
}

QString StatsWindow::suggestedName(const QString& suffix) const {
    const QFileInfo reg(m_browser.fileName());
    // The file's name in the program's own words, whatever the window's language.
    QString kind = QString::fromLatin1(currentKind(*m_kind).text).toLower();
    kind.replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString name = reg.completeBaseName() + QStringLiteral("-deaths-by-") + kind + suffix;
    return reg.path() == QStringLiteral(".") ? name : reg.path() + QLatin1Char('/') + name;
}

void StatsWindow::showError(const UserMessage& message) {
    showProgramMessage(m_seam, this, RegisterView::MessageKind::Error, message);
}
