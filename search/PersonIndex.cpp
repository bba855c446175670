#include "PersonIndex.h"

#include "DaitchMokotoff.h"
#include "Folding.h"
#include "GivenNameGroups.h"
#include "Soundex.h"
#include "YearSpan.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace {

constexpr std::uint32_t NoCode = 0xFFFFFFFFu;
constexpr std::uint32_t MoreCodes = 0x80000000u;

std::optional<std::string> foldOptional(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    return folding::foldText(trimBlanks(*text));
}

// Every run of blanks made one space and blanks at both ends dropped, in place.
std::string_view collapseBlanksInPlace(char* text, std::size_t length) {
    std::size_t out = 0;
    bool pendingSpace = false;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (c >= 1 && c <= 32) {
            pendingSpace = out > 0;
            continue;
        }
        if (pendingSpace)
            text[out++] = ' ';
        pendingSpace = false;
        text[out++] = c;
    }
    return {text, out};
}

} // namespace

// Room to fold one record, and where each of its folded fields ends.
class PersonIndex::Scratch {
public:
    Scratch() : m_buffer(new char[MaxRecordBytes * folding::maxFoldedByteLength()]) {}

    std::string_view fold(std::string_view field) {
        return {m_buffer.get(),
                static_cast<std::size_t>(folding::foldRegisterInto(m_buffer.get(), field) - m_buffer.get())};
    }

    // Given names folded, every run of blanks made one space and blanks at both ends dropped.
    std::string_view foldNames(std::string_view field) {
        const std::string_view folded = fold(field);
        return collapseBlanksInPlace(m_buffer.get(), folded.size());
    }

    // The record's fields folded one after the other; ends()[f] is where field f ends.
    std::string_view foldRecord(PDeathRecord rec) {
        const std::string_view text = rec->text();
        const std::array<std::uint8_t, FieldCount>& lengths = rec->fieldLengths();
        char* const begin = m_buffer.get();
        char* out = begin;
        if (folding::isAscii(text)) {
            out = folding::lowerAsciiInto(out, text);
            std::size_t end = 0;
            for (int f = 0; f < FieldCount; ++f)
                m_ends[static_cast<std::size_t>(f)] = static_cast<std::uint32_t>(end += lengths[f]);
        } else {
            std::size_t start = 0;
            for (int f = 0; f < FieldCount; ++f) {
                out = folding::foldRegisterInto(out, text.substr(start, lengths[f]));
                start += lengths[f];
                m_ends[static_cast<std::size_t>(f)] = static_cast<std::uint32_t>(out - begin);
            }
        }
        return {begin, static_cast<std::size_t>(out - begin)};
    }

    // Whether the needle occurs inside one field of the record foldRecord gave.
    bool inOneField(std::string_view folded, std::string_view needle) const {
        if (needle.empty())
            return true;
        for (std::size_t from = 0;;) {
            const std::size_t at = folded.find(needle, from);
            if (at == std::string_view::npos)
                return false;
            const auto field = std::upper_bound(m_ends.begin(), m_ends.end(), at);
            if (at + needle.size() <= *field)
                return true;
            from = at + 1;
        }
    }

private:
    static constexpr std::size_t MaxRecordBytes = FieldCount * 255;
    std::unique_ptr<char[]> m_buffer;
    std::array<std::uint32_t, FieldCount> m_ends{};
};

PersonIndex::PersonIndex(const RecordList& records) : m_records(&records) {
    m_years.reserve(records.size());
    for (PDeathRecord rec : records) {
        const std::optional<YearSpan> span = yearSpan(rec->DateOfDeath(), rec->DeathKey());
        m_years.push_back(span ? std::array<std::uint16_t, 2>{static_cast<std::uint16_t>(span->first),
                                                              static_cast<std::uint16_t>(span->last)}
                               : std::array<std::uint16_t, 2>{});
    }
}

