/*
 * Groups the records into families in one pass, then numbers the parents in a second pass over the
 * finished families. Siblings form a linked list: firstChild starts it and m_nextChild leads from
 * record to record until None. The couples map and lastChild are needed only while the lists are
 * being built.
 */
#include "GedcomFamilies.h"

#include "Readings.h"

#include <string>
#include <unordered_map>

namespace gedcom {

GedcomFamilies::GedcomFamilies(std::size_t recordCount, const FieldsAt& fieldsAt)
    : m_familyOf(recordCount, None), m_nextChild(recordCount, None) {
    std::unordered_map<std::string, std::uint32_t> couples;
    std::vector<std::uint32_t> lastChild;
    std::string key;
    for (std::size_t i = 0; i < recordCount; ++i) {
        const RecordFields fields = fieldsAt(i);
        const std::string_view father = fields[static_cast<int>(Field::Father)];
        const std::string_view mother = fields[static_cast<int>(Field::Mother)];
        const bool knownFather = readings::isKnownParent(father);
        const bool knownMother = readings::isKnownParent(mother);
        if (!knownFather && !knownMother)
            continue;
        const auto record = static_cast<std::uint32_t>(i);
        // The index a new family will get from the push_back below; a couple already known
        // replaces it with its own.
        auto family = static_cast<std::uint32_t>(m_families.size());
        bool isNew = true;
        if (knownFather && knownMother) {
            // A NUL never occurs in a folded text, so it keeps the two names apart.
            key = readings::foldedKey(father);
            key.push_back('\0');
            key.append(readings::foldedKey(mother));
            const auto [it, inserted] = couples.try_emplace(key, family);
            family = it->second;
            isNew = inserted;
        }
        if (isNew) {
            Family f;
            f.fatherFrom = knownFather ? record : None;
            f.motherFrom = knownMother ? record : None;
            f.firstChild = record;
            m_families.push_back(f);
            lastChild.push_back(record);
        } else {
            // Appending at the tail keeps export order: for siblings 2, 5 and 9, firstChild is 2,
            // m_nextChild[2] is 5 and m_nextChild[5] is 9.
            m_nextChild[lastChild[family]] = record;
            lastChild[family] = record;
        }
        m_familyOf[i] = family;
    }
    for (Family& f : m_families) {
        // Numbers run family by family, father first: a couple takes 0 and 1, and a lone mother in
        // the next family takes 2.
        if (f.fatherFrom != None)
            f.fatherPerson = m_parentCount++;
        if (f.motherFrom != None)
            f.motherPerson = m_parentCount++;
    }
}

} // namespace gedcom
