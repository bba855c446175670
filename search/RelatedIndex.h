#pragma once

#include "Readings.h"
#include "TDeathRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The kinds of related records, in the order they are asked: a record taken by one kind is not
// offered again by a later one.
enum class RelatedKind : std::uint8_t { Parents, Father, Mother, Household, Duplicate };
inline constexpr std::size_t RelatedKindCount = 5;
inline constexpr std::array<RelatedKind, RelatedKindCount> RelatedKinds = {
    RelatedKind::Parents, RelatedKind::Father, RelatedKind::Mother, RelatedKind::Household,
    RelatedKind::Duplicate};
// "parents", "father", "mother", "household", "duplicate".
std::string_view relatedKindName(RelatedKind kind);

// Two deaths of one household lie at most this many days apart.
inline constexpr int HouseholdDays = 60;
// Children of one parent are born at most this many years apart (their birth estimates).
inline constexpr int SiblingYears = 40;
// Two entries of one death give ages at most this many whole years apart.
inline constexpr int DuplicateAgeYears = 2;

// The records related to one record, and when it was born.
struct RelatedRecords {
    std::optional<readings::YearRange> born;
    // Record ordinals by kind, each group ascending; no ordinal in two groups, the record's own in none.
    std::array<std::vector<std::uint32_t>, RelatedKindCount> groups;

    const std::vector<std::uint32_t>& group(RelatedKind kind) const {
        return groups[static_cast<std::size_t>(kind)];
    }
};

// Finds the records related to a record without a pass over the register: the records are kept in
// four lists sorted by the hash of what relates them (father, mother, surname and place, surname,
// given names and year), so each kind is a binary search and a short run of candidates, whose texts
// are then compared in full. The lists hold record ordinals only (16 bytes a record at most); keys are
// folded again from the records when compared, so the index keeps no texts of its own.
class RelatedIndex {
public:
    // fileOrder[ordinal] is record `ordinal`. The list and its records must outlive the index.
    static RelatedIndex build(const RecordList& fileOrder);

    // The related records of record `ordinal`; nothing for an ordinal outside the register.
    RelatedRecords find(std::uint32_t ordinal) const;

    std::size_t size() const { return m_records ? m_records->size() : 0; }
    // The bytes the index holds, beside the register.
    std::size_t memoryBytes() const;

private:
    enum class List : std::uint8_t { Father, Mother, Household, Duplicate };
    static constexpr std::size_t ListCount = 4;

    // Where a record stands in one of the lists.
    struct Rank {
        std::uint64_t hash;
        std::int64_t day; // the day of death (Household only)
        auto operator<=>(const Rank&) const = default;
    };

    // A record's keys, whether they put it in a list, its rank there, and whether two records' keys
    // are the same for a list.
    struct Keys;
    // The keys of every list, or of one only.
    static void keysOf(const TDeathRecord& rec, Keys& keys, std::optional<List> only = std::nullopt);
    static bool belongs(List list, const Keys& keys);
    static Rank rankOf(List list, const Keys& keys);
    static bool sameKeys(List list, const Keys& a, const Keys& b);

    std::vector<std::uint32_t>& list(List l) { return m_lists[static_cast<std::size_t>(l)]; }
    const std::vector<std::uint32_t>& list(List l) const { return m_lists[static_cast<std::size_t>(l)]; }
    // The records of a list whose rank lies in [from, to] and whose keys equal `keys` for that list,
    // ascending by ordinal.
    std::vector<std::uint32_t> candidates(List l, const Keys& keys, const Rank& from, const Rank& to) const;

    const RecordList* m_records = nullptr;
    std::array<std::vector<std::uint32_t>, ListCount> m_lists;
};