PersonIndex::Prepared PersonIndex::prepare(const PersonCriteria& criteria) {
    Prepared p;
    p.surname = foldOptional(criteria.surname);
    p.surnameMatch = criteria.surnameMatch;
    if (p.surname && p.surnameMatch == SurnameMatch::Sounds)
        p.surnameCode = soundex(*p.surname);
    if (p.surname && p.surnameMatch == SurnameMatch::DaitchMokotoff)
        p.surnameDmCodes = dm::codes(*p.surname);
    if (p.surname && p.surnameMatch == SurnameMatch::Pattern) {
        p.surname = person::collapseStars(*p.surname);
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
    if (p.parent)
        for (const std::string_view word : person::words(*p.parent))
            p.parentWords.emplace_back(word);
    p.place = foldOptional(criteria.place);
    p.interment = foldOptional(criteria.interment);
    p.cause = foldOptional(criteria.cause);
    p.anywhere = foldOptional(criteria.anywhere);
    p.fromYear = criteria.fromYear;
    p.toYear = criteria.toYear;
    return p;
}

void PersonIndex::computeCodesFor(const Prepared& q) const {
    if (!q.surname)
        return;
    const RecordList& records = *m_records;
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

bool PersonIndex::meets(const Prepared& q, std::uint32_t ordinal, Scratch& scratch) const {
    // Cheapest tests first, so most records are turned away early.
    if (q.fromYear || q.toYear) {
        const auto [first, last] = m_years[ordinal];
        if (last == 0 || (q.fromYear && first < *q.fromYear) || (q.toYear && last > *q.toYear))
            return false;
    }
    const PDeathRecord rec = (*m_records)[ordinal];
    if (q.surname) {
        const bool folds =
            q.surnameMatch != SurnameMatch::Sounds && q.surnameMatch != SurnameMatch::DaitchMokotoff;
        if (!surnameMeets(q, ordinal, folds ? scratch.fold(rec->Surname()) : std::string_view()))
            return false;
    }
    using person::contains;
    const auto holds = [&](std::string_view field, const std::optional<std::string>& text) {
        return !text || contains(scratch.fold(field), *text);
    };
    if (q.parent && !contains(scratch.fold(rec->Father()), *q.parent) &&
        !contains(scratch.fold(rec->Mother()), *q.parent)) {
        // Or every word asked for is a word of one parent's name, in any order.
        const auto allWords = [&](std::string_view name) {
            if (q.parentWords.empty())
                return false;
            const std::string_view folded = scratch.fold(name);
            return std::all_of(q.parentWords.begin(), q.parentWords.end(),
                               [&](const std::string& word) { return person::hasWord(folded, word); });
        };
        if (!allWords(rec->Father()) && !allWords(rec->Mother()))
            return false;
    }
    if (!holds(rec->PlaceOfDeath(), q.place) || !holds(rec->PlaceOfInterment(), q.interment) ||
        !holds(rec->CauseOfDeath(), q.cause))
        return false;
    if (q.given) {
        const std::string_view names = scratch.foldNames(rec->GivenNames());
        if (q.givenWords.empty() ? !person::givenNamesMatch(names, *q.given)
                                 : !person::givenNamesMatch(names, q.givenWords))
            return false;
    }
    // A match must lie inside one field.
    return !q.anywhere || scratch.inOneField(scratch.foldRecord(rec), *q.anywhere);
}

bool PersonIndex::matches(const Prepared& q, std::uint32_t ordinal) const {
    if (ordinal >= size())
        return false;
    computeCodesFor(q);
    Scratch scratch;
    return meets(q, ordinal, scratch);
}

std::vector<int> PersonIndex::search(const Prepared& q,
                                     std::span<const std::uint32_t> ordinalsInOrder) const {
    computeCodesFor(q);
    Scratch scratch;
    std::vector<int> positions;
    // For a few records, test just those; for more, test the records in the order they lie in memory,
    // which is far kinder to the cache than the display order, then read the answers in that order.
    if (ordinalsInOrder.size() < size() / 16) {
        for (std::size_t p = 0; p < ordinalsInOrder.size(); ++p)
            if (ordinalsInOrder[p] < size() && meets(q, ordinalsInOrder[p], scratch))
                positions.push_back(static_cast<int>(p));
        return positions;
    }
    std::vector<std::uint8_t> found(size());
    for (std::uint32_t ordinal = 0; ordinal < size(); ++ordinal)
        found[ordinal] = meets(q, ordinal, scratch);
    for (std::size_t p = 0; p < ordinalsInOrder.size(); ++p) {
        const std::uint32_t ordinal = ordinalsInOrder[p];
        if (ordinal < size() && found[ordinal])
            positions.push_back(static_cast<int>(p));
    }
    return positions;
}
