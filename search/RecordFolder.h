#pragma once

#include "TDeathRecord.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

// A folded text to find inside any one field of a record, and which register bytes could take part in
// a match through what they fold to.
struct FieldNeedle {
    explicit FieldNeedle(std::string folded);

    std::string text;
    bool ascii = true; // every byte of text below 128
    // For a byte 128 + i: it folds to nothing, or to a text that shares a byte with `text`. A record
    // without any such byte holds the needle folded exactly where it holds it in lower case.
    std::array<bool, 128> foldsNear{};
};

// Room to fold the fields of one record at a time while they are compared with the criteria, so
// that no folded copy of the register need be kept.
class RecordFolder {
public:
    // Fields to keep at once (a name compared twice is folded once).
    static constexpr int Slots = 2;

    RecordFolder();

    // The folded field, valid until the slot is used again.
    std::string_view fold(std::string_view field, int slot = 0);
    // The folded field with its letters and digits alone (slot 0): "O'Brien" gives "obrien".
    std::string_view foldLettersAndDigits(std::string_view field);
    // Given names folded, every run of blanks made one space and blanks at both ends dropped.
    std::string_view foldNames(std::string_view field);
    // Whether the needle occurs inside one folded field of the record (never across two).
    // highFields: the record's fieldsAbove127.
    bool inOneField(PDeathRecord rec, std::uint32_t highFields, const FieldNeedle& needle);

    // Bit f set for each field f of the record that holds a byte above 127: the fields that fold to
    // more than their lower case.
    static std::uint32_t fieldsAbove127(PDeathRecord rec);

private:
    static constexpr std::size_t MaxFieldBytes = 255;

    char* slot(int i) { return m_fields.get() + static_cast<std::size_t>(i) * m_fieldRoom; }
    // Whether the needle occurs in the text inside one of the fields of these lengths.
    static bool inOneField(std::string_view text, const std::array<std::uint8_t, FieldCount>& lengths,
                           std::string_view needle);

    std::size_t m_fieldRoom;
    std::unique_ptr<char[]> m_fields;
    std::unique_ptr<char[]> m_record; // the record in lower case
};
