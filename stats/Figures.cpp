#include "Figures.h"

#include "CauseGroups.h"
#include "Folding.h"
#include "Parallel.h"
#include "PersonRules.h"
#include "PlaceKey.h"
#include "Readings.h"
#include "TextRoutines.h"
#include "ViewIds.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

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

// Each record's key (a number), worked out on every core when there are many records; keyOf(from, to)
// makes the function that gives the key of each record from `from` to `to`, for the work of one core.
template <class KeyOf> std::vector<std::uint32_t> keysOf(std::span<const PDeathRecord> records, KeyOf keyOf) {
    std::vector<std::uint32_t> keys(records.size());
    constexpr std::size_t Range = 32768;
    parallel::forEach((records.size() + Range - 1) / Range, [&](std::size_t r) {
        const std::size_t from = r * Range;
        const std::size_t to = std::min(records.size(), from + Range);
        auto key = keyOf();
        for (std::size_t i = from; i < to; ++i)
            keys[i] = key(records[i]);
    });
    return keys;
}

// Counts a record in a row, and keeps its ordinal when the rows list their records.
void add(Row& row, PDeathRecord rec, Detail detail) {
    ++row.count;
    if (detail == Detail::Records)
        row.ordinals.push_back(rec->Ordinal);
}

// Rows collected under keys. A register writes the same few texts over and over, so each distinct text is
// worked out once and then found by its bytes; a register whose texts all differ costs a few table looks a
// text. Each row is labelled by the form of its texts met most often (of equal ones, the one met first),
// and rows of equal counts come in the order their labels were first met; the records must come in file
// order.
class Groups {
public:
    explicit Groups(Detail detail) : m_detail(detail) {}

    // The folded key of a text (readings::foldedKey), in a buffer reused from text to text.
    std::string_view foldedKey(std::string_view bytes) {
        m_folded.clear();
        folding::appendFoldedRegister(m_folded, bytes);
        m_key.clear();
        person::appendCollapsedBlanks(m_key, m_folded);
        return m_key;
    }

    // Counts each record under its text, textOf(rec). A text met for the first time is worked out by
    // classify, which gives the key of its row and its form: the text that may label the row (a view of the
    // record's bytes or a fixed label). The work goes in steps over all records, then all texts, so that
    // each table can be asked for the place of a text a few texts ahead: in a register whose texts all
    // differ, looking them up is waiting for memory.
    template <class TextOf, class Classify>
    void add(std::span<const PDeathRecord> records, TextOf textOf, Classify classify) {
        // Each record's text, by number: the hashes on every core, then the numbers in file order.
        std::vector<std::uint64_t> hashes(records.size());
        constexpr std::size_t Range = 32768;
        parallel::forEach((records.size() + Range - 1) / Range, [&](std::size_t r) {
            for (std::size_t i = r * Range; i < std::min(records.size(), (r + 1) * Range); ++i)
                hashes[i] = ViewIds::hashOf(0, textOf(records[i]));
        });
        std::vector<std::uint32_t> textOfRecord(records.size());
        lookAhead(
            records.size(), [&](std::size_t i) { return hashes[i]; }, m_texts,
            [&](std::size_t i, std::uint64_t hash) {
                textOfRecord[i] = m_texts.id(0, textOf(records[i]), hash);
            });
        hashes = {};
        // Each text's key and form; the keys one after the other in one buffer.
        const std::size_t texts = m_texts.size();
        std::vector<std::size_t> keyEnd(texts);
        std::vector<std::string_view> formOf(texts);
        std::string keys;
        for (std::uint32_t t = 0; t < texts; ++t) {
            const auto [key, form] = classify(m_texts.text(t));
            keys.append(key);
            keyEnd[t] = keys.size();
            formOf[t] = form;
        }
        const auto keyOf = [&](std::size_t t) {
            const std::size_t from = t == 0 ? 0 : keyEnd[t - 1];
            return std::string_view(keys).substr(from, keyEnd[t] - from);
        };
        // Each text's row, by its key, and its form.
        ViewIds rows;
        m_formOfText.reserve(texts);
        lookAhead(
            texts, [&](std::size_t t) { return ViewIds::hashOf(0, keyOf(t)); }, rows,
            [&](std::size_t t, std::uint64_t hash) {
                m_formOfText.push_back(formFor(rows.id(0, keyOf(t), hash), formOf[t]));
            });
        for (std::size_t i = 0; i < records.size(); ++i) {
            const std::uint32_t f = m_formOfText[textOfRecord[i]];
            ++m_formCount[f];
            const std::uint32_t row = m_formRow[f];
            ++m_rowCount[row];
            if (m_detail == Detail::Records) {
                m_rowOfRecord.push_back(row);
                m_ordinals.push_back(records[i]->Ordinal);
            }
        }
    }

private:
    // For i from 0 to n - 1, visit(i, hashOf(i)), with the table asked for the place of hashOf(i + 8) first.
    template <class HashOf, class Visit>
    static void lookAhead(std::size_t n, HashOf hashOf, const ViewIds& table, Visit visit) {
        constexpr std::size_t Ahead = 8;
        std::array<std::uint64_t, Ahead> hashes{};
        for (std::size_t i = 0; i < std::min(Ahead, n); ++i) {
            hashes[i] = hashOf(i);
            table.prefetch(hashes[i]);
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t hash = hashes[i % Ahead];
            if (i + Ahead < n) {
                hashes[i % Ahead] = hashOf(i + Ahead);
                table.prefetch(hashes[i % Ahead]);
            }
            visit(i, hash);
        }
    }

