#pragma once

#include "CsvWriter.h"
#include "Mark.h"
#include "MarkDatabase.h"
#include "ProtectedFiles.h"
#include "RecordSet.h"
#include "Register.h"
#include "RegisterMarks.h"
#include "SafeSave.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class RegisterBrowser;

// The research marks of whatever register the browser has in place, as the window uses them: the mark
// of the record on view and its changes, the marked records in the browser's order, and those records
// as a record set ("Marked Records") for export and print. It follows the browser: another register
// put in place brings its own marks.
//
// Nothing here is shown; a window that shows the marks listens (changed) and asks again.
class BrowserMarks : public QObject {
    Q_OBJECT

public:
    // One marked record as a list shows it; position -1 for a mark that fits no record of the register
    // now ("moved or changed").
    struct Row {
        int position = -1;
        std::uint32_t ordinal = 0;
        Mark mark;
    };

    // The files the marks database and its side files must never be: the register on view and the recent
    // registers, as they are now.
    using Registers = std::function<ProtectedFiles()>;

    // Opens the database at dbPath (created when absent) for the browser's register. The browser must
    // outlive this. A database that is, or whose side files are, one of registers is not opened; when
    // another register put in place makes it so, it is given up.
    // sourceName: what the export and the print call the marked records ("Marked Records").
    BrowserMarks(RegisterBrowser& browser, const QString& dbPath, const QString& sourceName,
                 Registers registers = {});
    ~BrowserMarks() override;

    // Why marks cannot be kept for the register on view, or only read, for the user; empty when all is well.
    MarkProblem problem() const;
    // Marks can be read (and, when writable(), changed) for the register on view.
    bool available() const { return current() != nullptr; }
    bool writable() const { return current() && current()->writable(); }

    // The mark of the record on view; nothing when it has none or no record is on view.
    std::optional<Mark> markOnView() const;
    // How many records share the mark of the record on view (the same book, page, line and names).
    int sharingOnView() const;
    // Changes to the record on view. A write that cannot be made leaves everything as it was and says
    // why in its error; without a record on view nothing is written (Failed, empty error).
    MarkWrite toggleStarOnView();
    MarkWrite setStatusOnView(MarkStatus status);
    // The note is replaced only when the database still holds noteSeen (see RegisterMarks::setNote).
    MarkWrite setNoteOnView(const QString& note, const QString& noteSeen);

    // A note as the user edits it: of which record (named by its register and key, so that it can be
    // saved once another record or another register is on view) and the note it held when it was last
    // shown or saved.
    struct NoteEdit {
        QString registerId;
        MarkKey key;
        QString seen;
    };
    // The note of the record on view, to edit; nothing when no record is on view or marks cannot be
    // changed.
    std::optional<NoteEdit> noteEditOnView() const;
    // Saves text as the edit's record's note, only when the database still holds edit.seen (otherwise
    // the outcome is Conflict and stored holds the other note, which a new edit may then replace).
    MarkWrite saveNote(const NoteEdit& edit, const QString& text);

    // The Marks window's list: the marked records in the browser's current order (as Ordinals), then the
    // marks that fit no record. It holds four bytes a marked record, not the marks: a row's mark is read
    // when the row is shown (rowOf). Takes in first what another viewer wrote since.
    struct Listing {
        std::vector<std::uint32_t> records;
        std::vector<Mark> moved;

        std::size_t size() const { return records.size() + moved.size(); }
    };
    Listing listing();
    // Row i of a listing, with its mark as it is now (empty when it has none any more).
    Row rowOf(const Listing& listing, std::size_t i) const;
    // The marked records meeting the filter, as a record set of the browser.
    RecordSet markedRecords(const MarkFilter& filter = {}) const;
    // The Ordinals of the marked records meeting the filter, for a search; nothing when no marks are read.
    std::vector<std::uint32_t> markedOrdinals(const MarkFilter& filter) const;
    // The record export of records (held by reference: they must outlive the writer) with each one's
    // star, status and note in three more columns, as a writer for saveFile (SafeSave.h).
    SaveWriter csvWithMarksWriter(const RecordList& records, CsvWriter::Formulas formulas) const;
    // A record's mark as a note for a family tree (UTF-8): "Research mark: starred; status: to do; note:
    // ..." with what the mark holds; empty when the record has no mark. Control characters in the note
    // become blanks, its line breaks stay.
    std::string researchNote(std::uint32_t ordinal) const;
    // How many marks the register on view has (those that fit no record included); taken in first what
    // another viewer wrote since.
    std::size_t markCount();
    // The marks of the register on view as a mark file (as mrv-tool marks export writes it, the marked
    // records in the browser's order, then those that fit no record), as a writer for saveFile: it reads
    // each mark as it writes its line.
    SaveWriter markFileWriter(CsvWriter::Formulas formulas = CsvWriter::Formulas::AsTheyAre) const;
    // Merges the mark file at path into the register's marks as it reads it (as mrv-tool marks import
    // does: see RegisterMarks::importMarks), telling the followers of the change. The report's error
    // and lineErrors say why nothing was merged; a file with a bad line is best refused before, with
    // checkMarkFile (MarksCsvFile.h), as it is read once more here. Conflicts and unmatched marks go to
    // sink as they come, or into the report.
    MergeReport importMarkFile(const QString& path, MergePreference prefer, const MergeSink& sink = {});
    // Takes in what another viewer or mrv-tool wrote to the database since the marks were read, and tells
    // the listeners (changed) when there was anything; true then.
    bool takeOutsideChanges();
    // Shows the record of a row in the main window, as a find does; false for a moved or changed mark.
    bool show(const Row& row);

    // Brings a listing up to date after the mark kept under key changed (markChanged), so that one
    // change does not make a list of a million marks again: the rows taken out, put in or changed, one
    // step after the other (each row as the listing stands at that step).
    struct ListingChange {
        enum Kind { Removed, Inserted, Changed };
        struct Step {
            Kind kind;
            std::size_t row;
            std::uint32_t ordinal;
        };
        std::vector<Step> steps;
        bool remade = false; // the mark fits no record: list afresh
    };
    ListingChange update(const Listing& listing, const MarkKey& key);

signals:
    // After changes of the marks that may be anywhere: another register put in place, what another
    // viewer wrote taken in.
    void changed();
    // After a change made here to the mark kept under key.
    void markChanged(const MarkKey& key);

private:
    void openRegister();
    // The marks of the register on view; none while they are still those of the register before (a
    // follower told of another register before these marks were).
    RegisterMarks* current() const;
    MarkWrite onView(const std::function<MarkWrite(std::uint32_t)>& change);
    void tellChanged();
    void tellChanged(const MarkKey& key);

    RegisterBrowser& m_browser;
    Registers m_registers;
    MarkDatabase m_db;
    std::unique_ptr<RegisterMarks> m_marks;
    RegisterPtr m_for; // the register m_marks were read for, kept while they are
    MarkProblem m_registerProblem;
};
