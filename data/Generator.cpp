#include "Generator.h"

#include "Dates.h"
#include "Names.h"
#include "Oddities.h"
#include "Places.h"
#include "Tables.h"
#include "Vitals.h"

#include <algorithm>
#include <string>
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
    if (writeDueRelative(index, col))
        return;
    const Person p = drawPerson();
    const Written written = writeEntry(p, day, nullptr, col);
    startRelatives(index, p, written, col);
}

Generator::Written Generator::writeEntry(const Person& p, std::int64_t day, const Family* family,
                                         Columns& col) {
    Written w;
    col[3] = surnameAsWritten(m_rng, p.surname);
    col[4] = givenColumn(p, w.plainGiven);
    col[5] = colourAsWritten(m_rng, *p.colour);
    col[6] = sexText(m_rng, p.male);
    col[7] = p.age;
    if (family) {
        col[8] = family->father;
        col[9] = family->mother;
        w.parents = {false, true, true};
    } else {
        w.parents = writeParents(p, col);
    }
    col[10] = p.maritalWord;
    const std::string birthplace = placeOfBirth(m_rng, *p.origin, p.group);
    col[11] = birthplace;
    col[12] = occupation(m_rng, p.group, p.male, p.marital);

    const DeathDate death = deathDate(m_rng, day);
    col[13] = death.month;
    col[14] = death.day;
    col[15] = death.year;
    w.died = death.dayNumber;
    col[16] = family ? family->place : placeOfDeath(m_rng);

    Cause cause = causeOfDeath(m_rng, p);
    if (family && !family->cause.empty())
        cause = {family->cause, Illness::Acute};
    col[17] = causeAsWritten(m_rng, cause.text);
    col[18] = duration(m_rng, cause.kind);
    col[19] = placeOfInterment(m_rng, *p.origin, p.coloured, homelandOf(*p.origin, birthplace));

    const BurialDates burial = burialDates(m_rng, death.dayNumber);
    col[20] = burial.buried;
    col[21] = burial.recorded;

    MarginNote note = marginNote(m_rng, m_at.book, m_at.page);
    col[22] = std::move(note.text);
    col[23] = std::move(note.overflow);
    if (w.parents.illegitimate && col[22].empty())
        col[22] = "Illegitimate";
    return w;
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
        m_pending.clear(); // a family's entries stay in its book
    }
    if (m_at.line >= m_at.linesOnPage) {
        ++m_at.page;
        m_at.line = 0;
        m_at.linesOnPage = m_pageLines.empty() ? m_rng.range(25, 30)
                                               : m_pageLines[std::size_t(m_at.page - 1) % m_pageLines.size()];
    }
    ++m_at.line;
    col[0] = num(book);
    col[1] = zeroPad3((m_at.page - 1) % 999 + 1);
    col[2] = num(m_at.line);

    // Entries run in date order through each book, give or take a few weeks.
    const std::int64_t first = daysFromCivil(book == 1 ? 1892 : 1904, 1, 1);
    const std::int64_t last = daysFromCivil(book == 1 ? 1903 : 1915, 12, 31);
    const std::int64_t span = last - first + 1;
    m_bookEnd = book == 1 ? inBook1 : total;
    m_bookFirst = first;
    m_bookLast = last;
    m_entriesPerYear = std::max<std::int64_t>(1, static_cast<std::int64_t>(bookSize) * 365 / span);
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

std::string Generator::givenColumn(const Person& p, std::string& plain) {
    if (p.group == AgeGroup::Stillborn || (p.group == AgeGroup::Days && m_rng.below(100) < 45))
        return infantName(m_rng, p.male);
    plain = givenNames(m_rng, *p.origin, p.male);
    return givenAsWritten(m_rng, p, plain);
}

// Columns 8 and 9.
Generator::ParentsWritten Generator::writeParents(const Person& p, Columns& col) {
    const ParentChances unknown = unknownParentChances(p.group);
    ParentsWritten written;
    if (m_rng.odds(40)) {
        col[8] = pageReference(m_rng, m_at.page);
    } else if (p.group <= AgeGroup::Months && m_rng.odds(120)) {
        col[8] = m_rng.odds(5000) ? "---" : "";
        written.illegitimate = true;
    } else if (m_rng.below(100) < unknown.father) {
        col[8] = unknownParent(m_rng);
    } else {
        col[8] = fatherName(m_rng, *p.origin, p.fatherSurname);
        written.fatherNamed = true;
    }
    if (m_rng.odds(30)) {
        col[9] = pageReference(m_rng, m_at.page);
    } else if (m_rng.below(100) < unknown.mother) {
        col[9] = unknownParent(m_rng);
    } else {
        col[9] = motherName(m_rng, *p.mothers, p.maiden, p.fatherSurname);
        written.motherNamed = true;
    }
    return written;
}

