#pragma once

#include "Translation.h"

#include <QString>

#include <cstddef>

// Every text a published site shows of its own, written here alone: the pages take them from here, the
// search page's script from the site's description (data/site.js) and the record pages' script from the
// element that loads it. Whole sentences with %1 places, in the language the site is published in
// (context "Site" of the program's translations).
// The record view's labels are the record view's own (RecordRows), the citation and the criteria's
// messages those of the program.
namespace publish {

enum class Word : std::size_t {
    Language, // the language of the pages, as their lang attribute says it ("en")
    // Every page
    SiteNavigation,
    Search,
    Surnames,
    Published,
    // The search page
    SearchTitle,
    OneRecord,
    ManyRecords,
    SearchAbout,
    NoScript,
    SurnameIndex,
    Surname,
    HowToMatch,
    Begins,
    Exact,
    SoundsLike,
    DaitchMokotoff,
    Pattern,
    GivenNames,
    Variants,
    DiedFromYear,
    ToYear,
    AgeFrom,
    AgeTo,
    Sex,
    AnySex,
    Female,
    Male,
    PlaceOfDeath,
    PlaceOfInterment,
    Parent,
    Cause,
    Anywhere,
    Find,
    Clear,
    RecordsFound,
    ResultPages,
    Previous1000,
    Next1000,
    // What the search page's script says
    Searching,
    SearchingHowFar,
    FoundOne,
    FoundMany,
    FoundShown,
    ListedAge,
    ListedDied,
    ListedWhere,
    DataUnreadable,
    BadMatch,
    BadSex,
    // The record pages
    RecordsRange,
    RecordsSpan,
    EveryRecordOfPage,
    Citation,
    NoName,
    NoSurname,
    RecordPages,
    PreviousPage,
    NextPage,
    CopyCitation,
    Copied,
    CopyByHand,
    // The surname index
    SurnamesAbout,
    OneSurname,
    ManySurnames,
    InitialCounts,
    SurnamesOf,
    OtherInitial,
    EveryInitial,
    Count
};

// The text in the site's language.
QString word(Word w, const Translation& language);
// The name a script knows the text by ("searching"); empty for the texts only the pages show.
const char* scriptKey(Word w);

// "1 record", "12 records" (and likewise for the other pairs of one and many).
QString counted(std::size_t n, Word one, Word many, const Translation& language);

} // namespace publish
