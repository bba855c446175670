#include "RegisterBrowser.h"

#include "ClipboardText.h"
#include "Cp1252.h"
#include "DateSearch.h"
#include "Import.h"
#include "LetterBar.h"
#include "PageFinds.h"
#include "RecordRows.h"
#include "RegisterFile.h"
#include "TextRoutines.h"

#include <algorithm>

namespace {

QStringList decodeAll(const std::vector<std::string>& items) {
    QStringList r;
    r.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& s : items)
        r.append(cp1252::Decode(s));
    return r;
}

// The labels the key highlight recolours, caption and value.
constexpr const char* HighlightLabels[] = {"Label20", "lblBook", "Label0",  "lblPage", "Label1", "lblLine",
                                           "Label2",  "lblName", "Label6",  "lblFather", "Label7", "lblMother",
                                           "Label11", "lblDOD",  "Label12", "lblPOD",  "Label15", "lblPoI"};

enum Row { RowBook, RowPage, RowLine, RowName, RowRace, RowSex, RowAge, RowFather, RowMother, RowMrdSgl, RowPOB,
           RowOcc, RowDOD, RowPOD, RowCOD, RowDuration, RowPoI, RowDateOfInt, RowDateOfRecord, RowNotes };

// Restarts the window's painting however the copy ends.
class UpdateLock {
public:
    explicit UpdateLock(RegisterView& view) : m_view(view) { m_view.lockWindowUpdates(true); }
    ~UpdateLock() { m_view.lockWindowUpdates(false); }
    UpdateLock(const UpdateLock&) = delete;
    UpdateLock& operator=(const UpdateLock&) = delete;

private:
    RegisterView& m_view;
};

} // namespace

RegisterBrowser::RegisterBrowser(RegisterView& view, Options options)
    : m_view(view), m_options(std::move(options)), m_collation(std::make_unique<Collation>(m_options.localeName)),
      m_sorter(std::make_unique<RecordSorter>(*m_collation)) {
    m_letterTargets.fill(-1);
}

void RegisterBrowser::FormCreate() {
    m_caption = QString::fromLatin1(BaseCaption);
    m_view.setCaption(m_caption);

    std::vector<std::string_view> lines;
    RegisterReadResult read = ReadRegisterFile(m_options.fileName);
    if (read.ok)
        lines = read.text->lines;
    else
        m_view.showMessage(RegisterView::MessageKind::Error, read.error);

    ImportResult imported = LoadRecords(lines, *m_collation);
    m_records = std::move(imported.records);
    m_pageItems = std::move(imported.pages);
    m_view.setBoxItems("cbPage", decodeAll(m_pageItems));
    m_view.selectBoxItem("cbPage", 0);
    m_view.setBoxItems("cbMother", decodeAll(imported.mothers));
    m_view.selectBoxItem("cbMother", 0);
    m_view.setBoxItems("cbFather", decodeAll(imported.fathers));
    m_view.selectBoxItem("cbFather", 0);
    m_view.setBoxItems("cbPOD", decodeAll(imported.places));
    m_view.selectBoxItem("cbPOD", 0);
    m_view.setBoxItems("cbInter", decodeAll(imported.interments));
    m_view.selectBoxItem("cbInter", 0);

    QStringList months{QStringLiteral("Any")};
    months.append(m_options.monthNames);
    m_view.setBoxItems("cbMonth", months);
    m_view.selectBoxItem("cbMonth", 0);
    QStringList days{QStringLiteral("Any")};
    for (int d = 1; d <= 31; ++d)
        days.append(QString::number(d));
    m_view.setBoxItems("cbDay", days);
    m_view.selectBoxItem("cbDay", 0);

    QStringList years = decodeAll(imported.years);
    if (!imported.years.empty()) {
        m_firstYear = text::TextToInt(imported.years.front());
        m_lastYear = text::TextToInt(imported.years.back());
        m_caption += QStringLiteral(" (%1 - %2)").arg(m_firstYear).arg(m_lastYear);
        m_view.setCaption(m_caption);
    }
    years.prepend(QStringLiteral("Any"));
    m_view.setBoxItems("cbYear", years);
    m_view.selectBoxItem("cbYear", 0);

    // A register without any year still shows, orders and searches its records; only the caption
    // lacks the range, and FirstYear = LastYear = 0 lets just a year worth 0 through the date check.
    m_ready = !m_records.empty();
    packDeathKeys();
    m_searchStart = 0;
}

