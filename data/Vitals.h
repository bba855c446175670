#pragma once

#include "Person.h"
#include "Rng.h"

#include <string>

namespace mrvgen {

AgeGroup drawAgeGroup(Rng& rng);
// The age column; `years` gets the whole years drawn, 0 under one year or when no age is given.
std::string ageText(Rng& rng, AgeGroup g, int& years);
// The marital column; `state` gets 0 single, 1 married or 2 widowed.
std::string maritalText(Rng& rng, AgeGroup g, int years, bool male, int& state);
std::string sexText(Rng& rng, bool male);
std::string occupation(Rng& rng, AgeGroup g, bool male, int marital);

struct Cause {
    std::string text;
    Illness kind = Illness::Acute;
};
Cause causeOfDeath(Rng& rng, const Person& p);
// How long the last illness lasted.
std::string duration(Rng& rng, Illness kind);

} // namespace mrvgen
