#include "Figures.h"

#include "CauseGroups.h"
#include "PersonRules.h"
#include "PlaceKey.h"
#include "Readings.h"
#include "TextRoutines.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <unordered_map>

namespace figures {

const std::string_view AgeBands[AgeBandCount] = {
    QT_TRANSLATE_NOOP("Figures", "stillborn"),   QT_TRANSLATE_NOOP("Figures", "under 1"),
    QT_TRANSLATE_NOOP("Figures", "1-4"),         QT_TRANSLATE_NOOP("Figures", "5-14"),
    QT_TRANSLATE_NOOP("Figures", "15-24"),       QT_TRANSLATE_NOOP("Figures", "25-44"),
    QT_TRANSLATE_NOOP("Figures", "45-64"),       QT_TRANSLATE_NOOP("Figures", "65-84"),
    QT_TRANSLATE_NOOP("Figures", "85 and over"), NotGiven,
    QT_TRANSLATE_NOOP("Figures", "not readable")};

namespace {

constexpr std::array<std::string_view, 7> KindNames = {"year",  "month",       "year-month", "age",
                                                       "cause", "cause-group", "place"};
constexpr std::array<std::string_view, 12> MonthNames = {
    QT_TRANSLATE_NOOP("Figures", "January"),   QT_TRANSLATE_NOOP("Figures", "February"),
    QT_TRANSLATE_NOOP("Figures", "March"),     QT_TRANSLATE_NOOP("Figures", "April"),
    QT_TRANSLATE_NOOP("Figures", "May"),       QT_TRANSLATE_NOOP("Figures", "June"),
    QT_TRANSLATE_NOOP("Figures", "July"),      QT_TRANSLATE_NOOP("Figures", "August"),
    QT_TRANSLATE_NOOP("Figures", "September"), QT_TRANSLATE_NOOP("Figures", "October"),
    QT_TRANSLATE_NOOP("Figures", "November"),  QT_TRANSLATE_NOOP("Figures", "December")};

// Empty, or nothing but dashes.
bool notGiven(std::string_view s) { return s.find_first_not_of('-') == std::string_view::npos; }

// The month of a death (1 to 12) when the date as written names one, else 0.
int monthOf(PDeathRecord rec) { return readings::deathParts(rec->DeathKey(), rec->DateOfDeath()).month; }

// Rows collected under keys. A register writes the same few texts over and over, so each distinct text is
// worked out once and then found by its bytes. Each row is labelled by the form of its texts met most often
// (of equal ones, the one met first), and rows of equal counts come in the order their labels were first
// met; the records must come in file order.
class Groups {
public:
    // Counts a record under a text. A text met for the first time is worked out by classify, which gives
    // the key of its row and its form: the text that may label the row.
    template <class Classify> void add(std::string_view text, PDeathRecord rec, Classify classify) {
        auto it = m_formOfText.find(text);
        if (it == m_formOfText.end()) {
            const auto [key, form] = classify(text);
            // Texts that differ only in blanks at their ends are one form. (A NUL never occurs in a key.)
            std::string keyAndForm = key;
            keyAndForm.push_back('\0');
            keyAndForm.append(form);
            auto [known, added] = m_formOfKey.try_emplace(std::move(keyAndForm), m_forms.size());
            if (added) {
                const auto [row, newRow] = m_rowOfKey.try_emplace(key, m_rows.size());
                if (newRow)
                    m_rows.emplace_back();
                m_forms.push_back({form, row->second, 0});
            }
            it = m_formOfText.emplace(text, known->second).first;
        }
        Form& form = m_forms[it->second];
        ++form.count;
        m_rows[form.row].ordinals.push_back(rec->Ordinal);
    }

    // The rows, greater counts first.
    std::vector<Row> take() {
        std::vector<std::size_t> labelOf(m_rows.size(), SIZE_MAX);
        for (std::size_t f = 0; f < m_forms.size(); ++f) {
            std::size_t& label = labelOf[m_forms[f].row];
            if (label == SIZE_MAX || m_forms[f].count > m_forms[label].count)
                label = f;
        }
        std::vector<std::size_t> order(m_rows.size());
        for (std::size_t r = 0; r < order.size(); ++r) {
            order[r] = r;
            const std::string_view label = m_forms[labelOf[r]].text;
            m_rows[r].label = label;
            m_rows[r].worded = label.data() == NotGiven.data(); // the fixed label, not a record's text
        }
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const std::size_t countA = m_rows[a].ordinals.size();
            const std::size_t countB = m_rows[b].ordinals.size();
            return countA != countB ? countA > countB : labelOf[a] < labelOf[b];
        });
        std::vector<Row> rows;
        rows.reserve(order.size());
        for (std::size_t r : order)
            rows.push_back(std::move(m_rows[r]));
        return rows;
    }

private:
    struct Form {
        std::string_view text; // in a record, or one of the fixed labels
        std::size_t row;
        std::size_t count;
    };
    std::unordered_map<std::string, std::size_t> m_rowOfKey;
    std::unordered_map<std::string_view, std::size_t> m_formOfText; // views of the records' own bytes
    std::unordered_map<std::string, std::size_t> m_formOfKey;       // the row's key, a NUL, the form
    std::vector<Form> m_forms;                                      // in the order they were first met
    std::vector<Row> m_rows;
};

void add(Row& row, PDeathRecord rec) { row.ordinals.push_back(rec->Ordinal); }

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
        add(byMonth[static_cast<std::size_t>(monthOf(rec))], rec);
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
        const int month = monthOf(rec);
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
    for (PDeathRecord rec : records)
        groups.add(rec->CauseOfDeath(), rec, [](std::string_view written) {
            const std::string_view cause = text::trimBlanks(written);
            // The empty key cannot come from a cause that is given, so it stands for "not given".
            return notGiven(cause) ? std::pair{std::string(), NotGiven}
                                   : std::pair{readings::foldedKey(cause), cause};
        });
    return groups.take();
}

std::vector<Row> countCauseGroups(std::span<const PDeathRecord> records) {
    Groups groups;
    for (PDeathRecord rec : records)
        groups.add(rec->CauseOfDeath(), rec, [](std::string_view written) {
            const std::string_view group = causeGroupLabel(written);
            return std::pair{std::string(group), group};
        });
    std::vector<Row> rows = groups.take();
    // "Other" and "not given" come last, in that order, whatever their counts.
    for (const std::string_view last : {OtherCauses, NotGiven}) {
        const auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.label == last; });
        if (it != rows.end())
            std::rotate(it, it + 1, rows.end());
    }
    return rows;
}

std::vector<Row> countPlaces(std::span<const PDeathRecord> records) {
    Groups groups;
    for (PDeathRecord rec : records)
        groups.add(rec->PlaceOfDeath(), rec, [](std::string_view written) {
            std::string key = placeKey(written);
            // The empty key is the one of a place not given; no given place has it.
            return isGivenPlaceKey(key) ? std::pair{std::move(key), text::trimBlanks(written)}
                                        : std::pair{std::string(), NotGiven};
        });
    return groups.take();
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
    if (notGiven(text::trimBlanks(causeBytes)))
        return NotGiven;
    return causeGroupOf(readings::foldedKey(causeBytes));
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
        // Months, age bands and cause groups are labelled by the program's own words, and so is a year,
        // cause or place not given (a cause or place written "not given" is the register's own text).
        if (kind == Kind::Month || kind == Kind::Age || kind == Kind::CauseGroup ||
            (kind == Kind::Year && row.label == NotGiven))
            row.worded = true;
    }
    return table;
}

} // namespace figures
