/*
 * Gathers in one walk over the records, which come in name order, what the site's search and
 * surname index need. Each new spelling of a surname is worked out once and tied to a group; each
 * record's rank then goes under its group, sounds, first letters and span of years. Two passes
 * follow that need the finished maps: one numbers the spans and notes the number for each record,
 * the other picks each group's label. The walk must hand out ranks in ascending order, since the
 * runs grow at their end only.
 */
#include "SiteModel.h"

#include "Readings.h"
#include "SurnameKeys.h"
#include "TextRoutines.h"

#include <unordered_map>

namespace publish {

// Only the last run is looked at, so ranks must come ascending and once each: 4, 5, 9 become [4,
// 6) and [9, 10).
void RankRuns::add(std::uint32_t rank) {
    ++m_count;
    if (!m_runs.empty() && m_runs.back().second == rank) {
        ++m_runs.back().second;
        return;
    }
    m_runs.emplace_back(rank, rank + 1);
}

namespace {

// The forms a group's surname is written in: how often, and first where in the file.
struct FormCount {
    std::size_t count = 0;
    std::uint32_t firstOrdinal = 0;
};

struct GroupWork {
    std::map<std::string, FormCount> forms;
};

} // namespace

SiteModel buildSiteModel(std::span<const PDeathRecord> records) {
    SiteModel model;
    model.records = records.size();
    model.groupOfRank.reserve(records.size());
    // A register writes a few thousand surnames a million times: each is worked out once.
    struct Known {
        SurnameKeys keys;
        std::size_t group;
    };
    // The keys are views, so the bytes of the surnames must stay in place while the map is in use.
    std::unordered_map<std::string_view, Known> known;
    std::unordered_map<std::string, std::size_t> groupOfKey;
    std::vector<GroupWork> work;
    for (std::uint32_t rank = 0; rank < records.size(); ++rank) {
        const PDeathRecord rec = records[rank];
        auto it = known.find(rec->Surname());
        if (it == known.end()) {
            SurnameKeys keys = surnameKeys(rec->Surname());
            // A new key takes the next index. model.groups and work grow together, so one index
            // serves both.
            const auto [g, added] = groupOfKey.try_emplace(keys.group, model.groups.size());
            if (added) {
                SurnameGroup group;
                group.first = rank;
                if (!keys.stripped.empty() && keys.stripped[0] >= 'a' && keys.stripped[0] <= 'z')
                    group.initial = keys.stripped[0];
                model.groups.push_back(group);
                work.emplace_back();
            }
            it = known.emplace(rec->Surname(), Known{std::move(keys), g->second}).first;
        }
        const Known& k = it->second;
        model.groupOfRank.push_back(static_cast<std::uint32_t>(k.group));
        SurnameGroup& group = model.groups[k.group];
        ++group.count;
        FormCount& form = work[k.group].forms[std::string(text::trimBlanks(rec->Surname()))];
        // Records come by name, not by place in the file, so the lowest ordinal has to be sought.
        if (form.count++ == 0 || rec->Ordinal < form.firstOrdinal)
            form.firstOrdinal = rec->Ordinal;

        if (k.keys.sound)
            model.sounds[*k.keys.sound].add(rank);
        for (const std::uint32_t code : k.keys.dm)
            model.dmCodes[code].add(rank);
        model.prefixes[std::string(firstCodePoints(k.keys.stripped, PrefixLength))][k.keys.stripped].add(
            rank);
        if (const std::optional<readings::YearRange> span =
                readings::yearSpan(rec->DeathKey(), rec->DateOfDeath()))
            model.years[YearSpan{span->first, span->last}].add(rank);
    }
    // Each record's span by its place among the spans, for the column the data keeps of it.
    model.spanOfRank.assign(records.size(), 0);
    // Counted up before use, so the first span gets 1 and 0 is left to the records without a year.
    std::uint32_t place = 0;
    for (const auto& [span, runs] : model.years) {
        ++place;
        for (const auto& [first, end] : runs.runs())
            for (std::uint32_t rank = first; rank < end; ++rank)
                model.spanOfRank[rank] = place;
    }
    for (std::size_t g = 0; g < model.groups.size(); ++g) {
        const FormCount* best = nullptr;
        const std::string* label = nullptr;
        // Forms written equally often are decided by the one that comes first in the file. Each
        // group was made by a record that also counted a form, so label is set.
        for (const auto& [form, count] : work[g].forms)
            if (!best || count.count > best->count ||
                (count.count == best->count && count.firstOrdinal < best->firstOrdinal)) {
                best = &count;
                label = &form;
            }
        model.groups[g].label = *label;
    }
    return model;
}

} // namespace publish