    // The number of a form of a row, new or met before. Texts that differ only in blanks at their ends
    // are one form. Most rows keep one form, which is compared as it is; the forms of a row that has
    // several are found in a table.
    std::uint32_t formFor(std::uint32_t row, std::string_view form) {
        std::uint32_t f = static_cast<std::uint32_t>(m_formRow.size());
        if (row == m_rowCount.size()) {
            m_rowCount.push_back(0);
            m_firstForm.push_back(f);
        } else if (const std::uint32_t first = m_firstForm[row]; first != Several) {
            if (m_formText[first] == form)
                return first;
            m_formOfEntry.push_back(first);
            m_forms.id(row, m_formText[first]);
            m_formOfEntry.push_back(f);
            m_forms.id(row, form);
            m_firstForm[row] = Several;
        } else if (const std::uint32_t entry = m_forms.id(row, form); entry < m_formOfEntry.size()) {
            return m_formOfEntry[entry];
        } else {
            m_formOfEntry.push_back(f);
        }
        m_formRow.push_back(row);
        m_formText.push_back(form);
        m_formCount.push_back(0);
        return f;
    }

public:
    // The rows, greater counts first.
    std::vector<Row> take() {
        const std::size_t forms = m_formRow.size();
        const std::size_t rowCount = m_rowCount.size();
        std::vector<std::uint32_t> labelOf(rowCount, UINT32_MAX);
        for (std::uint32_t f = 0; f < forms; ++f) {
            std::uint32_t& label = labelOf[m_formRow[f]];
            if (label == UINT32_MAX || m_formCount[f] > m_formCount[label])
                label = f;
        }
        // The rows in the order their labels were met, then sorted by count alone, keeping that order
        // among equal counts: a counting sort, as many rows may each count a record or two.
        std::vector<std::uint32_t> byLabel;
        byLabel.reserve(rowCount);
        std::size_t most = 0;
        for (std::uint32_t f = 0; f < forms; ++f) {
            const std::uint32_t row = m_formRow[f];
            if (labelOf[row] == f) {
                byLabel.push_back(row);
                most = std::max<std::size_t>(most, m_rowCount[row]);
            }
        }
        std::vector<std::size_t> start(most + 2, 0); // rows of count c begin at start[most - c]
        for (const std::uint32_t row : byLabel)
            ++start[most - m_rowCount[row] + 1];
        for (std::size_t c = 1; c < start.size(); ++c)
            start[c] += start[c - 1];
        std::vector<std::uint32_t> placeOf(rowCount); // where each row goes
        for (const std::uint32_t row : byLabel)
            placeOf[row] = static_cast<std::uint32_t>(start[most - m_rowCount[row]]++);
        std::vector<Row> rows(rowCount);
        for (std::uint32_t row = 0; row < rowCount; ++row) {
            Row& r = rows[placeOf[row]];
            const std::string_view label = m_formText[labelOf[row]];
            r.label = label;
            r.worded = label.data() == NotGiven.data(); // the fixed label, not a record's text
            r.count = m_rowCount[row];
            if (m_detail == Detail::Records)
                r.ordinals.reserve(r.count);
        }
        for (std::size_t i = 0; i < m_ordinals.size(); ++i)
            rows[placeOf[m_rowOfRecord[i]]].ordinals.push_back(m_ordinals[i]);
        return rows;
    }

private:
    Detail m_detail;
    ViewIds m_texts; // the records' texts as written
    // The first form of each row, or Several once it has more; then the table numbers the row's forms by
    // their row and text, and m_formOfEntry gives each entry's form.
    static constexpr std::uint32_t Several = UINT32_MAX;
    std::vector<std::uint32_t> m_firstForm;
    ViewIds m_forms;
    std::vector<std::uint32_t> m_formOfEntry;
    std::vector<std::uint32_t> m_formOfText; // by text number
    std::vector<std::uint32_t> m_formRow;    // by form number, in the order forms were first met
    std::vector<std::string_view> m_formText;
    std::vector<std::uint32_t> m_formCount;
    std::vector<std::uint32_t> m_rowCount; // by row number
    // Detail::Records: each record's row and ordinal, in the order they were counted.
    std::vector<std::uint32_t> m_rowOfRecord;
    std::vector<std::uint32_t> m_ordinals;
    std::string m_folded, m_key;
};

