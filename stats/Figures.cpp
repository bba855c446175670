#include "Figures.h"

#include "CauseGroups.h"
#include "Folding.h"
#include "PersonRules.h"
#include "PlaceKey.h"
#include "Readings.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <unordered_map>

namespace figures {

const std::string_view AgeBands[AgeBandCount] = {"stillborn",   "under 1", "1-4",         "5-14",
                                                 "15-24",       "25-44",   "45-64",       "65-84",
                                                 "85 and over", NotGiven,  "not readable"};

namespace {

constexpr std::array<std::string_view, 7> KindNames = {"year",  "month",       "year-month", "age",
                                                       "cause", "cause-group", "place"};
constexpr std::array<std::string_view, 12> MonthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};

bool isBlank(char c) { return c >= 1 && c <= 32; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Empty, or nothing but dashes.
bool notGiven(std::string_view s) { return s.find_first_not_of('-') == std::string_view::npos; }

// Two digits of the death key as a number, -1 when they are not digits.
int keyNumber(std::string_view key, std::size_t at, std::size_t length) {
    if (key.size() < at + length)
        return -1;
    int n = 0;
    for (char c : key.substr(at, length)) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

int monthOf(std::string_view deathKey) {
    const int m = keyNumber(deathKey, 4, 2);
    return m >= 1 && m <= 12 ? m : 0;
}

// Rows collected under keys, in the order their keys were first met. A register writes the same few
// texts over and over, so each distinct text is worked out once and then found by its bytes.
class Groups {
public:
    // The row of a text, or nothing when the text has not been met yet.
    Row* seen(std::string_view text) {
        const auto it = m_byText.find(text);
        return it == m_byText.end() ? nullptr : &m_rows[it->second];
    }
    // The row of a text met for the first time, under its key.
    Row& at(std::string_view text, const std::string& key, std::string_view label) {
        const auto [it, added] = m_index.try_emplace(key, m_rows.size());
        if (added)
            m_rows.push_back(Row{std::string(label), 0, false, {}});
        m_byText.emplace(text, it->second);
        return m_rows[it->second];
    }
    std::vector<Row> take() { return std::move(m_rows); }

private:
    std::unordered_map<std::string, std::size_t> m_index;
    std::unordered_map<std::string_view, std::size_t> m_byText; // views of the records' own bytes
    std::vector<Row> m_rows;
};

void add(Row& row, PDeathRecord rec) { row.ordinals.push_back(rec->Ordinal); }

// Greater counts first; equal counts keep the order their labels were first met in.
void byCount(std::vector<Row>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.ordinals.size() > b.ordinals.size(); });
}

std::vector<Row> countYears(std::span<const PDeathRecord> records) {
    std::map<int, Row> byYear;
    for (PDeathRecord rec : records)
        add(byYear[person::yearOfDeath(rec->DeathKey())], rec);
    std::vector<Row> rows;
    for (auto& [year, row] : byYear) {
        if (year == 0)
            continue;
        row.label = std::to_string(year);
        rows.push_back(std::move(row));
    }
    if (const auto none = byYear.find(0); none != byYear.end()) {
        none->second.label = NotGiven;
        rows.push_back(std::move(none->second));
    }
    return rows;
}

std::vector<Row> countMonths(std::span<const PDeathRecord> records) {
    std::array<Row, 13> byMonth; // 0: not given
    for (PDeathRecord rec : records)
        add(byMonth[static_cast<std::size_t>(monthOf(rec->DeathKey()))], rec);
    std::vector<Row> rows;
    for (std::size_t m = 1; m <= 12; ++m)
        if (!byMonth[m].ordinals.empty()) {
            byMonth[m].label = MonthNames[m - 1];
            rows.push_back(std::move(byMonth[m]));
        }
    if (!byMonth[0].ordinals.empty()) {
        byMonth[0].label = NotGiven;
        rows.push_back(std::move(byMonth[0]));
    }
    return rows;
}

// Twice the median of the counts (the sum of the two middle counts when there is an even number), so
// the comparison stays in whole numbers.
std::size_t twiceMedian(std::vector<std::size_t> counts) {
    if (counts.empty())
        return 0;
    std::sort(counts.begin(), counts.end());
    const std::size_t n = counts.size();
    return n % 2 == 1 ? 2 * counts[n / 2] : counts[n / 2 - 1] + counts[n / 2];
}

std::vector<Row> countYearMonths(std::span<const PDeathRecord> records) {
    std::map<int, Row> byMonth; // year * 100 + month
    for (PDeathRecord rec : records) {
        const int year = person::yearOfDeath(rec->DeathKey());
        const int month = monthOf(rec->DeathKey());
        if (year >= 1000 && month > 0)
            add(byMonth[year * 100 + month], rec);
    }
    std::vector<Row> rows;
    std::vector<std::size_t> counts;
    for (auto& [key, row] : byMonth) {
        char label[16];
        std::snprintf(label, sizeof label, "%04d-%02d", key / 100, key % 100);
        row.label = label;
        counts.push_back(row.ordinals.size());
        rows.push_back(std::move(row));
    }
    // An unusual month: at least 5 deaths and at least twice the median month.
    const std::size_t threshold = twiceMedian(std::move(counts));
    for (Row& row : rows)
        row.flagged = row.ordinals.size() >= 5 && row.ordinals.size() >= threshold;
    return rows;
}

std::vector<Row> countAges(std::span<const PDeathRecord> records) {
    std::vector<Row> rows(AgeBandCount);
    for (std::size_t band = 0; band < AgeBandCount; ++band)
        rows[band].label = AgeBands[band];
    std::unordered_map<std::string_view, std::size_t> bandOf;
    for (PDeathRecord rec : records) {
        const auto [it, added] = bandOf.try_emplace(rec->Age(), 0);
        if (added)
            it->second = ageBandOf(rec->Age());
        add(rows[it->second], rec);
    }
    return rows;
}

std::vector<Row> countCauses(std::span<const PDeathRecord> records) {
    Groups groups;
    for (PDeathRecord rec : records) {
        const std::string_view written = rec->CauseOfDeath();
        Row* row = groups.seen(written);
        if (!row) {
            const std::string_view cause = trimmed(written);
            // The empty key cannot come from a cause that is given, so it stands for "not given".
            row = notGiven(cause) ? &groups.at(written, std::string(), NotGiven)
                                  : &groups.at(written, readings::foldedKey(cause), cause);
        }
        add(*row, rec);
    }
    std::vector<Row> rows = groups.take();
    byCount(rows);
    return rows;
}

std::vector<Row> countCauseGroups(std::span<const PDeathRecord> records) {
    Groups groups;
    const std::string other(OtherCauses);
    const std::string none(NotGiven);
    for (PDeathRecord rec : records) {
        const std::string_view written = rec->CauseOfDeath();
        Row* row = groups.seen(written);
        if (!row) {
            const std::string group(causeGroupLabel(written));
            row = &groups.at(written, group, group);
        }
        add(*row, rec);
    }
    std::vector<Row> rows = groups.take();
    byCount(rows);
    // "Other" and "not given" come last, in that order, whatever their counts.
    for (const std::string& last : {other, none}) {
        const auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.label == last; });
        if (it != rows.end())
            std::rotate(it, it + 1, rows.end());
    }
    return rows;
}

