#pragma once

#include "ProtectedFiles.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <memory>

#include <sys/stat.h>

class QSqlError;

// The connection to the marks database file, and what the program may do with it. Opening inspects
// the files first (see MarkFiles.h): a database that is a register, or whose side files are registers
// or files SQLite did not make, is not opened at all. A missing file is made whole for a writer (in a
// temporary file beside it that takes its name once it holds the format); a file of this format is
// opened for reading and writing; anything else (not a database, another program's database, an empty
// file, damaged, read-only, a newer format) is opened read-only or not at all and left exactly as it
// is, with a message for the user in problem().
class MarkConnection {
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

    MarkConnection(QString path, Options options);
    ~MarkConnection();
    MarkConnection(const MarkConnection&) = delete;
    MarkConnection& operator=(const MarkConnection&) = delete;

    QSqlDatabase db() const;
    // The connection for one step of a user's action: SQLite waits for another program's lock only as
    // long as the action has left of busyTimeoutMs, so an action that takes several steps waits once at
    // most. An action is all that runs until the program's event loop runs again (one command of the
    // window); without an event loop, the whole run (one command of mrv-tool).
    QSqlDatabase use() const;
    const QString& path() const { return m_path; }
    Access access() const { return m_access; }
    // No file, and none to be made (for a reader): there are no marks.
    bool absent() const { return m_absent; }
    const QString& problem() const { return m_problem; }
    // The message for a write that failed, for the user.
    QString writeFailure(const QSqlError& error) const;

    // With leaveNothing, whether the file is still as it was when it was opened without locks, so that
    // what was read of it is whole. Always true for every other connection.
    bool unchangedSinceOpened() const;
    // Another register in place: a database that is now that register, or whose side file is, is given
    // up at once (Unavailable, with its problem). True when it was.
    bool giveUpIfRegister(const ProtectedFiles& registers);

private:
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
    void reopenReadOnly(const QString& problem);
    void unavailable(const QString& problem);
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
    QString m_problem;
    bool m_absent = false;
    bool m_immutable = false;
    // For a reader without locks: the file as it was opened.
    bool m_unlocked = false;
    struct stat m_opened {};
};
