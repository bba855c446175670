#include "MarkConnection.h"

#include "MarkSql.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <atomic>
#include <optional>

using namespace marksql;

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

const QString NotShown =
    QStringLiteral("Marks are not shown and cannot be saved; the file is left as it is.");
const QString ShownOnly = QStringLiteral("Marks are shown but cannot be changed.");

QString readOnlyText(const QString& path) {
    return QStringLiteral("The marks database %1 is read-only. ").arg(shown(path)) + ShownOnly;
}

QString cannotOpenText(const QString& path, const QString& why) {
    return QStringLiteral("The marks database %1 cannot be opened (%2). ").arg(shown(path), why) + NotShown;
}

// The first format: where each register's versions were seen, and the marks.
const char* const Schema[] = {
    "CREATE TABLE register_versions ("
    " content TEXT NOT NULL PRIMARY KEY,"
    " register TEXT NOT NULL,"
    " path TEXT NOT NULL,"
    " seen TEXT NOT NULL) WITHOUT ROWID",
    "CREATE INDEX register_versions_by_path ON register_versions (path, seen)",
    "CREATE TABLE marks ("
    " register TEXT NOT NULL,"
    " book TEXT NOT NULL,"
    " page TEXT NOT NULL,"
    " line TEXT NOT NULL,"
    " surname TEXT NOT NULL,"
    " given_names TEXT NOT NULL,"
    " star INTEGER NOT NULL DEFAULT 0 CHECK (star IN (0, 1)),"
    " status INTEGER NOT NULL DEFAULT 0 CHECK (status BETWEEN 0 AND 3),"
    " note TEXT NOT NULL DEFAULT '',"
    " changed TEXT NOT NULL,"
    " PRIMARY KEY (register, book, page, line, surname, given_names)) WITHOUT ROWID",
};

struct Header {
    qint64 version = 0;
    qint64 applicationId = 0;
    qint64 objects = 0;
};

// One statement, so that all three come from the same state of the file even while another viewer
// is creating it.
std::optional<Header> readHeader(const QSqlDatabase& db, QSqlError& error) {
    QSqlQuery q(db);
    if (!run(q, "SELECT (SELECT user_version FROM pragma_user_version), (SELECT application_id FROM "
                "pragma_application_id), (SELECT count(*) FROM sqlite_master)") ||
        !q.next()) {
        error = q.lastError();
        return std::nullopt;
    }
    return Header{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong()};
}

} // namespace

MarkConnection::MarkConnection(QString path, Options options) : m_path(std::move(path)), m_options(options) {
    open();
}

MarkConnection::~MarkConnection() {
    if (m_access == Access::ReadWrite) {
        // Another viewer may keep the file open: move what this one wrote into the main file now.
        QSqlQuery q(db());
        q.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
    }
    disconnect();
}

QSqlDatabase MarkConnection::db() const { return QSqlDatabase::database(m_connection, false); }

QString MarkConnection::writeFailure(const QSqlError& error) const {
    if (m_access != Access::ReadWrite)
        return QStringLiteral("The change was not saved. ") + m_problem;
    switch (code(error)) {
    case Busy:
    case Locked:
        return QStringLiteral("The marks database %1 is busy: another program is writing to it. The change "
                              "was not saved; try again.")
            .arg(shown(m_path));
    case ReadOnly:
        return QStringLiteral("The marks database %1 is read-only. The change was not saved.")
            .arg(shown(m_path));
    default:
        return QStringLiteral("The change could not be saved in the marks database %1 (%2).")
            .arg(shown(m_path), reason(error));
    }
}

