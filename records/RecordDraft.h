#pragma once

#include "ShortString.h"
#include "TDeathRecord.h"

// A record while the import fills it: one bounded text per field, each cut to its capacity as it is
// assigned. The finished draft is packed into a TDeathRecord by the RecordStore.
struct RecordDraft {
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

    RecordFields fields() const {
        return {Book,          Page,         Line,       Surname,          GivenNames,
                Race,          Sex,          Age,        Father,           Mother,
                MarriedSingle, PlaceOfBirth, Occupation, DeathKey,         DateOfDeath,
                PlaceOfDeath,  CauseOfDeath, Duration,   PlaceOfInterment, DateOfInterment,
                DateOfRecord,  Notes};
    }

    // Every field empty again, for the next line.
    void clear() {
        Book.clear(), Page.clear(), Line.clear(), Surname.clear(), GivenNames.clear(), Race.clear();
        Sex.clear(), Age.clear(), Father.clear(), Mother.clear(), MarriedSingle.clear(), PlaceOfBirth.clear();
        Occupation.clear(), DeathKey.clear(), DateOfDeath.clear(), PlaceOfDeath.clear(), CauseOfDeath.clear();
        Duration.clear(), PlaceOfInterment.clear(), DateOfInterment.clear(), DateOfRecord.clear(),
            Notes.clear();
    }
};
