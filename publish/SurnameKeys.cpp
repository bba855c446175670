/*
 * Derives the keys a surname is looked up by and turns a key into a file name. The surname is
 * folded once for the stripped, sound and code keys, while the group key is worked out from the
 * register bytes themselves.
 */
#include "SurnameKeys.h"

#include "DaitchMokotoff.h"
#include "Folding.h"
#include "PersonRules.h"
#include "Readings.h"
#include "Soundex.h"

#include <unicode/utf8.h>

#include <cstdio>

namespace publish {

std::string_view firstCodePoints(std::string_view text, std::size_t count) {
    const auto size = static_cast<int32_t>(text.size());
    int32_t at = 0;
    // U8_NEXT moves at past a whole code point, so the cut doesn't split a character: one code
    // point of "éa" is two bytes.
    for (std::size_t n = 0; n < count && at < size; ++n) {
        UChar32 c;
        U8_NEXT(text.data(), at, size, c);
    }
    return text.substr(0, static_cast<std::size_t>(at));
}

std::string keyFileName(std::string_view utf8Key) {
    if (utf8Key.empty())
        return "-";
    std::string name;
    const auto size = static_cast<int32_t>(utf8Key.size());
    for (int32_t at = 0; at < size;) {
        UChar32 c;
        U8_NEXT(utf8Key.data(), at, size, c);
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            name.push_back(static_cast<char>(c));
            continue;
        }
        char hex[16];
        // "é" gives "_e9_" and "_" itself "_5f_"; ill-formed UTF-8 makes c negative and is written
        // "_fffd_".
        std::snprintf(hex, sizeof hex, "_%x_", static_cast<unsigned>(c < 0 ? 0xFFFD : c));
        name += hex;
    }
    return name;
}

SurnameKeys surnameKeys(std::string_view surnameBytes) {
    SurnameKeys keys;
    const std::string folded = folding::foldRegister(surnameBytes);
    keys.stripped = person::lettersAndDigits(folded, false);
    keys.sound = soundex(folded);
    keys.dm = dm::codes(folded);
    keys.group = readings::foldedKey(surnameBytes);
    return keys;
}

} // namespace publish
