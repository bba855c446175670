#include "PersonIndex.h"

#include "Folding.h"
#include "PersonRules.h"
#include "Soundex.h"

#include <cstring>

namespace {

// Field positions in record order.
constexpr std::size_t Surname = 3;
constexpr std::size_t GivenNames = 4;
constexpr std::size_t Father = 8;
constexpr std::size_t Mother = 9;
constexpr std::size_t DeathKey = 13;
constexpr std::size_t PlaceOfDeath = 15;
constexpr std::size_t CauseOfDeath = 16;
constexpr std::size_t PlaceOfInterment = 18;

std::optional<std::string> foldOptional(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    return folding::foldText(*text);
}

} // namespace

PersonIndex PersonIndex::build(std::size_t count, const FieldsOf& fieldsOf) {
    PersonIndex index;
    // The columns that hold a single field, and which field.
    const std::pair<FoldedColumn*, std::size_t> singleFields[] = {
        {&index.m_surnames, Surname},
        {&index.m_givenNames, GivenNames},
        {&index.m_fathers, Father},
        {&index.m_mothers, Mother},
        {&index.m_placesOfDeath, PlaceOfDeath},
        {&index.m_placesOfInterment, PlaceOfInterment},
        {&index.m_causes, CauseOfDeath}};

    // First the exact sizes, so that every buffer is allocated once and never copied. (Collapsing
    // blanks only shortens the given names, so their size is an upper bound.)
    std::array<std::size_t, std::size(singleFields)> bytes{};
    std::size_t allBytes = 0;
    for (std::size_t ordinal = 0; ordinal < count; ++ordinal) {
        const std::array<std::string_view, PersonFieldCount> fields = fieldsOf(ordinal);
        std::array<std::size_t, PersonFieldCount> lengths;
        for (std::size_t f = 0; f < PersonFieldCount; ++f) {
            lengths[f] = folding::foldedLength(fields[f]);
            allBytes += lengths[f] + 1;
        }
        for (std::size_t c = 0; c < std::size(singleFields); ++c)
            bytes[c] += lengths[singleFields[c].second] + 1;
    }
    for (std::size_t c = 0; c < std::size(singleFields); ++c)
        singleFields[c].first->reserve(count, bytes[c]);
    index.m_allFields.reserve(count, allBytes);
    index.m_soundex.reserve(count);
    index.m_years.reserve(count);

    std::string collapsed;
    for (std::size_t ordinal = 0; ordinal < count; ++ordinal) {
        const std::array<std::string_view, PersonFieldCount> fields = fieldsOf(ordinal);
        // Each field is folded once, into the record's text of all fields; the other columns copy
        // their field from there.
        std::array<std::string_view, PersonFieldCount> folded;
        index.m_allFields.beginRecord();
        index.m_allFields.appendFoldedFields(fields, folded);

        for (const auto& [column, f] : singleFields) {
            column->beginRecord();
            if (f == GivenNames) {
                collapsed.clear();
                person::appendCollapsedBlanks(collapsed, folded[f]);
                column->append(collapsed);
            } else {
                column->append(folded[f]);
            }
        }

        std::array<char, 4> code{};
        if (const std::optional<std::string> s = soundex(folded[Surname]))
            std::memcpy(code.data(), s->data(), code.size());
        index.m_soundex.push_back(code);
        index.m_years.push_back(static_cast<std::uint16_t>(person::yearOfDeath(fields[DeathKey])));
    }
    for (const auto& [column, f] : singleFields)
        column->finish();
    index.m_allFields.finish();
    return index;
}

PersonIndex::Prepared PersonIndex::prepare(const PersonCriteria& criteria) {
    Prepared p;
    p.surname = foldOptional(criteria.surname);
    p.surnameMatch = criteria.surnameMatch;
    if (p.surname && p.surnameMatch == SurnameMatch::Sounds)
        p.surnameCode = soundex(*p.surname);
    if (criteria.given)
        p.given = person::collapseBlanks(folding::foldText(*criteria.given));
    p.parent = foldOptional(criteria.parent);
    p.place = foldOptional(criteria.place);
    p.interment = foldOptional(criteria.interment);
    p.cause = foldOptional(criteria.cause);
    p.anywhere = foldOptional(criteria.anywhere);
    p.fromYear = criteria.fromYear;
    p.toYear = criteria.toYear;
    return p;
}

