#pragma once

#include "Mark.h"
#include "MarkMerge.h"
#include "MarkProblem.h"
#include "MarkSql.h"
#include "ProtectedFiles.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <sys/stat.h>

class QSqlError;

// How a write to the marks went.
struct MarkWrite {
    enum class Outcome {
        Written,  // stored holds the mark as the database now has it
        Conflict, // the note was changed meanwhile by another viewer: nothing written, stored is theirs
        Failed    // nothing written; error says why, for the user
    };
    Outcome outcome = Outcome::Failed;
    MarkProblem error;
    std::optional<Mark> stored; // nothing: the record has no mark

    bool written() const { return outcome == Outcome::Written; }
};

// The user's research marks in an SQLite file, through Qt SQL. Nothing else is ever written by the
// program besides exports, and never the register.
//
// Every write is one transaction that takes the write lock first (BEGIN IMMEDIATE) and reads the rows it
// changes inside it, so two viewers (or a viewer and mrv-tool) writing at once lose nothing: the file is
// in WAL mode, readers never wait, a writer waits for the other up to the busy timeout, once for each
// action of the user however many steps it takes (see use()).
//
// Opening inspects the files first (see MarkFiles.h): a database that is a register, or whose side files
// are registers or files SQLite did not make, is not opened at all. A missing file is made whole for a
// writer (in a temporary file beside it that takes its name once it holds the format); a file of this
// format is opened for reading and writing; anything else (not a database, another program's database,
// an empty file, damaged, read-only, a newer format) is opened read-only or not at all and left exactly
// as it is, with a message for the user in problem(). (The opening is in MarkDatabaseFile.cpp, the
// reading and writing of marks in MarkDatabase.cpp.)
class MarkDatabase {
public:
    enum class Access { ReadWrite, ReadOnly, Unavailable };
    struct Options {
        int busyTimeoutMs = 3000;
        // False for readers (mrv-tool marks list, export): the file is opened read-only, and a missing
        // file is no marks and is not created.
        bool write = true;
        // The files the database and its side files must not be: the register on view, the recent ones.
        ProtectedFiles registers;
        // Whether the whole file is checked for damage on opening (PRAGMA quick_check, which reads all of
        // it). A command that changes one mark leaves that to SQLite, which refuses to change a damaged
        // page it comes upon, so that it costs the same however many marks the file holds.
        bool checkWhole = true;
        // For a command that reads and ends (mrv-tool): a connection that may only read, and finds no
        // other program at the file, reads it as it lies without SQLite's locks, so that it leaves no
        // file of theirs behind. The command checks unchangedSinceOpened() once it has read.
        bool leaveNothing = false;
    };
    // The format this version reads and writes (PRAGMA user_version). A later format adds its step
    // where createFile() makes the tables; a file of a newer format is opened read-only.
    static constexpr int SchemaVersion = 1;
    // PRAGMA application_id of a marks database ("MRVM"): tells it from other programs' SQLite files.
    static constexpr int ApplicationId = 0x4D52564D;

    static MarkProblem noFolderProblem();

    QSqlDatabase db() const;
    // The connection for one step of a user's action: SQLite waits for another program's lock only as
    // long as the action has left of busyTimeoutMs, so an action that takes several steps waits once at
    // most. An action is all that runs until the program's event loop runs again (one command of the
    // window); without an event loop, the whole run (one command of mrv-tool).
    QSqlDatabase use() const;
    // No file, and none to be made (for a reader): there are no marks.
    bool absent() const { return m_absent; }
    // Why a write failed.
    MarkProblem writeFailure(const QSqlError& error) const;

    // With leaveNothing, whether the file is still as it was when it was opened without locks, so that
    // what was read of it is whole. Always true for every other connection.
    bool unchangedSinceOpened() const;
    // Another register in place: a database that is now that register, or whose side file is, is given
    // up at once (Unavailable, with its problem). True when it was.
    bool giveUpIfRegister(const ProtectedFiles& registers);

