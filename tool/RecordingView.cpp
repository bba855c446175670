/*
 * Stands in for a window by keeping in memory what it is told to show, so that the state of boxes,
 * letters, labels and messages can be read back by name. Setters create a box on first use, while
 * the getters look names up without adding them and return a default for an unknown one. Printing
 * runs through the same document steps in order, and ends in an abort unless it is done.
 */
#include "RecordingView.h"

#include "Messages.h"
#include "SheetLayout.h"

void RecordingView::setBoxItems(const char* box, BoxItemsPtr items) {
    Box& b = m_boxes[box];
    b.list = std::move(items);
    // An index into the former list means nothing in the new one, so the choice and its text go
    // with it.
    b.index = -1;
    b.text.clear();
}

void RecordingView::selectBoxItem(const char* box, int index) {
    Box& b = m_boxes[box];
    // Without a list, or with an index outside it, the choice is cleared: in a list of 3, both -1
    // and 3 do so.
    if (!b.list || index < 0 || index >= b.list->count()) {
        b.index = -1;
        b.text.clear();
        return;
    }
    b.index = index;
    b.text = b.list->text(index);
}

QString RecordingView::boxText(const char* box) const {
    const auto it = m_boxes.find(box);
    return it == m_boxes.end() ? QString() : it->second.text;
}

int RecordingView::boxCurrentIndex(const char* box) const {
    const auto it = m_boxes.find(box);
    return it == m_boxes.end() ? -1 : it->second.index;
}

void RecordingView::typeBoxText(const char* box, const QString& text) {
    Box& b = m_boxes[box];
    b.text = text;
    // Typed text stays even when the list lacks it; only the index tells whether it matches an
    // item.
    b.index = b.list ? b.list->indexOf(text) : -1;
}

void RecordingView::setLetterButton(int index, bool enabled, const QString& hint) {
    if (index >= 0 && index < static_cast<int>(m_letters.size()))
        m_letters[static_cast<std::size_t>(index)] = {enabled, hint};
}

void RecordingView::showMessage(MessageKind kind, const Notice& notice) {
    // The plain words are kept beside the notice, so either can be compared later.
    m_messages.push_back({kind, messages::of(notice).plain(), notice});
}

QString RecordingView::text(BrowserText what, const QStringList& texts) const {
    return messages::text(what, texts);
}

bool RecordingView::drawRecordSheet(const SheetTexts& texts, bool topHalf) {
    return record(PrintEvent::Sheet, texts, topHalf);
}

RecordingView::Printed RecordingView::printSheets(std::size_t count,
                                                  const std::function<SheetTexts(std::size_t)>& sheetAt) {
    // The steps sit in a lambda so that every early return reaches the one abort below, including
    // a failed beginDocument or endDocument.
    const auto printed = [&] {
        if (!beginDocument())
            return Printed::Failed;
        const std::size_t pages = pagesForSheets(count);
        for (std::size_t page = 0; page < pages; ++page) {
            const SheetsOnPage sheets = sheetsOnPage(count, page);
            if (page > 0 && !newPage())
                return Printed::Failed;
            // The first sheet of a page takes the top half: with first 2 and count 2, sheet 2 is
            // drawn at the top and sheet 3 below it.
            for (std::size_t k = 0; k < sheets.count; ++k)
                if (!drawRecordSheet(sheetAt(sheets.first + k), k == 0))
                    return Printed::Failed;
            // Progress is told after the page is drawn, counting from 1. A refusal on the last
            // page still cancels, as endDocument has not run yet.
            if (!printProgress(page + 1, pages))
                return Printed::Cancelled;
        }
        return endDocument() ? Printed::Done : Printed::Failed;
    }();
    if (printed != Printed::Done)
        abortDocument();
    return printed;
}

QString RecordingView::label(const std::string& name) const {
    const auto it = m_labels.find(name);
    return it == m_labels.end() ? QString() : it->second;
}

std::uint32_t RecordingView::color(const std::string& name) const {
    const auto it = m_colors.find(name);
    // A colour never set reads as 0, the same as one set to 0.
    return it == m_colors.end() ? 0u : it->second;
}

const RecordingView::Box& RecordingView::box(const std::string& name) const {
    // Static, so that the reference returned for an unknown name stays valid after the call.
    static const Box none;
    const auto it = m_boxes.find(name);
    return it == m_boxes.end() ? none : it->second;
}

QString RecordingView::buttonCaption(const std::string& name) const {
    const auto it = m_buttons.find(name);
    return it == m_buttons.end() ? text(BrowserText::Find) : it->second;
}
