#pragma once

#include "Person.h"
#include "Rng.h"

#include <array>
#include <cstdint>
#include <string>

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

// Makes the entries of one register in order, all drawn from one seed.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : m_rng(seed) {}

    // Fills the 24 columns of entry `index` (0-based) of a register of `total`.
    void makeEntry(long index, long total, Columns& col);

private:
    std::int64_t placeInBook(long index, long total, Columns& col);
    Person drawPerson();
    void drawFamilyNames(Person& p);
    std::string givenColumn(const Person& p);
    bool writeParents(const Person& p, Columns& col);

    Rng m_rng;
    Layout m_at;
};

} // namespace mrvgen
