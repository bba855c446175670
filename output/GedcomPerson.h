#pragma once

#include "GedcomLines.h"
#include "GedcomValues.h"
#include "Readings.h"
#include "TDeathRecord.h"
#include "ViewIds.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// The texts no tag value may begin with: a value beginning with "@" is read by Gramps as a pointer and
// dropped. Each such text becomes a note record, written after the families ("0 @Nk@ NOTE", its text
// on a CONT line), and a NOTE pointing at it stands where the value would have.
class NoteRecords {
public:
    static bool needsOne(std::string_view text) { return !text.empty() && text.front() == '@'; }
    // Keeps the text and writes "LEVEL NOTE @Nk@" pointing at its record.
    void point(GedcomLines& out, int level, std::string_view text);
    // The note records, in the order they were pointed at.
    void write(GedcomLines& out) const;
    std::size_t size() const { return m_texts.size(); }

private:
    std::vector<std::string> m_texts;
};

// NAME with GIVN, SURN and NSFX for the parts given; nothing for a name of no parts. A part that begins
// with "@" is left out of the name and kept in a note record of the person.
void writeName(GedcomLines& out, const PersonalName& name, NoteRecords& notes);

inline constexpr std::string_view SourceXref = "S1";
inline constexpr std::string_view SubmitterXref = "U1";

// Writes the person of one record, the deceased: name, sex, birth, death, burial, occupation, every other
// field as a note or fact, and the family the record is a child of. Holds its working texts, so a long
// export reuses them.
class GedcomPerson {
public:
    // exportYear: the year of the export; a death after it (a garbled year) is given no date.
    GedcomPerson(GedcomLines& out, NoteRecords& notes, int exportYear)
        : m_out(out), m_notes(notes), m_exportYear(exportYear) {}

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
        bool diesAfterTheExport = false;
        bool placeholderName = false; // the given names name nobody ("Infant")
        bool recordDateGiven = false;
        std::optional<readings::Date> recordDate;
    };

    // The cleaned field as text(); false when it is not given.
    bool take(const RecordFields& fields, Field f);
    std::string_view text() const { return m_text; }
    void labelledNote(int level, std::string_view label, std::string_view text);
    // "LEVEL TAG TEXT", or a NOTE at that level pointing at a note record for a text beginning with "@";
    // true when the tag was written.
    bool value(int level, std::string_view tag, std::string_view text);
    void name(const RecordFields& fields, const Read& read);
    void birth(const RecordFields& fields, const Read& read);
    void death(const RecordFields& fields, const Read& read);
    void burial(const RecordFields& fields, const Read& read);
    // The citation of the record's book, page and line, with its date of record when that reads.
    void citation(int level, const RecordFields& fields, const Read& read);
    void otherFields(const RecordFields& fields, const Parents& parents, const Read& read);

    GedcomLines& m_out;
    NoteRecords& m_notes;
    int m_exportYear;
    std::string_view m_text; // the last field taken, in the record or in its scratch
    // Each field of the record being written, cleaned the first time it is taken.
    std::array<std::string_view, FieldCount> m_cleaned;
    std::array<bool, FieldCount> m_isCleaned{};
    std::array<std::string, FieldCount> m_scratch;
    // The ages as written, each read once (a register writes few of them).
    ViewIds m_ageTexts;
    std::vector<readings::AgeReading> m_ages;
    std::string m_value;
};

} // namespace gedcom
