/*
 * Steps through the records, marking each as it goes. confirm and flag write to the record on
 * view, then moveOnAfter shows the next one if the write succeeded; progress counts the marks of
 * both statuses.
 */
#include "ScanCheck.h"

#include "BrowserMarks.h"
#include "RegisterBrowser.h"

ScanCheck::ScanCheck(RegisterBrowser& browser, BrowserMarks& marks) : m_browser(browser), m_marks(marks) {}

ScanCheck::Progress ScanCheck::progress() const {
    Progress p;
    p.total = m_browser.records().size();
    for (const MarkStatus status : {MarkStatus::Confirmed, MarkStatus::ToDo}) {
        MarkFilter filter;
        filter.status = status;
        p.checked += m_marks.markedOrdinals(filter).size();
    }
    return p;
}

ScanCheck::Step ScanCheck::moveOnAfter(MarkWrite write) {
    Step step{std::move(write), false};
    if (!step.write.written() || !m_browser.hasRecords())
        return step;
    // Of 10 records, index 8 moves on to 9; at 9 the mark is written but movedOn stays false.
    if (m_browser.curIndex() + 1 < int(m_browser.records().size())) {
        m_browser.btnNextClick();
        step.movedOn = true;
    }
    return step;
}

ScanCheck::Step ScanCheck::confirm() {
    if (!m_browser.curRecord())
        return {};
    return moveOnAfter(m_marks.setStatusOnView(MarkStatus::Confirmed));
}

ScanCheck::Step ScanCheck::flag(const QString& note, const QString& noteSeen) {
    if (!m_browser.curRecord())
        return {};
    MarkWrite write = m_marks.setStatusOnView(MarkStatus::ToDo);
    // An unchanged note is not written again. If the note fails, its result is returned and the
    // record stays on view, though the status has already been set.
    if (write.written() && note != noteSeen) {
        MarkWrite noted = m_marks.setNoteOnView(note, noteSeen);
        if (!noted.written())
            return {std::move(noted), false};
    }
    return moveOnAfter(std::move(write));
}

bool ScanCheck::back() {
    if (!m_browser.curRecord() || m_browser.curIndex() == 0)
        return false;
    m_browser.btnPrevClick();
    return true;
}

QString ScanCheck::noteOnView() const {
    const std::optional<Mark> mark = m_marks.markOnView();
    return mark ? mark->note : QString();
}
