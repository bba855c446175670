// The import window's controls and their wiring.
#include "FieldHeader.h"
#include "ImportDialog.h"
#include "ImportModels.h"
#include "RecordTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Returns the widget with its own type, so that creating, naming and assigning it fit in one
// expression.
template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The model goes in before the helpers run, so that they meet a table that already has its
// columns. Whatever is set on the horizontal header here lasts only as long as that header: a
// caller that puts in another one has to set it again.
QTableView* table(QWidget* parent, const char* name, QAbstractItemModel* model) {
    auto* t = named(new QTableView(parent), name);
    t->setModel(model);
    setUpRecordTable(*t);
    t->verticalHeader()->show();
    t->horizontalHeader()->setStretchLastSection(false);
    t->horizontalHeader()->setDefaultSectionSize(130);
    widenToTitles(*t);
    t->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    return t;
}

// Stacks the widgets from top to bottom in the order given. The layout moves them from the dialog
// into the box, and the box, made without a parent, is owned by the splitter once it is added
// there.
QWidget* group(const QString& title, std::initializer_list<QWidget*> widgets) {
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    for (QWidget* w : widgets)
        layout->addWidget(w);
    return box;
}

} // namespace

// The models come first because the tables and the report list take them as they are made. The
// option signals are connected at the very end, when every control that a slot may touch exists.
void ImportDialog::buildControls() {
    m_rowsModel = new TranscriptionRowsModel(m_session, this);
    m_registerModel = new RegisterRowsModel(m_session, this);
    m_reportModel = new ImportReportModel(m_session, this);

    m_summary = named(new QLabel(this), "lblImportFile");
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_delimiter = named(new QComboBox(this), "cbDelimiter");
    // Each item carries the delimiter itself as its data, so the choice can be read without regard
    // to the translated label or its position.
    m_delimiter->addItem(tr("Comma"), QChar::fromLatin1(','));
    m_delimiter->addItem(tr("Semicolon"), QChar::fromLatin1(';'));
    m_delimiter->addItem(tr("Tab"), QChar::fromLatin1('\t'));
    m_delimiter->addItem(tr("Vertical bar"), QChar::fromLatin1('|'));
    m_encoding = named(new QComboBox(this), "cbEncoding");
    m_encoding->addItems({QStringLiteral("UTF-8"), QStringLiteral("Windows-1252")});
    m_header = named(new QCheckBox(tr("First row names the columns"), this), "chkHeader");
    m_dayFirst = named(new QCheckBox(tr("Day before month (D/M/Y)"), this), "chkDayFirst");
    // The letter after & moves the focus to the box only because of the buddy; a label takes no
    // focus itself.
    auto* delimiterLabel = new QLabel(tr("&Delimiter:"), this);
    delimiterLabel->setBuddy(m_delimiter);
    auto* encodingLabel = new QLabel(tr("&Encoding:"), this);
    encodingLabel->setBuddy(m_encoding);
    auto* options = new QHBoxLayout;
    // The list's type is written out because labels, combo boxes and check boxes have different
    // pointer types, from which none could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{delimiterLabel, m_delimiter, encodingLabel, m_encoding,
                                                      m_header, m_dayFirst})
        options->addWidget(w);
    options->addStretch();

    m_rows = table(this, "tvTranscription", m_rowsModel);
    // Takes the place of the header that table() set up, so the section width has to be given
    // again. It is put in after the model, which the view then hands on to it.
    m_fieldHeader = new FieldHeader(m_rows);
    m_fieldHeader->setObjectName(QStringLiteral("hdrFields"));
    m_rows->setHorizontalHeader(m_fieldHeader);
    m_fieldHeader->setDefaultSectionSize(130);
    // Scrolling sideways moves the columns, so the boxes have to be placed again at each change.
    connect(m_rows->horizontalScrollBar(), &QScrollBar::valueChanged, m_fieldHeader,
            &FieldHeader::placeBoxes);
    m_constants = named(new QLabel(this), "lblConstants");
    m_constants->setWordWrap(true);
    m_register = table(this, "tvRegister", m_registerModel);
    // The two tables show the same rows: a row chosen in one is chosen in the other.
    for (QTableView* from : {m_rows, m_register}) {
        // Joined both ways without an endless loop, since setValue signals only a change:
        // scrolling one table to 40 sets the other to 40, whose signal finds the first already
        // there.
        QTableView* to = from == m_rows ? m_register : m_rows;
        connect(from->verticalScrollBar(), &QScrollBar::valueChanged, to->verticalScrollBar(),
                &QScrollBar::setValue);
    }

    m_reportCount = named(new QLabel(this), "lblReport");
    m_report = named(new QListView(this), "lvReport");
    m_report->setModel(m_reportModel);
    // One line is measured and its height taken for all, which keeps a long report quick to lay
    // out.
    m_report->setUniformItemSizes(true);
    m_report->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A line of the report is not a row of the file: rowOf turns the line's position into the
    // file's row number, which is what showRow expects. Where one click raises both signals, the
    // same row is just shown twice.
    const auto toRow = [this](const QModelIndex& index) { showRow(m_reportModel->rowOf(index.row())); };
    connect(m_report, &QListView::clicked, this, toRow);
    connect(m_report, &QListView::activated, this, toRow);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(group(tr("The file's rows, and what each column goes to"), {m_rows, m_constants}));
    splitter->addWidget(group(tr("The rows as the register will hold them"), {m_register}));
    splitter->addWidget(group(tr("Report"), {m_reportCount, m_report}));
    // The indexes follow the order in which the groups were added above.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setStretchFactor(2, 1);

    auto* load = named(new QPushButton(tr("Load Profile..."), this), "btnLoadProfile");
    auto* save = named(new QPushButton(tr("Save Profile..."), this), "btnSaveProfile");
    m_import = named(new QPushButton(tr("Import"), this), "btnImport");
    auto* cancel = named(new QPushButton(tr("Cancel"), this), "btnCancel");
    m_import->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(load);
    buttons->addWidget(save);
    buttons->addStretch();
    buttons->addWidget(m_import);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addLayout(options);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    resize(980, 700);

    // activated comes only from the user's choice, but toggled also from setChecked in code. Code
    // that sets the two check boxes therefore runs optionChanged unless it blocks their signals.
    connect(m_delimiter, &QComboBox::activated, this, &ImportDialog::optionChanged);
    connect(m_encoding, &QComboBox::activated, this, &ImportDialog::optionChanged);
    connect(m_header, &QCheckBox::toggled, this, &ImportDialog::optionChanged);
    connect(m_dayFirst, &QCheckBox::toggled, this, &ImportDialog::optionChanged);
    connect(load, &QPushButton::clicked, this, &ImportDialog::loadProfile);
    connect(save, &QPushButton::clicked, this, &ImportDialog::saveProfile);
    connect(m_import, &QPushButton::clicked, this, &ImportDialog::import);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}
