#pragma once

#include "Mark.h"
#include "MarkConnection.h"
#include "MarkMerge.h"

#include <QString>

#include <optional>
#include <vector>

// How a write to the marks went.
struct MarkWrite {
    enum class Outcome {
        Written,  // stored holds the mark as the database now has it
        Conflict, // the note was changed meanwhile by another viewer: nothing written, stored is theirs
        Failed    // nothing written; error says why, for the user
    };
    Outcome outcome = Outcome::Failed;
    QString error;
    std::optional<Mark> stored; // nothing: the record has no mark

    bool written() const { return outcome == Outcome::Written; }
};

// The user's research marks in an SQLite file, through Qt SQL. Nothing else is ever written by the
// program besides exports, and never the register.
//
// Every write is one transaction that takes the write lock first (BEGIN IMMEDIATE) and reads the rows it
// changes inside it, so two viewers (or a viewer and mrv-tool) writing at once lose nothing: the file is
// in WAL mode, readers never wait, a writer waits for the other up to the busy timeout, once for each
// action of the user however many steps it takes (see MarkConnection::use). How the file is
// opened, and what happens to one that cannot be used as it is, is MarkConnection's.
class MarkDatabase {
public:
    using Access = MarkConnection::Access;
    using Options = MarkConnection::Options;

    // marks.sqlite in the application's data folder (QStandardPaths::AppDataLocation). The application's
    // organization and name must be set first, as the viewer and mrv-tool both do ("mrv-viewer").
    static QString defaultPath();

    explicit MarkDatabase(QString path, Options options = {}) : m_connection(std::move(path), options) {}

    const QString& path() const { return m_connection.path(); }
    Access access() const { return m_connection.access(); }
    bool writable() const { return access() == Access::ReadWrite; }
    // What is wrong with the file and what still works, for the user; empty when it is read-write (or
    // absent and not to be created).
    const QString& problem() const { return m_connection.problem(); }

    // The register whose marks a text with this content identity shows. A text seen before keeps its
    // register wherever it lies now. A new text at the place of a known one is a new version of that
    // register (a corrected transcription): its marks carry over, checked line by line against the names.
    // Anything else is a register of its own. A writable database remembers the answer.
    QString registerFor(const QString& contentId, const QString& location);

    struct Read {
        QString error; // for the user; empty when the read worked
        std::vector<Mark> marks;
    };
    Read marksOf(const QString& registerId) const;
    // Applies change to the mark kept under key; a note is cleaned first (cleanNote), and one that is too
    // long is refused.
    MarkWrite change(const QString& registerId, const MarkKey& key, MarkChange change);
    // Merges marks from elsewhere (a mark file) in one transaction; unmatched is left to the caller.
    MergeReport merge(const QString& registerId, const std::vector<Mark>& incoming, MergePreference prefer);
    // Changes whenever another connection commits to the file; nothing when it cannot be read.
    std::optional<qint64> dataVersion() const;
    // See MarkConnection.
    bool unchangedSinceOpened() const { return m_connection.unchangedSinceOpened(); }
    bool giveUpIfRegister(const ProtectedFiles& registers) {
        return m_connection.giveUpIfRegister(registers);
    }

private:
    MarkConnection m_connection;
};
