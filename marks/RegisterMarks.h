#pragma once

#include "Mark.h"
#include "MarkDatabase.h"
#include "TDeathRecord.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The marks of one register, as the window and mrv-tool use them: which record has which mark, the
// changes, the lists and searches, and the merging of a mark file. Records are named by their Ordinal
// (their place in the file), so the marks follow a record through every re-sort; lists come out in
// whatever order the caller's positionOf gives.
//
// Every change goes to the database at once (one transaction) and the copy here then holds what the
// database holds. refresh() takes in what another viewer wrote meanwhile; the changes call it first.
class RegisterMarks {
public:
    // The position of a record (by Ordinal) in the current order, -1 when it has none.
    using PositionOf = std::function<int(std::uint32_t ordinal)>;

    struct Entry {
        int position;
        std::uint32_t ordinal;
        const Mark* mark; // valid until the next change, refresh or import
    };

    // fileOrder: the register in file order (fileOrder[i]->Ordinal == i); the records must outlive this.
    // registerId: what MarkDatabase::registerFor named the register.
    RegisterMarks(MarkDatabase& db, QString registerId, RecordList fileOrder);

    const QString& registerId() const { return m_registerId; }
    // Why the marks could not be read, for the user; empty when they were.
    const MarkProblem& loadError() const { return m_loadError; }
    bool writable() const { return m_db.writable(); }
    std::size_t markCount() const { return m_marks.size(); }

    // The mark of a record, nothing when it has none.
    const Mark* markOf(std::uint32_t ordinal) const;
    // How many records share this record's book, page, line and names. Marks tell records apart by
    // those alone, so with more than one a mark on one of them is on each of them.
    int sharingRecords(std::uint32_t ordinal) const;
    // The key a record's mark is kept under.
    static MarkKey keyOf(const TDeathRecord& record);

    MarkWrite change(std::uint32_t ordinal, MarkChange change);
    // The same for the mark kept under key, also one that is moved or changed.
    MarkWrite change(const MarkKey& key, MarkChange change);
    MarkWrite setStar(std::uint32_t ordinal, bool star);
    MarkWrite toggleStar(std::uint32_t ordinal);
    MarkWrite setStatus(std::uint32_t ordinal, MarkStatus status);
    // Replaces the note whatever it holds now.
    MarkWrite setNote(std::uint32_t ordinal, const QString& note);
    // Replaces the note only when it still is noteSeen (what the user was shown when editing began);
    // otherwise nothing is written, the outcome is Conflict and markOf() holds the other note.
    MarkWrite setNote(std::uint32_t ordinal, const QString& note, const QString& noteSeen);
    MarkWrite clear(std::uint32_t ordinal);
    // Clears a mark by its key, also one that is moved or changed.
    MarkWrite clear(const MarkKey& key);

    // The marked records that meet the filter, in the order positionOf gives (records without a
    // position are left out). A mark that several records share lists each of them.
    std::vector<Entry> list(const PositionOf& positionOf, const MarkFilter& filter = {}) const;
    // The marked records that meet the filter, by Ordinal in file order: the records of a record set
    // (RegisterBrowser::recordSet), which stands in whatever order the browser is in when it is used.
    std::vector<std::uint32_t> ordinals(const MarkFilter& filter = {}) const;
    // The marks that fit no record of the register (its line holds other names now, or is gone), by key.
    std::vector<const Mark*> movedOrChanged(const MarkFilter& filter = {}) const;
    // Every mark once, the records' in the order positionOf gives, then the moved or changed ones.
    std::vector<Mark> allMarks(const PositionOf& positionOf) const;

    // Merges marks from a file (mergeMark decides field by field) in one transaction. A mark is taken
    // for the record whose book, page, line and names it has, the numbers also without leading zeros (a
    // spreadsheet makes page "001" 1), and kept under that record's key; unmatched lists those that fit
    // no record, which are not kept. Two marks for one record are refused.
    MergeReport importMarks(std::vector<Mark> incoming, MergePreference prefer);

    // Reads the marks again when another program has written to the database since; true when it had.
    bool refresh();

    // A positionOf for a list of the register's records in some order (one pass over it).
    static PositionOf positionsIn(const RecordList& order);

private:
    struct Stored {
        Mark mark;
        std::string foldedNote;
        std::vector<std::uint32_t> ordinals;
    };
    struct Matcher;

    void load();
    void put(const Mark& mark);
    void forget(const MarkKey& key);
    // The records kept under key; without paddedAlike, its numbers compared without leading zeros.
    std::vector<std::uint32_t> ordinalsOf(const MarkKey& key, bool paddedAlike = true) const;
    // The key of the one record key fits, its numbers written as the register writes them.
    std::optional<MarkKey> recordKeyFor(const MarkKey& key) const;
    MarkWrite write(const MarkKey& key, const MarkChange& change);

    MarkDatabase& m_db;
    QString m_registerId;
    RecordList m_fileOrder;
    // (hash of book, page and line; ordinal) of every record, in order: the records at a line.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> m_byLine;
    std::unordered_map<MarkKey, Stored, MarkKeyHash> m_marks;
    std::vector<const Stored*> m_byOrdinal;
    MarkProblem m_loadError;
    std::optional<qint64> m_dataVersion;
};
