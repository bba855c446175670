// Places of birth, death and burial in and around Tolvane County.

#include "Places.h"

#include "Tables.h"

namespace mrvgen {
namespace {

std::string localPlace(Rng& rng) {
    const unsigned roll = rng.below(100);
    if (roll < 34)
        return "Brenholm";
    if (roll < 40)
        return cat("Brenholm, ", kWards.pick(rng));
    if (roll < 64)
        return cat(kTownships.pick(rng), " Twp.");
    if (roll < 68)
        return cat(kTownships.pick(rng), " Township");
    if (roll < 92)
        return kVillages.pick(rng);
    return cat(kTownships.pick(rng), " Twp., Tolvane Co.");
}

} // namespace

std::string placeOfBirth(Rng& rng, const Origin& o, AgeGroup g) {
    const unsigned odd = rng.below(10000);
    if (odd < 150)
        return "---";
    if (odd < 300)
        return "";
    if (odd < 380)
        return "Unknown";
    if (odd < 383)
        return "Bremerhaven, Hanover, Germany; came to this county in the year 1881";

    unsigned local = 20;
    if (g <= AgeGroup::Child)
        local = 88;
    else if (g == AgeGroup::Young)
        local = 55;
    else if (g == AgeGroup::Middle)
        local = 30;
    if (rng.below(100) < local) {
        const unsigned roll = rng.below(100);
        if (roll < 8)
            return "Tolvane Co.";
        if (roll < 12)
            return "this county";
        return localPlace(rng);
    }
    if (rng.below(100) < 82)
        return o.homelands.pick(rng);
    return kOrigins[kEnglish].homelands.pick(rng);
}

std::string placeOfDeath(Rng& rng) {
    const unsigned odd = rng.below(10000);
    if (odd < 10)
        return "Nearby farm";
    if (odd < 110)
        return "---";
    if (odd < 160)
        return "";
    if (odd < 190)
        return "Brenholm?";
    if (odd < 420) {
        const std::string& where = rng.odds(7000) ? kVillages.pick(rng) : std::string("Brenholm");
        return cat(rng.odds(7000) ? "near " : "Near ", where);
    }
    if (odd < 620)
        return kInstitutions.pick(rng);
    if (odd < 780)
        return "at home";
    if (odd < 880)
        return cat("home, ", kTownships.pick(rng), " Twp.");
    return localPlace(rng);
}

std::string placeOfInterment(Rng& rng, const Origin& o, bool coloured, const std::string& homeland) {
    const unsigned odd = rng.below(10000);
    if (odd < 180)
        return "---";
    if (odd < 380)
        return "";
    if (odd < 420)
        return "St. --- Cem.";
    if (odd < 440)
        return cat(kVillages.pick(rng), " --- Cem.");
    if (odd < 520) {
        // Village first, in its own statement: the order of two draws in one call's
        // arguments is the compiler's choice, and compilers differ.
        const std::string& village = kVillages.pick(rng);
        return cat(rng.odds(6000) ? "near " : "Near ", village);
    }
    if (odd < 800)
        return kHomeBurials.pick(rng);
    if (odd < 1000) {
        for (std::uint32_t i = 0; i < kOutOfCounty.size(); ++i)
            if (homeland == kOutOfCounty[i])
                return cat("shipped to ", homeland);
        return cat("removed to ", kOutOfCounty.pick(rng));
    }
    if (coloured)
        return kColouredCemeteries.pick(rng);
    if (rng.below(100) < 42)
        return o.churchyards.pick(rng);
    return kCountyCemeteries.pickCommon(rng);
}

std::string homelandOf(const Origin& o, const std::string& birthplace) {
    std::string homeland;
    for (std::uint32_t i = 0; i < o.homelands.size(); ++i)
        if (birthplace == o.homelands[i])
            homeland = birthplace;
    return homeland;
}

} // namespace mrvgen
