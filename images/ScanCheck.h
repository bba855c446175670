#pragma once

#include "Mark.h"
#include "MarkDatabase.h"

#include <QString>

#include <cstddef>

class BrowserMarks;
class RegisterBrowser;

// Checking a transcription against the scans: the records one after another in the current order,
// each confirmed (its status "confirmed") or flagged "to do" with a note, and then the next one shown.
// It writes research marks only, through the marks of the window, never the register.
class ScanCheck {
public:
    // The browser and the marks must outlive this.
    ScanCheck(RegisterBrowser& browser, BrowserMarks& marks);

    // How many records of the register are checked (confirmed or to do) of how many there are.
    struct Progress {
        std::size_t checked = 0;
        std::size_t total = 0;
        bool operator==(const Progress&) const = default;
    };
    Progress progress() const;

    // What a step did: the mark written (or why not), and whether it moved on (false on the last
    // record, or when the mark could not be written).
    struct Step {
        MarkWrite write;
        bool movedOn = false;
    };
    // The record on view confirmed, then the next one shown.
    Step confirm();
    // The record on view flagged "to do" with this note (replacing noteSeen, the note it had when the
    // user was asked: see BrowserMarks::setNoteOnView), then the next one shown.
    Step flag(const QString& note, const QString& noteSeen);
    // The record before shown again; false on the first record.
    bool back();

    // The note of the record on view, to offer when flagging it.
    QString noteOnView() const;

private:
    Step moveOnAfter(MarkWrite write);

    RegisterBrowser& m_browser;
    BrowserMarks& m_marks;
};
