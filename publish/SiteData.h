#pragma once

#include "SiteColumns.h"
#include "SiteModel.h"
#include "TDeathRecord.h"
#include "Translation.h"

#include <QString>

#include <span>
#include <string>

// The site's data as scripts: the page loads them with <script> elements, which works from a folder on a
// disk as well as from a web server. Each file calls one function of search.js with what it holds.
//
//   data/site.js         the site's description: its title, how many records, how the data is cut and
//                        coded, the years met, and the rules' tables (folding, the groups of given names,
//                        the messages)
//   data/sx/CODE.js      the ranks of the records whose surname has that Soundex code
//   data/dm/CODE.js      the same for a Daitch-Mokotoff code
//   data/pf/PREFIX.js    the surnames whose letters and digits begin so, each with its ranks
//   data/yr/YEAR.js      the ranks of the records that died in that year, or (data/yr/FIRST-LAST.js) in that
//                        span of a year written with unknown digits
//   data/t/G.js          the tables of the texts and words that the columns of group G repeat
//   data/G/NNNN.js       the fields of group G of ranks NNNN * DataChunk on, column by column
//                        (SiteColumns.h); group "e" also says each record's span of years
//
// Ranks go as runs of codes (SiteCodes.h).
namespace publish {

inline constexpr std::size_t DataChunk = 500;
inline constexpr std::size_t PageChunk = 200;

struct SiteTexts {
    QString title;
    QString published; // the day, as the footer says it
    Translation words; // the language of the pages
};

// What the data files came to, which the search weighs when it chooses which files to read.
struct DataSizes {
    std::vector<std::size_t> groupBytes; // in columnGroups() order, every chunk of the group
    std::vector<std::size_t> spanBytes;  // in the order of the model's years
};

std::string manifestScript(const SiteModel& model, const SiteTexts& texts, const DataSizes& sizes);
std::string ranksScript(const std::string& name, const RankRuns& runs);
std::string prefixScript(const std::string& name, const std::map<std::string, RankRuns>& surnames);
// The name of a span's file under data/ ("yr/1900", "yr/1800-1899").
std::string spanName(const YearSpan& span);
// The tables of a group's columns; plans as planColumns gives them.
std::string tablesScript(const ColumnGroup& group, const std::vector<ColumnPlan>& plans);
// The data of one group for ranks [chunk * DataChunk, + records.size()).
std::string chunkScript(const ColumnGroup& group, std::size_t chunk, std::span<const PDeathRecord> records,
                        const std::vector<ColumnPlan>& plans, const SiteModel& model);

// The number as the data's file names write it: at least four digits.
std::string chunkName(std::size_t chunk);

} // namespace publish
