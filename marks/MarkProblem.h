#pragma once

#include "Mark.h"

#include <QString>

// What is wrong with the marks database, a read of it or a change to it, as what happened and the
// texts that go with it: the database's path, a file beside it, a register, SQLite's or the system's
// own words. The window and mrv-tool word it (messages::markProblem); nothing here is worded.
struct MarkProblem {
    enum class What {
        None,
        // The database as it was opened; what still works follows from each.
        ReadOnly,              // shown, not changed
        CannotOpen,            // reason
        NotMarks,              // not a marks database
        IsTheRegister,         // registerPath: the register it is
        SideFileIsRegister,    // file: the side file; registerPath: the register it is
        NotAFile,              //
        ForeignSideFile,       // file: a side file SQLite did not make for it
        HeldByAnother,         // reason
        Unreadable,            // reason
        CannotBeCreated,       //
        CannotBeWritten,       // reason; shown, not changed
        FolderCannotBeMade,    //
        CannotCreate,          // reason
        CannotMakeReady,       // reason
        NewerFormatReadable,   // version: the file's format; shown, not changed
        NewerFormatUnreadable, // version
        Damaged,               // shown as far as it can be read
        TablesUnreadable,      //
        NoFolder,              // file: the variable that would name the folder, or empty when none is named
        // A read or a change.
        Busy,              // another program is writing: try again
        ChangeReadOnly,    // the file turned read-only
        ChangeFailed,      // reason
        MarksUnreadable,   // reason
        NoteTooLong,       // a note over MaxNoteLength: not saved
        NoSuchRecord,      // number: the record's ordinal
        ImportNoteTooLong, // a mark file's note over MaxNoteLength: nothing imported
        TwoMarksOneRecord, // key: the record; nothing imported
        OnlyRegularFile,   // the register on view is no regular file
        NoRegisterOnView,  //
    };
    What what = What::None;
    QString path = {};         // the database
    QString file = {};         // a file beside it
    QString registerPath = {}; // a register
    QString reason = {};       // SQLite's or the system's words
    long long number = 0;      // a format, a record's ordinal
    MarkKey key = {};          // a record
    // A change asked for while the database could not take it: "The change was not saved." before the
    // database's own problem.
    bool changeNotSaved = false;

    bool isEmpty() const { return what == What::None; }
    bool operator==(const MarkProblem&) const = default;
};
