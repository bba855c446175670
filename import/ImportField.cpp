#include "ImportField.h"

#include <array>

namespace transcription {

namespace {

constexpr std::array<std::string_view, FieldCount> Names = {
    "book",           "page",        "line",       "surname",     "given",
    "color",          "sex",         "age",        "father",      "mother",
    "married",        "birthplace",  "occupation", "death-month", "death-day",
    "death-year",     "death-place", "cause",      "duration",    "interment-place",
    "interment-date", "record-date", "notes",      "name",        "death-date",
    "parents",        "ignore",
};

// Book, Page, Line, Surname, GivenNames, Race, Sex, Age, Father, Mother, MarriedSingle, PlaceOfBirth,
// Occupation, (the date of death three times), PlaceOfDeath, CauseOfDeath, Duration, PlaceOfInterment,
// DateOfInterment, DateOfRecord, Notes.
constexpr std::array<std::size_t, RegisterFieldCount> Capacities = {
    1, 3, 3, 40, 40, 10, 1, 10, 70, 70, 10, 50, 30, 25, 25, 25, 50, 50, 20, 50, 20, 20, 48};

} // namespace

std::string_view fieldName(Field f) { return Names[indexOf(f)]; }

std::optional<Field> fieldNamed(std::string_view name) {
    for (std::size_t i = 0; i < FieldCount; ++i)
        if (Names[i] == name)
            return fieldAt(i);
    return std::nullopt;
}

std::size_t capacityOf(Field registerField) { return Capacities[indexOf(registerField)]; }

} // namespace transcription
