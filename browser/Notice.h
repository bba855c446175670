#pragma once

#include "RegisterFile.h"

#include <QStringList>

// Something the browser has to tell the user, as what happened and the texts that go with it (what
// the boxes held, a file's name). The window words it in the user's language, mrv-tool in English
// (wording/Messages.h); nothing here is worded.
struct Notice {
    enum class What {
        CannotOpenFile,         // texts: the file's name; failure: why
        DateNotValid,           // texts: the month, day and year boxes as they stand
        DateNotFound,           //
        NumberOutOfPageRange,   //
        BookDoesNotContainPage, // texts: the book and the page's number
        PrintListEmpty,         //
        PrinterFailed,          // texts: what the printer said (RegisterView::printerError)
        ManyPagesToPrint,       // texts: how many pages; a question, whether to print them all
    };
    What what;
    QStringList texts = {};
    RegisterReadResult::Failure failure = RegisterReadResult::Failure::None;
    int error = 0; // CannotOpenFile: the system's errno when the file could not be opened at all
};

// The texts the browser puts on the window, by what they are; the window words them (RegisterView::text).
enum class BrowserText {
    Caption,          // the window's title, "Tolvane County Death Records - Brenholm"
    CaptionWithYears, // texts: the first and the last year; the title and the years after it
    Any,              // the first item of the date boxes, which means any month, day or year
    Find,             // the date search's button, before a search and after its last hit
    FindNext,         // the same between hits
    LetterHint,       // texts: the letter; a letter button that jumps to names beginning with it
    NoNamesHint,      // texts: the letter; one that cannot, no name beginning so
    WholeRegister,    // the record sets the browser offers to the export and the print
    RecordOnView,     //
    PrintList,        //
};