    // marks.sqlite in the application's data folder: ORGANIZATION/APPLICATION in the user's data folder
    // (UserFolders.h), as QStandardPaths::AppDataLocation names it. The application's organization and name
    // must be set first, as the viewer and mrv-tool both do ("mrv-viewer"). Empty when the user has no
    // data folder; noDefaultPath() then says why.
    static QString defaultPath();
    static MarkProblem noDefaultPath();

    // An empty path is no database: the user has no data folder to keep it in (noFolderProblem says why).
    MarkDatabase(QString path, Options options);
    explicit MarkDatabase(QString path);
    ~MarkDatabase();
    MarkDatabase(const MarkDatabase&) = delete;
    MarkDatabase& operator=(const MarkDatabase&) = delete;

    const QString& path() const { return m_path; }
    Access access() const { return m_access; }
    bool writable() const { return access() == Access::ReadWrite; }
    // What is wrong with the file and what still works, for the user; empty when it is read-write (or
    // absent and not to be created).
    const MarkProblem& problem() const { return m_problem; }

    // The register whose marks a text with this content identity shows. A text seen before keeps its
    // register wherever it lies now. A new text at the place of a known one is a new version of that
    // register (a corrected transcription): its marks carry over, checked line by line against the names.
    // Anything else is a register of its own. A writable database remembers the answer.
    QString registerFor(const QString& contentId, const QString& location);

    // Each mark of the register once, in no order of use, read as a stream: WithoutNotes leaves the note
    // out (hasNote says whether there is one), OnlyNoted reads only the marks that have a note. visit
    // returns false to stop. Why the marks cannot be read (none when they were, or there are none to
    // read).
    enum class Reading { WithoutNotes, WithNotes, OnlyNoted };
    using Visit = std::function<bool(Mark& mark, bool hasNote)>;
    MarkProblem forEachMark(const QString& registerId, Reading reading, const Visit& visit) const;
    struct Read {
        MarkProblem error; // none when the read worked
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
        const MarkProblem& error() const { return m_error; }
        // Nothing: an empty mark for a record without one.
        enum class Outcome { Added, Updated, Unchanged, Nothing, Failed };
        // Merges theirs (kept under its key) as mergeMark decides; each value not taken goes to conflicts.
        Outcome add(const Mark& theirs, MergePreference prefer, std::vector<MarkConflict>& conflicts);
        bool commit();

    private:
        MarkDatabase& m_db;
        QString m_registerId;
        std::optional<marksql::WriteTransaction> m_transaction;
        MarkProblem m_error;
    };
    // Changes whenever another connection commits to the file; nothing when it cannot be read.
    std::optional<qint64> dataVersion() const;

private:
    bool readMark(const QString& registerId, const MarkKey& key, Mark& mark) const;
    bool writeMark(const QString& registerId, const Mark& mark);
    QSqlError lastWriteError(const Mark& mark) const;
    void forgetStatements();

    void open();
    bool createFile();
    void inspect();
    bool columnsReadable() const;
    bool quickCheckPasses() const;
    void configureWriting();
    enum class Mode { ReadWrite, ReadOnly, Immutable };
    QString connect(Mode mode, const QString& path = {});
    void disconnect();
    QString connectReadOnly();
    void reopenReadOnly(const MarkProblem& problem);
    void unavailable(const MarkProblem& problem);
    void unreadable(const QSqlError& error);

    void applyWaitBudget() const;

    QString m_path;
    Options m_options;
    // How long the current action may still wait (not the connection's state, hence mutable).
    mutable std::unique_ptr<QObject> m_actions; // ends an action when the event loop runs
    mutable QDeadlineTimer m_waitUntil;
    mutable bool m_inAction = false;
    mutable int m_appliedTimeout = -1;
    QString m_connection;
    Access m_access = Access::Unavailable;
    MarkProblem m_problem;
    bool m_absent = false;
    bool m_immutable = false;
    // For a reader without locks: the file as it was opened.
    bool m_unlocked = false;
    struct stat m_opened {};
    // Prepared once on the connection (and let go before it goes): a large merge or list runs them for
    // every mark.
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
