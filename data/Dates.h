#pragma once

#include "Calendar.h"
#include "Rng.h"

#include <cstdint>
#include <string>

namespace mrvgen {

// The date of death in its three columns.
struct DeathDate {
    std::string month;
    std::string day;
    std::string year;
    std::int64_t dayNumber; // the day meant: moved to Thanksgiving when the entry names it
};
DeathDate deathDate(Rng& rng, std::int64_t dayNumber);

struct BurialDates {
    std::string buried;
    std::string recorded;
};
// Burial a day or three after `died`; the entry some days or weeks after that.
BurialDates burialDates(Rng& rng, std::int64_t died);

} // namespace mrvgen
