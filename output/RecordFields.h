#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// One record as the register holds it: its 22 fields in record order (Book Page Line Surname GivenNames
// Race Sex Age Father Mother MarriedSingle PlaceOfBirth Occupation DeathKey DateOfDeath PlaceOfDeath
// CauseOfDeath Duration PlaceOfInterment DateOfInterment DateOfRecord Notes), as the file's bytes
// (Windows-1252). Export and citation take this rather than the record type, so they need none of its
// storage details.
inline constexpr std::size_t RecordFieldCount = 22;
using RecordFields = std::array<std::string_view, RecordFieldCount>;
