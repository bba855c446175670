#pragma once
// Registers for the person search's tests, made from texts: a record names the fields it holds.
#include "PersonCriteria.h"
#include "PersonIndex.h"
#include "RecordStore.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace person_fixture {

// Field positions in record order.
enum Field : std::size_t {
    Book = 0,
    Surname = 3,
    GivenNames = 4,
    Race = 5,
    Sex = 6,
    Age = 7,
    Father = 8,
    Mother = 9,
    DeathKey = 13,
    DateOfDeath = 14,
    PlaceOfDeath = 15,
    CauseOfDeath = 16,
    PlaceOfInterment = 18,
    Notes = 21
};

constexpr std::size_t PersonFieldCount = FieldCount;
using Record = std::array<std::string, PersonFieldCount>;

inline Record record(std::initializer_list<std::pair<Field, std::string>> fields) {
    Record r;
    for (const auto& [f, text] : fields)
        r[f] = text;
    return r;
}

// A register of records made from texts, read by the index where they lie.
class Register {
public:
    explicit Register(const std::vector<Record>& records, std::uint32_t copies = 1) {
        for (std::uint32_t copy = 0; copy < copies; ++copy)
            for (const Record& r : records) {
                RecordFields fields;
                for (std::size_t f = 0; f < PersonFieldCount; ++f)
                    fields[f] = r[f];
                m_records.push_back(m_store.add(fields, static_cast<std::uint32_t>(m_records.size())));
            }
        m_index.emplace(m_records);
    }
    const PersonIndex& index() const { return *m_index; }

private:
    RecordStore m_store;
    RecordList m_records;
    std::optional<PersonIndex> m_index;
};

// The records (by ordinal) the criteria find in a register searched in file order; the index's answer for
// one record at a time must be the same, or the set holds the ordinal UINT32_MAX.
inline std::set<std::uint32_t> found(const Register& reg, const PersonCriteria& criteria) {
    const PersonIndex::Prepared prepared = PersonIndex::prepare(criteria);
    std::vector<std::uint32_t> fileOrder(reg.index().size());
    for (std::uint32_t i = 0; i < fileOrder.size(); ++i)
        fileOrder[i] = i;
    std::set<std::uint32_t> ordinals;
    for (const int p : reg.index().search(prepared, fileOrder))
        ordinals.insert(static_cast<std::uint32_t>(p));
    for (std::uint32_t ordinal = 0; ordinal < fileOrder.size(); ++ordinal)
        if (reg.index().matches(prepared, ordinal) != (ordinals.count(ordinal) > 0))
            ordinals.insert(UINT32_MAX);
    return ordinals;
}

} // namespace person_fixture