void RegisterBrowser::FormShow() {
    m_view.setActiveTab(TabName);
    SortBy(TabName);
    m_letterTargets.fill(-1);
    if (m_ready)
        m_letterTargets = LetterTargets(m_records);
    for (int i = 0; i < LetterCount; ++i) {
        const bool enabled = m_letterTargets[static_cast<std::size_t>(i)] >= 0;
        m_view.setLetterButton(i, enabled, enabled ? LetterHint(i) : NoNamesHint(i));
    }
    HighlightKeyField(TabName);
    if (!m_ready)
        return;
    m_curIndex = 0;
    m_curRecord = m_records[0].get();
    ShowRecord(m_curRecord);
}

void RegisterBrowser::FormClose() {
    while (!m_records.empty())
        m_records.pop_back();
    m_curRecord = nullptr;
    m_ready = false;
    btnClearPLClick();
}

QString RegisterBrowser::SexText(std::string_view sex) {
    char first = sex.empty() ? '\0' : sex.front();
    if (first >= 'a' && first <= 'z')
        first = static_cast<char>(first - 'a' + 'A');
    if (first == 'F')
        return QStringLiteral("Female");
    if (first == 'M')
        return QStringLiteral("Male");
    return cp1252::Decode(sex);
}

void RegisterBrowser::setValue(int row, const QString& text) {
    m_values[static_cast<std::size_t>(row)] = text;
    m_view.setLabelText(RecordRows[static_cast<std::size_t>(row)].valueLabel, text);
}

void RegisterBrowser::ShowRecord(PDeathRecord rec) {
    if (!rec)
        return;
    const auto d = [](std::string_view s) { return cp1252::Decode(s); };
    m_view.setLabelText("Label35", QString::number(m_curIndex + 1));
    setValue(RowBook, d(rec->Book));
    setValue(RowPage, d(rec->Page));
    m_view.selectBoxItem("cbPage", pageItemFor(rec->Page));
    setValue(RowLine, d(rec->Line));
    setValue(RowName, d(rec->Surname) + QStringLiteral(", ") + d(rec->GivenNames));
    setValue(RowRace, d(rec->Race));
    setValue(RowSex, SexText(rec->Sex));
    setValue(RowAge, d(rec->Age));
    setValue(RowFather, d(rec->Father));
    setValue(RowMother, d(rec->Mother));
    setValue(RowMrdSgl, d(rec->MarriedSingle));
    setValue(RowPOB, d(rec->PlaceOfBirth));
    setValue(RowOcc, d(rec->Occupation));
    setValue(RowDOD, d(rec->DateOfDeath));
    setValue(RowPOD, d(rec->PlaceOfDeath));
    setValue(RowCOD, d(rec->CauseOfDeath));
    setValue(RowDuration, d(rec->Duration));
    setValue(RowPoI, d(rec->PlaceOfInterment));
    setValue(RowDateOfInt, d(rec->DateOfInterment));
    setValue(RowDateOfRecord, d(rec->DateOfRecord));
    setValue(RowNotes, d(rec->Notes));
}

SheetTexts RegisterBrowser::shownTexts() const { return SheetTexts::withFixedCaptions(m_caption, m_values); }

// ---- sort orders -------------------------------------------------------------------------

void RegisterBrowser::SortBy(int tab) {
    m_sorter->sort(m_records, tab);
    packDeathKeys();
}

