#pragma once

#include "KeyColumn.h"
#include "LoadedRegister.h"
#include "Readings.h"
#include "TDeathRecord.h"

#include <array>
#include <cstdint>
#include <memory>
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

// Finds the records related to a record. A register repeats its parents, places and dates over and
// over, and its import has already numbered each record's distinct father, mother, place of death and
// death key (the key columns of the Father, Mother, Place and Date of Death orders). So the index only
// works out, once for each distinct text, what relates it: the father's and mother's fold class (the
// same number for fold-equal known parents), the place key's class, the death key's year and day. A
// question is then a pass over those numbers, record by record, and only the few records they leave
// are read: their surnames, given names, dates and ages compared in full.
class RelatedIndex {
public:
    // The register's records with the key columns its import made; a column that does not number every
    // record is made afresh from the records. The register must outlive the index.
    static RelatedIndex build(const LoadedRegister& reg);

    // The related records of record `ordinal`; nothing for an ordinal outside the register.
    RelatedRecords find(std::uint32_t ordinal) const;

    std::size_t size() const { return m_records ? m_records->size() : 0; }
    // The bytes the index holds, beside the register.
    std::size_t memoryBytes() const;

    static constexpr std::uint32_t None = 0xffffffffu;

private:
    // One field's texts, each record's by number: the import's key column, or one of the index's own.
    struct Column {
        const KeyColumn* keys = nullptr;
        std::unique_ptr<KeyColumn> own;
    };
    // The record's ordinals whose class in a column, by text number, is `cls`.
    std::vector<std::uint32_t> withClass(const Column& column, const std::vector<std::uint32_t>& classOf,
                                         std::uint32_t cls) const;
    std::vector<std::uint32_t> household(std::uint32_t ordinal) const;
    std::vector<std::uint32_t> duplicates(std::uint32_t ordinal) const;

    const RecordList* m_records = nullptr;
    Column m_father, m_mother, m_place, m_deathKey;
    // By text number of each column.
    std::vector<std::uint32_t> m_fatherClass; // fold class of a known parent, None for one not known
    std::vector<std::uint32_t> m_motherClass;
    std::vector<std::uint32_t> m_placeClass; // class of the place key, None for a place not given
    std::vector<std::uint32_t> m_year;       // the key's first four bytes, 0 for none or "0000"
    std::vector<std::int32_t> m_keyDay;      // the day the key's digits name, or a day far off for none
};
