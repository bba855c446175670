#include "PersonIndex.h"

#include "DaitchMokotoff.h"
#include "Folding.h"
#include "GivenNameGroups.h"
#include "Parallel.h"
#include "Readings.h"
#include "RecordFolder.h"
#include "Soundex.h"
#include "TextRoutines.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

constexpr std::uint32_t NoCode = 0xFFFFFFFFu;
constexpr std::uint32_t MoreCodes = 0x80000000u;

std::optional<std::string> foldOptional(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    return folding::foldText(trimBlanks(*text));
}

// Runs work(from, to) over [0, count) in ranges, on every core for a large count.
template <class Work> void inRanges(std::size_t count, Work work) {
    constexpr std::size_t Range = 16384;
    if (count <= Range) {
        work(0, count);
        return;
    }
    parallel::forEach((count + Range - 1) / Range,
                      [&](std::size_t r) { work(r * Range, std::min(count, (r + 1) * Range)); });
}

} // namespace

PersonIndex::PersonIndex(const RecordList& records) : m_records(&records) {}

PersonIndex::Prepared PersonIndex::prepare(const PersonCriteria& criteria) {
    Prepared p;
    p.surname = foldOptional(criteria.surname);
    p.surnameMatch = criteria.surnameMatch;
    if (p.surname && p.surnameMatch == SurnameMatch::Sounds)
        p.surnameCode = soundex(*p.surname);
    if (p.surname && p.surnameMatch == SurnameMatch::DaitchMokotoff)
        p.surnameDmCodes = dm::codes(*p.surname);
    // Begins, exact and pattern compare letters and digits alone ("obrien" finds "O'Brien").
    if (p.surname && (p.surnameMatch == SurnameMatch::Begins || p.surnameMatch == SurnameMatch::Exact))
        p.surname = person::lettersAndDigits(*p.surname, false);
    if (p.surname && p.surnameMatch == SurnameMatch::Pattern) {
        p.surname = person::collapseStars(person::lettersAndDigits(*p.surname, true));
        p.patternMinimum = person::patternMinimumLength(*p.surname);
    }
    if (criteria.given) {
        p.given = person::collapseBlanks(folding::foldText(trimBlanks(*criteria.given)));
        if (criteria.givenVariants) {
            bool anyVariants = false;
            for (std::size_t start = 0; start <= p.given->size();) {
                const std::size_t space = std::min(p.given->find(' ', start), p.given->size());
                person::GivenWord word{p.given->substr(start, space - start), {}};
                word.variants = given_names::groupOf(word.typed);
                anyVariants = anyVariants || !word.variants.empty();
                p.givenWords.push_back(std::move(word));
                start = space + 1;
            }
            if (!anyVariants)
                p.givenWords.clear();
        }
    }
    p.parent = foldOptional(criteria.parent);
    if (p.parent) {
        bool anyVariants = false;
        for (const std::string_view word : person::words(*p.parent)) {
            p.parentWords.emplace_back(word);
            p.parentVariants.push_back(criteria.givenVariants ? given_names::groupOf(word)
                                                              : std::span<const std::string>());
            anyVariants = anyVariants || !p.parentVariants.back().empty();
        }
        if (!anyVariants)
            p.parentVariants.clear();
    }
    p.place = foldOptional(criteria.place);
    p.interment = foldOptional(criteria.interment);
    p.cause = foldOptional(criteria.cause);
    if (std::optional<std::string> anywhere = foldOptional(criteria.anywhere))
        p.anywhere.emplace(std::move(*anywhere));
    p.fromYear = criteria.fromYear;
    p.toYear = criteria.toYear;
    p.fromAge = criteria.fromAge;
    p.toAge = criteria.toAge;
    if (criteria.sex)
        p.sex = static_cast<char>(*criteria.sex);
    return p;
}

