#include "GedcomWriter.h"

#include "GedcomPerson.h"
#include "GedcomValues.h"
#include "RecordTexts.h"

namespace gedcom {

namespace {

constexpr std::string_view ProgramId = "mrv-viewer";
constexpr std::string_view ProgramName = "Tolvane County Death Records viewer";

void header(GedcomLines& out, const ExportInfo& info) {
    out.line(0, "HEAD");
    out.line(1, "SOUR", ProgramId);
    out.line(2, "VERS", MRV_VERSION);
    out.line(2, "NAME", ProgramName);
    out.line(1, "DATE", dateValue(info.date));
    out.pointer(1, "SUBM", SubmitterXref);
    out.line(1, "GEDC");
    out.line(2, "VERS", "5.5.1");
    out.line(2, "FORM", "LINEAGE-LINKED");
    out.line(1, "CHAR", "UTF-8");
    out.record(SubmitterXref, "SUBM");
    out.line(1, "NAME", ProgramName);
    out.record(SourceXref, "SOUR");
    out.line(1, "TITL", recordtexts::RegisterTitle);
    out.line(1, "AUTH", "Tolvane County");
    if (!info.registerName.empty()) {
        std::string publication(recordtexts::RegisterTitle);
        publication.append(", transcribed register ");
        publication.append(info.registerName);
        out.line(1, "PUBL", publication);
    }
}

// The person of a known parent: the name as the record that brought the family in writes it.
void parent(GedcomLines& out, NoteRecords& notes, std::uint64_t person, std::string_view bytes,
            std::string_view sex, std::uint64_t family) {
    out.record(Xref('I', person).view(), "INDI");
    writeName(out, parentName(bytes), notes);
    out.line(1, "SEX", sex);
    out.pointer(1, "FAMS", Xref('F', family).view());
}

// A researcher's note as a value: control characters (C0 but the line feed, DEL, C1) made blanks.
std::string withoutControls(std::string text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b < 32 && b != '\n') || b == 0x7F) {
            text[i] = ' ';
        } else if (b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            // U+0080 to U+009F in UTF-8: 0xC2 then 0x80 to 0x9F.
            text.replace(i, 2, " ");
        }
    }
    return text;
}

} // namespace

bool writeGedcom(std::size_t count, const FieldsAt& fieldsAt, const ExportInfo& info, const LineSink& sink) {
    const GedcomFamilies plan(count, fieldsAt);
    GedcomLines out(sink);
    header(out, info);

    NoteRecords notes;
    GedcomPerson person(out, notes, info.date.year);
    constexpr auto None = GedcomFamilies::None;
    const std::vector<GedcomFamilies::Family>& families = plan.families();
    for (std::size_t i = 0; i < count && out.ok(); ++i) {
        const std::uint32_t family = plan.familyOf(i);
        const Xref familyXref('F', std::uint64_t(family) + 1);
        GedcomPerson::Parents parents;
        if (family != None) {
            // A record is in a family with each of its parents that is known, and with no other.
            parents.family = familyXref.view();
            parents.father = families[family].fatherFrom != None;
            parents.mother = families[family].motherFrom != None;
        }
        person.write(Xref('I', i + 1).view(), fieldsAt(i), parents);
        if (info.researchNote)
            if (const std::string note = info.researchNote(i); !note.empty())
                out.line(1, "NOTE", withoutControls(note));
    }

    // Parents are numbered on from the records' persons: person p of the plan is @I<count+p+1>@.
    for (std::size_t f = 0; f < families.size() && out.ok(); ++f) {
        const GedcomFamilies::Family& family = families[f];
        if (family.fatherFrom != None)
            parent(out, notes, count + family.fatherPerson + 1,
                   fieldsAt(family.fatherFrom)[static_cast<int>(Field::Father)], "M", f + 1);
        if (family.motherFrom != None)
            parent(out, notes, count + family.motherPerson + 1,
                   fieldsAt(family.motherFrom)[static_cast<int>(Field::Mother)], "F", f + 1);
    }
    for (std::size_t f = 0; f < families.size() && out.ok(); ++f) {
        const GedcomFamilies::Family& family = families[f];
        out.record(Xref('F', f + 1).view(), "FAM");
        if (family.fatherFrom != None)
            out.pointer(1, "HUSB", Xref('I', count + family.fatherPerson + 1).view());
        if (family.motherFrom != None)
            out.pointer(1, "WIFE", Xref('I', count + family.motherPerson + 1).view());
        for (std::uint32_t child = family.firstChild; child != None; child = plan.nextChild(child))
            out.pointer(1, "CHIL", Xref('I', std::uint64_t(child) + 1).view());
    }
    notes.write(out);
    out.line(0, "TRLR");
    return out.ok();
}

bool writeGedcom(const RecordList& records, const ExportInfo& info, const LineSink& sink) {
    return writeGedcom(
        records.size(), [&records](std::size_t i) { return records[i]->fields(); }, info, sink);
}

} // namespace gedcom
