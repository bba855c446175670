#pragma once

#include "GedcomWriter.h"
#include "SafeSave.h"

#include <QString>

#include <optional>

class QIODevice;

namespace gedcom {

// The date an export gives in its header: today's, unless the environment pins it with
// SOURCE_DATE_EPOCH (seconds since 1970-01-01 UTC, the reproducible-builds convention), so that two
// exports of the same records can be compared byte for byte. Nothing when SOURCE_DATE_EPOCH is set to
// anything but a whole number of seconds from 0 to 253402300799 (the last second of 9999): such an
// export cannot be dated as asked, and is not dated today instead.
std::optional<readings::Date> exportDate();
inline constexpr long long LastSourceDateEpoch = 253402300799;

// The export information for the register at path: its file name, and exportDate(); nothing without
// an export date.
std::optional<ExportInfo> exportInfo(const QString& registerPath);

// Writes the GEDCOM file of the records to a device opened for writing (a file being saved, standard
// output), in blocks; false when a write failed (the device's errorString() says why).
bool writeGedcom(QIODevice& out, const RecordList& records, const ExportInfo& info);

// The GEDCOM file of the records as a writer for saveFile (see SafeSave.h). The writer holds the list by
// reference: it must outlive the save.
SaveWriter gedcomFileWriter(const RecordList& records, ExportInfo info);

} // namespace gedcom