void RegisterBrowser::packDeathKeys() {
    // The date search walks the keys in list order; a packed copy keeps that walk in the cache.
    m_deathKeys.assign(m_records.size() * DeathKeySlot, '\0');
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        const std::string_view key = m_records[i]->DeathKey;
        char* slot = m_deathKeys.data() + i * DeathKeySlot;
        key.copy(slot, key.size());
        slot[DeathKeySlot - 1] = static_cast<char>(key.size());
    }
}

std::string_view RegisterBrowser::deathKeyAt(int index) const {
    const char* slot = m_deathKeys.data() + static_cast<std::size_t>(index) * DeathKeySlot;
    return {slot, static_cast<std::size_t>(slot[DeathKeySlot - 1])};
}

int RegisterBrowser::pageItemFor(std::string_view page) {
    // The first item equal to the page with letter case ignored; pages repeat, so each is
    // looked up once.
    const auto known = m_pageItemOf.find(std::string(page));
    if (known != m_pageItemOf.end())
        return known->second;
    int item = -1;
    for (std::size_t i = 0; i < m_pageItems.size(); ++i)
        if (m_collation->equal(m_pageItems[i], page)) {
            item = static_cast<int>(i);
            break;
        }
    m_pageItemOf.emplace(std::string(page), item);
    return item;
}

void RegisterBrowser::ShowPosition(int position) {
    if (position >= 0 && position < static_cast<int>(m_records.size()))
        showAt(position);
}

void RegisterBrowser::PageControl1Change() {
    if (!m_ready)
        return;
    const int tab = m_view.activeTab();
    m_view.setWaitCursor(true);
    m_view.processPendingEvents();
    SortBy(tab);
    m_curIndex = 0;
    m_curRecord = m_records[0].get();
    ShowRecord(m_curRecord);
    HighlightKeyField(tab);
    if (tab == TabPage)
        m_view.setBookIndex(0);
    m_view.setWaitCursor(false);
}

void RegisterBrowser::HighlightKeyField(int index) {
    for (const char* label : HighlightLabels)
        m_view.setLabelColor(label, Black);
    static const std::vector<std::vector<const char*>> green = {
        {"lblName", "Label2"},
        {"lblDOD", "Label11"},
        {"lblPage", "Label0", "lblLine", "Label1"},
        {"lblFather", "Label6"},
        {"lblMother", "Label7"},
        {"lblPOD", "Label12"},
        {"lblPoI", "Label15"},
    };
    if (index < 0 || index >= TabCount)
        return;
    for (const char* label : green[static_cast<std::size_t>(index)])
        m_view.setLabelColor(label, Green);
}

// ---- navigation --------------------------------------------------------------------------

void RegisterBrowser::showAt(int index) {
    m_curIndex = index;
    m_curRecord = m_records[static_cast<std::size_t>(index)].get();
    ShowRecord(m_curRecord);
}

void RegisterBrowser::moveTo(int index) {
    if (!m_ready)
        return;
    const int last = static_cast<int>(m_records.size()) - 1;
    showAt(std::clamp(index, 0, last));
    btnNewSearchClick();
}

void RegisterBrowser::btnFirstClick() { moveTo(0); }
void RegisterBrowser::btnPrevClick() { moveTo(m_curIndex - 1); }
void RegisterBrowser::btnNextClick() { moveTo(m_curIndex + 1); }
void RegisterBrowser::btnLastClick() { moveTo(static_cast<int>(m_records.size()) - 1); }
void RegisterBrowser::btnJumpLeftClick() { moveTo(m_curIndex - 10); }
void RegisterBrowser::btnJumpRightClick() { moveTo(m_curIndex + 10); }

void RegisterBrowser::SpeedButton1Click(int letter) {
    if (letter < 0 || letter >= LetterCount || m_letterTargets[static_cast<std::size_t>(letter)] < 0)
        return;
    moveTo(m_letterTargets[static_cast<std::size_t>(letter)]);
}

