#pragma once

#include "TDeathRecord.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace gedcom {

// The fields of the export's record number i (0-based, in the order they are exported).
using FieldsAt = std::function<RecordFields(std::size_t)>;

// The families of an export, worked out from the records' parents before anything is written. A record
// whose Father and Mother are both known parents shares its family with every record whose parents are
// fold-equal to them: they are siblings. A record with one known parent gets a family of its own with that
// parent, since a name alone is no proof of the same person. Each parent is one person, named by the record
// that brought the family in. Memory: a few numbers per record and one key per two-parent family.
class GedcomFamilies {
public:
    static constexpr std::uint32_t None = UINT32_MAX;

    struct Family {
        std::uint32_t fatherFrom = None; // the record whose Father names the husband, or None
        std::uint32_t motherFrom = None;
        std::uint32_t firstChild = None;
        // Person numbers (0-based, counted after the records' own persons) of the parents, or None.
        std::uint32_t fatherPerson = None;
        std::uint32_t motherPerson = None;
    };

    GedcomFamilies(std::size_t recordCount, const FieldsAt& fieldsAt);

    const std::vector<Family>& families() const { return m_families; }
    // The family a record is a child of, or None.
    std::uint32_t familyOf(std::size_t record) const { return m_familyOf[record]; }
    // The next child of the same family after a record, in export order, or None.
    std::uint32_t nextChild(std::size_t record) const { return m_nextChild[record]; }
    // How many parents' persons the export writes after the records' own.
    std::uint32_t parentCount() const { return m_parentCount; }

private:
    std::vector<Family> m_families;
    std::vector<std::uint32_t> m_familyOf;
    std::vector<std::uint32_t> m_nextChild;
    std::uint32_t m_parentCount = 0;
};

} // namespace gedcom
