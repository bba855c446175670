#pragma once

#include "FoldedColumn.h"
#include "PersonCriteria.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t PersonFieldCount = 22;

// fieldsOf(ordinal) gives the 22 fields (register bytes, record order Book..Notes) of record `ordinal`.
// build() asks for each record twice: once to size its buffers, once to fill them.
using FieldsOf = std::function<std::array<std::string_view, PersonFieldCount>(std::size_t ordinal)>;

// The folded texts of a register that the person search compares, built once per register and
// then searched many times. Records are known by their ordinal, 0 to size() - 1.
class PersonIndex {
public:
    // Criteria with their texts folded once, ready to be compared with many records.
    struct Prepared {
        std::optional<std::string> surname;
        SurnameMatch surnameMatch = SurnameMatch::Begins;
        std::optional<std::string> surnameCode; // Sounds only; nothing when the surname has no code
        std::optional<std::string> given;       // blanks collapsed
        std::optional<std::string> parent;
        std::optional<std::string> place;
        std::optional<std::string> interment;
        std::optional<std::string> cause;
        std::optional<std::string> anywhere;
        std::optional<int> fromYear;
        std::optional<int> toYear;
    };

    static PersonIndex build(std::size_t count, const FieldsOf& fieldsOf);

    // Meant for criteria that validateCriteria accepts; others still give a well-defined answer
    // (no criterion matches every record, a sounds-like surname without a code matches none).
    static Prepared prepare(const PersonCriteria& criteria);

    std::size_t size() const { return m_years.size(); }
    // An ordinal outside the index matches nothing.
    bool matches(const Prepared& criteria, std::uint32_t ordinal) const;
    // The positions p, ascending, whose record ordinalsInOrder[p] matches.
    std::vector<int> search(const Prepared& criteria, std::span<const std::uint32_t> ordinalsInOrder) const;

private:
    bool meetsAllButAnywhere(const Prepared& criteria, std::uint32_t ordinal) const;

    FoldedColumn m_surnames;
    FoldedColumn m_givenNames; // blanks collapsed
    FoldedColumn m_fathers;
    FoldedColumn m_mothers;
    FoldedColumn m_placesOfDeath;
    FoldedColumn m_placesOfInterment;
    FoldedColumn m_causes;
    FoldedColumn m_allFields;                   // the 22 fields, separated as records are
    std::vector<std::array<char, 4>> m_soundex; // all zero when the surname has no code
    std::vector<std::uint16_t> m_years;         // 0 when the death key gives none
};
