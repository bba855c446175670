// Names of the deceased and their parents, in the forms the register gives them.

#include "Names.h"

#include "Tables.h"

#include <string_view>
#include <vector>

namespace mrvgen {
namespace {

// A middle initial, drawn about as often as each letter starts a name.
char initial(Rng& rng) {
    static constexpr std::string_view kLetters = "AAABBCCCDDEEEFFGGHHHJJJKLLLMMMNOPRRSSSSTTWW";
    return kLetters[rng.below(static_cast<std::uint32_t>(kLetters.size()))];
}

} // namespace

const Origin& pickOrigin(Rng& rng) {
    unsigned roll = rng.below(100);
    for (const Origin& o : kOrigins) {
        if (roll < o.weight)
            return o;
        roll -= o.weight;
    }
    return kOrigins[kEnglish];
}

std::string familyName(Rng& rng, const Origin& o) {
    std::string name = o.surnames.pickCommon(rng);
    if (rng.odds(60)) {
        const auto originIndex = static_cast<std::size_t>(&o - kOrigins.data());
        std::vector<const char*> particles;
        for (const ParticleName& p : kParticleNames)
            if (p.origin == originIndex)
                particles.push_back(p.name);
        if (!particles.empty())
            name = toCp1252(particles[rng.below(static_cast<std::uint32_t>(particles.size()))]);
    }
    return name;
}

std::string givenNames(Rng& rng, const Origin& o, bool male) {
    const Table& names = male ? o.maleNames : o.femaleNames;
    std::string s = names.pickCommon(rng);
    const unsigned roll = rng.below(100);
    if (roll < 24) {
        const std::string& second = names.pick(rng);
        if (second != s)
            s += " " + second;
    } else if (roll < 32) {
        s += " ";
        s += initial(rng);
        s += '.';
    }
    return s;
}

std::string infantName(Rng& rng, bool male) {
    const unsigned roll = rng.below(100);
    return roll < 45   ? "Infant"
           : roll < 70 ? ""
           : roll < 80 ? (male ? "infant son" : "infant dau.")
           : roll < 90 ? "Baby"
                       : "Infant of";
}

std::string fatherName(Rng& rng, const Origin& o, const std::string& surname) {
    std::string first = o.maleNames.pickCommon(rng);
    std::string middle;
    const unsigned roll = rng.below(100);
    if (roll < 22) {
        middle = o.maleNames.pick(rng);
        if (middle == first)
            middle.clear();
    } else if (roll < 40) {
        middle = std::string(1, initial(rng)) + ".";
    }

    // The ways a father's name turns up in the register, rarest last.
    const unsigned odd = rng.below(10000);
    if (odd < 300) {
        for (const Abbreviation& a : kAbbreviations)
            if (first == a.name) {
                first = a.shortForm;
                break;
            }
    } else if (odd < 400) {
        for (const Nickname& n : kNicknames)
            if (first == n.name) {
                first = cat(first, " \"", n.nick, "\"");
                middle.clear();
                break;
            }
    } else if (odd < 480) {
        first = cat("[", first, "]");
    } else if (odd < 520) {
        first = "(illegible)";
        middle.clear();
    }

    std::string s = first;
    if (!middle.empty())
        s += " " + middle;
    s += " " + surname;

    const unsigned tail = rng.below(10000);
    if (tail < 140)
        s += rng.odds(5000) ? " Jr." : ", Jr.";
    else if (tail < 240)
        s += rng.odds(5000) ? " Sr." : ", Sr.";
    else if (tail < 260)
        s += " Jr";
    else if (tail < 330)
        s += rng.odds(5000) ? " (Rev.)" : (rng.odds(5000) ? " (Dr.)" : " (dec'd)");
    else if (tail < 400)
        s += "?";
    else if (tail < 440)
        s = "*" + s;
    else if (tail < 455)
        s = s.substr(s.rfind(' ') + 1); // surname only
    return s;
}

std::string motherName(Rng& rng, const Origin& o, const std::string& maiden, const std::string& married) {
    std::string first = o.femaleNames.pickCommon(rng);
    if (rng.odds(1200)) {
        const std::string& middle = o.femaleNames.pick(rng);
        if (middle != first)
            first += " " + middle;
    }
    const unsigned odd = rng.below(10000);
    if (odd < 90)
        return first; // given name only
    if (odd < 200)
        return cat(first, " (", maiden, ") ", married);
    if (odd < 260)
        return cat("[", first, "] ", maiden);
    if (odd < 300)
        return cat("(illegible) ", maiden);
    if (odd < 370)
        return cat(first, " ", maiden, "?");
    if (odd < 400)
        return cat("*", first, " ", maiden);
    return cat(first, " ", maiden);
}

std::string unknownParent(Rng& rng) {
    const unsigned roll = rng.below(100);
    if (roll < 40)
        return "Unknown";
    if (roll < 47)
        return "unknown";
    if (roll < 55)
        return "Unknown (not given)";
    if (roll < 75)
        return "---";
    if (roll < 80)
        return "not given";
    return "";
}

} // namespace mrvgen
