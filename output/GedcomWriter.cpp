#include "GedcomWriter.h"

#include "GedcomPerson.h"
#include "GedcomValues.h"
#include "OrderedChunks.h"
#include "OutputBlock.h"
#include "RecordTexts.h"

namespace gedcom {

namespace {

constexpr std::string_view ProgramId = "mrv-viewer";
// Persons made at once by one thread, and the bytes of lines handed to the sink at once.
constexpr std::size_t PersonsInAChunk = 2048;
constexpr std::size_t BlockBytes = std::size_t(1) << 16;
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
    // The lines go to a block, handed to the sink whenever it holds BlockBytes or more.
    OutputBlock block;
    bool written = true;
    const auto spill = [&](bool all) {
        if (written && !block.view().empty() && (all || block.view().size() >= BlockBytes)) {
            written = sink(block.view());
            block.clear();
        }
        return written;
    };
    // A chunk made elsewhere goes to the sink as it is, after what the block holds.
    const auto hand = [&](std::string_view text) {
        return spill(true) && (text.empty() || (written = sink(text)));
    };
    GedcomLines out(block);
    header(out, info);

    NoteRecords notes;
    constexpr auto None = GedcomFamilies::None;
    const std::vector<GedcomFamilies::Family>& families = plan.families();
    const auto persons = [&](std::size_t from, std::size_t to, GedcomLines& lines, NoteRecords& noted,
                             bool spilled) {
        GedcomPerson person(lines, noted, info.date.year);
        for (std::size_t i = from; i < to && (!spilled || spill(false)); ++i) {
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
                    lines.line(1, "NOTE", withoutControls(note));
        }
    };
    // Parents are numbered on from the records' persons: person p of the plan is @I<count+p+1>@.
    const auto parents = [&](std::size_t from, std::size_t to, GedcomLines& lines, NoteRecords& noted,
                             bool spilled) {
        for (std::size_t f = from; f < to && (!spilled || spill(false)); ++f) {
            const GedcomFamilies::Family& family = families[f];
            if (family.fatherFrom != None)
                parent(lines, noted, count + family.fatherPerson + 1,
                       fieldsAt(family.fatherFrom)[static_cast<int>(Field::Father)], "M", f + 1);
            if (family.motherFrom != None)
                parent(lines, noted, count + family.motherPerson + 1,
                       fieldsAt(family.motherFrom)[static_cast<int>(Field::Mother)], "F", f + 1);
        }
    };
    const auto familyRecords = [&](std::size_t from, std::size_t to, GedcomLines& lines, NoteRecords&, bool) {
        for (std::size_t f = from; f < to; ++f) {
            const GedcomFamilies::Family& family = families[f];
            lines.record(Xref('F', f + 1).view(), "FAM");
            if (family.fatherFrom != None)
                lines.pointer(1, "HUSB", Xref('I', count + family.fatherPerson + 1).view());
            if (family.motherFrom != None)
                lines.pointer(1, "WIFE", Xref('I', count + family.motherPerson + 1).view());
            for (std::uint32_t child = family.firstChild; child != None; child = plan.nextChild(child))
                lines.pointer(1, "CHIL", Xref('I', std::uint64_t(child) + 1).view());
        }
    };
    // Each part in chunks on every processor there is. A note record is numbered in the order of the
    // whole file, so a chunk that points at one is written again here, in turn, where the notes before it
    // are known (few texts begin with "@").
    const auto inChunks = [&](std::size_t n, std::size_t chunk, const auto& part) {
        std::vector<char> pointsAtNotes((n + chunk - 1) / chunk, 0);
        writeInChunks<OutputBlock>(
            n, chunk,
            [&](std::size_t from, std::size_t to, OutputBlock& text) {
                NoteRecords own;
                GedcomLines lines(text);
                part(from, to, lines, own, false);
                pointsAtNotes[from / chunk] = own.size() > 0;
            },
            [&](std::size_t from, std::size_t to, const OutputBlock& text) {
                if (!pointsAtNotes[from / chunk])
                    return hand(text.view());
                part(from, to, out, notes, true);
                return spill(false);
            });
    };
    if (info.researchNote) {
        // The researcher's notes are asked for one record after another, on this thread.
        persons(0, count, out, notes, true);
    } else {
        inChunks(count, PersonsInAChunk, persons);
    }
    if (written)
        inChunks(families.size(), PersonsInAChunk, parents);
    if (written)
        inChunks(families.size(), PersonsInAChunk, familyRecords);
    notes.write(out);
    out.line(0, "TRLR");
    return spill(true);
}

// The records are held by reference, so the list must stay unchanged until the call returns.
bool writeGedcom(const RecordList& records, const ExportInfo& info, const LineSink& sink) {
    return writeGedcom(
        records.size(), [&records](std::size_t i) { return records[i]->fields(); }, info, sink);
}

} // namespace gedcom
