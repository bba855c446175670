#include "GedcomPerson.h"

#include <utility>

namespace gedcom {

namespace {

std::string_view fieldOf(const RecordFields& fields, Field f) { return fields[static_cast<int>(f)]; }

} // namespace

void NoteRecords::point(GedcomLines& out, int level, std::string_view text) {
    m_texts.emplace_back(text);
    out.pointer(level, "NOTE", Xref('N', m_texts.size()).view());
}

void NoteRecords::write(GedcomLines& out) const {
    for (std::size_t i = 0; i < m_texts.size() && out.ok(); ++i) {
        out.record(Xref('N', i + 1).view(), "NOTE");
        // On a line of its own, which Gramps keeps even when the text begins and ends with "@".
        out.line(1, "CONT", m_texts[i]);
    }
}

namespace {

void writeNameParts(GedcomLines& out, const PersonalName& name) {
    if (name.empty())
        return;
    out.line(1, "NAME", name.value());
    if (!name.given.empty())
        out.line(2, "GIVN", name.given);
    if (!name.surname.empty())
        out.line(2, "SURN", name.surname);
    if (!name.suffix.empty())
        out.line(2, "NSFX", name.suffix);
}

} // namespace

void writeName(GedcomLines& out, const PersonalName& name, NoteRecords& notes) {
    if (!NoteRecords::needsOne(name.given) && !NoteRecords::needsOne(name.surname) &&
        !NoteRecords::needsOne(name.suffix)) {
        writeNameParts(out, name);
        return;
    }
    PersonalName rest = name;
    std::vector<std::string> apart;
    for (std::string* part : {&rest.given, &rest.surname, &rest.suffix})
        if (NoteRecords::needsOne(*part))
            apart.push_back(std::exchange(*part, std::string()));
    writeNameParts(out, rest);
    for (const std::string& part : apart)
        notes.point(out, 1, part);
}

bool GedcomPerson::take(const RecordFields& fields, Field f) {
    const auto i = static_cast<std::size_t>(f);
    if (!m_isCleaned[i]) {
        m_cleaned[i] = cleanText(fields[i], m_scratch[i]);
        m_isCleaned[i] = true;
    }
    m_text = m_cleaned[i];
    return !m_text.empty();
}

// text must not lie in m_value, which is overwritten before text is appended. Callers pass text(),
// which never does.
void GedcomPerson::labelledNote(int level, std::string_view label, std::string_view text) {
    m_value.assign(label);
    m_value.append(": ");
    m_value.append(text);
    m_out.line(level, "NOTE", m_value);
}

bool GedcomPerson::value(int level, std::string_view tag, std::string_view text) {
    if (NoteRecords::needsOne(text)) {
        m_notes.point(m_out, level, text);
        return false;
    }
    m_out.line(level, tag, text);
    return true;
}

void GedcomPerson::write(std::string_view xref, const RecordFields& fields, const Parents& parents) {
    m_isCleaned.fill(false);
    Read read;
    const std::string_view age = fieldOf(fields, Field::Age);
    const std::uint32_t ageText = m_ageTexts.id(0, age);
    if (ageText == m_ages.size())
        m_ages.push_back(readings::readAge(age));
    read.age = m_ages[ageText];
    const std::string_view deathKey = fieldOf(fields, Field::DeathKey);
    const std::string_view dateOfDeath = fieldOf(fields, Field::DateOfDeath);
    read.death = deathDate(deathKey, dateOfDeath, m_exportYear);
    read.diesAfterTheExport = diesAfter(deathKey, dateOfDeath, m_exportYear);
    read.placeholderName = isPlaceholderGivenNames(fieldOf(fields, Field::GivenNames));
    read.recordDateGiven = take(fields, Field::DateOfRecord);
    if (read.recordDateGiven)
        read.recordDate = readDate(text());

    m_out.record(xref, "INDI");
    name(fields, read);
    birth(fields, read);
    death(fields, read);
    burial(fields, read);
    otherFields(fields, parents, read);
    if (!parents.family.empty())
        m_out.pointer(1, "FAMC", parents.family);
}

void GedcomPerson::name(const RecordFields& fields, const Read& read) {
    PersonalName n;
    // "Infant" is no one's name: the person is the surname alone, the given names a note.
    if (!read.placeholderName && take(fields, Field::GivenNames))
        n.given = m_text;
    if (take(fields, Field::Surname))
        n.surname = m_text;
    writeName(m_out, n, m_notes);
    m_out.line(1, "SEX", sexValue(take(fields, Field::Sex) ? text() : std::string_view()));
}

void GedcomPerson::birth(const RecordFields& fields, const Read& read) {
    std::optional<readings::YearRange> born;
    if (!read.diesAfterTheExport)
        born = readings::birthEstimate(read.age, fieldOf(fields, Field::DeathKey),
                                       fieldOf(fields, Field::DateOfDeath));
    // "62?" or "abt 62" is no certain age: a year more either way.
    if (born && isUncertainAge(read.age))
        born = readings::YearRange{born->first - 1, born->last + 1};
    const bool place = take(fields, Field::PlaceOfBirth);
    if (!born && !place)
        return;
    m_out.line(1, "BIRT");
    if (born)
        m_out.line(2, "DATE", birthDateValue(*born));
    if (place)
        value(2, "PLAC", text());
}

void GedcomPerson::death(const RecordFields& fields, const Read& read) {
    m_out.line(1, "DEAT");
    if (!read.death.value.empty())
        m_out.line(2, "DATE", read.death.value);
    if (take(fields, Field::PlaceOfDeath))
        value(2, "PLAC", text());
    // An uncertain age is kept as written, in the note below, and gives no AGE.
    if (const std::string age = ageValue(read.age); !age.empty() && !isUncertainAge(read.age))
        m_out.line(2, "AGE", age);
    if (take(fields, Field::CauseOfDeath))
        value(2, "CAUS", text());
    if (take(fields, Field::DateOfDeath) && !showsWrittenDate(read.death, text()))
        labelledNote(2, "Date of Death", text());
    if (take(fields, Field::Age) && keepsWrittenAge(read.age))
        labelledNote(2, "Age", text());
    if (take(fields, Field::Duration))
        labelledNote(2, "Duration of Illness", text());
    if (read.recordDateGiven && !read.recordDate && take(fields, Field::DateOfRecord))
        labelledNote(2, "Date of Record", text());
    citation(2, fields, read);
}

void GedcomPerson::burial(const RecordFields& fields, const Read& read) {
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
        value(2, "PLAC", place);
    if (dateGiven && !date)
        labelledNote(2, "Date of Interment", text());
    citation(2, fields, read);
}

void GedcomPerson::citation(int level, const RecordFields& fields, const Read& read) {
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
    if (read.recordDate) {
        m_out.line(level + 1, "DATA");
        m_out.line(level + 2, "DATE", dateValue(*read.recordDate));
    }
}

void GedcomPerson::otherFields(const RecordFields& fields, const Parents& parents, const Read& read) {
    if (take(fields, Field::Occupation))
        value(1, "OCCU", text());
    for (const auto& [type, f] :
         {std::pair{"Color", Field::Race}, std::pair{"Married/Single", Field::MarriedSingle}}) {
        if (take(fields, f) && value(1, "FACT", text()))
            m_out.line(2, "TYPE", type);
    }
    if (read.placeholderName && take(fields, Field::GivenNames))
        labelledNote(1, "Given Names", text());
    if (take(fields, Field::Sex) && sexValue(text()) == "U")
        labelledNote(1, "Sex", text());
    if (!parents.father && take(fields, Field::Father))
        labelledNote(1, "Father", text());
    if (!parents.mother && take(fields, Field::Mother))
        labelledNote(1, "Mother", text());
    if (take(fields, Field::Notes))
        value(1, "NOTE", text());
}

} // namespace gedcom
