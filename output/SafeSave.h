#pragma once

#include "ProtectedFiles.h"

#include <QString>

#include <functional>
#include <string>

class QIODevice;

// Saving a file: the one way every writer of this program puts bytes on disk (the CSV export, printing
// to a file, and whatever writes files next: a GEDCOM export, chart images, shared marks). A writer is
// a function that writes its whole output to the device it is given and returns false when it could not.
//
// - A target that is a protected file (the register on view, a recent register, the marks database and
//   its side files: see ProtectedFiles) is refused before anything is opened.
// - A regular file, or a name that does not exist yet, is written through QSaveFile: into a temporary
//   file beside it that takes the target's name only once the writer has finished, so a failure leaves
//   neither a partial file nor a damaged older one. A symbolic link is followed to the file it names.
// - A character device or a FIFO (/dev/null, a pipe another program reads) is written in place: opened
//   without truncating, never replaced by a regular file. A FIFO that no program reads from is refused
//   at once instead of waiting for a reader.
// - Anything else (a folder, a block device, a socket) is refused.
//
// Whatever goes wrong comes back as a value with the system's own words for it ("No space left on
// device"); nothing is thrown, and no signal ends the program (a reader that leaves a FIFO makes a failed
// write, not a SIGPIPE). The window turns a result into its message with messages::cannotWrite
// (browser/Messages.h).
struct SaveResult {
    enum class Status {
        Saved,
        Protected, // the target is a protected file: protectedPath says which
        Failed,    // reason says why
    };
    Status status = Status::Saved;
    QString reason;
    std::string protectedPath; // as the file system's bytes
    ProtectedFiles::Kind protectedKind = ProtectedFiles::Kind::Register;

    bool ok() const { return status == Status::Saved; }
};

using SaveWriter = std::function<bool(QIODevice& out)>;

// Writes path (a name as the user gave it) with write, as described above.
SaveResult saveFile(const QString& path, const ProtectedFiles& protectedFiles, const SaveWriter& write);

// The Protected result for a path that is (or would replace) a protected file; nothing for any other.
std::optional<SaveResult> refusal(const QString& path, const ProtectedFiles& protectedFiles);
