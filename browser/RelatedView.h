#pragma once

#include "RecordSet.h"
#include "RelatedIndex.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// What the Related Records window shows for the record it follows.
struct RelatedListing {
    // One group of related records under its heading ("Same father and mother").
    struct Group {
        RelatedKind kind;
        QString heading;
        RecordSet records; // in the current order, whatever it is when they are listed
    };

    // The record followed: its name, and when it was born ("born about 1844-1845 (age 48 at death)",
    // empty when the record gives no estimate). Both empty while no record is on view.
    QString name;
    QString born;
    // The groups that hold records, in the order of RelatedKinds.
    std::vector<Group> groups;
    // Said instead of the groups when there are none to list ("No related records"); empty otherwise.
    QString message;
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