void MarkConnection::disconnect() {
    if (m_connection.isEmpty())
        return;
    {
        QSqlDatabase d = db();
        d.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
}

QString MarkConnection::connect(Mode mode) {
    disconnect();
    static std::atomic<int> connections{0};
    m_connection = QStringLiteral("mrv-marks-%1").arg(++connections);
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!d.isValid())
        return QStringLiteral("the SQLite driver of Qt is missing");
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_options.busyTimeoutMs);
    if (mode != Mode::ReadWrite)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    if (mode == Mode::Immutable) {
        // A file in a folder this user cannot write: SQLite cannot make the index of a WAL file beside it,
        // and reads the main file alone, as it is, when told that nobody changes it.
        options += QStringLiteral(";QSQLITE_OPEN_URI");
        d.setDatabaseName(QUrl::fromLocalFile(m_path).toString(QUrl::FullyEncoded) +
                          QStringLiteral("?immutable=1"));
    } else {
        d.setDatabaseName(m_path);
    }
    d.setConnectOptions(options);
    return d.open() ? QString() : reason(d.lastError());
}

void MarkConnection::unavailable(const QString& problem) {
    m_access = Access::Unavailable;
    m_problem = problem;
    disconnect();
}

void MarkConnection::reopenReadOnly(const QString& problem) {
    if (const QString error = connect(m_immutable ? Mode::Immutable : Mode::ReadOnly); !error.isEmpty())
        return unavailable(cannotOpenText(m_path, error));
    m_access = Access::ReadOnly;
    m_problem = problem;
}

void MarkConnection::unreadable(const QSqlError& error) {
    const int c = code(error);
    if (c == Busy || c == Locked)
        return unavailable(
            QStringLiteral("The marks database %1 is held by another program (%2). Marks are not "
                           "shown and cannot be saved; try again later.")
                .arg(shown(m_path), reason(error)));
    unavailable(
        QStringLiteral("The marks database %1 cannot be read (%2). ").arg(shown(m_path), reason(error)) +
        NotShown);
}

void MarkConnection::open() {
    const QFileInfo file(m_path);
    const bool exists = file.exists();
    if (!exists && !m_options.create) {
        m_absent = true;
        m_access = Access::ReadOnly;
        return;
    }
    if (exists && !file.isFile())
        return unavailable(QStringLiteral("The marks database %1 is not a file. ").arg(shown(m_path)) +
                           NotShown);
    if (!exists && !QDir().mkpath(file.absolutePath()))
        return unavailable(
            QStringLiteral(
                "The marks database %1 cannot be created: its folder cannot be made. Marks cannot be "
                "saved.")
                .arg(shown(m_path)));
    m_access = Access::ReadWrite;
    if (exists && !file.isWritable()) {
        reopenReadOnly(readOnlyText(m_path));
        if (m_access == Access::ReadOnly)
            inspect();
        return;
    }
    if (const QString error = connect(Mode::ReadWrite); !error.isEmpty()) {
        if (!exists)
            return unavailable(
                QStringLiteral("The marks database %1 cannot be created (%2). Marks cannot be saved.")
                    .arg(shown(m_path), error));
        reopenReadOnly(
            QStringLiteral("The marks database %1 cannot be written (%2). ").arg(shown(m_path), error) +
            ShownOnly);
        if (m_access == Access::Unavailable)
            return;
    }
    inspect();
}