void PersonIndex::prepareFor(const Prepared& q) const {
    const RecordList& records = *m_records;
    if ((q.fromYear || q.toYear) && m_years.size() != records.size()) {
        std::vector<std::array<std::uint16_t, 2>> years(records.size());
        inRanges(records.size(), [&](std::size_t from, std::size_t to) {
            for (std::size_t i = from; i < to; ++i)
                if (const std::optional<readings::YearRange> span =
                        readings::yearSpan(records[i]->DeathKey(), records[i]->DateOfDeath()))
                    years[i] = {static_cast<std::uint16_t>(span->first),
                                static_cast<std::uint16_t>(span->last)};
        });
        m_years.swap(years);
    }
    if ((q.fromAge || q.toAge) && m_ages.size() != records.size()) {
        // A register writes the same ages over and over: each is read once.
        std::unordered_map<std::string_view, std::int16_t> known;
        m_ages.clear();
        m_ages.reserve(records.size());
        for (PDeathRecord rec : records) {
            const auto [it, added] = known.try_emplace(rec->Age(), std::int16_t(-1));
            if (added) {
                const readings::AgeReading age = readings::readAge(rec->Age());
                if (age.kind == readings::AgeReading::Kind::Stillborn)
                    it->second = 0;
                else if (age.kind == readings::AgeReading::Kind::Read)
                    it->second = static_cast<std::int16_t>(std::min(age.wholeYears(), 32767));
            }
            m_ages.push_back(it->second);
        }
    }
    if (!q.surname)
        return;
    if (q.surnameMatch == SurnameMatch::Sounds && m_soundex.size() != records.size()) {
        m_soundex.assign(records.size(), {});
        for (std::size_t i = 0; i < records.size(); ++i)
            if (const std::optional<std::string> code = soundex(folding::foldRegister(records[i]->Surname())))
                std::memcpy(m_soundex[i].data(), code->data(), 4);
    }
    if (q.surnameMatch == SurnameMatch::DaitchMokotoff && m_dm.size() != records.size()) {
        // A register has far fewer surnames than records: each one is coded once.
        std::unordered_map<std::string, std::uint32_t> known;
        m_dm.clear();
        m_dm.reserve(records.size());
        m_dmMore.clear();
        for (PDeathRecord rec : records) {
            const auto [it, added] = known.try_emplace(folding::foldRegister(rec->Surname()), NoCode);
            if (added) {
                const std::vector<std::uint32_t> codes = dm::codes(it->first);
                if (codes.size() == 1) {
                    it->second = codes.front();
                } else if (codes.size() > 1) {
                    it->second = MoreCodes | static_cast<std::uint32_t>(m_dmMore.size());
                    m_dmMore.push_back(static_cast<std::uint32_t>(codes.size()));
                    m_dmMore.insert(m_dmMore.end(), codes.begin(), codes.end());
                }
            }
            m_dm.push_back(it->second);
        }
    }
}

bool PersonIndex::surnameMeets(const Prepared& q, std::uint32_t ordinal, std::string_view surname) const {
    switch (q.surnameMatch) {
    case SurnameMatch::Begins: return surname.starts_with(*q.surname);
    case SurnameMatch::Exact: return surname == *q.surname;
    case SurnameMatch::Sounds: {
        const std::array<char, 4>& code = m_soundex[ordinal];
        return q.surnameCode && code[0] != 0 && std::memcmp(code.data(), q.surnameCode->data(), 4) == 0;
    }
    case SurnameMatch::DaitchMokotoff: {
        const std::uint32_t code = m_dm[ordinal];
        if (code == NoCode)
            return false;
        std::span<const std::uint32_t> codes(&code, 1);
        if (code & MoreCodes) {
            const std::size_t at = code & ~MoreCodes;
            codes = std::span<const std::uint32_t>(m_dmMore).subspan(at + 1, m_dmMore[at]);
        }
        for (const std::uint32_t c : codes)
            if (std::binary_search(q.surnameDmCodes.begin(), q.surnameDmCodes.end(), c))
                return true;
        return false;
    }
    case SurnameMatch::Pattern:
        // Each code point of the surname takes at least one byte.
        return surname.size() >= q.patternMinimum && person::wildcardMatch(surname, *q.surname);
    }
    return false;
}

