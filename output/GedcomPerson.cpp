#include "GedcomPerson.h"

#include "GedcomValues.h"
#include "Readings.h"

namespace gedcom {

namespace {

std::string_view fieldOf(const RecordFields& fields, Field f) { return fields[static_cast<int>(f)]; }

} // namespace

bool GedcomPerson::take(const RecordFields& fields, Field f) { return cleanText(fieldOf(fields, f), m_text); }

void GedcomPerson::labelledNote(int level, std::string_view label, std::string_view text) {
    m_value.assign(label);
    m_value.append(": ");
    m_value.append(text);
    m_out.line(level, "NOTE", m_value);
}

void GedcomPerson::write(std::string_view xref, const RecordFields& fields, std::string_view family) {
    m_out.record(xref, "INDI");
    name(fields);
    birth(fields);
    death(fields);
    burial(fields);
    otherFields(fields);
    if (!family.empty())
        m_out.pointer(1, "FAMC", family);
}

void GedcomPerson::name(const RecordFields& fields) {
    PersonalName n;
    if (take(fields, Field::GivenNames))
        n.given = m_text;
    if (take(fields, Field::Surname))
        n.surname = m_text;
    if (!n.empty()) {
        m_out.line(1, "NAME", n.value());
        if (!n.given.empty())
            m_out.line(2, "GIVN", n.given);
        if (!n.surname.empty())
            m_out.line(2, "SURN", n.surname);
    }
    m_out.line(1, "SEX", sexValue(take(fields, Field::Sex) ? text() : std::string_view()));
}

void GedcomPerson::birth(const RecordFields& fields) {
    const std::optional<readings::YearRange> born =
        readings::birthEstimate(readings::readAge(fieldOf(fields, Field::Age)),
                                fieldOf(fields, Field::DeathKey), fieldOf(fields, Field::DateOfDeath));
    const bool place = take(fields, Field::PlaceOfBirth);
    if (!born && !place)
        return;
    m_out.line(1, "BIRT");
    if (born)
        m_out.line(2, "DATE", birthDateValue(*born));
    if (place)
        m_out.line(2, "PLAC", text());
}

void GedcomPerson::death(const RecordFields& fields) {
    m_out.line(1, "DEAT");
    const DeathDate date = deathDate(fieldOf(fields, Field::DeathKey), fieldOf(fields, Field::DateOfDeath));
    if (!date.value.empty())
        m_out.line(2, "DATE", date.value);
    if (take(fields, Field::PlaceOfDeath))
        m_out.line(2, "PLAC", text());
    const readings::AgeReading age = readings::readAge(fieldOf(fields, Field::Age));
    if (const std::string value = ageValue(age); !value.empty())
        m_out.line(2, "AGE", value);
    if (take(fields, Field::CauseOfDeath))
        m_out.line(2, "CAUS", text());
    if (take(fields, Field::DateOfDeath) && !showsWrittenDate(date, text()))
        labelledNote(2, "Date of Death", text());
    if (take(fields, Field::Age) && keepsWrittenAge(age))
        labelledNote(2, "Age", text());
    if (take(fields, Field::Duration))
        labelledNote(2, "Duration of Illness", text());
    if (take(fields, Field::DateOfRecord) && !readDate(text()))
        labelledNote(2, "Date of Record", text());
    citation(2, fields);
}

void GedcomPerson::burial(const RecordFields& fields) {
    std::string place;
    if (take(fields, Field::PlaceOfInterment))
        place = m_text;
    const bool dateGiven = take(fields, Field::DateOfInterment);
    if (place.empty() && !dateGiven)
        return;
    m_out.line(1, "BURI");
    const std::optional<readings::Date> date = dateGiven ? readDate(text()) : std::nullopt;
    if (date)
        m_out.line(2, "DATE", dateValue(*date));
    if (!place.empty())
        m_out.line(2, "PLAC", place);
    if (dateGiven && !date)
        labelledNote(2, "Date of Interment", text());
    citation(2, fields);
}

void GedcomPerson::citation(int level, const RecordFields& fields) {
    m_out.pointer(level, "SOUR", SourceXref);
    m_value.clear();
    for (const auto& [label, f] : {std::pair{"Book ", Field::Book}, std::pair{"Page ", Field::Page},
                                   std::pair{"Line ", Field::Line}}) {
        if (!take(fields, f))
            continue;
        if (!m_value.empty())
            m_value.append(", ");
        m_value.append(label);
        m_value.append(m_text);
    }
    if (!m_value.empty())
        m_out.line(level + 1, "PAGE", m_value);
    if (!take(fields, Field::DateOfRecord))
        return;
    if (const std::optional<readings::Date> recorded = readDate(text())) {
        m_out.line(level + 1, "DATA");
        m_out.line(level + 2, "DATE", dateValue(*recorded));
    }
}

void GedcomPerson::otherFields(const RecordFields& fields) {
    if (take(fields, Field::Occupation))
        m_out.line(1, "OCCU", text());
    for (const auto& [type, f] :
         {std::pair{"Color", Field::Race}, std::pair{"Married/Single", Field::MarriedSingle}}) {
        if (take(fields, f)) {
            m_out.line(1, "FACT", text());
            m_out.line(2, "TYPE", type);
        }
    }
    if (take(fields, Field::Sex) && sexValue(text()) == "U")
        labelledNote(1, "Sex", text());
    for (const auto& [label, f] : {std::pair{"Father", Field::Father}, std::pair{"Mother", Field::Mother}})
        if (take(fields, f) && !readings::isKnownParent(fieldOf(fields, f)))
            labelledNote(1, label, text());
    if (take(fields, Field::Notes))
        m_out.line(1, "NOTE", text());
}

} // namespace gedcom
