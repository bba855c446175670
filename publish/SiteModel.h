#pragma once

#include "TDeathRecord.h"

#include <compare>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

// What a published site is made of besides the records themselves: each record's rank (its place in name
// order among the published records), the ranks every search key leads to, and the surnames as the
// surname index lists them.
namespace publish {

// Ranks as runs: [first, end) pairs, ascending, never touching.
class RankRuns {
public:
    void add(std::uint32_t rank);
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& runs() const { return m_runs; }
    std::size_t count() const { return m_count; }

private:
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_runs;
    std::size_t m_count = 0;
};

// Surnames that fold alike (letter case, accents and runs of blanks aside), under the form written most
// often.
struct SurnameGroup {
    std::string label;       // register bytes, trimmed
    std::size_t count = 0;   // records
    std::uint32_t first = 0; // the rank of its first record
    char initial = 0;        // 'a' to 'z', or 0 when its letters and digits begin with none of them
};

// The years a death lies in as a search by years reads them: one year, or the span of a year written with
// unknown digits ("18??" 1800 to 1899).
struct YearSpan {
    int first = 0;
    int last = 0;
    auto operator<=>(const YearSpan&) const = default;
};

struct SiteModel {
    std::size_t records = 0;
    std::map<YearSpan, RankRuns> years;        // the records with a year, by span
    std::vector<std::uint32_t> spanOfRank;     // 0 no year, else 1 + the span's place in years
    std::map<std::string, RankRuns> sounds;    // by Soundex code
    std::map<std::uint32_t, RankRuns> dmCodes; // by Daitch-Mokotoff code
    std::map<std::string, std::map<std::string, RankRuns>> prefixes; // first letters, then the surname
    std::vector<SurnameGroup> groups;                                // in name order of their first records
    std::vector<std::uint32_t> groupOfRank;                          // index into groups
};

// How many code points of a surname's letters and digits name its prefix file.
inline constexpr std::size_t PrefixLength = 2;

SiteModel buildSiteModel(std::span<const PDeathRecord> recordsInNameOrder);

} // namespace publish
