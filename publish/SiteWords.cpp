/*
 * Keeps the words of the site in one table and hands them out by their Word. The value of the Word
 * is the index into the table, so a lookup needs no search, and a check at compile time keeps
 * table and enum in step. The texts stand here in English and are translated at each call, into
 * the language the caller passes. Some words also carry a key, the name under which a script gets
 * them. Texts with places such as %1 come back unfilled, and the caller fills them; counted does
 * so for numbers.
 */
#include "SiteWords.h"

#include <array>

namespace publish {

namespace {

// One row of the table. word repeats the row's index, which lets the compiler check that the row
// stands in its right place.
struct Entry {
    Word word;
    // recordPage makes attribute names of the keys of the three copy words, so those must stay in
    // lower case and free of blanks.
    const char* scriptKey; // nullptr: the pages' alone
    // The English text is also what the translation is looked up by, so changing it here parts it
    // from the translations made for the old wording.
    const char* text;
};

// QT_TRANSLATE_NOOP only marks a text for Qt's translation tools and leaves the literal as it is;
// its context must be the "Site" that word() asks for. A new word needs its row at the same place
// as in the enum. Two rows with the same text, such as OneRecord and FoundOne, are one text to the
// translator and come out alike. The numbered places are part of the text, and a translation has
// to keep them.
constexpr std::array<Entry, static_cast<std::size_t>(Word::Count)> Entries{{
    {Word::Language, nullptr, QT_TRANSLATE_NOOP("Site", "en")},
    {Word::SiteNavigation, nullptr, QT_TRANSLATE_NOOP("Site", "Site")},
    {Word::Search, nullptr, QT_TRANSLATE_NOOP("Site", "Search")},
    {Word::Surnames, nullptr, QT_TRANSLATE_NOOP("Site", "Surnames")},
    {Word::Published, nullptr,
     QT_TRANSLATE_NOOP("Site",
                       "Published %1. Every entry as transcribed; cite the register's book, page and line.")},
    {Word::SearchTitle, nullptr, QT_TRANSLATE_NOOP("Site", "Search the register")},
    {Word::OneRecord, nullptr, QT_TRANSLATE_NOOP("Site", "%1 record")},
    {Word::ManyRecords, nullptr, QT_TRANSLATE_NOOP("Site", "%1 records")},
    {Word::SearchAbout, nullptr,
     QT_TRANSLATE_NOOP("Site",
                       "%1. Letter case and accents do not count: \"pena\" finds \"Peña\". Every field is "
                       "optional; a record must match all that are filled in.")},
    {Word::NoScript, nullptr,
     QT_TRANSLATE_NOOP("Site", "Searching needs JavaScript. Without it, the %1 leads to every record.")},
    {Word::SurnameIndex, nullptr, QT_TRANSLATE_NOOP("Site", "surname index")},
    {Word::Surname, nullptr, QT_TRANSLATE_NOOP("Site", "Surname")},
    {Word::HowToMatch, nullptr, QT_TRANSLATE_NOOP("Site", "How to match the surname")},
    {Word::Begins, nullptr, QT_TRANSLATE_NOOP("Site", "begins with")},
    {Word::Exact, nullptr, QT_TRANSLATE_NOOP("Site", "exact")},
    {Word::SoundsLike, nullptr, QT_TRANSLATE_NOOP("Site", "sounds like")},
    {Word::DaitchMokotoff, nullptr, QT_TRANSLATE_NOOP("Site", "sounds like (Daitch-Mokotoff)")},
    {Word::Pattern, nullptr, QT_TRANSLATE_NOOP("Site", "pattern with * and ?")},
    {Word::GivenNames, nullptr, QT_TRANSLATE_NOOP("Site", "Given names")},
    {Word::Variants, nullptr, QT_TRANSLATE_NOOP("Site", "Include abbreviations and nicknames")},
    {Word::DiedFromYear, nullptr, QT_TRANSLATE_NOOP("Site", "Died from year")},
    {Word::ToYear, nullptr, QT_TRANSLATE_NOOP("Site", "to year")},
    {Word::AgeFrom, nullptr, QT_TRANSLATE_NOOP("Site", "Age at death from")},
    {Word::AgeTo, nullptr, QT_TRANSLATE_NOOP("Site", "to")},
    {Word::Sex, nullptr, QT_TRANSLATE_NOOP("Site", "Sex")},
    {Word::AnySex, nullptr, QT_TRANSLATE_NOOP("Site", "any")},
    {Word::Female, nullptr, QT_TRANSLATE_NOOP("Site", "female")},
    {Word::Male, nullptr, QT_TRANSLATE_NOOP("Site", "male")},
    {Word::PlaceOfDeath, nullptr, QT_TRANSLATE_NOOP("Site", "Place of death")},
    {Word::PlaceOfInterment, nullptr, QT_TRANSLATE_NOOP("Site", "Place of interment")},
    {Word::Parent, nullptr, QT_TRANSLATE_NOOP("Site", "Parent")},
    {Word::Cause, nullptr, QT_TRANSLATE_NOOP("Site", "Cause of death")},
    {Word::Anywhere, nullptr, QT_TRANSLATE_NOOP("Site", "Anywhere")},
    {Word::Find, nullptr, QT_TRANSLATE_NOOP("Site", "Find")},
    {Word::Clear, nullptr, QT_TRANSLATE_NOOP("Site", "Clear")},
    {Word::RecordsFound, nullptr, QT_TRANSLATE_NOOP("Site", "Records found")},
    {Word::ResultPages, nullptr, QT_TRANSLATE_NOOP("Site", "Result pages")},
    {Word::Previous1000, nullptr, QT_TRANSLATE_NOOP("Site", "Previous 1000")},
    {Word::Next1000, nullptr, QT_TRANSLATE_NOOP("Site", "Next 1000")},
    {Word::Searching, "searching", QT_TRANSLATE_NOOP("Site", "Searching…")},
    {Word::SearchingHowFar, "howFar", QT_TRANSLATE_NOOP("Site", "Searching: %1% of the register read.")},
    {Word::FoundOne, "foundOne", QT_TRANSLATE_NOOP("Site", "%1 record")},
    {Word::FoundMany, "foundMany", QT_TRANSLATE_NOOP("Site", "%1 records")},
    {Word::FoundShown, "foundShown", QT_TRANSLATE_NOOP("Site", "%1, %2 to %3 shown")},
    {Word::ListedAge, "age", QT_TRANSLATE_NOOP("Site", "age %1")},
    {Word::ListedDied, "died", QT_TRANSLATE_NOOP("Site", "died %1")},
    {Word::ListedWhere, "where", QT_TRANSLATE_NOOP("Site", "Book %1, Page %2, Line %3")},
    {Word::DataUnreadable, "unreadable", QT_TRANSLATE_NOOP("Site", "The site's data could not be read: %1.")},
    {Word::BadMatch, nullptr,
     QT_TRANSLATE_NOOP("Site", "How to match the surname must be begins, exact, sounds, dm or pattern.")},
    {Word::BadSex, nullptr, QT_TRANSLATE_NOOP("Site", "The sex must be f or m.")},
    {Word::RecordsRange, nullptr, QT_TRANSLATE_NOOP("Site", "Records %1 to %2")},
    {Word::RecordsSpan, nullptr, QT_TRANSLATE_NOOP("Site", "%1 to %2 (of %3, in name order).")},
    {Word::EveryRecordOfPage, nullptr, QT_TRANSLATE_NOOP("Site", "Every record of this page")},
    {Word::Citation, nullptr, QT_TRANSLATE_NOOP("Site", "Citation")},
    {Word::NoName, "noName", QT_TRANSLATE_NOOP("Site", "(no name)")},
    {Word::NoSurname, nullptr, QT_TRANSLATE_NOOP("Site", "(no surname)")},
    {Word::RecordPages, nullptr, QT_TRANSLATE_NOOP("Site", "Record pages")},
    {Word::PreviousPage, nullptr, QT_TRANSLATE_NOOP("Site", "Previous page")},
    {Word::NextPage, nullptr, QT_TRANSLATE_NOOP("Site", "Next page")},
    {Word::CopyCitation, "copy", QT_TRANSLATE_NOOP("Site", "Copy citation")},
    {Word::Copied, "copied", QT_TRANSLATE_NOOP("Site", "Copied")},
    {Word::CopyByHand, "byhand", QT_TRANSLATE_NOOP("Site", "Select the citation and copy it")},
    {Word::SurnamesAbout, nullptr,
     QT_TRANSLATE_NOOP("Site",
                       "Every surname of the register with its number of records, grouped by the first "
                       "letter. Surnames written alike but for letter case, accents or blanks count as "
                       "one, under the form written most often.")},
    {Word::OneSurname, nullptr, QT_TRANSLATE_NOOP("Site", "%1 surname")},
    {Word::ManySurnames, nullptr, QT_TRANSLATE_NOOP("Site", "%1 surnames")},
    {Word::InitialCounts, nullptr, QT_TRANSLATE_NOOP("Site", "%1, %2")},
    {Word::SurnamesOf, nullptr, QT_TRANSLATE_NOOP("Site", "Surnames: %1")},
    {Word::OtherInitial, nullptr, QT_TRANSLATE_NOOP("Site", "Other")},
    {Word::EveryInitial, nullptr, QT_TRANSLATE_NOOP("Site", "Every initial")},
}};

// Runs at compile time and compares each row's word with its index. If the rows of Search and
// Surnames changed places, index 2 would hold 3 and the answer would be false.
constexpr bool inOrder() {
    for (std::size_t i = 0; i < Entries.size(); ++i)
        if (static_cast<std::size_t>(Entries[i].word) != i)
            return false;
    return true;
}
// Without this, a row left out would pass unseen and every later word would show its neighbour's
// text. The array has Word::Count rows whatever is listed: a missing row leaves a zeroed one at
// the end, whose word is 0 and fails the check, and a row too many does not compile.
static_assert(inOrder(), "one entry a word, in the order of Word");

} // namespace

// w must be a real word: Word::Count is one past the last row. The result is plain text, so a page
// has to escape it before writing it out.
QString word(Word w, const Translation& language) {
    return language.text("Site", Entries[static_cast<std::size_t>(w)].text);
}

const char* scriptKey(Word w) {
    const char* key = Entries[static_cast<std::size_t>(w)].scriptKey;
    // A word without a key gives an empty text, not a null pointer, so the result can be appended
    // to a string as it is. The pointer is to a literal and stays good for the whole run.
    return key ? key : "";
}

// Both texts must have a %1, as the number is filled into whichever is chosen.
QString counted(std::size_t n, Word one, Word many, const Translation& language) {
    // Only exactly 1 takes the singular: 0 gives "0 records", 1 gives "1 record". Languages with
    // more than two forms of the plural have to make do with these two. The number is written
    // without separators, 12000 and not 12,000.
    return word(n == 1 ? one : many, language).arg(n);
}

} // namespace publish
