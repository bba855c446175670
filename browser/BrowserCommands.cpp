// The register browser's searches and output: the date of death search, the page, name and place
// finds, printing, the print list and the clipboard.
#include "RegisterBrowser.h"

#include "Controls.h"
#include "Cp1252.h"
#include "DateSearch.h"
#include "Finds.h"
#include "RecordTexts.h"
#include "SheetLayout.h"
#include "Tabs.h"
#include "TextRoutines.h"

#include <QScopeGuard>

#include <algorithm>
#include <optional>

// ---- date of death search ------------------------------------------------------------------------

void RegisterBrowser::btnDeathDateClick() {
    const QString month = m_view.boxText(ctl::cbMonth);
    const QString day = m_view.boxText(ctl::cbDay);
    const QString year = m_view.boxText(ctl::cbYear);
    DateBoxes boxes;
    boxes.monthIndex = m_view.boxCurrentIndex(ctl::cbMonth);
    boxes.anyDay = m_view.boxCurrentIndex(ctl::cbDay) == 0;
    boxes.dayText = cp1252::encode(day);
    boxes.yearText = cp1252::encode(year);
    if (!ValidateSearchDate(boxes, m_firstYear, m_lastYear)) {
        // The message repeats the boxes as they stand, whatever the user typed into them.
        m_view.showMessage(RegisterView::MessageKind::Error,
                           Notice{Notice::What::DateNotValid, {month, day, year}});
        return;
    }
    const int count = static_cast<int>(m_records.size());
    const int i = deathKeys().find(datePattern(boxes), m_searchStart);
    if (i >= 0) {
        m_curIndex = i;
        const bool last = i == count - 1;
        m_searchStart = last ? 0 : i + 1;
        m_view.setButtonCaption(ctl::btnDeathDate,
                                m_view.text(last ? BrowserText::Find : BrowserText::FindNext));
        showAt(i);
        return;
    }
    m_view.showMessage(RegisterView::MessageKind::Information, Notice{Notice::What::DateNotFound});
    m_searchStart = 0;
    m_view.setButtonCaption(ctl::btnDeathDate, m_view.text(BrowserText::Find));
}

void RegisterBrowser::btnNewSearchClick() {
    m_view.selectBoxItem(ctl::cbDay, 0);
    m_view.selectBoxItem(ctl::cbMonth, 0);
    m_view.selectBoxItem(ctl::cbYear, 0);
    m_searchStart = 0;
    m_view.setButtonCaption(ctl::btnDeathDate, m_view.text(BrowserText::Find));
}

void RegisterBrowser::cbMonthChange() { m_searchStart = 0; }

// ---- page, name and place finds ------------------------------------------------------------------

void RegisterBrowser::btnGoClick() {
    const std::string book = std::to_string(m_view.bookIndex() + 1);
    const std::string page = goPageText(cp1252::encode(m_view.boxText(ctl::cbPage)));
    if (pageOutOfRange(page, m_register->contents().pages)) {
        m_view.showMessage(RegisterView::MessageKind::Error, Notice{Notice::What::NumberOutOfPageRange});
        m_view.selectBoxItem(ctl::cbPage, pageItemFor(cp1252::encode(m_values[RowPage])));
        return;
    }
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        if (m_records[i]->Book() == book && m_records[i]->Page() == page) {
            showAt(static_cast<int>(i));
            return;
        }
    }
    m_view.showMessage(RegisterView::MessageKind::Error,
                       Notice{Notice::What::BookDoesNotContainPage,
                              {QString::fromStdString(book), QString::number(text::TextToInt(page))}});
}

void RegisterBrowser::findInBox(const char* box, FindField field) {
    const std::optional<std::string> wanted = cp1252::encodeExact(m_view.boxText(box));
    if (!wanted)
        return; // a character the register cannot hold: no field equals the text
    const int hit = findFirst(m_records, field, *wanted);
    if (hit >= 0)
        showAt(hit);
}

void RegisterBrowser::btnFatherClick() { findInBox(ctl::cbFather, FindField::Father); }
void RegisterBrowser::btnMotherClick() { findInBox(ctl::cbMother, FindField::Mother); }
void RegisterBrowser::btnFindPODClick() { findInBox(ctl::cbPOD, FindField::PlaceOfDeath); }
void RegisterBrowser::btnFindInterClick() { findInBox(ctl::cbInter, FindField::PlaceOfInterment); }

// ---- output --------------------------------------------------------------------------------------

void RegisterBrowser::endUnfinishedPrint(Printed how) {
    HighlightKeyField(m_view.activeTab());
    if (hasRecords())
        showAt(m_curIndex);
    // A print the user cancelled needs no word.
    if (how == Printed::Failed)
        m_view.showMessage(RegisterView::MessageKind::Error,
                           Notice{Notice::What::PrinterFailed, {m_view.printerError()}});
}

bool RegisterBrowser::mayPrintPages(std::size_t sheets) {
    const std::size_t pages = pagesForSheets(sheets);
    return pages <= ManyPages ||
           m_view.askToPrint(Notice{Notice::What::ManyPagesToPrint, {QString::number(pages)}});
}

RegisterBrowser::Printed
RegisterBrowser::drawDocument(std::size_t count, const std::function<SheetTexts(std::size_t)>& sheetAt) {
    m_printing = true;
    const auto printed = qScopeGuard([this] { m_printing = false; });
    return m_view.printSheets(count, sheetAt);
}