bool PersonIndex::meets(const Prepared& q, std::uint32_t ordinal, RecordFolder& folder,
                        std::uint32_t highFields) const {
    // Cheapest tests first, so most records are turned away early.
    if (q.fromYear || q.toYear) {
        const auto [first, last] = m_years[ordinal];
        if (last == 0 || (q.fromYear && first < *q.fromYear) || (q.toYear && last > *q.toYear))
            return false;
    }
    if (q.fromAge || q.toAge) {
        const int age = m_ages[ordinal];
        if (age < 0 || (q.fromAge && age < *q.fromAge) || (q.toAge && age > *q.toAge))
            return false;
    }
    const PDeathRecord rec = (*m_records)[ordinal];
    if (q.sex) {
        const std::string_view sex = text::trimBlanks(rec->Sex());
        if (sex.empty() || (sex.front() | 0x20) != *q.sex)
            return false;
    }
    if (q.surname) {
        const bool byCode =
            q.surnameMatch == SurnameMatch::Sounds || q.surnameMatch == SurnameMatch::DaitchMokotoff;
        if (!surnameMeets(q, ordinal,
                          byCode ? std::string_view() : folder.foldLettersAndDigits(rec->Surname())))
            return false;
    }
    using person::contains;
    if ((q.place && !contains(folder.fold(rec->PlaceOfDeath()), *q.place)) ||
        (q.interment && !contains(folder.fold(rec->PlaceOfInterment()), *q.interment)) ||
        (q.cause && !contains(folder.fold(rec->CauseOfDeath()), *q.cause)))
        return false;
    if (q.parent) {
        const std::string_view father = folder.fold(rec->Father(), 0);
        const std::string_view mother = folder.fold(rec->Mother(), 1);
        // The text as it stands, or every word of it a word of one parent's name, in any order; with
        // variants, a word in a group of given names may also be another member of its group.
        const auto allWords = [&](std::string_view name) {
            if (q.parentWords.empty())
                return false;
            for (std::size_t i = 0; i < q.parentWords.size(); ++i) {
                if (person::hasWord(name, q.parentWords[i]))
                    continue;
                const std::span<const std::string> variants =
                    q.parentVariants.empty() ? std::span<const std::string>() : q.parentVariants[i];
                if (std::none_of(variants.begin(), variants.end(),
                                 [&](const std::string& variant) { return person::hasWord(name, variant); }))
                    return false;
            }
            return true;
        };
        if (!contains(father, *q.parent) && !contains(mother, *q.parent) && !allWords(father) &&
            !allWords(mother))
            return false;
    }
    if (q.given) {
        const std::string_view names = folder.foldNames(rec->GivenNames());
        if (q.givenWords.empty() ? !person::givenNamesMatch(names, *q.given)
                                 : !person::givenNamesMatch(names, q.givenWords))
            return false;
    }
    return !q.anywhere || folder.inOneField(rec, highFields, *q.anywhere);
}

std::uint32_t PersonIndex::highFieldsOf(const Prepared& q, std::uint32_t ordinal) const {
    if (!q.anywhere)
        return 0;
    return ordinal < m_highFields.size() ? m_highFields[ordinal]
                                         : RecordFolder::fieldsAbove127((*m_records)[ordinal]);
}

bool PersonIndex::matches(const Prepared& q, std::uint32_t ordinal) const {
    if (ordinal >= size())
        return false;
    prepareFor(q);
    RecordFolder folder;
    return meets(q, ordinal, folder, highFieldsOf(q, ordinal));
}

std::vector<int> PersonIndex::search(const Prepared& q,
                                     std::span<const std::uint32_t> ordinalsInOrder) const {
    prepareFor(q);
    RecordFolder folder;
    std::vector<int> positions;
    // For a few records, test just those; for more, test the records in the order they lie in memory,
    // which is far kinder to the cache than the display order, then read the answers in that order.
    if (ordinalsInOrder.size() < size() / 16) {
        for (std::size_t p = 0; p < ordinalsInOrder.size(); ++p) {
            const std::uint32_t ordinal = ordinalsInOrder[p];
            if (ordinal < size() && meets(q, ordinal, folder, highFieldsOf(q, ordinal)))
                positions.push_back(static_cast<int>(p));
        }
        return positions;
    }
    // The fields above 127 of each record are worked out on the first search for a text anywhere, in the
    // same pass, and kept.
    const bool highFieldsNew = q.anywhere && m_highFields.size() != size();
    std::vector<std::uint32_t> high(highFieldsNew ? size() : 0);
    std::vector<std::uint8_t> found(size());
    inRanges(size(), [&](std::size_t from, std::size_t to) {
        RecordFolder own;
        for (std::size_t i = from; i < to; ++i) {
            const auto ordinal = static_cast<std::uint32_t>(i);
            if (highFieldsNew)
                high[i] = RecordFolder::fieldsAbove127((*m_records)[i]);
            found[i] = meets(q, ordinal, own, highFieldsNew ? high[i] : highFieldsOf(q, ordinal));
        }
    });
    if (highFieldsNew)
        m_highFields.swap(high);
    for (std::size_t p = 0; p < ordinalsInOrder.size(); ++p) {
        const std::uint32_t ordinal = ordinalsInOrder[p];
        if (ordinal < size() && found[ordinal])
            positions.push_back(static_cast<int>(p));
    }
    return positions;
}
