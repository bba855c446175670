#include "ImportField.h"

#include <QtGlobal>

#include <array>

namespace transcription {

namespace {

// Marked for the window, which shows each field by its name in the user's language.
constexpr std::array<std::string_view, FieldCount> Names = {
    QT_TRANSLATE_NOOP("ImportField", "book"),
    QT_TRANSLATE_NOOP("ImportField", "page"),
    QT_TRANSLATE_NOOP("ImportField", "line"),
    QT_TRANSLATE_NOOP("ImportField", "surname"),
    QT_TRANSLATE_NOOP("ImportField", "given"),
    QT_TRANSLATE_NOOP("ImportField", "color"),
    QT_TRANSLATE_NOOP("ImportField", "sex"),
    QT_TRANSLATE_NOOP("ImportField", "age"),
    QT_TRANSLATE_NOOP("ImportField", "father"),
    QT_TRANSLATE_NOOP("ImportField", "mother"),
    QT_TRANSLATE_NOOP("ImportField", "married"),
    QT_TRANSLATE_NOOP("ImportField", "birthplace"),
    QT_TRANSLATE_NOOP("ImportField", "occupation"),
    QT_TRANSLATE_NOOP("ImportField", "death-month"),
    QT_TRANSLATE_NOOP("ImportField", "death-day"),
    QT_TRANSLATE_NOOP("ImportField", "death-year"),
    QT_TRANSLATE_NOOP("ImportField", "death-place"),
    QT_TRANSLATE_NOOP("ImportField", "cause"),
    QT_TRANSLATE_NOOP("ImportField", "duration"),
    QT_TRANSLATE_NOOP("ImportField", "interment-place"),
    QT_TRANSLATE_NOOP("ImportField", "interment-date"),
    QT_TRANSLATE_NOOP("ImportField", "record-date"),
    QT_TRANSLATE_NOOP("ImportField", "notes"),
    QT_TRANSLATE_NOOP("ImportField", "name"),
    QT_TRANSLATE_NOOP("ImportField", "death-date"),
    QT_TRANSLATE_NOOP("ImportField", "parents"),
    QT_TRANSLATE_NOOP("ImportField", "ignore"),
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