bool RegisterBrowser::FormKeyDown(int key, bool ctrl) {
    switch (NavigationFor(key, ctrl)) {
    case NavCommand::First: btnFirstClick(); return true;
    case NavCommand::Prev: btnPrevClick(); return true;
    case NavCommand::Next: btnNextClick(); return true;
    case NavCommand::Last: btnLastClick(); return true;
    case NavCommand::JumpLeft: btnJumpLeftClick(); return true;
    case NavCommand::JumpRight: btnJumpRightClick(); return true;
    case NavCommand::None: break;
    }
    if (ctrl && key == KeyC) {
        UpdateLock lock(m_view);
        mnuCopy2CBClick();
        return true;
    }
    return false;
}

// ---- date of death search ----------------------------------------------------------------

void RegisterBrowser::btnDeathDateClick() {
    const QString month = m_view.boxText("cbMonth");
    const QString day = m_view.boxText("cbDay");
    const QString year = m_view.boxText("cbYear");
    DateBoxes boxes;
    boxes.monthIndex = m_view.boxCurrentIndex("cbMonth");
    boxes.monthText = cp1252::Encode(month);
    boxes.dayText = cp1252::Encode(day);
    boxes.yearText = cp1252::Encode(year);
    std::string dateText;
    if (!ValidateSearchDate(boxes, m_firstYear, m_lastYear, dateText)) {
        // The message repeats the boxes as they stand, whatever the user typed into them.
        m_view.showMessage(RegisterView::MessageKind::Error,
                           QStringLiteral("Date \"%1\" is not valid.  Please check it.")
                               .arg(month + QLatin1Char(' ') + day + QStringLiteral(", ") + year));
        return;
    }
    const std::string pattern = DatePattern(boxes);
    const int count = searchableCount();
    for (int i = std::max(m_searchStart, 0); i < count; ++i) {
        if (!MatchDateKey(pattern, deathKeyAt(i)))
            continue;
        m_curIndex = i;
        const bool last = i == count - 1;
        m_searchStart = last ? 0 : i + 1;
        m_view.setButtonCaption("btnDeathDate", last ? QStringLiteral("Find") : QStringLiteral("Find next"));
        showAt(i);
        return;
    }
    m_view.showMessage(RegisterView::MessageKind::Information, QStringLiteral("Date not found"));
    m_searchStart = 0;
    m_view.setButtonCaption("btnDeathDate", QStringLiteral("Find"));
}

void RegisterBrowser::btnNewSearchClick() {
    m_view.selectBoxItem("cbDay", 0);
    m_view.selectBoxItem("cbMonth", 0);
    m_view.selectBoxItem("cbYear", 0);
    m_searchStart = 0;
    m_view.setButtonCaption("btnDeathDate", QStringLiteral("Find"));
}

void RegisterBrowser::cbMonthChange() { m_searchStart = 0; }

// ---- page, name and place finds ----------------------------------------------------------

void RegisterBrowser::btnGoClick() {
    const std::string book = std::to_string(m_view.bookIndex() + 1);
    const std::string page = GoPageText(cp1252::Encode(m_view.boxText("cbPage")));
    if (PageOutOfRange(page, m_pageItems)) {
        m_view.showMessage(RegisterView::MessageKind::Error, QStringLiteral("Number out of page range"));
        m_view.selectBoxItem("cbPage", pageItemFor(cp1252::Encode(m_values[RowPage])));
        return;
    }
    const int count = searchableCount();
    for (int i = 0; i < count; ++i) {
        const TDeathRecord& rec = *m_records[static_cast<std::size_t>(i)];
        if (rec.Book == book && rec.Page == page) {
            showAt(i);
            return;
        }
    }
    m_view.showMessage(RegisterView::MessageKind::Error, QStringLiteral("Book %1 does not contain Page %2")
                                                             .arg(QString::fromStdString(book))
                                                             .arg(text::TextToInt(page)));
}

