// The packed walk of the date search against the rule it stands for, MatchDateKey, on keys of every
// shape a record can hold and on patterns the date boxes give (and some they cannot).
#include "DateSearch.h"
#include "RecordDraft.h"
#include "RecordStore.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

TEST(DeathKeyWalk, FindsWhatMatchDateKeyFinds) {
    std::mt19937 rng(1892);
    const char* const keys[] = {"18930105", "18930100", "18930000", "00000000",
                                "",         "19001122", "1893",     "18931500"};
    RecordStore store;
    RecordList records;
    for (int i = 0; i < 300; ++i) {
        RecordDraft draft;
        draft.clear();
        draft.DeathKey = keys[rng() % std::size(keys)];
        records.push_back(store.add(draft, static_cast<std::uint32_t>(i)));
    }
    DeathKeyWalk walk;
    walk.assign(records);

    const char* const patterns[] = {"********", "1893****", "189301**", "******00",  "18930105", "****11**",
                                    "00000000", "19991231", "1893",     "1893*****", "",         "*"};
    for (const char* pattern : patterns) {
        for (int from : {-3, 0, 1, 150, 299, 300, 400}) {
            int expected = -1;
            for (int i = std::max(from, 0); i < static_cast<int>(records.size()); ++i)
                if (MatchDateKey(pattern, records[static_cast<std::size_t>(i)]->DeathKey())) {
                    expected = i;
                    break;
                }
            EXPECT_EQ(walk.find(pattern, from), expected) << "pattern '" << pattern << "' from " << from;
        }
    }
}

} // namespace