// The year of a death key (0 when none) as an index into a table of every year.
constexpr int YearCount = 10000;

std::vector<Row> countYears(std::span<const PDeathRecord> records, Detail detail) {
    std::vector<Row> byYear(YearCount);
    const std::vector<std::uint32_t> years = keysOf(records, [] {
        return
            [](PDeathRecord rec) { return static_cast<std::uint32_t>(person::yearOfDeath(rec->DeathKey())); };
    });
    for (std::size_t i = 0; i < records.size(); ++i)
        add(byYear[years[i]], records[i], detail);
    std::vector<Row> rows;
    for (std::size_t year = 1; year < byYear.size(); ++year) {
        if (byYear[year].count == 0)
            continue;
        byYear[year].label = std::to_string(year);
        rows.push_back(std::move(byYear[year]));
    }
    if (byYear[0].count > 0) {
        byYear[0].label = NotGiven;
        rows.push_back(std::move(byYear[0]));
    }
    return rows;
}

std::vector<Row> countMonths(std::span<const PDeathRecord> records, Detail detail) {
    std::array<Row, 13> byMonth; // 0: not given
    const std::vector<std::uint32_t> months = keysOf(
        records, [] { return [](PDeathRecord rec) { return static_cast<std::uint32_t>(monthOf(rec)); }; });
    for (std::size_t i = 0; i < records.size(); ++i)
        add(byMonth[months[i]], records[i], detail);
    std::vector<Row> rows;
    for (std::size_t m = 1; m <= 12; ++m)
        if (byMonth[m].count > 0) {
            byMonth[m].label = MonthNames[m - 1];
            rows.push_back(std::move(byMonth[m]));
        }
    if (byMonth[0].count > 0) {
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

std::vector<Row> countYearMonths(std::span<const PDeathRecord> records, Detail detail) {
    // Rows by year * 12 + month - 1, made as a year first has a month.
    std::vector<std::uint32_t> rowOf(YearCount * 12, UINT32_MAX);
    std::vector<Row> byMonth;
    const std::vector<std::uint32_t> months = keysOf(records, [] {
        return [](PDeathRecord rec) {
            const int year = person::yearOfDeath(rec->DeathKey());
            const int month = monthOf(rec);
            return year < 1000 || month == 0 ? UINT32_MAX : static_cast<std::uint32_t>(year * 12 + month - 1);
        };
    });
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (months[i] == UINT32_MAX)
            continue;
        std::uint32_t& row = rowOf[months[i]];
        if (row == UINT32_MAX) {
            row = static_cast<std::uint32_t>(byMonth.size());
            byMonth.emplace_back();
        }
        add(byMonth[row], records[i], detail);
    }
    std::vector<Row> rows;
    rows.reserve(byMonth.size());
    std::vector<std::size_t> counts;
    for (std::size_t at = 0; at < rowOf.size(); ++at) {
        if (rowOf[at] == UINT32_MAX)
            continue;
        Row& row = byMonth[rowOf[at]];
        char label[16];
        std::snprintf(label, sizeof label, "%04d-%02d", static_cast<int>(at / 12),
                      static_cast<int>(at % 12 + 1));
        row.label = label;
        counts.push_back(row.count);
        rows.push_back(std::move(row));
    }
    // An unusual month: at least 5 deaths and at least twice the median month.
    const std::size_t threshold = twiceMedian(std::move(counts));
    for (Row& row : rows)
        row.flagged = row.count >= 5 && row.count >= threshold;
    return rows;
}

std::vector<Row> countAges(std::span<const PDeathRecord> records, Detail detail) {
    std::vector<Row> rows(AgeBandCount);
    for (std::size_t band = 0; band < AgeBandCount; ++band)
        rows[band].label = AgeBands[band];
    // Each core reads each age as written once.
    const std::vector<std::uint32_t> bands = keysOf(records, [] {
        return [ages = ViewIds(), bandOf = std::vector<std::uint32_t>()](PDeathRecord rec) mutable {
            const std::uint32_t age = ages.id(0, rec->Age());
            if (age == bandOf.size())
                bandOf.push_back(static_cast<std::uint32_t>(ageBandOf(rec->Age())));
            return bandOf[age];
        };
    });
    for (std::size_t i = 0; i < records.size(); ++i)
        add(rows[bands[i]], records[i], detail);
    return rows;
}

std::vector<Row> countCauses(std::span<const PDeathRecord> records, Detail detail) {
    Groups groups(detail);
    groups.add(records, std::mem_fn(&TDeathRecord::CauseOfDeath), [&groups](std::string_view written) {
        const std::string_view cause = text::trimBlanks(written);
        // The empty key cannot come from a cause that is given, so it stands for "not given".
        return notGiven(cause) ? std::pair{std::string_view(), NotGiven}
                               : std::pair{groups.foldedKey(cause), cause};
    });
    return groups.take();
}

std::vector<Row> countCauseGroups(std::span<const PDeathRecord> records, Detail detail) {
    Groups groups(detail);
    groups.add(records, std::mem_fn(&TDeathRecord::CauseOfDeath), [&groups](std::string_view written) {
        // As causeGroupLabel, the key folded in the groups' own buffer.
        const std::string_view group =
            notGiven(text::trimBlanks(written)) ? NotGiven : causeGroupOf(groups.foldedKey(written));
        return std::pair{group, group};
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

std::vector<Row> countPlaces(std::span<const PDeathRecord> records, Detail detail) {
    Groups groups(detail);
    groups.add(records, std::mem_fn(&TDeathRecord::PlaceOfDeath), [](std::string_view written) {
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

Table count(Kind kind, std::span<const PDeathRecord> recordsInFileOrder, Detail detail) {
    Table table;
    table.kind = kind;
    const std::span<const PDeathRecord> records = recordsInFileOrder;
    switch (kind) {
    case Kind::Year: table.rows = countYears(records, detail); break;
    case Kind::Month: table.rows = countMonths(records, detail); break;
    case Kind::YearMonth: table.rows = countYearMonths(records, detail); break;
    case Kind::Age: table.rows = countAges(records, detail); break;
    case Kind::Cause: table.rows = countCauses(records, detail); break;
    case Kind::CauseGroup: table.rows = countCauseGroups(records, detail); break;
    case Kind::Place: table.rows = countPlaces(records, detail); break;
    }
    for (Row& row : table.rows) {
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
