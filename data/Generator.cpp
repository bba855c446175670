#include "Generator.h"

#include "Dates.h"
#include "Names.h"
#include "Oddities.h"
#include "Places.h"
#include "Tables.h"
#include "Vitals.h"

#include <algorithm>
#include <utility>

namespace mrvgen {
namespace {

// Percent chances that the father and the mother were not known: the older the
// deceased, the less anyone knew of them.
struct ParentChances {
    unsigned father;
    unsigned mother;
};

ParentChances unknownParentChances(AgeGroup g) {
    switch (g) {
    case AgeGroup::Young: return {12, 14};
    case AgeGroup::Middle: return {25, 28};
    case AgeGroup::Elder: return {38, 42};
    case AgeGroup::Aged: return {55, 60};
    default: return {3, 4};
    }
}

} // namespace

// Every draw below is in a fixed order; moving one reshuffles every register.
void Generator::makeEntry(long index, long total, Columns& col) {
    for (std::string& c : col)
        c.clear();

    const std::int64_t day = placeInBook(index, total, col);
    const Person p = drawPerson();
    col[3] = surnameAsWritten(m_rng, p.surname);
    col[4] = givenColumn(p);
    col[5] = colourAsWritten(m_rng, *p.colour);
    col[6] = sexText(m_rng, p.male);
    col[7] = p.age;
    const bool illegitimate = writeParents(p, col);
    col[10] = p.maritalWord;
    const std::string birthplace = placeOfBirth(m_rng, *p.origin, p.group);
    col[11] = birthplace;
    col[12] = occupation(m_rng, p.group, p.male, p.marital);

    const DeathDate death = deathDate(m_rng, day);
    col[13] = death.month;
    col[14] = death.day;
    col[15] = death.year;
    col[16] = placeOfDeath(m_rng);

    const Cause cause = causeOfDeath(m_rng, p);
    col[17] = causeAsWritten(m_rng, cause.text);
    col[18] = duration(m_rng, cause.kind);
    col[19] = placeOfInterment(m_rng, *p.origin, p.coloured, homelandOf(*p.origin, birthplace));

    const BurialDates burial = burialDates(m_rng, death.dayNumber);
    col[20] = burial.buried;
    col[21] = burial.recorded;

    MarginNote note = marginNote(m_rng, m_at.book, m_at.page);
    col[22] = std::move(note.text);
    col[23] = std::move(note.overflow);
    if (illegitimate && col[22].empty())
        col[22] = "Illegitimate";
}

// Book, page and line of the entry; returns its day of death before any oddity.
std::int64_t Generator::placeInBook(long index, long total, Columns& col) {
    // Book 1 runs 1892 to 1903 and takes somewhat fewer entries than book 2.
    const long inBook1 = total < 2 ? total : total * 45 / 100;
    const int book = index < inBook1 ? 1 : 2;
    const long bookSize = book == 1 ? inBook1 : total - inBook1;
    const long k = book == 1 ? index : index - inBook1;

    if (book != m_at.book || index == 0) {
        m_at = Layout{};
        m_at.book = book;
    }
    if (m_at.line >= m_at.linesOnPage) {
        ++m_at.page;
        m_at.line = 0;
        m_at.linesOnPage = m_rng.range(25, 30);
    }
    ++m_at.line;
    col[0] = num(book);
    col[1] = zeroPad3((m_at.page - 1) % 999 + 1);
    col[2] = num(m_at.line);

    // Entries run in date order through each book, give or take a few weeks.
    const std::int64_t first = daysFromCivil(book == 1 ? 1892 : 1904, 1, 1);
    const std::int64_t last = daysFromCivil(book == 1 ? 1903 : 1915, 12, 31);
    const std::int64_t span = last - first + 1;
    std::int64_t day = first + (2 * static_cast<std::int64_t>(k) + 1) * span / (2 * bookSize);
    day += m_rng.range(-24, 24);
    return std::clamp(day, first, last);
}

Person Generator::drawPerson() {
    Person p;
    p.origin = &pickOrigin(m_rng);
    p.colour = &kWhite.pick(m_rng);
    if (p.origin == &kOrigins[kEnglish] && m_rng.below(100) < 24) {
        p.coloured = true;
        p.colour = m_rng.below(100) < 80 ? &kBlack.pick(m_rng) : &kMulatto.pick(m_rng);
    }
    p.male = m_rng.below(100) < 52;
    p.group = drawAgeGroup(m_rng);
    p.age = ageText(m_rng, p.group, p.years);
    p.maritalWord = maritalText(m_rng, p.group, p.years, p.male, p.marital);
    drawFamilyNames(p);
    return p;
}

void Generator::drawFamilyNames(Person& p) {
    p.surname = familyName(m_rng, *p.origin);
    p.fatherSurname = p.surname;
    if (!p.male && p.marital != 0) {
        // A wife or widow is entered under her husband's name.
        const Origin& fathers = m_rng.below(100) < 80 ? *p.origin : pickOrigin(m_rng);
        p.fatherSurname = fathers.surnames.pickCommon(m_rng);
    }
    p.mothers = (p.coloured || m_rng.below(100) < 85) ? p.origin : &pickOrigin(m_rng);
    p.maiden = p.mothers->surnames.pickCommon(m_rng);
}

std::string Generator::givenColumn(const Person& p) {
    if (p.group == AgeGroup::Stillborn || (p.group == AgeGroup::Days && m_rng.below(100) < 45))
        return infantName(m_rng, p.male);
    std::string given = givenNames(m_rng, *p.origin, p.male);
    return givenAsWritten(m_rng, p, std::move(given));
}

// Columns 8 and 9; returns whether the entry marks the child illegitimate.
bool Generator::writeParents(const Person& p, Columns& col) {
    const ParentChances unknown = unknownParentChances(p.group);
    bool illegitimate = false;
    if (m_rng.odds(40)) {
        col[8] = pageReference(m_rng, m_at.page);
    } else if (p.group <= AgeGroup::Months && m_rng.odds(120)) {
        col[8] = m_rng.odds(5000) ? "---" : "";
        illegitimate = true;
    } else if (m_rng.below(100) < unknown.father) {
        col[8] = unknownParent(m_rng);
    } else {
        col[8] = fatherName(m_rng, *p.origin, p.fatherSurname);
    }
    if (m_rng.odds(30))
        col[9] = pageReference(m_rng, m_at.page);
    else if (m_rng.below(100) < unknown.mother)
        col[9] = unknownParent(m_rng);
    else
        col[9] = motherName(m_rng, *p.mothers, p.maiden, p.fatherSurname);
    return illegitimate;
}

} // namespace mrvgen
