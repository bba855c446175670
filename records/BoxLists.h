#pragma once

#include "LoadedRegister.h"

class Collation;

// The lists of the window's boxes (pages, fathers, mothers, places, interments, years) from the texts
// the import gathered: each distinct text once, in the collation's order, the form met first standing
// for texts that collate equal. A first parent that mentions "Unknown" goes to the end of its list.
void buildBoxLists(LoadedRegister& reg, const Collation& collation);
