#pragma once

#include "TDeathRecord.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// How the site's data writes each field of the records: column by column, a chunk of records at a time, each
// record's text as codes (SiteCodes.h) into a table of the texts a register repeats, which a page loads once
// for every chunk, and a short list of the chunk's own texts for the rest.
//
// A column is coded by whole texts (a place, a cause, a page number) or by words (the blank-separated pieces
// of a date or a parent's name, which repeat far more often than the whole texts do), whichever writes it in
// fewer bytes:
//   by texts   one code a record: 0 the text of the record before it, 1 + N the table's text N, 1 + T + N
//              (T the table's size) the chunk's own text N
//   by words   0 the text of the record before it, or 1 + W (W its number of words, 0 for an empty text)
//              and then a code for each word: N the table's word N, T + N the chunk's own word N; the words
//              joined by single blanks give the text back, whatever its blanks (split at every blank, a
//              text of two blanks is three empty words)
namespace publish {

enum class Coding : std::uint8_t { Texts, Words };

struct ColumnPlan {
    Field field;
    Coding coding = Coding::Texts;
    std::vector<std::string_view> table; // register bytes, the most frequent first
    std::unordered_map<std::string_view, std::uint32_t> codeOf;
};

// The column groups of the data, the fields each holds, and how many bytes the tables of a field of it may
// take: the groups a search lists its results from ("n" and "e") are loaded by nearly every search, so their
// tables stay small. The group a search by the age, the sex or the place reads also holds the years.
struct ColumnGroup {
    const char* name;
    std::vector<Field> fields;
    std::size_t tableBudget;
    bool years = false; // also each record's span of years, for a search that reads the group anyway
};
const std::vector<ColumnGroup>& columnGroups();
// The name a field goes by in the data ("surname", "place").
const char* fieldKey(Field field);

// Plans every field of the column groups over the records, chunkSize records a chunk. The age is always
// coded by texts with every text in the table, so that the table can say the age a search compares.
std::vector<ColumnPlan> planColumns(std::span<const PDeathRecord> records, std::size_t chunkSize);

// The codes of one column of a chunk and the chunk's own texts (or words) they name.
struct ChunkColumn {
    std::string codes;
    std::vector<std::string_view> own;
};
ChunkColumn codeColumn(const ColumnPlan& plan, std::span<const PDeathRecord> records);

} // namespace publish
