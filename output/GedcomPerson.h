#pragma once

#include "GedcomLines.h"
#include "GedcomValues.h"
#include "Readings.h"
#include "TDeathRecord.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace gedcom {

// A cross-reference name such as "I12" or "F3", made without allocating.
class Xref {
public:
    Xref(char prefix, std::uint64_t number) {
        m_text[0] = prefix;
        m_size =
            static_cast<std::size_t>(std::to_chars(m_text + 1, m_text + sizeof m_text, number).ptr - m_text);
    }
    std::string_view view() const { return {m_text, m_size}; }

private:
    char m_text[24];
    std::size_t m_size = 0;
};

// NAME with GIVN, SURN and NSFX for the parts given; nothing for a name of no parts.
void writeName(GedcomLines& out, const PersonalName& name);

inline constexpr std::string_view SourceXref = "S1";
inline constexpr std::string_view SubmitterXref = "U1";

// Writes the person of one record, the deceased: name, sex, birth, death, burial, occupation, every other
// field as a note or fact, and the family the record is a child of. Holds its working texts, so a long
// export reuses them.
class GedcomPerson {
public:
    explicit GedcomPerson(GedcomLines& out) : m_out(out) {}

    // The family the record is a child of, and which of its parents are known parents (persons of that
    // family); a parent that is not is kept as a note.
    struct Parents {
        std::string_view family; // empty for none
        bool father = false;
        bool mother = false;
    };
    void write(std::string_view xref, const RecordFields& fields, const Parents& parents);

private:
    // What more than one part of the person reads from the record, read once.
    struct Read {
        readings::AgeReading age;
        DeathDate death;
        bool recordDateGiven = false;
        std::optional<readings::Date> recordDate;
    };

    // The cleaned field as text(); false when it is not given.
    bool take(const RecordFields& fields, Field f);
    std::string_view text() const { return m_text; }
    void labelledNote(int level, std::string_view label, std::string_view text);
    void name(const RecordFields& fields);
    void birth(const RecordFields& fields, const Read& read);
    void death(const RecordFields& fields, const Read& read);
    void burial(const RecordFields& fields, const Read& read);
    // The citation of the record's book, page and line, with its date of record when that reads.
    void citation(int level, const RecordFields& fields, const Read& read);
    void otherFields(const RecordFields& fields, const Parents& parents);

    GedcomLines& m_out;
    std::string_view m_text; // the last field taken, in the record or in m_scratch
    std::string m_scratch;
    std::string m_value;
};

} // namespace gedcom
