#include "RelatedWindow.h"

#include "MemoryGuard.h"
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

RelatedWindow::RelatedWindow(RegisterBrowser& browser, QWidget* mainWindow)
    : QDialog(mainWindow), m_model(new RecordSetModel(browser, this)), m_follower(browser, *this) {
    setObjectName(QStringLiteral("RelatedWindow"));
    setWindowTitle(QStringLiteral("Related Records"));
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
    m_name->setTextFormat(Qt::PlainText);
    QFont nameFont = m_name->font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.2);
    m_name->setFont(nameFont);
    m_born = new QLabel(this);
    m_born->setObjectName(QStringLiteral("lblRelatedBorn"));
    m_born->setTextFormat(Qt::PlainText);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblRelatedMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tblRelated"));
    m_table->setAccessibleName(QStringLiteral("Related records"));
    m_table->setModel(m_model);
    setUpRecordTable(*m_table);
    m_table->setShowGrid(false);
    m_table->setToolTip(
        QStringLiteral("Click a record, or press Enter on it, to show it in the main window"));
    // A click chooses at once; Enter is handled in eventFilter, so that it never reaches a button.
    connect(m_table, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { choose(index.row()); });
    m_table->installEventFilter(this);

    auto* close = new QPushButton(QStringLiteral("C&lose"), this);
    close->setObjectName(QStringLiteral("btnCloseRelated"));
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
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
}

void RelatedWindow::present() {
    // Listed first, so that the window can be made as wide as the list's columns where there is room.
    m_follower.setActive(true);
    const QMargins margins = layout()->contentsMargins();
    const int columns = m_table->horizontalHeader()->length() + 2 * m_table->frameWidth() +
                        m_table->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right();
    WindowPlacement::of(*parentWidget())
        .present(*this, {QStringLiteral("relatedWindow"), QSize(std::max(620, columns), 420)});
    m_table->setFocus(Qt::ShortcutFocusReason);
}

void RelatedWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_follower.setActive(true);
}

void RelatedWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    m_follower.setActive(false);
}

void RelatedWindow::showRelated(const RelatedListing& listing) {
    m_name->setText(listing.name);
    m_name->setVisible(!listing.name.isEmpty());
    m_born->setText(listing.born);
    m_born->setVisible(!listing.born.isEmpty());
    std::vector<RecordSetModel::Section> sections;
    for (const RelatedListing::Group& group : listing.groups)
        sections.push_back({group.heading, group.records});
    m_model->setSections(std::move(sections));
    showMessage(listing.message);
    arrangeRows(listing.current);
}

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
    m_table->clearSpans();
    const int rows = m_model->rowCount();
    for (int row = 0; row < rows; ++row)
        if (m_model->isHeading(row))
            m_table->setSpan(row, 0, 1, RecordSetModel::ColumnCount);
    m_table->setVisible(rows > 0);
    // As wide as their texts, long names and places cut short; the user may widen them.
    m_table->resizeColumnsToContents();
    const int longest = m_table->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 28;
    for (int column : {RecordSetModel::Name, RecordSetModel::PlaceOfDeath})
        if (m_table->columnWidth(column) > longest)
            m_table->setColumnWidth(column, longest);
    // The record stood on before, else the first record listed.
    int row = current ? m_model->rowOfOrdinal(*current) : -1;
    for (int r = 0; row < 0 && r < rows; ++r)
        if (!m_model->isHeading(r))
            row = r;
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

void RelatedWindow::choose(int row) { m_follower.choose(m_model->positionAt(row)); }

bool RelatedWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_table->currentIndex().isValid()) {
            choose(m_table->currentIndex().row());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RelatedWindow::setWaitCursor(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}
