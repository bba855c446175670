#pragma once

#include "Person.h"
#include "Rng.h"

#include <string>

namespace mrvgen {

std::string placeOfBirth(Rng& rng, const Origin& o, AgeGroup g);
std::string placeOfDeath(Rng& rng);
// `homeland` is the place of birth when it is one of the family's homelands, else empty.
std::string placeOfInterment(Rng& rng, const Origin& o, bool coloured, const std::string& homeland);
std::string homelandOf(const Origin& o, const std::string& birthplace);

} // namespace mrvgen
