#pragma once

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
        Busy,             // another program is writing: try again
        ChangeReadOnly,   // the file turned read-only
        ChangeFailed,     // reason
        MarksUnreadable,  // reason
        NoteTooLong,      // a note over MaxNoteLength: not saved
        NoSuchRecord,     // number: the record's ordinal
        OnlyRegularFile,  // the register on view is no regular file
        NoRegisterOnView, //
    };
    What what = What::None;
    QString path = {};         // the database
    QString file = {};         // a file beside it
    QString registerPath = {}; // a register
    QString reason = {};       // SQLite's or the system's words
    long long number = 0;      // a format, a record's ordinal
    // A change asked for while the database could not take it: "The change was not saved." before the
    // database's own problem.
    bool changeNotSaved = false;

    bool isEmpty() const { return what == What::None; }
    bool operator==(const MarkProblem&) const = default;
};

// Why a mark file, or one of its lines, cannot be taken; worded by the window and mrv-tool
// (messages::markFileProblem).
struct MarkFileProblem {
    enum class What {
        CannotRead,     // text: the system's words
        NotUtf8,        //
        Empty,          //
        QuoteNotClosed, // line: where the quoted field began its line
        NoColumn,       // line 1; text: the column's title
        LineTooLong,    // number: the bound in characters; the file is not read further
        FieldTooLong,   // text: the column's title (a key field over MaxNoteLength characters)
        BadStar,        // text: the star as written
        BadStatus,      // text: the status as written
        NoteTooLong,    //
        SameRecord,     // number: the line of the same record before
        MoreLines,      // number: the lines that cannot be read beyond those named
    };
    What what = What::CannotRead;
    int line = 0; // the line of the file, or 0 for the whole file
    QString text = {};
    long long number = 0;

    bool operator==(const MarkFileProblem&) const = default;
};
