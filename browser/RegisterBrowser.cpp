#include "RegisterBrowser.h"

#include "Controls.h"
#include "Cp1252.h"
#include "Import.h"
#include "LetterBar.h"
#include "RecordTexts.h"
#include "SortKeys.h"
#include "TextRoutines.h"

#include <QFile>
#include <QSignalBlocker>

#include <algorithm>

RegisterBrowser::RegisterBrowser(RegisterView& view, Options options)
    : m_view(view), m_options(std::move(options)),
      m_collation(std::make_unique<Collation>(m_options.localeName)),
      m_register(std::make_shared<Register>()) {
    m_letterTargets.fill(-1);
    addOwnRecordSetSources();
}

RegisterBrowser::~RegisterBrowser() = default;

// ---- life cycle ----------------------------------------------------------------------------------

RegisterBrowser::LoadResult RegisterBrowser::load(const std::string& path, const QString& name,
                                                  std::shared_ptr<Register>& loaded, const AcceptText& accept,
                                                  bool sayWhy) {
    Register::OpenOptions options;
    options.reading = m_options.reading;
    options.accept = accept;
    options.progress = [&](std::size_t done, std::size_t total) { m_view.loadProgress(name, done, total); };
    Register::Opened opened = Register::open(path, *m_collation, options);
    m_view.loadFinished();
    LoadResult result;
    result.failure = opened.failure;
    result.declined = opened.declined;
    loaded = std::move(opened.reg);
    if (result.failure != RegisterReadResult::Failure::None)
        m_view.showMessage(
            RegisterView::MessageKind::Error,
            Notice{Notice::What::CannotOpenFile, {name}, result.failure, sayWhy ? opened.error : 0});
    return result;
}

RegisterBrowser::LoadResult RegisterBrowser::FormCreate() {
    m_caption = m_view.text(BrowserText::Caption);
    m_view.setCaption(m_caption);
    std::string path = m_options.filePath;
    if (path.empty()) {
        const QByteArray encoded = QFile::encodeName(m_options.fileName);
        path.assign(encoded.constData(), static_cast<std::size_t>(encoded.size()));
    }
    std::shared_ptr<Register> loaded;
    // The register of the working folder that cannot be opened at start is "Cannot open file
    // Obitra.mrv." as it has always been; a register named by the user is told with the reason.
    const LoadResult result = load(path, m_options.fileName, loaded, {}, !m_options.filePath.empty());
    // A register that cannot be read leaves the window open with no records.
    {
        const QSignalBlocker quiet(this);
        install(loaded ? std::move(loaded) : std::make_shared<Register>());
        m_fileName = m_options.fileName;
        m_filePath = path;
    }
    emit registerSwapped();
    return result;
}

void RegisterBrowser::install(std::shared_ptr<Register> loaded) {
    m_register = std::move(loaded);
    const LoadedRegister& reg = m_register->contents();
    m_records = reg.fileOrder;
    m_curRecord = nullptr;
    m_curIndex = 0;
    m_pageItemOf.clear();
    const auto items = [this](const std::vector<std::string_view>& list, QString first = {}) {
        return std::make_shared<RegisterItems>(m_register, list, std::move(first));
    };
    m_view.setBoxItems(ctl::cbPage, items(reg.pages));
    m_view.selectBoxItem(ctl::cbPage, 0);
    m_view.setBoxItems(ctl::cbMother, items(reg.mothers));
    m_view.selectBoxItem(ctl::cbMother, 0);
    m_view.setBoxItems(ctl::cbFather, items(reg.fathers));
    m_view.selectBoxItem(ctl::cbFather, 0);
    m_view.setBoxItems(ctl::cbPOD, items(reg.places));
    m_view.selectBoxItem(ctl::cbPOD, 0);
    m_view.setBoxItems(ctl::cbInter, items(reg.interments));
    m_view.selectBoxItem(ctl::cbInter, 0);

    const QString any = m_view.text(BrowserText::Any);
    QStringList months{any};
    months.append(m_options.monthNames);
    m_view.setBoxItems(ctl::cbMonth, std::make_shared<TextItems>(months));
    m_view.selectBoxItem(ctl::cbMonth, 0);
    QStringList days{any};
    for (int d = 1; d <= 31; ++d)
        days.append(QString::number(d));
    m_view.setBoxItems(ctl::cbDay, std::make_shared<TextItems>(days));
    m_view.selectBoxItem(ctl::cbDay, 0);

    // A register without any year still shows, orders and searches its records; only the caption
    // lacks the range, and FirstYear = LastYear = 0 lets just a year worth 0 through the date check.
    m_firstYear = reg.years.empty() ? 0 : text::TextToInt(reg.years.front());
    m_lastYear = reg.years.empty() ? 0 : text::TextToInt(reg.years.back());
    m_caption = reg.years.empty() ? m_view.text(BrowserText::Caption)
                                  : m_view.text(BrowserText::CaptionWithYears,
                                                {QString::number(m_firstYear), QString::number(m_lastYear)});
    m_view.setCaption(m_caption);
    m_view.setBoxItems(ctl::cbYear, items(reg.years, any));
    m_view.selectBoxItem(ctl::cbYear, 0);

    m_searchStart = 0;
    reordered();
}

void RegisterBrowser::FormShow() {
    m_view.setActiveTab(TabName);
    showFirstInNameOrder();
}