void RegisterBrowser::btnPrintClick() {
    if (!hasRecords() || !m_view.execPrintDialog())
        return;
    HighlightKeyField(-1);
    m_view.processPendingEvents();
    if (const Printed printed = drawDocument(1, [this](std::size_t) { return shownTexts(); });
        printed != Printed::Done) {
        endUnfinishedPrint(printed);
        return;
    }
    HighlightKeyField(m_view.activeTab());
}

SheetTexts RegisterBrowser::sheetOf(const TDeathRecord& rec) const {
    return SheetTexts::withFixedCaptions(m_caption, recordtexts::valueTexts(rec));
}

bool RegisterBrowser::printSet(const RecordSet& set) {
    const RecordList records = recordsOf(set);
    if (!mayPrintPages(records.size()) || !m_view.execPrintDialog())
        return false;
    HighlightKeyField(-1);
    m_view.processPendingEvents();
    // Each sheet's texts are made as it is drawn: a print of a million records holds one at a time.
    const Printed printed =
        drawDocument(records.size(), [this, &records](std::size_t i) { return sheetOf(*records[i]); });
    if (printed != Printed::Done) {
        endUnfinishedPrint(printed);
        return false;
    }
    HighlightKeyField(m_view.activeTab());
    return true;
}

void RegisterBrowser::drawAsPrinted(const std::function<void()>& draw) {
    if (m_printing) {
        draw();
        return;
    }
    // The labels the sheet takes its look from are black while a sheet is drawn, as when printing.
    HighlightKeyField(-1);
    const auto restore = qScopeGuard([this] { HighlightKeyField(m_view.activeTab()); });
    draw();
}

void RegisterBrowser::btnAddToPLClick() {
    if (!hasRecords())
        return;
    m_printList.push_back(m_records[static_cast<std::size_t>(m_curIndex)]);
    m_view.setLabelText(ctl::PrintListCount, QString::number(m_printList.size()));
    emit recordSetsChanged();
}

std::size_t RegisterBrowser::addToPrintList(const RecordSet& set) {
    const RecordList records = recordsOf(set);
    // Each record once: none that stands in the list already, none twice from the set.
    std::vector<bool> listed(m_register->size());
    for (PDeathRecord rec : m_printList)
        listed[rec->Ordinal] = true;
    RecordList added;
    for (PDeathRecord rec : records)
        if (!listed[rec->Ordinal]) {
            listed[rec->Ordinal] = true;
            added.push_back(rec);
        }
    if (added.empty())
        return 0;
    m_printList.insert(m_printList.end(), added.begin(), added.end());
    m_view.setLabelText(ctl::PrintListCount, QString::number(m_printList.size()));
    emit recordSetsChanged();
    return added.size();
}

void RegisterBrowser::removeFromPrintList(std::vector<std::size_t> entries) {
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    std::size_t kept = 0, next = 0;
    for (std::size_t i = 0; i < m_printList.size(); ++i) {
        if (next < entries.size() && entries[next] == i) {
            ++next;
            continue;
        }
        m_printList[kept++] = m_printList[i];
    }
    if (kept == m_printList.size())
        return;
    m_printList.resize(kept);
    m_view.setLabelText(ctl::PrintListCount, QString::number(m_printList.size()));
    recordSetsChanged();
}

void RegisterBrowser::btnClearPLClick() {
    while (!m_printList.empty())
        m_printList.pop_back();
    m_view.setLabelText(ctl::PrintListCount, QStringLiteral("0"));
    emit recordSetsChanged();
}

void RegisterBrowser::btnPrintPLClick() {
    if (m_printList.empty()) {
        m_view.showMessage(RegisterView::MessageKind::Information, Notice{Notice::What::PrintListEmpty});
        return;
    }
    if (!mayPrintPages(m_printList.size()) || !m_view.execPrintDialog())
        return;
    HighlightKeyField(-1);
    m_view.processPendingEvents();
    // Each entry is shown in the window before its sheet is drawn.
    const auto showEntry = [this](std::size_t i) {
        m_curRecord = m_printList[i];
        ShowRecord(m_curRecord);
        return shownTexts();
    };
    if (const Printed printed = drawDocument(m_printList.size(), showEntry); printed != Printed::Done) {
        endUnfinishedPrint(printed);
        return;
    }
    HighlightKeyField(m_view.activeTab());
    // Back to the record the cursor stands on, so the view, the record number and the next
    // command agree again.
    showAt(m_curIndex);
}

void RegisterBrowser::mnuCopy2CBClick() {
    if (!hasRecords())
        return;
    m_view.setClipboardText(recordtexts::clipboardText(shownTexts()));
}

void RegisterBrowser::mnuCopyCitationClick() {
    if (!m_curRecord)
        return;
    m_view.setClipboardText(recordtexts::citationText(m_curRecord->fields()));
}

void RegisterBrowser::copyCitations(const RecordSet& set) {
    QStringList lines;
    for (PDeathRecord rec : recordsOf(set))
        lines << recordtexts::citationText(rec->fields());
    if (!lines.isEmpty())
        m_view.setClipboardText(lines.join(QStringLiteral("\r\n")));
}

void RegisterBrowser::mnuAboutClick() { m_view.showAboutWindow(); }
