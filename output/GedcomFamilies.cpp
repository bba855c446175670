#include "GedcomFamilies.h"

#include "Readings.h"
#include "TextInterner.h"
#include "ViewIds.h"

#include <algorithm>
#include <array>
#include <string>

namespace gedcom {

namespace {

// The parents of one side (fathers or mothers): each distinct text as written is read once, into its
// class (the same for fold-equal known parents) or None for a parent who is not known.
class ParentClasses {
public:
    void prefetch(std::uint64_t hash) const { m_texts.prefetch(hash); }
    std::uint32_t classOf(std::string_view bytes, std::uint64_t hash) {
        const std::uint32_t text = m_texts.id(0, bytes, hash);
        if (text == m_classOf.size()) {
            m_key.clear();
            readings::appendFoldedKey(m_key, bytes);
            m_classOf.push_back(readings::isKnownParentKey(m_key) ? m_keys.intern(m_key)
                                                                  : GedcomFamilies::None);
        }
        return m_classOf[text];
    }

private:
    ViewIds m_texts;
    std::vector<std::uint32_t> m_classOf; // by number of the text as written
    TextInterner m_keys;                  // the classes, by folded key
    std::string m_key;
};

// The families of two known parents by their classes, in a table sized for them all at once (half
// full at most), so that nothing moves while it fills; the slot of a couple can be asked for ahead.
class Couples {
public:
    explicit Couples(std::size_t most) {
        std::size_t size = 16;
        while (size < 2 * most)
            size *= 2;
        m_keys.resize(size);
        m_families.assign(size, 0);
    }
    static std::uint64_t keyOf(std::uint32_t father, std::uint32_t mother) {
        return std::uint64_t(father) << 32 | mother;
    }
    static std::uint64_t hashOf(std::uint64_t key) {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdull;
        key ^= key >> 33;
        return key;
    }
    void prefetch(std::uint64_t hash) const {
        __builtin_prefetch(&m_families[hash & (m_families.size() - 1)]);
    }
    // The family of the couple, or `family` when the couple is new (and then it is theirs).
    std::uint32_t familyOf(std::uint64_t key, std::uint64_t hash, std::uint32_t family) {
        const std::size_t mask = m_families.size() - 1;
        for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
            if (m_families[s] == 0) {
                m_keys[s] = key;
                m_families[s] = family + 1;
                return family;
            }
            if (m_keys[s] == key)
                return m_families[s] - 1;
        }
    }

private:
    std::vector<std::uint64_t> m_keys;
    std::vector<std::uint32_t> m_families; // family + 1; 0 for an empty slot
};

} // namespace

GedcomFamilies::GedcomFamilies(std::size_t recordCount, const FieldsAt& fieldsAt)
    : m_familyOf(recordCount, None), m_nextChild(recordCount, None) {
    // Each record's parents' classes first; every table is asked for the place it will be looked in a
    // few records ahead, so that looking up does not wait for memory.
    constexpr std::size_t Ahead = 8;
    std::vector<std::array<std::uint32_t, 2>> classes(recordCount);
    std::size_t couplesMet = 0;
    {
        ParentClasses fathers, mothers;
        std::array<std::array<std::uint64_t, 2>, Ahead> hashes{};
        const auto ask = [&](std::size_t i) {
            const RecordFields fields = fieldsAt(i);
            std::array<std::uint64_t, 2>& h = hashes[i % Ahead];
            h = {ViewIds::hashOf(0, fields[static_cast<int>(Field::Father)]),
                 ViewIds::hashOf(0, fields[static_cast<int>(Field::Mother)])};
            fathers.prefetch(h[0]);
            mothers.prefetch(h[1]);
        };
        for (std::size_t i = 0; i < std::min(Ahead, recordCount); ++i)
            ask(i);
        for (std::size_t i = 0; i < recordCount; ++i) {
            const std::array<std::uint64_t, 2> h = hashes[i % Ahead];
            if (i + Ahead < recordCount)
                ask(i + Ahead);
            const RecordFields fields = fieldsAt(i);
            classes[i] = {fathers.classOf(fields[static_cast<int>(Field::Father)], h[0]),
                          mothers.classOf(fields[static_cast<int>(Field::Mother)], h[1])};
            couplesMet += classes[i][0] != None && classes[i][1] != None;
        }
    }

    Couples couples(couplesMet);
    std::array<std::uint64_t, Ahead> hashes{};
    const auto ask = [&](std::size_t i) {
        hashes[i % Ahead] = Couples::hashOf(Couples::keyOf(classes[i][0], classes[i][1]));
        couples.prefetch(hashes[i % Ahead]);
    };
    for (std::size_t i = 0; i < std::min(Ahead, recordCount); ++i)
        ask(i);
    std::vector<std::uint32_t> lastChild;
    for (std::size_t i = 0; i < recordCount; ++i) {
        const std::uint64_t hash = hashes[i % Ahead];
        if (i + Ahead < recordCount)
            ask(i + Ahead);
        const auto [father, mother] = classes[i];
        const bool knownFather = father != None;
        const bool knownMother = mother != None;
        if (!knownFather && !knownMother)
            continue;
        const auto record = static_cast<std::uint32_t>(i);
        auto family = static_cast<std::uint32_t>(m_families.size());
        // A record with both parents known shares the family of their other children.
        if (knownFather && knownMother)
            family = couples.familyOf(Couples::keyOf(father, mother), hash, family);
        if (family == m_families.size()) {
            Family f;
            f.fatherFrom = knownFather ? record : None;
            f.motherFrom = knownMother ? record : None;
            f.firstChild = record;
            m_families.push_back(f);
            lastChild.push_back(record);
        } else {
            m_nextChild[lastChild[family]] = record;
            lastChild[family] = record;
        }
        m_familyOf[i] = family;
    }
    for (Family& f : m_families) {
        if (f.fatherFrom != None)
            f.fatherPerson = m_parentCount++;
        if (f.motherFrom != None)
            f.motherPerson = m_parentCount++;
    }
}

} // namespace gedcom