void RegisterBrowser::showFirstInNameOrder() {
    sortBy(TabName);
    m_letterTargets = letterTargetsOf(m_records);
    for (int i = 0; i < LetterCount; ++i) {
        const bool enabled = m_letterTargets[static_cast<std::size_t>(i)] >= 0;
        const QString letter(QChar('A' + i));
        m_view.setLetterButton(
            i, enabled, m_view.text(enabled ? BrowserText::LetterHint : BrowserText::NoNamesHint, {letter}));
    }
    HighlightKeyField(TabName);
    if (!hasRecords())
        return;
    m_curIndex = 0;
    m_curRecord = m_records[0];
    ShowRecord(m_curRecord);
    emit recordShown();
}

RegisterBrowser::LoadResult RegisterBrowser::openRegister(const std::string& path, const QString& name,
                                                          const AcceptText& accept) {
    std::shared_ptr<Register> loaded;
    const LoadResult result = load(path, name, loaded, accept);
    if (result.ok())
        openRegister(std::move(loaded), name);
    return result;
}

void RegisterBrowser::openRegister(std::shared_ptr<Register> reg, const QString& name) {
    {
        const QSignalBlocker quiet(this);
        swapIn(std::move(reg), name);
    }
    emit registerSwapped();
}

void RegisterBrowser::swapIn(std::shared_ptr<Register> reg, const QString& name) {
    btnClearPLClick();
    m_filePath = reg->path();
    install(std::move(reg));
    m_fileName = name;
    for (int row = 0; row < RecordRowCount; ++row)
        setValue(row, QString());
    m_view.setLabelText(ctl::RecordNumber, QString());
    m_view.setActiveTab(TabName);
    m_view.setBookIndex(0);
    showFirstInNameOrder();
    btnNewSearchClick();
}

void RegisterBrowser::FormClose() {
    {
        const QSignalBlocker quiet(this);
        m_records.clear();
        m_curRecord = nullptr;
        btnClearPLClick();
        m_register = std::make_shared<Register>();
        reordered();
    }
    emit registerSwapped();
}

void RegisterBrowser::setValue(int row, const QString& text) {
    m_values[static_cast<std::size_t>(row)] = text;
    m_view.setLabelText(RecordRows[static_cast<std::size_t>(row)].valueLabel, text);
}

void RegisterBrowser::ShowRecord(PDeathRecord rec) {
    if (!rec)
        return;
    m_view.setLabelText(ctl::RecordNumber, QString::number(m_curIndex + 1));
    const std::array<QString, RecordRowCount> values = recordtexts::valueTexts(*rec);
    for (int row = 0; row < RecordRowCount; ++row) {
        setValue(row, values[static_cast<std::size_t>(row)]);
        if (row == RowPage)
            m_view.selectBoxItem(ctl::cbPage,
                                 pageItemFor(rec->fields()[static_cast<std::size_t>(Field::Page)]));
    }
}

SheetTexts RegisterBrowser::shownTexts() const { return SheetTexts::withFixedCaptions(m_caption, m_values); }

// ---- sort orders ---------------------------------------------------------------------------------

void RegisterBrowser::sortBy(int tab) {
    sortRecords(m_records, m_register->contents(), tab, *m_collation, [this] { m_view.keepAlive(); });
    reordered();
}

const DeathKeyWalk& RegisterBrowser::deathKeys() const {
    if (m_deathKeysStale) {
        m_deathKeys.assign(m_records);
        m_deathKeysStale = false;
    }
    return m_deathKeys;
}

void RegisterBrowser::reordered() {
    m_positionOf.clear();
    m_deathKeysStale = true;
    emit orderChanged();
}

int RegisterBrowser::positionOf(std::uint32_t ordinal) const {
    if (m_positionOf.size() != m_register->size()) {
        m_positionOf.assign(m_register->size(), -1);
        for (std::size_t p = 0; p < m_records.size(); ++p)
            if (m_records[p]->Ordinal < m_positionOf.size())
                m_positionOf[m_records[p]->Ordinal] = static_cast<int>(p);
    }
    return ordinal < m_positionOf.size() ? m_positionOf[ordinal] : -1;
}

int RegisterBrowser::pageItemFor(std::string_view page) {
    // The first item equal to the page with letter case ignored; pages repeat, so each is
    // looked up once.
    const auto known = m_pageItemOf.find(std::string(page));
    if (known != m_pageItemOf.end())
        return known->second;
    int item = -1;
    const std::vector<std::string_view>& pages = m_register->contents().pages;
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (m_collation->equal(pages[i], page)) {
            item = static_cast<int>(i);
            break;
        }
    m_pageItemOf.emplace(std::string(page), item);
    return item;
}

void RegisterBrowser::showPosition(int position) {
    if (position >= 0 && position < static_cast<int>(m_records.size()))
        showAt(position);
}

void RegisterBrowser::PageControl1Change() {
    const int tab = m_view.activeTab();
    if (!hasRecords()) {
        // Nothing to sort or show; the key captions still follow the tab.
        HighlightKeyField(tab);
        return;
    }
    m_view.setWaitCursor(true);
    m_view.processPendingEvents();
    sortBy(tab);
    m_curIndex = 0;
    m_curRecord = m_records[0];
    ShowRecord(m_curRecord);
    emit recordShown();
    HighlightKeyField(tab);
    if (tab == TabPage)
        m_view.setBookIndex(0);
    m_view.setWaitCursor(false);
}

void RegisterBrowser::HighlightKeyField(int index) {
    for (const RecordRow& row : RecordRows)
        if (row.keyField) {
            m_view.setLabelColor(row.captionLabel, Black);
            m_view.setLabelColor(row.valueLabel, Black);
        }
    if (index < 0 || index >= TabCount)
        return;
    for (const RecordRow& row : RecordRows)
        if (row.greenOnTab == index) {
            m_view.setLabelColor(row.valueLabel, Green);
            m_view.setLabelColor(row.captionLabel, Green);
        }
}
