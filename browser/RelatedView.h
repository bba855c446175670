#pragma once

#include "Readings.h"
#include "RecordSet.h"
#include "RelatedIndex.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the Related Records window shows for the record it follows; the window words it.
struct RelatedListing {
    // One group of related records, under the heading of its kind ("Same father and mother").
    struct Group {
        RelatedKind kind;
        RecordSet records; // in the current order, whatever it is when they are listed
    };
    // Why the window lists no groups.
    enum class Note { None, NoRelated, NoRecord, OutOfMemory };

    // The record followed: its name, the years it was born in as its age gives them (none when the
    // record gives no estimate), and its age as written. Empty while no record is on view.
    QString name;
    std::optional<readings::YearRange> born;
    std::string age;
    // The groups that hold records, in the order of RelatedKinds.
    std::vector<Group> groups;
    Note note = Note::None;
    // The record to stand on in the list: the one followed before, when it is listed.
    std::optional<std::uint32_t> current;
};

// What the Related Records window's logic (RelatedFollower) needs of the window.
class RelatedView {
public:
    virtual ~RelatedView() = default;

    // Lists the related records of another record (or says why there are none).
    virtual void showRelated(const RelatedListing& listing) = 0;
    // The records listed stand at other numbers now: number them again. False when memory ran out
    // on the way; the window lists nothing then.
    virtual bool renumber() = 0;
    // The wait cursor, while the first question of a register builds its index.
    virtual void setWaitCursor(bool on) = 0;
};
