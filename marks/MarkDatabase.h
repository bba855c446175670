#pragma once

#include "Mark.h"
#include "MarkConnection.h"
#include "MarkMerge.h"
#include "MarkSql.h"

#include <QString>

#include <functional>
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

    // marks.sqlite in the application's data folder: ORGANIZATION/APPLICATION in the user's data folder
    // (UserFolders.h), as QStandardPaths::AppDataLocation names it. The application's organization and name
    // must be set first, as the viewer and mrv-tool both do ("mrv-viewer"). Empty when the user has no
    // data folder; noDefaultPath() then says why.
    static QString defaultPath();
    static QString noDefaultPath();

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

    // Each mark of the register once, in no order of use, read as a stream: WithoutNotes leaves the note
    // out (hasNote says whether there is one), OnlyNoted reads only the marks that have a note. visit
    // returns false to stop. The error, for the user, when the marks cannot be read (empty when they
    // were, or there are none to read).
    enum class Reading { WithoutNotes, WithNotes, OnlyNoted };
    using Visit = std::function<bool(Mark& mark, bool hasNote)>;
    QString forEachMark(const QString& registerId, Reading reading, const Visit& visit) const;
    struct Read {
        QString error; // for the user; empty when the read worked
        std::vector<Mark> marks;
    };
    // Every mark of the register at once (for a few).
    Read marksOf(const QString& registerId) const;
    // The mark kept under key; nothing when there is none or it cannot be read.
    std::optional<Mark> markOf(const QString& registerId, const MarkKey& key) const;
    // Applies change to the mark kept under key; a note is cleaned first (cleanNote), and one that is too
    // long is refused.
    MarkWrite change(const QString& registerId, const MarkKey& key, MarkChange change);

    // Marks from elsewhere (a mark file) merged one by one into the register's, in one transaction that
    // takes the write lock first and keeps nothing until commit(): what the database holds is read under
    // the lock, so nothing written meanwhile is merged over.
    class Merge {
    public:
        Merge(MarkDatabase& db, QString registerId);
        // Why nothing can be merged, for the user; empty when the transaction began.
        const QString& error() const { return m_error; }
        // Nothing: an empty mark for a record without one.
        enum class Outcome { Added, Updated, Unchanged, Nothing, Failed };
        // Merges theirs (kept under its key) as mergeMark decides; each value not taken goes to conflicts.
        Outcome add(const Mark& theirs, MergePreference prefer, std::vector<MarkConflict>& conflicts);
        bool commit();

    private:
        MarkDatabase& m_db;
        QString m_registerId;
        std::optional<marksql::WriteTransaction> m_transaction;
        QString m_error;
    };
    // Changes whenever another connection commits to the file; nothing when it cannot be read.
    std::optional<qint64> dataVersion() const;
    // See MarkConnection.
    bool unchangedSinceOpened() const { return m_connection.unchangedSinceOpened(); }
    bool giveUpIfRegister(const ProtectedFiles& registers);

private:
    bool readMark(const QString& registerId, const MarkKey& key, Mark& mark) const;
    bool writeMark(const QString& registerId, const Mark& mark);
    QSqlError lastWriteError(const Mark& mark) const;

    MarkConnection m_connection;
    // Prepared once: a large merge or list runs them for every mark. (After the connection, so that
    // they go first.)
    mutable marksql::Statement m_readMark{
        "SELECT book, page, line, surname, given_names, star, status, note FROM marks WHERE register = ? AND "
        "book = ? AND page = ? AND line = ? AND surname = ? AND given_names = ?"};
    mutable marksql::Statement m_writeMark{
        "INSERT OR REPLACE INTO marks (register, book, page, line, surname, given_names, star, status, note, "
        "changed) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"};
    mutable marksql::Statement m_deleteMark{
        "DELETE FROM marks WHERE register = ? AND book = ? AND page = ? AND line = ? AND surname = ? AND "
        "given_names = ?"};
};