std::vector<Row> countPlaces(std::span<const PDeathRecord> records) {
    Groups groups;
    for (PDeathRecord rec : records) {
        const std::string_view written = rec->PlaceOfDeath();
        Row* row = groups.seen(written);
        if (!row) {
            const std::string key = placeKey(written);
            // The empty key is the one of a place not given; no given place has it.
            row = notGiven(key) ? &groups.at(written, std::string(), NotGiven)
                                : &groups.at(written, key, trimmed(written));
        }
        add(*row, rec);
    }
    std::vector<Row> rows = groups.take();
    byCount(rows);
    return rows;
}

} // namespace

std::optional<Kind> parseKind(std::string_view name) {
    for (std::size_t i = 0; i < KindNames.size(); ++i)
        if (name == KindNames[i])
            return static_cast<Kind>(i);
    return std::nullopt;
}

std::string_view kindName(Kind kind) { return KindNames[static_cast<std::size_t>(kind)]; }

std::string_view causeGroupLabel(std::string_view causeBytes) {
    if (notGiven(trimmed(causeBytes)))
        return NotGiven;
    return causeGroupOf(folding::foldRegister(causeBytes));
}

std::vector<std::string_view> causeGroupLabels() {
    std::vector<std::string_view> labels;
    for (const CauseRule& rule : causeRules())
        if (std::find(labels.begin(), labels.end(), rule.group) == labels.end())
            labels.push_back(rule.group);
    labels.push_back(OtherCauses);
    labels.push_back(NotGiven);
    return labels;
}

std::size_t ageBandOf(std::string_view ageBytes) {
    using AgeKind = readings::AgeReading::Kind;
    const readings::AgeReading age = readings::readAge(ageBytes);
    switch (age.kind) {
    case AgeKind::Stillborn: return 0;
    case AgeKind::NotGiven: return 9;
    case AgeKind::NotReadable: return 10;
    case AgeKind::Read: break;
    }
    static constexpr std::array<int, 7> lowerBounds = {1, 5, 15, 25, 45, 65, 85};
    const int years = age.wholeYears();
    std::size_t band = 1; // under 1
    for (int bound : lowerBounds)
        if (years >= bound)
            ++band;
    return band;
}

Table count(Kind kind, std::span<const PDeathRecord> recordsInFileOrder) {
    Table table;
    table.kind = kind;
    switch (kind) {
    case Kind::Year: table.rows = countYears(recordsInFileOrder); break;
    case Kind::Month: table.rows = countMonths(recordsInFileOrder); break;
    case Kind::YearMonth: table.rows = countYearMonths(recordsInFileOrder); break;
    case Kind::Age: table.rows = countAges(recordsInFileOrder); break;
    case Kind::Cause: table.rows = countCauses(recordsInFileOrder); break;
    case Kind::CauseGroup: table.rows = countCauseGroups(recordsInFileOrder); break;
    case Kind::Place: table.rows = countPlaces(recordsInFileOrder); break;
    }
    for (Row& row : table.rows) {
        row.count = row.ordinals.size();
        table.total += row.count;
    }
    return table;
}

} // namespace figures
