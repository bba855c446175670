#include "RelatedIndex.h"

#include "PlaceKey.h"
#include "Tabs.h"
#include "TextInterner.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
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

namespace {

// No day of a death is this far from another's.
constexpr std::int32_t NoDay = INT32_MIN / 2;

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

// The class of each text of a column: texts of one key share a class, numbered as first met; None for
// a text whose key relates nobody (key() gives an empty key for it).
template <class Key> std::vector<std::uint32_t> classesOf(const TextInterner& texts, Key key) {
    TextInterner keys;
    std::vector<std::uint32_t> classes;
    classes.reserve(texts.size());
    std::string k;
    for (const std::string_view text : texts.texts()) {
        k.clear();
        key(text, k);
        classes.push_back(k.empty() ? RelatedIndex::None : keys.intern(k));
    }
    return classes;
}

void parentKey(std::string_view bytes, std::string& key) {
    readings::appendFoldedKey(key, bytes);
    if (!readings::isKnownParentKey(key))
        key.clear();
}

} // namespace

RelatedIndex RelatedIndex::build(const LoadedRegister& reg) {
    RelatedIndex index;
    index.m_records = &reg.fileOrder;
    const RecordList& records = reg.fileOrder;
    const auto column = [&](Column& c, int tab, Field field) {
        const KeyColumn& keys = reg.keys[static_cast<std::size_t>(tab)];
        if (keys.records() == records.size()) {
            c.keys = &keys;
            return;
        }
        c.own = std::make_unique<KeyColumn>();
        c.own->reserve(records.size());
        for (PDeathRecord rec : records)
            c.own->add(rec->field(field));
        c.keys = c.own.get();
    };
    column(index.m_father, TabFather, Field::Father);
    column(index.m_mother, TabMother, Field::Mother);
    column(index.m_place, TabPlace, Field::PlaceOfDeath);
    column(index.m_deathKey, TabDeath, Field::DeathKey);

    index.m_fatherClass = classesOf(index.m_father.keys->texts(), parentKey);
    index.m_motherClass = classesOf(index.m_mother.keys->texts(), parentKey);
    index.m_placeClass = classesOf(index.m_place.keys->texts(), [](std::string_view bytes, std::string& key) {
        key = placeKey(bytes);
        if (!isGivenPlaceKey(key))
            key.clear();
    });
    const TextInterner& deathKeys = index.m_deathKey.keys->texts();
    index.m_year.reserve(deathKeys.size());
    index.m_keyDay.reserve(deathKeys.size());
    for (const std::string_view key : deathKeys.texts()) {
        std::uint32_t year = 0;
        if (key.size() >= 4 && key.substr(0, 4) != "0000")
            std::memcpy(&year, key.data(), 4); // no field holds a NUL, so no year is 0
        index.m_year.push_back(year);
        // The day the key's digits give as a date that names its month: a full date of death of this
        // key, if any, is this day (the date as written may still name no month, or hold a "?").
        const std::optional<readings::Date> day = readings::fullDeathDate(key, "jan");
        index.m_keyDay.push_back(day ? static_cast<std::int32_t>(readings::dayNumber(*day)) : NoDay);
    }
    return index;
}

std::vector<std::uint32_t> RelatedIndex::withClass(const Column& column,
                                                   const std::vector<std::uint32_t>& classOf,
                                                   std::uint32_t cls) const {
    std::vector<std::uint32_t> found;
    if (cls == None)
        return found;
    const KeyColumn& keys = *column.keys;
    const auto n = static_cast<std::uint32_t>(size());
    for (std::uint32_t o = 0; o < n; ++o)
        if (classOf[keys.idOf(o)] == cls)
            found.push_back(o);
    return found;
}

