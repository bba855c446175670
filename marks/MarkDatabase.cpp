#include "MarkDatabase.h"

#include "MarkSql.h"
#include "UserFolders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

#include <unordered_map>

using namespace marksql;

namespace {

QString now() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs); }

Mark markFrom(const QSqlQuery& q) {
    Mark m;
    m.key = {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
             q.value(4).toString()};
    m.star = q.value(5).toInt() != 0;
    const int status = q.value(6).toInt();
    m.status = status > 0 && status < MarkStatusCount ? static_cast<MarkStatus>(status) : MarkStatus::None;
    m.note = q.value(7).toString();
    return m;
}

// The mark of one record as the database holds it (an empty mark when there is none).
bool readMark(QSqlQuery& q, const QString& registerId, const MarkKey& key, Mark& mark) {
    if (!run(
            q,
            "SELECT book, page, line, surname, given_names, star, status, note FROM marks WHERE register = ? "
            "AND book = ? AND page = ? AND line = ? AND surname = ? AND given_names = ?",
            {registerId, key.book, key.page, key.line, key.surname, key.givenNames}))
        return false;
    mark = q.next() ? markFrom(q) : Mark{key, false, MarkStatus::None, {}};
    return true;
}

// Stores a mark; an empty one is deleted.
bool writeMark(QSqlQuery& q, const QString& registerId, const Mark& m) {
    if (m.isEmpty())
        return run(
            q,
            "DELETE FROM marks WHERE register = ? AND book = ? AND page = ? AND line = ? AND surname = ? "
            "AND given_names = ?",
            {registerId, m.key.book, m.key.page, m.key.line, m.key.surname, m.key.givenNames});
    return run(
        q,
        "INSERT OR REPLACE INTO marks (register, book, page, line, surname, given_names, star, status, "
        "note, changed) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {registerId, m.key.book, m.key.page, m.key.line, m.key.surname, m.key.givenNames, int(m.star),
         static_cast<int>(m.status), m.note, now()});
}

std::optional<Mark> kept(const Mark& m) { return m.isEmpty() ? std::nullopt : std::optional<Mark>(m); }

} // namespace

QString MarkDatabase::defaultPath() {
    // Qt's test mode puts the folder apart for a test.
    if (QStandardPaths::isTestModeEnabled())
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
               QStringLiteral("/marks.sqlite");
    const userfolders::Folder data = userfolders::dataHome();
    if (!data.found())
        return QString();
    QString folder = data.path;
    for (const QString& part : {QCoreApplication::organizationName(), QCoreApplication::applicationName()})
        if (!part.isEmpty())
            folder += QLatin1Char('/') + part;
    return folder + QStringLiteral("/marks.sqlite");
}

MarkProblem MarkDatabase::noDefaultPath() {
    return defaultPath().isEmpty() ? noFolderProblem() : MarkProblem();
}

QString MarkDatabase::registerFor(const QString& contentId, const QString& location) {
    if (access() == Access::Unavailable || absent())
        return contentId;
    const QSqlDatabase db = use();
    // Remembering is bookkeeping: when the lock cannot be had, the answer is still given.
    std::optional<WriteTransaction> t;
    if (writable())
        t.emplace(db);
    QSqlQuery q(db);
    QString registerId;
    bool known = false;
    if (run(q, "SELECT register FROM register_versions WHERE content = ?", {contentId}) && q.next()) {
        registerId = q.value(0).toString();
        known = true;
    } else if (run(q, "SELECT register FROM register_versions WHERE path = ? ORDER BY seen DESC LIMIT 1",
                   {location}) &&
               q.next()) {
        registerId = q.value(0).toString();
    } else {
        registerId = contentId;
    }
    q.finish();
    if (t && t->begun()) {
        const bool written = known
                                 ? run(q, "UPDATE register_versions SET path = ?, seen = ? WHERE content = ?",
                                       {location, now(), contentId})
                                 : run(q,
                                       "INSERT INTO register_versions (content, register, path, seen) "
                                       "VALUES (?, ?, ?, ?)",
                                       {contentId, registerId, location, now()});
        if (written)
            t->commit();
    }
    return registerId;
}

