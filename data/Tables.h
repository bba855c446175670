#pragma once

// The made-up county the registers describe: its families, places, trades,
// causes of death and margin notes. Every entry is invented.

#include "Table.h"

#include <cstddef>
#include <span>

namespace mrvgen {

// The families of the county by the country they came from. Weights are in
// percent; surnames and given names are listed roughly most common first.
struct Origin {
    unsigned weight;
    Table surnames;
    Table maleNames;
    Table femaleNames;
    Table homelands;
    Table churchyards;
};

extern const std::span<const Origin> kOrigins;
constexpr std::size_t kEnglish = 0;

// Families whose name the clerk wrote with its lower-case particle, by origin.
struct ParticleName {
    std::size_t origin;
    const char* name;
};
extern const std::span<const ParticleName> kParticleNames;

// Father's names the clerk often shortened
struct Abbreviation {
    const char* name;
    const char* shortForm;
};
extern const std::span<const Abbreviation> kAbbreviations;

// Nicknames the transcriber kept in quotes
struct Nickname {
    const char* name;
    const char* nick;
};
extern const std::span<const Nickname> kNicknames;

// Colour of the deceased, one family of spellings per colour.
extern const Table kWhite;
extern const Table kBlack;
extern const Table kMulatto;

// Tolvane County
extern const Table kTownships;
extern const Table kVillages;
extern const Table kWards;
extern const Table kInstitutions;
extern const Table kCountyCemeteries;
extern const Table kColouredCemeteries;
extern const Table kHomeBurials;
extern const Table kOutOfCounty;

// Work
extern const Table kMenWork;
extern const Table kWomenWork;
extern const Table kChildWork;
extern const Table kOldMenWork;

// Causes of death, by the kind of illness they were
extern const Table kInfantCauses;
extern const Table kChildCauses;
// The epidemics that took several children of one house within weeks
extern const Table kEpidemicCauses;
extern const Table kAdultCauses;
extern const Table kChronicCauses;
extern const Table kChildbirthCauses;
extern const Table kSuddenCauses;
extern const Table kOldCauses;
extern const Table kLongCauses;

// Notes the clerk or the transcriber put in the margin
extern const Table kNotes;
extern const Table kLongNotes;

extern const char* const kMonthFull[12];
extern const char* const kMonthShort[12];

} // namespace mrvgen
