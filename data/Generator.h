#pragma once

#include "Person.h"
#include "Rng.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace mrvgen {

// The 24 columns of one register line.
using Columns = std::array<std::string, 24>;

// Where the next entry goes in the books.
struct Layout {
    int book = 1;
    int page = 0; // 1-based, before wrapping at 999
    int line = 0;
    int linesOnPage = 0;
};

// What an entry shares with the family entry that went before it: the parents as the clerk wrote
// them, where the family lived and died, and what took them.
struct Family {
    Person parents; // the entry that began the family: its origin, colour and family names
    std::string father;
    std::string mother;
    std::string place; // of death
    std::string cause; // empty: each dies of their own
};

// An entry still to come that belongs with one already written: a brother or sister dying in the same
// epidemic, a newborn dying within days of its mother, or the same death entered a second time.
struct Relative {
    enum class Kind { Sibling, Newborn, Double };
    Kind kind = Kind::Sibling;
    std::int64_t day = 0; // its day of death (Sibling and Newborn)
    Family family;
    Columns entry; // Double: the entry as first written
};

// Makes the entries of one register in order, all drawn from one seed.
class Generator {
public:
    // pageLines, when given, are the numbers of lines the pages take in turn (for scans of pages of
    // chosen lengths); otherwise each page takes 25 to 30, drawn from the seed.
    explicit Generator(std::uint64_t seed, std::vector<int> pageLines = {})
        : m_rng(seed), m_pageLines(std::move(pageLines)) {}

    // Fills the 24 columns of entry `index` (0-based) of a register of `total`.
    void makeEntry(long index, long total, Columns& col);

private:
    // Which parents the entry names (rather than leaving them unknown or pointing to another page).
    struct ParentsWritten {
        bool illegitimate = false;
        bool fatherNamed = false;
        bool motherNamed = false;
    };

    // What writing an entry drew that its relatives share.
    struct Written {
        ParentsWritten parents;
        std::int64_t died = 0;  // the day of death
        std::string plainGiven; // the given names before the transcriber's marks; empty for an infant
    };

    std::int64_t placeInBook(long index, long total, Columns& col);
    Person drawPerson();
    void drawFamilyNames(Person& p);
    // `plain` gets the given names before the transcriber's marks (left alone for an infant).
    std::string givenColumn(const Person& p, std::string& plain);
    ParentsWritten writeParents(const Person& p, Columns& col);
    // The columns after the book, page and line; `family` gives what a relative shares.
    Written writeEntry(const Person& p, std::int64_t day, const Family* family, Columns& col);

    // Families: the entries a newly written one brings in its train, and writing them when they are due.
    void startRelatives(long index, const Person& p, const Written& written, Columns& col);
    void addRelative(long due, Relative relative);
    bool writeDueRelative(long index, Columns& col);
    Person drawChild(const Person& family, bool newborn);

    Rng m_rng;
    std::vector<int> m_pageLines;
    Layout m_at;
    long m_bookEnd = 0;           // the index of the first entry after the current book
    std::int64_t m_bookFirst = 0; // the first and last day of the current book
    std::int64_t m_bookLast = 0;
    std::int64_t m_entriesPerYear = 1;       // in the current book
    std::multimap<long, Relative> m_pending; // by the entry index from which each may be written
};

} // namespace mrvgen
