#pragma once

#include "GedcomWriter.h"
#include "SafeSave.h"

#include <QString>

class QIODevice;

namespace gedcom {

// The date an export gives in its header: today's, unless the environment pins it with
// SOURCE_DATE_EPOCH (seconds since 1970-01-01 UTC, the reproducible-builds convention), so that two
// exports of the same records can be compared byte for byte. A value that is not a whole number of
// seconds from 0 up is ignored.
readings::Date exportDate();

// The export information for the register at path: its file name, and exportDate().
ExportInfo exportInfo(const QString& registerPath);

// Writes the GEDCOM file of the records to a device opened for writing (a file being saved, standard
// output), in blocks; false when a write failed (the device's errorString() says why).
bool writeGedcom(QIODevice& out, const RecordList& records, const ExportInfo& info);

// The GEDCOM file of the records as a writer for saveFile (see SafeSave.h). The writer holds the list by
// reference: it must outlive the save.
SaveWriter gedcomFileWriter(const RecordList& records, ExportInfo info);

} // namespace gedcom
