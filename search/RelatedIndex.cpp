#include "RelatedIndex.h"

#include "PlaceKey.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <utility>

std::string_view relatedKindName(RelatedKind kind) {
    switch (kind) {
    case RelatedKind::Parents: return "parents";
    case RelatedKind::Father: return "father";
    case RelatedKind::Mother: return "mother";
    case RelatedKind::Household: return "household";
    case RelatedKind::Duplicate: return "duplicate";
    }
    return {};
}

// The folded keys of one record that the kinds compare. Each text is empty when it cannot relate the
// record by that kind.
struct RelatedIndex::Keys {
    std::string father; // empty unless it may be a known parent's key
    std::string mother;
    std::string surname;
    std::string given;
    std::string place;
    std::string_view year;           // the death key's first four characters; empty for none or 0000
    std::optional<std::int64_t> day; // the day of a full death date
};

namespace {

std::uint64_t hashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }

std::uint64_t combined(std::uint64_t seed, std::uint64_t h) {
    return seed ^ (h + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

void keyInto(std::string& key, std::string_view bytes) {
    key.clear();
    readings::appendFoldedKey(key, bytes);
}

void parentKeyInto(std::string& key, std::string_view bytes) {
    keyInto(key, bytes);
    if (!readings::isKnownParentKey(key))
        key.clear();
}

// Whole years of an age that reads as one (a stillbirth is 0), or nothing.
std::optional<int> yearsOf(const readings::AgeReading& age) {
    using Kind = readings::AgeReading::Kind;
    if (age.kind == Kind::Stillborn)
        return 0;
    if (age.kind == Kind::Read)
        return age.wholeYears();
    return std::nullopt;
}

std::optional<readings::YearRange> bornOf(const TDeathRecord& rec) {
    return readings::birthEstimate(readings::readAge(rec.Age()), rec.DeathKey(), rec.DateOfDeath());
}

// Two births that cannot be of one generation: their estimates lie more than 40 years apart.
bool generationsApart(const std::optional<readings::YearRange>& a,
                      const std::optional<readings::YearRange>& b) {
    return a && b && std::max(b->first - a->last, a->first - b->last) > SiblingYears;
}

// Two deaths that cannot be of one person: both ages read and more than 2 years apart.
bool agesApart(std::optional<int> a, std::optional<int> b) {
    return a && b && std::abs(*a - *b) > DuplicateAgeYears;
}

// The members of a sorted run that are not in `taken` (sorted), added to `taken`.
std::vector<std::uint32_t> untaken(const std::vector<std::uint32_t>& run, std::vector<std::uint32_t>& taken) {
    std::vector<std::uint32_t> fresh;
    std::set_difference(run.begin(), run.end(), taken.begin(), taken.end(), std::back_inserter(fresh));
    std::vector<std::uint32_t> all;
    all.reserve(taken.size() + fresh.size());
    std::merge(taken.begin(), taken.end(), fresh.begin(), fresh.end(), std::back_inserter(all));
    taken = std::move(all);
    return fresh;
}

} // namespace

void RelatedIndex::keysOf(const TDeathRecord& rec, Keys& k, std::optional<List> only) {
    // Only what the list compares, when one is named: a binary search folds a record at every step.
    auto wanted = [only](List l) { return !only || *only == l; };
    if (wanted(List::Father))
        parentKeyInto(k.father, rec.Father());
    if (wanted(List::Mother))
        parentKeyInto(k.mother, rec.Mother());
    if (wanted(List::Household) || wanted(List::Duplicate))
        keyInto(k.surname, rec.Surname());
    if (wanted(List::Duplicate)) {
        keyInto(k.given, rec.GivenNames());
        const std::string_view deathKey = rec.DeathKey();
        k.year = deathKey.size() >= 4 && deathKey.substr(0, 4) != "0000" ? deathKey.substr(0, 4)
                                                                         : std::string_view();
    }
    if (wanted(List::Household)) {
        k.place = placeKey(rec.PlaceOfDeath());
        k.day.reset();
        if (const auto date = readings::fullDeathDate(rec.DeathKey(), rec.DateOfDeath()))
            k.day = readings::dayNumber(*date);
    }
}

bool RelatedIndex::belongs(List l, const Keys& k) {
    switch (l) {
    case List::Father: return !k.father.empty();
    case List::Mother: return !k.mother.empty();
    case List::Household: return !k.surname.empty() && isGivenPlaceKey(k.place) && k.day.has_value();
    case List::Duplicate: return !k.surname.empty() && !k.given.empty() && !k.year.empty();
    }
    return false;
}

RelatedIndex::Rank RelatedIndex::rankOf(List l, const Keys& k) {
    switch (l) {
    case List::Father: return {hashOf(k.father), 0};
    case List::Mother: return {hashOf(k.mother), 0};
    case List::Household: return {combined(hashOf(k.surname), hashOf(k.place)), k.day.value_or(0)};
    case List::Duplicate: return {combined(combined(hashOf(k.surname), hashOf(k.given)), hashOf(k.year)), 0};
    }
    return {};
}

bool RelatedIndex::sameKeys(List l, const Keys& a, const Keys& b) {
    switch (l) {
    case List::Father: return a.father == b.father;
    case List::Mother: return a.mother == b.mother;
    case List::Household: return a.surname == b.surname && a.place == b.place;
    case List::Duplicate: return a.surname == b.surname && a.given == b.given && a.year == b.year;
    }
    return false;
}

RelatedIndex RelatedIndex::build(const RecordList& fileOrder) {
    RelatedIndex index;
    index.m_records = &fileOrder;
    // One list after the other, so that the ranks are held for one list only while it is sorted (16 bytes
    // a record); the list then keeps the ordinals alone.
    struct Ranked {
        std::uint64_t hash;
        std::int32_t day; // day numbers of years 1000 to 9999 fit
        std::uint32_t ordinal;
        auto operator<=>(const Ranked&) const = default;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(fileOrder.size());
    Keys keys;
    for (std::size_t l = 0; l < ListCount; ++l) {
        const List list = static_cast<List>(l);
        ranked.clear();
        for (std::size_t ordinal = 0; ordinal < fileOrder.size(); ++ordinal) {
            keysOf(*fileOrder[ordinal], keys, list);
            if (!belongs(list, keys))
                continue;
            const Rank rank = rankOf(list, keys);
            ranked.push_back(
                {rank.hash, static_cast<std::int32_t>(rank.day), static_cast<std::uint32_t>(ordinal)});
        }
        std::sort(ranked.begin(), ranked.end());
        std::vector<std::uint32_t>& ordinals = index.m_lists[l];
        ordinals.reserve(ranked.size());
        for (const Ranked& r : ranked)
            ordinals.push_back(r.ordinal);
    }
    return index;
}

std::vector<std::uint32_t> RelatedIndex::candidates(List l, const Keys& keys, const Rank& from,
                                                    const Rank& to) const {
    const std::vector<std::uint32_t>& ordinals = list(l);
    // Ranks are worked out again from the records: the index keeps none.
    Keys probe;
    auto rankAt = [&](std::uint32_t ordinal) {
        keysOf(*(*m_records)[ordinal], probe, l);
        return rankOf(l, probe);
    };
    const auto first = std::partition_point(ordinals.begin(), ordinals.end(),
                                            [&](std::uint32_t o) { return rankAt(o) < from; });
    std::vector<std::uint32_t> found;
    for (auto it = first; it != ordinals.end(); ++it) {
        keysOf(*(*m_records)[*it], probe, l);
        if (to < rankOf(l, probe))
            break;
        // Equal hashes of different keys are told apart here.
        if (sameKeys(l, keys, probe))
            found.push_back(*it);
    }
    std::sort(found.begin(), found.end());
    return found;
}

RelatedRecords RelatedIndex::find(std::uint32_t ordinal) const {
    RelatedRecords r;
    if (ordinal >= size())
        return r;
    const TDeathRecord& rec = *(*m_records)[ordinal];
    r.born = bornOf(rec);

    Keys keys;
    keysOf(rec, keys);
    auto sameRank = [&](List l) {
        if (!belongs(l, keys))
            return std::vector<std::uint32_t>();
        const Rank rank = rankOf(l, keys);
        return candidates(l, keys, rank, rank);
    };
    // A child of the same parents born more than 40 years apart is someone else's child.
    const auto sameGeneration = [&](std::vector<std::uint32_t> run) {
        std::erase_if(run,
                      [&](std::uint32_t o) { return generationsApart(r.born, bornOf(*(*m_records)[o])); });
        return run;
    };
    const std::vector<std::uint32_t> byFather = sameGeneration(sameRank(List::Father));
    const std::vector<std::uint32_t> byMother = sameGeneration(sameRank(List::Mother));
    std::vector<std::uint32_t> household;
    if (belongs(List::Household, keys)) {
        const Rank rank = rankOf(List::Household, keys);
        household = candidates(List::Household, keys, {rank.hash, rank.day - HouseholdDays},
                               {rank.hash, rank.day + HouseholdDays});
    }

    std::vector<std::uint32_t> taken = {ordinal};
    std::vector<std::uint32_t> both;
    std::set_intersection(byFather.begin(), byFather.end(), byMother.begin(), byMother.end(),
                          std::back_inserter(both));
    auto put = [&](RelatedKind kind, const std::vector<std::uint32_t>& run) {
        r.groups[static_cast<std::size_t>(kind)] = untaken(run, taken);
    };
    put(RelatedKind::Parents, both);
    put(RelatedKind::Father, byFather);
    put(RelatedKind::Mother, byMother);
    put(RelatedKind::Household, household);
    // The same name and year of death at ages far apart are two people.
    std::vector<std::uint32_t> duplicates = sameRank(List::Duplicate);
    const std::optional<int> years = yearsOf(readings::readAge(rec.Age()));
    std::erase_if(duplicates, [&](std::uint32_t o) {
        return agesApart(years, yearsOf(readings::readAge((*m_records)[o]->Age())));
    });
    put(RelatedKind::Duplicate, duplicates);
    return r;
}

std::size_t RelatedIndex::memoryBytes() const {
    std::size_t bytes = sizeof(*this);
    for (const std::vector<std::uint32_t>& l : m_lists)
        bytes += l.capacity() * sizeof(std::uint32_t);
    return bytes;
}
