#pragma once

#include <string>
#include <string_view>

// The combined name and parents fields, and the parents as the register writes them. The texts are
// register bytes (Windows-1252).
namespace transcription {

struct PersonName {
    std::string surname, given;
};

// "Smith, John Henry": the surname before the first comma, the given names after it. Otherwise the
// last word is the surname, with the words "van", "von", "de", "del", "la", "le", "mc", "mac", "o'",
// "st." or "st" before it kept with it ("John Van Dyke" is "Van Dyke", "John"; "Jean de la Fontaine"
// is "de la Fontaine", "Jean").
PersonName splitName(std::string_view text);

struct Parents {
    std::string father, mother;
};

// "John Smith and Mary Jones", "John & Mary Smith": the father before the first " and " or " & ", the
// mother after it; a parent written with one name only takes the other's surname. A text without
// either is the father alone.
Parents splitParents(std::string_view text);

// A parent's name as it goes into the register. The viewer writes every parent surname first, so a
// name written surname first ("Smith, John, Jr.") goes in as "John Smith Jr.", which the viewer turns
// back into "Smith, John, Jr.". A name without a comma, and a "see page" reference, go in as written.
std::string parentForRegister(std::string_view text);

} // namespace transcription