// ---- families ----------------------------------------------------------------------------------

namespace {

std::string firstWord(const std::string& s) { return s.substr(0, s.find(' ')); }

// Windows-1252 capitals, as a clerk copying a name in capitals wrote it.
std::string upperCase(std::string s) {
    for (char& ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
            ch = static_cast<char>(c - 0x20);
    }
    return s;
}

} // namespace

void Generator::startRelatives(long index, const Person& p, const Written& written, Columns& col) {
    const bool child = p.group >= AgeGroup::Months && p.group <= AgeGroup::Child;
    if (child && written.parents.fatherNamed && written.parents.motherNamed && m_rng.below(100) < 10) {
        // An epidemic in the house: brothers and sisters follow within weeks, of the same illness.
        const std::string& epidemic = kEpidemicCauses.pickCommon(m_rng);
        col[17] = causeAsWritten(m_rng, epidemic);
        col[18] = duration(m_rng, Illness::Acute);
        const Family family{p, col[8], col[9], m_rng.below(100) < 85 ? col[16] : placeOfDeath(m_rng),
                            epidemic};
        const unsigned roll = m_rng.below(100);
        const int more = roll < 60 ? 1 : roll < 88 ? 2 : 3;
        std::int64_t day = written.died;
        for (int i = 0; i < more; ++i) {
            day += m_rng.range(1, 20);
            addRelative(index + 1 + (day - written.died) * m_entriesPerYear / 365,
                        Relative{Relative::Kind::Sibling, day, family, {}});
        }
    } else if (!p.male && p.marital == 1 && p.years >= 17 && p.years <= 44 && !written.plainGiven.empty() &&
               m_rng.below(100) < 14) {
        // A mother dead of childbirth, and her baby within days of her, under her husband's name.
        col[17] = causeAsWritten(m_rng, kChildbirthCauses.pick(m_rng));
        col[18] = duration(m_rng, Illness::Acute);
        const std::string husband = fatherName(m_rng, *p.origin, p.surname);
        const Family family{p, husband, cat(firstWord(written.plainGiven), " ", p.fatherSurname), col[16],
                            ""};
        const int after = m_rng.range(-2, 6);
        addRelative(index + 1 + std::max(0, after) * m_entriesPerYear / 365,
                    Relative{Relative::Kind::Newborn, written.died + after, family, {}});
    }
    // Now and then a death was entered a second time, some pages on.
    if (m_rng.odds(50))
        addRelative(index + m_rng.range(25, 160), Relative{Relative::Kind::Double, written.died, {}, col});
}

void Generator::addRelative(long due, Relative relative) {
    // A family's entries stay in its book and its years.
    if (due < m_bookEnd && relative.day >= m_bookFirst && relative.day <= m_bookLast)
        m_pending.emplace(due, std::move(relative));
}

Person Generator::drawChild(const Person& family, bool newborn) {
    Person c;
    c.origin = family.origin;
    c.mothers = family.mothers;
    c.colour = family.colour;
    c.coloured = family.coloured;
    c.male = m_rng.below(100) < 52;
    const unsigned roll = m_rng.below(100);
    if (newborn)
        c.group = roll < 30 ? AgeGroup::Stillborn : AgeGroup::Days;
    else
        c.group = roll < 30 ? AgeGroup::Months : roll < 70 ? AgeGroup::Toddler : AgeGroup::Child;
    c.age = ageText(m_rng, c.group, c.years);
    c.maritalWord = maritalText(m_rng, c.group, c.years, c.male, c.marital);
    c.surname = family.surname;
    c.fatherSurname = family.surname;
    c.maiden = family.maiden;
    return c;
}

bool Generator::writeDueRelative(long index, Columns& col) {
    if (m_pending.empty() || m_pending.begin()->first > index)
        return false;
    Relative r = std::move(m_pending.begin()->second);
    m_pending.erase(m_pending.begin());
    if (r.kind != Relative::Kind::Double) {
        const Person child = drawChild(r.family.parents, r.kind == Relative::Kind::Newborn);
        writeEntry(child, r.day, &r.family, col);
        return true;
    }
    // The same name and death as the first entry; the clerk may have written the name in capitals, had
    // another place or no parents, and pointed back to the first entry.
    for (std::size_t i = 3; i < col.size(); ++i)
        col[i] = std::move(r.entry[i]);
    if (m_rng.below(100) < 25)
        col[3] = upperCase(col[3]);
    if (m_rng.below(100) < 30)
        col[16] = placeOfDeath(m_rng);
    if (m_rng.below(100) < 30) {
        col[8] = unknownParent(m_rng);
        col[9] = unknownParent(m_rng);
    }
    if (m_rng.below(100) < 35) {
        col[22] = cat("See page ", num(std::stoi(r.entry[1])));
        col[23].clear();
    }
    return true;
}

} // namespace mrvgen
