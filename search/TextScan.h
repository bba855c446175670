#pragma once

#include "LoadedRegister.h"
#include "PersonIndex.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class Collation;

// The person search of a register's text for criteria with a text to find anywhere, without making a
// record of every line: the lines that could hold the text are found in the text itself, and only they
// are made records (by the import) and searched. A line can hold the text only if it holds, somewhere,
// a byte that folds to (or into) the text's rarest character; of those lines, only the ones whose
// columns (or what the import makes of them: the date of death joined, the notes joined, the parents
// turned round) could hold the text are made records.
namespace textscan {

// Whether the criteria can be searched so: a text anywhere with an ASCII character other than a blank
// or a comma (the only characters the import puts between the bytes of a line), and not digits alone
// (which only the death key, made by the import, might hold).
bool canSearch(const PersonIndex::Prepared& criteria);

struct Found {
    std::unique_ptr<LoadedRegister> lines; // the lines that could match, made records
    // The records that meet the criteria, and their ordinals in the whole register; ascending.
    RecordList records;
    std::vector<std::uint32_t> ordinals;
};

// The records of the register's text (as readRegisterFile gives it) that meet the criteria, in file
// order: the records and ordinals that PersonIndex finds among all the register's records. doneWith,
// when given, is told of stretches [from, to) of the text that will not be read again.
Found search(std::string_view text, const PersonIndex::Prepared& criteria, const Collation& collation,
             const std::function<void(std::size_t from, std::size_t to)>& doneWith = {});

} // namespace textscan
