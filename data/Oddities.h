#pragma once

// The marks real transcriptions carry: brackets and question marks for doubtful
// readings, "---" for what could not be read, blanks, page references and
// notes run over into a second column.

#include "Person.h"
#include "Rng.h"

#include <string>

namespace mrvgen {

std::string surnameAsWritten(Rng& rng, std::string surname);
std::string givenAsWritten(Rng& rng, const Person& p, std::string given);
std::string colourAsWritten(Rng& rng, const std::string& colour);
void markDate(Rng& rng, std::string& month, std::string& day);
std::string causeAsWritten(Rng& rng, std::string cause);
// "See page N", pointing back from `page` (or on, from the first page).
std::string pageReference(Rng& rng, int page);

struct MarginNote {
    std::string text;
    std::string overflow; // what ran over into the last column
};
MarginNote marginNote(Rng& rng, int book, int page);

} // namespace mrvgen
