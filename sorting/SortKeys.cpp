#include "SortKeys.h"

#include "Collation.h"
#include "TQSort.h"
#include "TextRoutines.h"

#include <utility>

std::string KeyText(const TDeathRecord& rec, int tab) {
    switch (tab) {
    case TabName: {
        std::string key = text::Join({rec.Surname, " ", rec.GivenNames});
        if (!key.empty() && key.front() == '[')
            key.erase(0, 1);
        return key;
    }
    case TabDeath:
        return rec.DeathKey.str();
    case TabPage:
        return text::Join({rec.Book, " ", text::PadLeft(rec.Page, 3), " ", rec.Line});
    case TabFather:
        return rec.Father.str();
    case TabMother:
        return rec.Mother.str();
    case TabPlace:
        return rec.PlaceOfDeath.str();
    case TabInterment:
        return rec.PlaceOfInterment.str();
    default:
        return {};
    }
}

void SortRecords(RecordList& records, int tab, const Collation& collation) {
    const std::size_t count = records.size();
    if (count < 2)
        return;
    std::vector<std::string> keys(count);
    for (std::size_t i = 0; i < count; ++i)
        collation.appendSortKey(KeyText(*records[i], tab), keys[i]);

    TQSort qs;
    qs.Compare = [&](void*, TQSort::Index e1, TQSort::Index e2, std::int32_t& action) {
        // A position outside the list counts as equal, as any failed comparison does.
        if (e1 >= count || e2 >= count) {
            action = 0;
            return;
        }
        const int c = keys[e1].compare(keys[e2]);
        action = c < 0 ? -1 : (c > 0 ? 1 : 0);
    };
    qs.Swap = [&](void*, TQSort::Index e1, TQSort::Index e2) {
        if (e1 == e2 || e1 >= count || e2 >= count)
            return;
        std::swap(records[e1], records[e2]);
        std::swap(keys[e1], keys[e2]);
    };
    qs.Sort(&records, static_cast<TQSort::Index>(count));
}
