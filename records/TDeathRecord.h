#pragma once

#include "ShortString.h"

#include <array>
#include <cstdint>
#include <string_view>

// One register entry: 22 bounded fields, filled once by the import and never changed after.
struct TDeathRecord {
    ShortString<1> Book;
    ShortString<3> Page;
    ShortString<3> Line;
    ShortString<40> Surname;
    ShortString<40> GivenNames;
    ShortString<10> Race;
    ShortString<1> Sex;
    ShortString<10> Age;
    ShortString<70> Father;
    ShortString<70> Mother;
    ShortString<10> MarriedSingle;
    ShortString<50> PlaceOfBirth;
    ShortString<30> Occupation;
    ShortString<8> DeathKey;
    ShortString<25> DateOfDeath;
    ShortString<50> PlaceOfDeath;
    ShortString<50> CauseOfDeath;
    ShortString<20> Duration;
    ShortString<50> PlaceOfInterment;
    ShortString<20> DateOfInterment;
    ShortString<20> DateOfRecord;
    ShortString<48> Notes;

    // Position in the file among the records (not a field of the register): lets the sort
    // orders keep per-record keys while the list is reordered.
    std::uint32_t Ordinal = 0;

    static constexpr int FieldCount = 22;

    // Records come from a pool of large blocks: a register of many thousands of records is
    // then a few memory blocks rather than one allocation each. Records are made and freed on
    // one thread only.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    // The fields in record order, for export and tests.
    std::array<std::string_view, FieldCount> fields() const {
        return {Book,          Page,         Line,     Surname,          GivenNames,      Race,
                Sex,           Age,          Father,   Mother,           MarriedSingle,   PlaceOfBirth,
                Occupation,    DeathKey,     DateOfDeath, PlaceOfDeath,  CauseOfDeath,    Duration,
                PlaceOfInterment, DateOfInterment, DateOfRecord, Notes};
    }
};

using PDeathRecord = TDeathRecord*;