bool PersonIndex::meetsAllButAnywhere(const Prepared& q, std::uint32_t ordinal) const {
    // Cheapest tests first, so most records are turned away early.
    if (q.fromYear || q.toYear) {
        const int year = m_years[ordinal];
        if (year == 0 || (q.fromYear && year < *q.fromYear) || (q.toYear && year > *q.toYear))
            return false;
    }
    if (q.surname) {
        const std::string_view surname = m_surnames.at(ordinal);
        switch (q.surnameMatch) {
        case SurnameMatch::Begins:
            if (!surname.starts_with(*q.surname))
                return false;
            break;
        case SurnameMatch::Exact:
            if (surname != *q.surname)
                return false;
            break;
        case SurnameMatch::Sounds: {
            const std::array<char, 4>& code = m_soundex[ordinal];
            if (!q.surnameCode || code[0] == 0 || std::memcmp(code.data(), q.surnameCode->data(), 4) != 0)
                return false;
            break;
        }
        case SurnameMatch::Pattern:
            if (!person::wildcardMatch(surname, *q.surname))
                return false;
            break;
        }
    }
    using person::contains;
    if (q.parent && !contains(m_fathers.at(ordinal), *q.parent) &&
        !contains(m_mothers.at(ordinal), *q.parent))
        return false;
    if (q.place && !contains(m_placesOfDeath.at(ordinal), *q.place))
        return false;
    if (q.interment && !contains(m_placesOfInterment.at(ordinal), *q.interment))
        return false;
    if (q.cause && !contains(m_causes.at(ordinal), *q.cause))
        return false;
    if (q.given && !person::givenNamesMatch(m_givenNames.at(ordinal), *q.given))
        return false;
    return true;
}

bool PersonIndex::matches(const Prepared& q, std::uint32_t ordinal) const {
    if (ordinal >= size() || !meetsAllButAnywhere(q, ordinal))
        return false;
    // The separators between fields keep a match inside one field.
    return !q.anywhere || person::contains(m_allFields.at(ordinal), *q.anywhere);
}

std::vector<int> PersonIndex::search(const Prepared& q,
                                     std::span<const std::uint32_t> ordinalsInOrder) const {
    std::vector<int> positions;
    // For a few records, test just those. A search per record costs up to some hundred
    // nanoseconds (more for a text to find anywhere), so from a sixteenth of the register on a
    // pass over all records, as below, is the quicker and steadier way.
    if (ordinalsInOrder.size() < size() / 16) {
        for (std::size_t p = 0; p < ordinalsInOrder.size(); ++p)
            if (matches(q, ordinalsInOrder[p]))
                positions.push_back(static_cast<int>(p));
        return positions;
    }
    // Test the records in the order they lie in the buffers, which is far kinder to the cache than
    // the display order, then read the answers in that order.
    // A text of three bytes or more to find anywhere is usually rare: one memmem scan over all
    // records' fields skips through the text far faster than a search per record. Shorter ones
    // turn up in most records, soon after a record starts, so those are looked for per record.
    constexpr std::uint8_t Found = 1;
    const bool scanAnywhere = q.anywhere && q.anywhere->size() >= 3;
    std::vector<std::uint8_t> found(size(), scanAnywhere ? 0 : Found);
    if (scanAnywhere)
        m_allFields.markContaining(*q.anywhere, found, Found);
    const bool anywherePerRecord = q.anywhere && !scanAnywhere;
    for (std::uint32_t ordinal = 0; ordinal < size(); ++ordinal)
        if (found[ordinal] &&
            (!meetsAllButAnywhere(q, ordinal) ||
             (anywherePerRecord && !person::contains(m_allFields.at(ordinal), *q.anywhere))))
            found[ordinal] = 0;
    for (std::size_t p = 0; p < ordinalsInOrder.size(); ++p) {
        const std::uint32_t ordinal = ordinalsInOrder[p];
        if (ordinal < size() && found[ordinal])
            positions.push_back(static_cast<int>(p));
    }
    return positions;
}
