#pragma once

#include "GedcomFamilies.h"
#include "GedcomLines.h"
#include "Readings.h"
#include "TDeathRecord.h"

#include <functional>
#include <string>

namespace gedcom {

// What the export says about itself besides the records.
struct ExportInfo {
    // The register's file name (UTF-8, no folder), written in the source record; empty leaves it out.
    std::string registerName;
    // The date of the export, in the header.
    readings::Date date;
    // The researcher's own note on record i (UTF-8), written as the person's last NOTE; empty, or no
    // function, for none.
    std::function<std::string(std::size_t)> researchNote = {};
};

// Writes records as a GEDCOM 5.5.1 file, lineage-linked, in UTF-8 without a byte-order mark, CR LF after
// every line, whole lines to each call of the sink (the persons of many records at once, made on every
// processor there is when no record has a research note):
// - the header, one submitter and one source record for the register;
// - one person per record, the deceased, in the order given: record i is @I<i+1>@ (see GedcomPerson);
// - then one person per known parent (see GedcomFamilies), then the families, each with its husband,
//   wife and children, linked both ways;
// - the note records of the texts that begin with "@" (see NoteRecords);
// - the trailer.
// A death after the year of info.date gets no date and no birth estimate.
// Only the families are worked out before the first line, so memory grows with the number of records and
// not with the size of the file. Returns false as soon as the sink fails.
bool writeGedcom(std::size_t count, const FieldsAt& fieldsAt, const ExportInfo& info, const LineSink& sink);
bool writeGedcom(const RecordList& records, const ExportInfo& info, const LineSink& sink);

} // namespace gedcom