void RegisterBrowser::findInBox(const char* box, int field) {
    const std::optional<std::string> encoded = cp1252::EncodeExact(m_view.boxText(box));
    if (!encoded)
        return; // a character the register cannot hold: no field equals the text
    const std::string& wanted = *encoded;
    const int count = searchableCount();
    for (int i = 0; i < count; ++i) {
        const TDeathRecord& rec = *m_records[static_cast<std::size_t>(i)];
        bool hit = false;
        switch (field) {
        case TabFather: hit = rec.Father == wanted; break;
        case TabMother: hit = rec.Mother == wanted; break;
        // The place lists hold the places as the import cleaned them, so compare in that form.
        case TabPlace: hit = PlaceOfDeathListText(rec.PlaceOfDeath) == wanted; break;
        case TabInterment: hit = PlaceOfInterListText(rec.PlaceOfInterment) == wanted; break;
        default: break;
        }
        if (hit) {
            showAt(i);
            return;
        }
    }
}

void RegisterBrowser::btnFatherClick() { findInBox("cbFather", TabFather); }
void RegisterBrowser::btnMotherClick() { findInBox("cbMother", TabMother); }
void RegisterBrowser::btnFindPODClick() { findInBox("cbPOD", TabPlace); }
void RegisterBrowser::btnFindInterClick() { findInBox("cbInter", TabInterment); }

// ---- output ------------------------------------------------------------------------------

void RegisterBrowser::reportPrinterFailure() {
    m_view.abortDocument();
    HighlightKeyField(m_view.activeTab());
    if (m_ready)
        showAt(m_curIndex);
    m_view.showMessage(RegisterView::MessageKind::Error, m_view.printerError());
}

void RegisterBrowser::btnPrintClick() {
    if (!m_ready || !m_view.execPrintDialog())
        return;
    HighlightKeyField(-1);
    m_view.processPendingEvents();
    if (!m_view.beginDocument() || !m_view.drawRecordSheet(shownTexts(), true) || !m_view.endDocument()) {
        reportPrinterFailure();
        return;
    }
    HighlightKeyField(m_view.activeTab());
}

void RegisterBrowser::btnAddToPLClick() {
    if (!m_ready)
        return;
    m_printList.push_back(m_records[static_cast<std::size_t>(m_curIndex)].get());
    m_view.setLabelText("lblPLCount", QString::number(m_printList.size()));
}

void RegisterBrowser::btnClearPLClick() {
    while (!m_printList.empty())
        m_printList.pop_back();
    m_view.setLabelText("lblPLCount", QStringLiteral("0"));
}

void RegisterBrowser::btnPrintPLClick() {
    if (m_printList.empty()) {
        m_view.showMessage(RegisterView::MessageKind::Information, QStringLiteral("The Print List is empty."));
        return;
    }
    if (!m_view.execPrintDialog())
        return;
    HighlightKeyField(-1);
    m_view.processPendingEvents();
    if (!m_view.beginDocument()) {
        reportPrinterFailure();
        return;
    }
    const std::size_t n = m_printList.size();
    for (std::size_t i = 0; i < n; ++i) {
        m_curRecord = m_printList[i];
        ShowRecord(m_curRecord);
        const bool ok = m_view.drawRecordSheet(shownTexts(), i % 2 == 0) &&
                        (i % 2 == 0 || i == n - 1 || m_view.newPage());
        if (!ok) {
            reportPrinterFailure();
            return;
        }
    }
    if (!m_view.endDocument()) {
        reportPrinterFailure();
        return;
    }
    HighlightKeyField(m_view.activeTab());
    // Back to the record the cursor stands on, so the view, the record number and the next
    // command agree again.
    showAt(m_curIndex);
}

void RegisterBrowser::mnuCopy2CBClick() {
    if (!m_ready)
        return;
    m_view.setClipboardText(ClipboardText(shownTexts()));
}

void RegisterBrowser::mnuAboutClick() { m_view.showAboutWindow(); }
