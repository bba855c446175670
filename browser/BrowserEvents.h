#pragma once

#include <functional>

// What a window that follows the main window (Find, Related Records, Statistics, Marks) hears of the
// browser; an event left empty is not listened to. A window subscribes while it exists:
//
//     m_following = browser.follow({.orderChanged = [this] { renumber(); },
//                                   .registerSwapped = [this] { startAfresh(); },
//                                   .recordShown = [this] { showRelatedOf(m_browser.curRecord()); }});
//
// and the Subscription member ends it when the window goes.
struct BrowserEvents {
    // The records stand in another order (a sort, or another register put in place), now complete:
    // positions taken earlier mean other records. Record sets stay right (RecordSet).
    std::function<void()> orderChanged = {};
    // Another register is in place, its first record on view (or none: the window is closing).
    // Whatever was found in the one before is gone. Told once the whole window holds the new register,
    // and in place of every other event: its order, its record on view and its record sets are all
    // new. Nothing is told while the swap is under way.
    std::function<void()> registerSwapped = {};
    // Another record is on view: a navigation step, a find, a date search hit, a tab change. The
    // sheets Print List draws one after another are not shown records.
    std::function<void()> recordShown = {};
    // The records a source of record sets offers are others now (RecordSetSources): a new search, an
    // entry added to the print list or the list cleared, a mark set. A window that shows such a set
    // takes it again.
    std::function<void()> recordSetsChanged = {};
};
