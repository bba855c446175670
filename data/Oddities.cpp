// Oddities of the transcription, each drawn with its own small chance.

#include "Oddities.h"

#include "Tables.h"

#include <cstring>

namespace mrvgen {

std::string surnameAsWritten(Rng& rng, std::string surname) {
    const unsigned odd = rng.below(10000);
    if (odd < 25)
        surname = cat("[", surname.substr(0, 2), "]", surname.substr(2));
    else if (odd < 40)
        surname = rng.odds(5000) ? "(Unknown)" : "(illegible)";
    else if (odd < 55)
        lowerFirst(surname);
    else if (odd < 95)
        surname += "?";
    else if (odd < 100)
        surname = "---";
    return surname;
}

std::string givenAsWritten(Rng& rng, const Person& p, std::string given) {
    const unsigned odd = rng.below(10000);
    if (odd < 150) {
        if (!p.male && p.marital == 1)
            given = cat("Mrs. ", p.origin->maleNames.pickCommon(rng));
    } else if (odd < 170) {
        given.clear();
    } else if (odd < 200) {
        given += "?";
    } else if (odd < 240) {
        for (const Nickname& n : kNicknames)
            if (given.compare(0, std::strlen(n.name), n.name) == 0) {
                given = cat(n.name, " \"", n.nick, "\"");
                break;
            }
    } else if (odd < 250) {
        given = cat("[", given, "]");
    } else if (odd < 257) {
        given = "---";
    }
    return given;
}

std::string colourAsWritten(Rng& rng, const std::string& colour) {
    if (rng.odds(40))
        return rng.odds(5000) ? "" : "---";
    return colour;
}

void markDate(Rng& rng, std::string& month, std::string& day) {
    const unsigned odd = rng.below(10000);
    if (odd < 45)
        month = "---";
    else if (odd < 110)
        day = "---";
    else if (odd < 150)
        day.clear();
    else if (odd < 165) {
        month.clear();
        day.clear();
    }
}

std::string causeAsWritten(Rng& rng, std::string cause) {
    const unsigned odd = rng.below(10000);
    if (odd < 100)
        cause = "---";
    else if (odd < 180)
        cause = "";
    else if (odd < 260)
        cause += "?";
    else if (odd < 2500)
        capitalize(cause);
    return cause;
}

std::string pageReference(Rng& rng, int page) {
    const int target = page > 1 ? rng.range(1, page - 1) : page + 1;
    return cat(rng.odds(8000) ? "See page " : "See Page ", num((target - 1) % 999 + 1));
}

MarginNote marginNote(Rng& rng, int book, int page) {
    const unsigned roll = rng.below(10000);
    std::string text;
    if (roll < 6)
        text = kLongNotes.pick(rng);
    else if (roll < 60)
        text = pageReference(rng, page);
    else if (roll < 420)
        text = kNotes.pick(rng);
    else if (roll < 470)
        text = cat("Also see Book ", num(book), ", ", pageReference(rng, page).substr(4));
    else
        return {};

    // The register's notes column was narrow; the rest ran over into a second one.
    const std::size_t split = rng.odds(7000) ? 24 : 20 + rng.below(9);
    if (text.size() > split)
        return {text.substr(0, split), text.substr(split)};
    return {text, ""};
}

} // namespace mrvgen
