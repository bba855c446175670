#pragma once

#include "SiteModel.h"
#include "TDeathRecord.h"
#include "Translation.h"

#include <QString>

#include <span>
#include <string>

// The site's data as scripts: the page loads them with <script> elements, which works from a folder on a
// disk as well as from a web server. Each file calls one function of search.js with what it holds.
//
//   data/site.js         the site's description: its title, how many records, how the data is cut, and
//                        the rules' tables (folding, the groups of given names, the messages)
//   data/sx/CODE.js      the ranks of the records whose surname has that Soundex code
//   data/dm/CODE.js      the same for a Daitch-Mokotoff code
//   data/pf/PREFIX.js    the surnames whose letters and digits begin so, each with its ranks
//   data/G/NNNN.js       the fields of group G of ranks NNNN * DataChunk on, column by column
//
// Ranks go as runs: a flat list of first rank, length, then for every further run the gap since the last
// one ended and its length.
namespace publish {

inline constexpr std::size_t DataChunk = 500;
inline constexpr std::size_t PageChunk = 100;

// The column groups of the record data, and the fields each holds; the "e" group also holds each record's
// years (first and last, 0 for none) and its age in whole years (-1 when it has none to search by).
struct ColumnGroup {
    const char* name;
    std::vector<Field> fields;
};
const std::vector<ColumnGroup>& columnGroups();

struct SiteTexts {
    QString title;
    QString published; // the day, as the footer says it
    Translation words; // the language of the pages
};

std::string manifestScript(const SiteModel& model, const SiteTexts& texts);
std::string ranksScript(const std::string& name, const RankRuns& runs);
std::string prefixScript(const std::string& name, const std::map<std::string, RankRuns>& surnames);
// The data of one group for ranks [first, first + records.size()).
std::string chunkScript(const ColumnGroup& group, std::size_t chunk, std::span<const PDeathRecord> records);

// The number as the data's file names write it: at least four digits.
std::string chunkName(std::size_t chunk);

} // namespace publish