std::vector<std::uint32_t> RelatedIndex::household(std::uint32_t ordinal) const {
    std::vector<std::uint32_t> found;
    const RecordList& records = *m_records;
    const TDeathRecord& rec = *records[ordinal];
    const std::uint32_t place = m_placeClass[m_place.keys->idOf(ordinal)];
    const std::optional<readings::Date> date = readings::fullDeathDate(rec.DeathKey(), rec.DateOfDeath());
    const std::string surname = readings::foldedKey(rec.Surname());
    if (place == None || !date || surname.empty())
        return found;
    const std::int64_t day = readings::dayNumber(*date);
    const KeyColumn& places = *m_place.keys;
    const KeyColumn& keys = *m_deathKey.keys;
    std::string other;
    const auto n = static_cast<std::uint32_t>(size());
    for (std::uint32_t o = 0; o < n; ++o) {
        // The place and the key's day first: they leave a few records to read.
        if (m_placeClass[places.idOf(o)] != place || std::abs(m_keyDay[keys.idOf(o)] - day) > HouseholdDays)
            continue;
        const TDeathRecord& candidate = *records[o];
        const std::optional<readings::Date> at =
            readings::fullDeathDate(candidate.DeathKey(), candidate.DateOfDeath());
        if (!at || std::abs(readings::dayNumber(*at) - day) > HouseholdDays)
            continue;
        other.clear();
        readings::appendFoldedKey(other, candidate.Surname());
        if (other == surname)
            found.push_back(o);
    }
    return found;
}

std::vector<std::uint32_t> RelatedIndex::duplicates(std::uint32_t ordinal) const {
    std::vector<std::uint32_t> found;
    const RecordList& records = *m_records;
    const TDeathRecord& rec = *records[ordinal];
    const std::uint32_t year = m_year[m_deathKey.keys->idOf(ordinal)];
    const std::string surname = readings::foldedKey(rec.Surname());
    const std::string given = readings::foldedKey(rec.GivenNames());
    if (year == 0 || surname.empty() || given.empty())
        return found;
    const std::optional<int> years = yearsOf(readings::readAge(rec.Age()));
    const KeyColumn& keys = *m_deathKey.keys;
    std::string other;
    const auto n = static_cast<std::uint32_t>(size());
    for (std::uint32_t o = 0; o < n; ++o) {
        if (m_year[keys.idOf(o)] != year)
            continue;
        const TDeathRecord& candidate = *records[o];
        other.clear();
        readings::appendFoldedKey(other, candidate.Surname());
        if (other != surname)
            continue;
        other.clear();
        readings::appendFoldedKey(other, candidate.GivenNames());
        // The same name and year of death at ages far apart are two people.
        if (other == given && !agesApart(years, yearsOf(readings::readAge(candidate.Age()))))
            found.push_back(o);
    }
    return found;
}

RelatedRecords RelatedIndex::find(std::uint32_t ordinal) const {
    RelatedRecords r;
    if (ordinal >= size())
        return r;
    const RecordList& records = *m_records;
    r.born = bornOf(*records[ordinal]);

    // A child of the same parents born more than 40 years apart is someone else's child.
    const auto sameGeneration = [&](std::vector<std::uint32_t> run) {
        std::erase_if(run, [&](std::uint32_t o) { return generationsApart(r.born, bornOf(*records[o])); });
        return run;
    };
    const std::vector<std::uint32_t> byFather =
        sameGeneration(withClass(m_father, m_fatherClass, m_fatherClass[m_father.keys->idOf(ordinal)]));
    const std::vector<std::uint32_t> byMother =
        sameGeneration(withClass(m_mother, m_motherClass, m_motherClass[m_mother.keys->idOf(ordinal)]));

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
    put(RelatedKind::Household, household(ordinal));
    put(RelatedKind::Duplicate, duplicates(ordinal));
    return r;
}

std::size_t RelatedIndex::memoryBytes() const {
    std::size_t bytes = sizeof(*this);
    for (const std::vector<std::uint32_t>* v : {&m_fatherClass, &m_motherClass, &m_placeClass, &m_year})
        bytes += v->capacity() * sizeof(std::uint32_t);
    bytes += m_keyDay.capacity() * sizeof(std::int32_t);
    return bytes;
}
