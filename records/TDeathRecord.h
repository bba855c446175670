#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// The 22 fields of a register entry, in record order, and how many bytes each holds at most.
enum class Field : std::uint8_t {
    Book,
    Page,
    Line,
    Surname,
    GivenNames,
    Race,
    Sex,
    Age,
    Father,
    Mother,
    MarriedSingle,
    PlaceOfBirth,
    Occupation,
    DeathKey,
    DateOfDeath,
    PlaceOfDeath,
    CauseOfDeath,
    Duration,
    PlaceOfInterment,
    DateOfInterment,
    DateOfRecord,
    Notes
};
inline constexpr int FieldCount = 22;
inline constexpr std::array<std::uint8_t, FieldCount> FieldCapacity = {
    1, 3, 3, 40, 40, 10, 1, 10, 70, 70, 10, 50, 30, 8, 25, 50, 50, 20, 50, 20, 20, 48};

using RecordFields = std::array<std::string_view, FieldCount>;

// One register entry: filled once by the import and never changed after. The fields' bytes lie one
// after the other right behind this small header, in the block of the RecordStore that made it, so a
// record takes the room its texts need and no more.
class TDeathRecord {
public:
    // Position in the file among the records (not a field of the register): the sort orders and the
    // searches key their tables by it while the list is reordered.
    std::uint32_t Ordinal = 0;

    std::string_view field(Field f) const {
        const char* p = bytes();
        const int n = static_cast<int>(f);
        for (int i = 0; i < n; ++i)
            p += m_length[i];
        return {p, m_length[n]};
    }
    RecordFields fields() const {
        RecordFields r;
        const char* p = bytes();
        for (int i = 0; i < FieldCount; ++i) {
            r[i] = {p, m_length[i]};
            p += m_length[i];
        }
        return r;
    }

    // Every field's bytes one after the other, in record order; fieldLengths() says where each ends.
    std::string_view text() const {
        std::size_t n = 0;
        for (const std::uint8_t length : m_length)
            n += length;
        return {bytes(), n};
    }
    const std::array<std::uint8_t, FieldCount>& fieldLengths() const { return m_length; }

    std::string_view Book() const { return field(Field::Book); }
    std::string_view Page() const { return field(Field::Page); }
    std::string_view Line() const { return field(Field::Line); }
    std::string_view Surname() const { return field(Field::Surname); }
    std::string_view GivenNames() const { return field(Field::GivenNames); }
    std::string_view Race() const { return field(Field::Race); }
    std::string_view Sex() const { return field(Field::Sex); }
    std::string_view Age() const { return field(Field::Age); }
    std::string_view Father() const { return field(Field::Father); }
    std::string_view Mother() const { return field(Field::Mother); }
    std::string_view MarriedSingle() const { return field(Field::MarriedSingle); }
    std::string_view PlaceOfBirth() const { return field(Field::PlaceOfBirth); }
    std::string_view Occupation() const { return field(Field::Occupation); }
    std::string_view DeathKey() const { return field(Field::DeathKey); }
    std::string_view DateOfDeath() const { return field(Field::DateOfDeath); }
    std::string_view PlaceOfDeath() const { return field(Field::PlaceOfDeath); }
    std::string_view CauseOfDeath() const { return field(Field::CauseOfDeath); }
    std::string_view Duration() const { return field(Field::Duration); }
    std::string_view PlaceOfInterment() const { return field(Field::PlaceOfInterment); }
    std::string_view DateOfInterment() const { return field(Field::DateOfInterment); }
    std::string_view DateOfRecord() const { return field(Field::DateOfRecord); }
    std::string_view Notes() const { return field(Field::Notes); }

private:
    friend class RecordStore;
    TDeathRecord() = default;
    const char* bytes() const { return reinterpret_cast<const char*>(this) + sizeof(TDeathRecord); }

    std::array<std::uint8_t, FieldCount> m_length{};
};

using PDeathRecord = const TDeathRecord*;
// A list of records in some order; the records themselves belong to their RecordStore.
using RecordList = std::vector<PDeathRecord>;
