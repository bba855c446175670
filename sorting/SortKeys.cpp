#include "SortKeys.h"

#include "Collation.h"
#include "QuickSort.h"
#include "TextRoutines.h"

#include <utility>

std::string keyText(const TDeathRecord& rec, int tab) {
    switch (tab) {
    case TabName: {
        std::string key = text::join({rec.Surname(), " ", rec.GivenNames()});
        if (!key.empty() && key.front() == '[')
            key.erase(0, 1);
        return key;
    }
    case TabDeath: return std::string(rec.DeathKey());
    case TabPage: return text::join({rec.Book(), " ", text::PadLeft(rec.Page(), 3), " ", rec.Line()});
    case TabFather: return std::string(rec.Father());
    case TabMother: return std::string(rec.Mother());
    case TabPlace: return std::string(rec.PlaceOfDeath());
    case TabInterment: return std::string(rec.PlaceOfInterment());
    default: return {};
    }
}

void sortRecords(RecordList& records, LoadedRegister& reg, int tab, const Collation& collation,
                 const std::function<void()>& tick) {
    const std::size_t count = records.size();
    if (count < 2)
        return;
    const bool keyed = tab >= 0 && tab < TabCount;
    const Collation::Order* order = nullptr;
    KeyColumn* column = nullptr;
    if (keyed) {
        column = &reg.keys[static_cast<std::size_t>(tab)];
        if (column->records() < reg.fileOrder.size()) { // the Book/Page keys, made when first needed
            column->reserve(reg.fileOrder.size());
            for (std::size_t o = column->records(); o < reg.fileOrder.size(); ++o) {
                column->add(keyText(*reg.fileOrder[o], tab));
                if (tick && (o & 0xffff) == 0xffff)
                    tick();
            }
        }
        order = &column->order(collation, tick);
    }

    // Rank and ordinal side by side: the compare reads one number per item, the swap moves one.
    std::vector<std::uint64_t> items(count);
    for (std::size_t p = 0; p < count; ++p) {
        const std::uint32_t ordinal = records[p]->Ordinal;
        const std::uint64_t rank = keyed ? order->rankOf[column->idOf(ordinal)] : 0;
        items[p] = rank << 32 | ordinal;
    }
    std::uint32_t events = 0;
    quickSort(
        static_cast<std::uint32_t>(count),
        [&](std::uint32_t e1, std::uint32_t e2, std::int32_t& action) {
            const std::uint32_t a = static_cast<std::uint32_t>(items[e1] >> 32);
            const std::uint32_t b = static_cast<std::uint32_t>(items[e2] >> 32);
            action = a < b ? -1 : (a > b ? 1 : 0);
            if (tick && (++events & 0xfffff) == 0)
                tick();
        },
        [&](std::uint32_t e1, std::uint32_t e2) { std::swap(items[e1], items[e2]); });
    for (std::size_t p = 0; p < count; ++p)
        records[p] = reg.fileOrder[static_cast<std::uint32_t>(items[p])];
}