void MarkConnection::inspect() {
    for (;;) {
        QSqlError error;
        const std::optional<Header> h = readHeader(db(), error);
        // A WAL file in a folder this user cannot write: its index cannot be made beside it.
        if (!h && (code(error) == CantOpen || code(error) == ReadOnly) && !m_immutable) {
            m_immutable = true;
            if (const QString why = connect(Mode::Immutable); !why.isEmpty())
                return unavailable(cannotOpenText(m_path, why));
            m_access = Access::ReadOnly;
            m_problem = readOnlyText(m_path);
            continue;
        }
        if (!h)
            return unreadable(error);
        if (h->version == 0 && h->applicationId == 0 && h->objects == 0) {
            // An empty file (or none): it becomes a marks database when it can be written.
            if (m_access != Access::ReadWrite) {
                m_absent = true;
                return;
            }
            switch (createSchema()) {
            case Creation::Created: return;
            case Creation::TakenMeanwhile: continue; // another viewer made it first: look again
            case Creation::Failed: return;
            }
        }
        if (h->applicationId != ApplicationId || h->version < 1)
            return unavailable(QStringLiteral("%1 is not a marks database. ").arg(shown(m_path)) + NotShown);
        if (h->version > SchemaVersion) {
            reopenReadOnly(
                QStringLiteral("The marks database %1 was written by a newer version of this program "
                               "(format %2; this version knows format %3). ")
                    .arg(shown(m_path))
                    .arg(h->version)
                    .arg(SchemaVersion) +
                ShownOnly);
            if (m_access == Access::ReadOnly && !columnsReadable())
                unavailable(
                    QStringLiteral("The marks database %1 was written by a newer version of this program "
                                   "(format %2) and cannot be read by this one. ")
                        .arg(shown(m_path))
                        .arg(h->version) +
                    NotShown);
            return;
        }
        break;
    }
    if (!quickCheckPasses()) {
        reopenReadOnly(
            QStringLiteral("The marks database %1 is damaged. Marks are shown as far as they can be "
                           "read but cannot be changed; the file is left as it is.")
                .arg(shown(m_path)));
        return;
    }
    if (!columnsReadable())
        return unavailable(QStringLiteral("The marks database %1 is damaged (its tables cannot be read). ")
                               .arg(shown(m_path)) +
                           NotShown);
    if (m_access != Access::ReadWrite)
        return;
    // Whether writing works at all: SQLite opens a file the system lets it only read without complaint,
    // and only a write says so. The header is written unchanged and the transaction rolled back.
    {
        WriteTransaction t(db());
        QSqlQuery q(db());
        const bool wrote =
            t.begun() && run(q, qPrintable(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)));
        const int failure = code(t.begun() ? q.lastError() : t.error());
        if (!wrote && (failure == ReadOnly || failure == CantOpen))
            return reopenReadOnly(readOnlyText(m_path));
    }
    configureWriting();
}

MarkConnection::Creation MarkConnection::createSchema() {
    configureWriting(); // WAL is chosen while the file is still empty
    WriteTransaction t(db());
    QSqlError error = t.error();
    if (t.begun()) {
        QSqlQuery q(db());
        if (run(q, "PRAGMA user_version") && q.next() && q.value(0).toLongLong() != 0)
            return Creation::TakenMeanwhile;
        bool ok = true;
        for (const char* statement : Schema)
            ok = ok && run(q, statement);
        ok = ok && run(q, qPrintable(QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId))) &&
             run(q, qPrintable(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)));
        if (ok && t.commit())
            return Creation::Created;
        error = ok ? t.error() : q.lastError();
    }
    if (code(error) == ReadOnly || code(error) == CantOpen) {
        reopenReadOnly(readOnlyText(m_path));
        m_absent = m_access == Access::ReadOnly;
        return Creation::Failed;
    }
    unavailable(QStringLiteral("The marks database %1 cannot be made ready (%2). Marks cannot be saved.")
                    .arg(shown(m_path), reason(error)));
    return Creation::Failed;
}

bool MarkConnection::columnsReadable() const {
    QSqlQuery q(db());
    return run(q, "SELECT register, book, page, line, surname, given_names, star, status, note FROM marks "
                  "LIMIT 0") &&
           run(q, "SELECT content, register, path, seen FROM register_versions LIMIT 0");
}

bool MarkConnection::quickCheckPasses() const {
    QSqlQuery q(db());
    return run(q, "PRAGMA quick_check") && q.next() && q.value(0).toString() == QLatin1String("ok");
}

void MarkConnection::configureWriting() {
    // WAL: readers never wait for a writer, and two viewers can keep the file open. NORMAL: a commit
    // waits for no disk flush; after a crash of the program nothing committed is lost, after a power
    // failure at most the last commits, and the file is never damaged.
    QSqlQuery q(db());
    q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
}
