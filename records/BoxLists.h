#pragma once

#include "Collation.h"
#include "LoadedRegister.h"

#include <array>

// The lists of the window's boxes (pages, fathers, mothers, places, interments, years) from the texts
// the import gathered: each distinct text once, in the collation's order, the form met first standing
// for texts that collate equal. A first parent that mentions "Unknown" goes to the end of its list.
// The orders of the texts of pages, places, interments and years are given, in that order; the parents'
// are their key columns'.
void buildBoxLists(LoadedRegister& reg, const Collation& collation,
                   std::array<Collation::Order, 4> listOrders);
