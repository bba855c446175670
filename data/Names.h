#pragma once

#include "Person.h"
#include "Rng.h"

#include <string>

namespace mrvgen {

const Origin& pickOrigin(Rng& rng);
// The family name, now and then one written with its lower-case particle.
std::string familyName(Rng& rng, const Origin& o);
std::string givenNames(Rng& rng, const Origin& o, bool male);
// What stands for the given name of a stillborn or newborn child.
std::string infantName(Rng& rng, bool male);
std::string fatherName(Rng& rng, const Origin& o, const std::string& surname);
std::string motherName(Rng& rng, const Origin& o, const std::string& maiden, const std::string& married);
std::string unknownParent(Rng& rng);

} // namespace mrvgen
