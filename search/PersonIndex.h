#pragma once

#include "PersonCriteria.h"
#include "PersonRules.h"
#include "RecordFolder.h"
#include "TDeathRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The person search over a register's records. It reads each record where it lies and folds a field
// only while it compares it, so that beside the register it keeps little, each made by the first search
// that asks for it: the span of years of each record's death, each surname's sound codes, each
// record's age at death, which fields of each record hold a byte above 127. A search over many records
// runs on every core.
// Records are known by their ordinal, 0 to size() - 1, the position in the list it was made from.
class PersonIndex {
public:
    // Criteria with their texts trimmed and folded once, ready to be compared with many records.
    struct Prepared {
        std::optional<std::string> surname; // a pattern with every run of '*' made one
        SurnameMatch surnameMatch = SurnameMatch::Begins;
        std::optional<std::string> surnameCode;    // Sounds only; nothing when the surname has no code
        std::vector<std::uint32_t> surnameDmCodes; // DaitchMokotoff only; empty without a code
        std::size_t patternMinimum = 0;            // Pattern only: the fewest code points it matches
        std::optional<std::string> given;          // blanks collapsed
        std::vector<person::GivenWord> givenWords; // filled when some word of `given` has variants
        std::optional<std::string> parent;
        std::vector<std::string> parentWords; // the words of `parent`, in any order
        // For each word of `parent`, the names that may stand in its place (with variants; else none).
        std::vector<std::span<const std::string>> parentVariants;
        std::optional<std::string> place;
        std::optional<std::string> interment;
        std::optional<std::string> cause;
        std::optional<FieldNeedle> anywhere;
        std::optional<int> fromYear;
        std::optional<int> toYear;
        std::optional<int> fromAge;
        std::optional<int> toAge;
        std::optional<char> sex; // 'f' or 'm'
    };

    // The records must stay in place, unchanged, for as long as the index is used.
    explicit PersonIndex(const RecordList& records);

    // Meant for criteria that validateCriteria accepts; others still give a well-defined answer
    // (no criterion matches every record, a sounds-like surname without a code matches none).
    static Prepared prepare(const PersonCriteria& criteria);

    std::size_t size() const { return m_records->size(); }
    // An ordinal outside the index matches nothing.
    bool matches(const Prepared& criteria, std::uint32_t ordinal) const;
    // The positions p, ascending, whose record ordinalsInOrder[p] matches.
    std::vector<int> search(const Prepared& criteria, std::span<const std::uint32_t> ordinalsInOrder) const;

private:
    bool meets(const Prepared& criteria, std::uint32_t ordinal, RecordFolder& folder,
               std::uint32_t highFields) const;
    // RecordFolder::fieldsAbove127 of a record, kept or worked out (0 for criteria without a text anywhere).
    std::uint32_t highFieldsOf(const Prepared& criteria, std::uint32_t ordinal) const;
    bool surnameMeets(const Prepared& criteria, std::uint32_t ordinal, std::string_view surname) const;
    // Works out what the criteria need and no search has needed before.
    void prepareFor(const Prepared& criteria) const;

    const RecordList* m_records;
    // Filled by the first search that needs them (search and matches compute them first).
    mutable std::vector<std::array<std::uint16_t, 2>> m_years; // first and last year; both 0 for none
    mutable std::vector<std::uint32_t> m_highFields;           // RecordFolder::fieldsAbove127 of each record
    mutable std::vector<std::int16_t> m_ages;                  // whole years at death; -1 for an age not read
    mutable std::vector<std::array<char, 4>> m_soundex;        // all zero when the surname has no code
    // A surname's one Daitch-Mokotoff code; NoCode; or MoreCodes + where its count and codes start
    // in m_dmMore.
    mutable std::vector<std::uint32_t> m_dm;
    mutable std::vector<std::uint32_t> m_dmMore;
};
