#pragma once

#include "Mark.h"
#include "MarkDatabase.h"
#include "MarkMerge.h"
#include "TDeathRecord.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class MarksCsvReader;

// The marks of one register, as the window and mrv-tool use them: which record has which mark, the
// changes, the lists and searches, and the merging of a mark file. Records are named by their Ordinal
// (their place in the file), so the marks follow a record through every re-sort.
//
// The marks are not copied: what is held is, for each record, whether it has a mark, its star and
// status and whether it has a note (one byte), read from the database on first need; a mark with its
// note is read from the database when it is asked for. So a register of a million marks costs a few
// megabytes here, and a change to one mark costs the same however many there are. Every change goes to
// the database at once (one transaction) and what is held here then follows it. refresh() takes in
// what another viewer wrote meanwhile; the changes call it first.
class RegisterMarks {
public:
    // fileOrder: the register in file order (fileOrder[i]->Ordinal == i); the records must outlive this.
    // registerId: what MarkDatabase::registerFor named the register.
    RegisterMarks(MarkDatabase& db, QString registerId, RecordList fileOrder);

    const QString& registerId() const { return m_registerId; }
    // Why the marks could not be read; none when they were.
    const MarkProblem& loadError() const;
    bool writable() const { return m_db.writable(); }
    // How many marks there are (a mark two records share counts once), those moved or changed too.
    std::size_t markCount() const;

    // The mark of a record, nothing when it has none.
    std::optional<Mark> markOf(std::uint32_t ordinal) const;
    bool isMarked(std::uint32_t ordinal) const;
    // How many records share this record's book, page, line and names. Marks tell records apart by
    // those alone, so with more than one a mark on one of them is on each of them.
    int sharingRecords(std::uint32_t ordinal) const;
    // The records whose mark is kept under key (several when they share it), in file order.
    std::vector<std::uint32_t> recordsOf(const MarkKey& key) const { return ordinalsOf(key); }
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

    // The marked records of order (the register's records in some order, or some of them) that meet
    // the filter, as Ordinals in that order. A mark that several records share lists each of them.
    std::vector<std::uint32_t> list(const RecordList& order, const MarkFilter& filter = {}) const;
    // The same in file order: the records of a record set (RegisterBrowser::recordSet), which stands in
    // whatever order the browser is in when it is used.
    std::vector<std::uint32_t> ordinals(const MarkFilter& filter = {}) const;
    // The marks that fit no record of the register (its line holds other names now, or is gone), by key.
    std::vector<Mark> movedOrChanged(const MarkFilter& filter = {}) const;
    // Every mark once, as a mark file holds them: the records' in the order given (a mark several
    // records share where the first of them stands), then the moved or changed ones. visit returns
    // false to stop; false then, or when a mark could not be read.
    bool forEachMark(const RecordList& order, const std::function<bool(const Mark&)>& visit) const;

    // Merges the marks of a mark file as the reader gives them (mergeMark decides field by field), in
    // one transaction: a line that cannot be read, or two lines for one record, take it all back. A mark
    // is taken for the record whose book, page, line and names it has, the numbers also without leading
    // zeros (a spreadsheet makes page "001" 1), and kept under that record's key; one that fits no record
    // is reported and not kept.
    MergeReport importMarks(MarksCsvReader& reader, MergePreference prefer, const MergeSink& sink = {});
    // The same for marks at hand (their lines counted from 2, as in a file).
    MergeReport importMarks(const std::vector<Mark>& incoming, MergePreference prefer);

    // Reads the marks again when another program has written to the database since; true when it had.
    bool refresh();

private:
    // One byte a record: whether it has a mark, and its star, status and note.
    enum : std::uint8_t { Marked = 1, Starred = 2, HasNote = 4, StatusShift = 3 };
    struct Moved {
        MarkKey key;
        std::uint8_t state;
    };

    static std::uint8_t stateOf(const Mark& mark);
    static Mark fromState(MarkKey key, std::uint8_t state);
    static bool matches(std::uint8_t state, const MarkFilter& filter);
    void ensureLoaded() const;
    void load() const;
    // Takes in a mark as the database now holds it (nothing: it has none).
    void put(const MarkKey& key, const std::optional<Mark>& stored) const;
    // The records kept under key; without paddedAlike, its numbers compared without leading zeros.
    std::vector<std::uint32_t> ordinalsOf(const MarkKey& key, bool paddedAlike = true) const;
    // The key of the one record key fits, its numbers written as the register writes them.
    std::optional<MarkKey> recordKeyFor(const MarkKey& key) const;
    // The records (and moved marks) whose note holds the filter's text; all when it gives none.
    struct NoteMatches;
    NoteMatches noteMatches(const MarkFilter& filter) const;
    MarkWrite write(const MarkKey& key, const MarkChange& change);

    MarkDatabase& m_db;
    QString m_registerId;
    RecordList m_fileOrder;
    // (hash of book, page and line; ordinal) of every record, in order: the records at a line.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> m_byLine;
    // What is held of the marks, read on first need.
    mutable bool m_loaded = false;
    mutable std::vector<std::uint8_t> m_state; // by Ordinal
    mutable std::vector<Moved> m_moved;
    mutable std::size_t m_markCount = 0;
    mutable MarkProblem m_loadError;
    mutable std::optional<qint64> m_dataVersion;
};
