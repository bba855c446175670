#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <initializer_list>
#include <optional>

// Small helpers over Qt SQL for the marks database.
namespace marksql {

// SQLite's primary result codes among those Qt passes on as the native error code.
inline constexpr int Busy = 5;
inline constexpr int Locked = 6;
inline constexpr int ReadOnly = 8;
inline constexpr int Corrupt = 11;
inline constexpr int CantOpen = 14;
inline constexpr int NotADatabase = 26;

// The primary code of an error (the driver may give an extended one).
inline int code(const QSqlError& error) { return error.nativeErrorCode().toInt() & 0xff; }

// SQLite's own words for an error, or Qt's when SQLite gave none.
inline QString reason(const QSqlError& error) {
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// A value as it is bound: an empty text as an empty text, where Qt would bind a null QString (an empty
// field as it was read) as SQL NULL.
inline QVariant bound(const QVariant& v) {
    return v.typeId() == QMetaType::QString && v.toString().isNull() ? QVariant(QStringLiteral("")) : v;
}

// Prepares sql, binds the values in order and runs it.
inline bool run(QSqlQuery& q, const char* sql, std::initializer_list<QVariant> values = {}) {
    if (!q.prepare(QString::fromLatin1(sql)))
        return false;
    for (const QVariant& v : values)
        q.addBindValue(bound(v));
    return q.exec();
}

// A statement prepared once on a connection and run again and again with other values (preparing costs
// more than a lookup by key); prepared afresh on another connection. It must go before its connection.
class Statement {
public:
    explicit Statement(const char* sql) : m_sql(sql) {}
    bool run(const QSqlDatabase& db, std::initializer_list<QVariant> values) {
        if (!m_query || m_for != db.connectionName()) {
            m_query.emplace(db);
            m_query->setForwardOnly(true);
            m_for = db.connectionName();
            if (!m_query->prepare(QString::fromLatin1(m_sql))) {
                m_for.clear();
                return false;
            }
        }
        int i = 0;
        for (const QVariant& v : values)
            m_query->bindValue(i++, bound(v));
        return m_query->exec();
    }
    QSqlQuery& query() { return *m_query; }
    // Lets go of what a SELECT holds (its read of the file).
    void done() {
        if (m_query)
            m_query->finish();
    }
    void forget() {
        m_query.reset();
        m_for.clear();
    }

private:
    const char* m_sql;
    std::optional<QSqlQuery> m_query;
    QString m_for;
};

// A write transaction that holds the write lock from its start (so it never fails half-way for a
// lock) and rolls back unless committed.
class WriteTransaction {
public:
    explicit WriteTransaction(const QSqlDatabase& db) : m_db(db) {
        QSqlQuery q(m_db);
        m_open = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        if (!m_open)
            m_error = q.lastError();
    }
    ~WriteTransaction() {
        if (m_open)
            QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
    }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    bool begun() const { return m_open; }
    bool commit() {
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("COMMIT"))) {
            m_error = q.lastError();
            return false;
        }
        m_open = false;
        return true;
    }
    const QSqlError& error() const { return m_error; }

private:
    QSqlDatabase m_db;
    bool m_open = false;
    QSqlError m_error;
};

} // namespace marksql
