#include "SortKeys.h"

#include "Collation.h"
#include "TQSort.h"
#include "TextRoutines.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <unordered_map>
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

std::vector<std::uint32_t> RankTexts(const std::vector<std::string>& texts, const Collation& collation) {
    // Distinct byte texts first: a register repeats its places and parents many times.
    std::unordered_map<std::string_view, std::uint32_t> distinctIndex;
    std::vector<std::string_view> distinct;
    std::vector<std::uint32_t> textToDistinct(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto [it, added] = distinctIndex.try_emplace(texts[i], static_cast<std::uint32_t>(distinct.size()));
        if (added)
            distinct.push_back(texts[i]);
        textToDistinct[i] = it->second;
    }
    std::vector<std::string> keys(distinct.size());
    for (std::size_t d = 0; d < distinct.size(); ++d)
        collation.appendSortKey(distinct[d], keys[d]);
    std::vector<std::uint32_t> order(distinct.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
    std::vector<std::uint32_t> distinctRank(distinct.size());
    std::uint32_t rank = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k > 0 && keys[order[k]] != keys[order[k - 1]])
            ++rank;
        distinctRank[order[k]] = rank;
    }
    std::vector<std::uint32_t> ranks(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        ranks[i] = distinctRank[textToDistinct[i]];
    return ranks;
}

namespace {

// Runs the quicksort over the records; rankAt(position) gives the rank of the record there.
template <typename RankAt, typename OnSwap>
void runSort(RecordList& records, RankAt rankAt, OnSwap onSwap) {
    const std::size_t count = records.size();
    if (count < 2)
        return;
    TQSort qs;
    qs.Compare = [&](void*, TQSort::Index e1, TQSort::Index e2, std::int32_t& action) {
        // A position outside the list counts as equal, as any failed comparison does.
        if (e1 >= count || e2 >= count) {
            action = 0;
            return;
        }
        const std::uint32_t a = rankAt(e1);
        const std::uint32_t b = rankAt(e2);
        action = a < b ? -1 : (a > b ? 1 : 0);
    };
    qs.Swap = [&](void*, TQSort::Index e1, TQSort::Index e2) {
        if (e1 == e2 || e1 >= count || e2 >= count)
            return;
        std::swap(records[e1], records[e2]);
        onSwap(e1, e2);
    };
    qs.Sort(&records, static_cast<TQSort::Index>(count));
}

} // namespace

void SortRecords(RecordList& records, int tab, const Collation& collation) {
    std::vector<std::string> texts(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        texts[i] = KeyText(*records[i], tab);
    std::vector<std::uint32_t> ranks = RankTexts(texts, collation);
    runSort(
        records, [&](std::size_t p) { return ranks[p]; },
        [&](std::size_t a, std::size_t b) { std::swap(ranks[a], ranks[b]); });
}

void RecordSorter::sort(RecordList& records, int tab) {
    if (tab < 0 || tab >= TabCount) {
        runSort(
            records, [](std::size_t) { return 0u; }, [](std::size_t, std::size_t) {});
        return;
    }
    std::vector<std::uint32_t>& ranks = m_ranks[static_cast<std::size_t>(tab)];
    if (ranks.size() != records.size()) {
        std::vector<std::string> texts(records.size());
        for (const auto& rec : records)
            if (rec->Ordinal < texts.size())
                texts[rec->Ordinal] = KeyText(*rec, tab);
        ranks = RankTexts(texts, m_collation);
    }
    // The ranks in list order, moved along with the records, keep every comparison a plain
    // array look-up.
    std::vector<std::uint32_t> atPosition(records.size());
    for (std::size_t p = 0; p < records.size(); ++p) {
        const std::uint32_t ordinal = records[p]->Ordinal;
        atPosition[p] = ordinal < ranks.size() ? ranks[ordinal] : 0u;
    }
    runSort(
        records, [&](std::size_t p) { return atPosition[p]; },
        [&](std::size_t a, std::size_t b) { std::swap(atPosition[a], atPosition[b]); });
}
