#pragma once

#include <QSqlDatabase>
#include <QString>

class QSqlError;

// The connection to the marks database file, and what the program may do with it. Opening inspects
// the file and decides: a new or empty file gets the current format; a file of this format is opened
// for reading and writing; anything else (not a database, another program's database, damaged,
// read-only, a newer format) is opened read-only or not at all and left exactly as it is, with a
// message for the user in problem().
class MarkConnection {
public:
    enum class Access { ReadWrite, ReadOnly, Unavailable };
    struct Options {
        int busyTimeoutMs = 3000;
        // False for readers (mrv-tool marks list): a missing file is then no marks, and is not created.
        bool create = true;
    };
    // The format this version reads and writes (PRAGMA user_version). A later format adds its step
    // where createSchema() is called; a file of a newer format is opened read-only.
    static constexpr int SchemaVersion = 1;
    // PRAGMA application_id of a marks database ("MRVM"): tells it from other programs' SQLite files.
    static constexpr int ApplicationId = 0x4D52564D;

    MarkConnection(QString path, Options options);
    ~MarkConnection();
    MarkConnection(const MarkConnection&) = delete;
    MarkConnection& operator=(const MarkConnection&) = delete;

    QSqlDatabase db() const;
    const QString& path() const { return m_path; }
    Access access() const { return m_access; }
    // No file and none to be made, or an empty file that cannot be written: there are no marks.
    bool absent() const { return m_absent; }
    const QString& problem() const { return m_problem; }
    // The message for a write that failed, for the user.
    QString writeFailure(const QSqlError& error) const;

private:
    void open();
    void inspect();
    enum class Creation { Created, TakenMeanwhile, Failed };
    Creation createSchema();
    bool columnsReadable() const;
    bool quickCheckPasses() const;
    void configureWriting();
    enum class Mode { ReadWrite, ReadOnly, Immutable };
    QString connect(Mode mode);
    void disconnect();
    void reopenReadOnly(const QString& problem);
    void unavailable(const QString& problem);
    void unreadable(const QSqlError& error);

    QString m_path;
    Options m_options;
    QString m_connection;
    Access m_access = Access::Unavailable;
    QString m_problem;
    bool m_absent = false;
    bool m_immutable = false;
};
