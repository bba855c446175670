#pragma once

#include <optional>
#include <string_view>

// The years a record's death may fall in. A date written with unknown last digits ("18??", "19--",
// "189-") covers the whole run of years those digits leave open; any other date is the single year of
// its death key.
struct YearSpan {
    int first = 0;
    int last = 0;

    friend bool operator==(const YearSpan&, const YearSpan&) = default;
};

// The span of a record's year of death, from its DateOfDeath and DeathKey (register bytes). The year
// as written is the last blank-separated word of the date. When it is four characters, two digits,
// then digits followed by one or more of '?' '-' '_' 'x' 'X', the span runs from those digits followed
// by 0s to the same digits followed by 9s. Otherwise it is the year of the first four characters of the
// key, and there is none when that year is 0.
std::optional<YearSpan> yearSpan(std::string_view dateOfDeath, std::string_view deathKey);