MarkDatabase::Read MarkDatabase::marksOf(const QString& registerId) const {
    Read read;
    if (absent())
        return read;
    if (access() == Access::Unavailable) {
        read.error = problem();
        return read;
    }
    QSqlQuery q(use());
    q.setForwardOnly(true);
    if (!run(
            q,
            "SELECT book, page, line, surname, given_names, star, status, note FROM marks WHERE register = ?",
            {registerId})) {
        read.error.what = MarkProblem::What::MarksUnreadable;
        read.error.path = QDir::toNativeSeparators(path());
        read.error.reason = reason(q.lastError());
        return read;
    }
    while (q.next())
        read.marks.push_back(markFrom(q));
    return read;
}

MarkWrite MarkDatabase::change(const QString& registerId, const MarkKey& key, MarkChange change) {
    MarkWrite w;
    if (change.note) {
        const std::optional<QString> note = cleanNote(*change.note);
        if (!note) {
            w.error.what = MarkProblem::What::NoteTooLong;
            return w;
        }
        change.note = *note;
    }
    if (!writable() || absent()) {
        w.error = writeFailure({});
        return w;
    }
    const QSqlDatabase db = use();
    WriteTransaction t(db);
    if (!t.begun()) {
        w.error = writeFailure(t.error());
        return w;
    }
    QSqlQuery q(db);
    Mark current;
    if (!readMark(q, registerId, key, current)) {
        w.error = writeFailure(q.lastError());
        return w;
    }
    if (change.note && change.noteSeen && *change.noteSeen != current.note) {
        w.outcome = MarkWrite::Outcome::Conflict;
        w.stored = kept(current);
        return w;
    }
    const Mark next = applied(current, change);
    if (next != current && !writeMark(q, registerId, next)) {
        w.error = writeFailure(q.lastError());
        return w;
    }
    if (!t.commit()) {
        w.error = writeFailure(t.error());
        return w;
    }
    w.outcome = MarkWrite::Outcome::Written;
    w.stored = kept(next);
    return w;
}

MergeReport MarkDatabase::merge(const QString& registerId, const std::vector<Mark>& incoming,
                                MergePreference prefer) {
    MergeReport report;
    if (!writable() || absent()) {
        report.error = writeFailure({});
        return report;
    }
    const QSqlDatabase db = use();
    WriteTransaction t(db);
    // The marks as they are now, read under the write lock, so nothing written meanwhile is merged over.
    Read current = t.begun() ? marksOf(registerId) : Read{};
    if (!t.begun() || !current.error.isEmpty()) {
        report.error = t.begun() ? current.error : writeFailure(t.error());
        return report;
    }
    std::unordered_map<MarkKey, Mark, MarkKeyHash> mine;
    for (Mark& m : current.marks)
        mine.emplace(m.key, std::move(m));
    QSqlQuery q(db);
    for (const Mark& theirs : incoming) {
        const auto it = mine.find(theirs.key);
        const Mark own = it == mine.end() ? Mark{theirs.key, false, MarkStatus::None, {}} : it->second;
        MergedMark merged = mergeMark(own, theirs, prefer);
        report.conflicts.insert(report.conflicts.end(), merged.conflicts.begin(), merged.conflicts.end());
        if (merged.mark == own) {
            report.unchanged += it == mine.end() ? 0 : 1;
            continue;
        }
        if (!writeMark(q, registerId, merged.mark)) {
            return MergeReport{writeFailure(q.lastError()), 0, 0, 0, {}, {}};
        }
        ++(it == mine.end() ? report.added : report.updated);
        mine[theirs.key] = std::move(merged.mark);
    }
    if (!t.commit())
        return MergeReport{writeFailure(t.error()), 0, 0, 0, {}, {}};
    return report;
}

std::optional<qint64> MarkDatabase::dataVersion() const {
    if (access() == Access::Unavailable || absent())
        return std::nullopt;
    QSqlQuery q(use());
    if (!run(q, "PRAGMA data_version") || !q.next())
        return std::nullopt;
    return q.value(0).toLongLong();
}
