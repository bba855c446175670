#pragma once

#include "SiteData.h"
#include "SiteModel.h"
#include "TDeathRecord.h"

#include <span>
#include <string>

// The site's pages: the search page, the record pages and the surname index. Every page but the search
// reads as it is, without scripts.
//
//   index.html           the search form, its results and the query in the address after "#"
//   records/NNNN.html    PageChunk records in name order, a row of a table each, under its own address
//                        (records/0003.html#r217) where the page shows that record alone; a surname's
//                        records are a group of rows, its first one on the site the group's address (#sN,
//                        N its place in the surname index)
//   surnames/index.html  the initials, and surnames/a.html ... z.html, other.html the surnames under each
namespace publish {

std::string searchPage(const SiteModel& model, const SiteTexts& texts);
// The page of records [page * PageChunk, ...) of records (all of them, in name order).
std::string recordPage(const SiteModel& model, const SiteTexts& texts, std::size_t page,
                       std::span<const PDeathRecord> records);
// The site's style sheet: the rules given, and the labels the record pages show before each value.
std::string styleSheet(std::string_view rules, const Translation& language);
std::string surnameIndexPage(const SiteModel& model, const SiteTexts& texts);
// initial: 'a' to 'z', or 0 for the surnames that begin with none of them.
std::string surnameInitialPage(const SiteModel& model, const SiteTexts& texts, char initial);
// The file name of an initial's page, without folder ("a.html", "other.html").
std::string initialPageName(char initial);
// Where a rank's record stands: "records/0003.html#r217", from the site's top folder.
std::string recordAddress(std::size_t rank);

} // namespace publish
