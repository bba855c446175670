#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// What a column of a transcription can fill: one of the register's columns 0 to 22 (in their order),
// one of the three combined fields that fill several of them, or nothing at all (Ignore: the column is
// left out of the register, notes included).
namespace transcription {

enum class Field : unsigned char {
    Book,
    Page,
    Line,
    Surname,
    Given,
    Color,
    Sex,
    Age,
    Father,
    Mother,
    Married,
    Birthplace,
    Occupation,
    DeathMonth,
    DeathDay,
    DeathYear,
    DeathPlace,
    Cause,
    Duration,
    IntermentPlace,
    IntermentDate,
    RecordDate,
    Notes,
    Name,      // surname and given
    DeathDate, // death-month, death-day and death-year
    Parents,   // father and mother
    Ignore,
};

// Book to Notes: the register columns 0 to 22 (the second notes column, 23, stays empty).
inline constexpr std::size_t RegisterFieldCount = 23;
inline constexpr std::size_t FieldCount = 27;
// The columns of a register line.
inline constexpr std::size_t RegisterColumns = 24;

constexpr bool isRegisterField(Field f) { return static_cast<std::size_t>(f) < RegisterFieldCount; }
constexpr std::size_t indexOf(Field f) { return static_cast<std::size_t>(f); }
constexpr Field fieldAt(std::size_t i) { return static_cast<Field>(i); }

// The name a profile gives the field ("death-date"); Ignore is "ignore".
std::string_view fieldName(Field f);
// The field a profile names, exactly as fieldName writes it.
std::optional<Field> fieldNamed(std::string_view name);

// How many bytes the viewer keeps of the register text that the field ends up in: the record field's
// capacity; the three parts of the date of death share the 25 of the date as shown.
std::size_t capacityOf(Field registerField);

} // namespace transcription
