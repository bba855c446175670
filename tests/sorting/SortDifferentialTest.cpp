// The records' sort compares collation ranks through the quicksort template with its calls inlined;
// the event-driven component makes its calls through handlers. Driven with handlers that compare the
// key texts themselves, as a window without ranks would, the component must leave every record where
// the records' sort leaves it, however many keys are equal.
#include "Collation.h"
#include "Import.h"
#include "SortKeys.h"
#include "TQSort.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

const Collation& collation() {
    static const Collation c("en_US");
    return c;
}

// A register whose keys repeat a lot and differ in letter case and accents, so that the order of
// equal keys decides much of the result.
std::string randomRegister(std::mt19937& rng, int records) {
    const char* const surnames[] = {"Smith", "SMITH", "smith", "[Smith", "Peña",
                                    "Pena",  "PEÑA",  "Abel",  "abel",   ""};
    const char* const given[] = {"Ann", "ann", "Bob", "", "Mary Ann"};
    const char* const parents[] = {"\"John Smith\"", "\"JOHN SMITH\"", "---", "Unknown", "\"Al Bell\"", ""};
    const char* const places[] = {"Brenholm", "brenholm", "\"near Oak\"", "", "Oak---Grove"};
    std::string text;
    for (int i = 0; i < records; ++i) {
        const auto pick = [&](const auto& list) {
            return std::string(list[rng() % (sizeof(list) / sizeof(list[0]))]);
        };
        const std::string cols[] = {std::to_string(1 + rng() % 2),
                                    std::to_string(rng() % 5),
                                    std::to_string(rng() % 3),
                                    "\"" + pick(surnames) + "\"",
                                    "\"" + pick(given) + "\"",
                                    "w",
                                    "m",
                                    "1",
                                    pick(parents),
                                    pick(parents),
                                    "s",
                                    "x",
                                    "y",
                                    "Jan",
                                    std::to_string(rng() % 3),
                                    std::to_string(1900 + rng() % 3),
                                    pick(places),
                                    "x",
                                    "x",
                                    pick(places)};
        for (const std::string& c : cols)
            text += c + ",";
        text += "\n";
    }
    // The generator's bytes are UTF-8 here; the register reads them as Windows-1252, which is fine for
    // the comparison: both sorts see the same bytes.
    return text;
}

// The component with handlers that compare key texts afresh, exchanging records in a list.
RecordList sortByTexts(RecordList records, int tab) {
    TQSort qs;
    qs.Compare = [&](void*, TQSort::Index e1, TQSort::Index e2, std::int32_t& action) {
        action = collation().compare(keyText(*records[e1], tab), keyText(*records[e2], tab));
    };
    qs.Swap = [&](void*, TQSort::Index e1, TQSort::Index e2) { std::swap(records[e1], records[e2]); };
    qs.Sort(nullptr, static_cast<TQSort::Index>(records.size()));
    return records;
}

TEST(SortDifferential, RanksThroughTheTemplateEqualTextsThroughTheHandlers) {
    std::mt19937 rng(20261216);
    for (int round = 0; round < 12; ++round) {
        const int count = 2 + static_cast<int>(rng() % 400);
        const std::unique_ptr<LoadedRegister> reg = LoadRecords(randomRegister(rng, count), collation());
        RecordList byRanks = reg->fileOrder;
        RecordList byTexts = reg->fileOrder;
        // A sequence of tabs, each sort starting from the order the one before left.
        for (int step = 0; step < 4; ++step) {
            const int tab = static_cast<int>(rng() % TabCount);
            sortRecords(byRanks, *reg, tab, collation());
            byTexts = sortByTexts(byTexts, tab);
            ASSERT_EQ(byRanks, byTexts) << "round " << round << " step " << step << " tab " << tab;
        }
    }
}

} // namespace
