/*
 * Turns register records into the rows of a printed index and the lines of its title page. parseBy
 * reads the wanted order from a name; indexEntries then lists the records flat or passes them to a
 * grouping helper that puts a heading before each group's records. Whichever order is chosen,
 * recordEntry builds the row of a record. The records themselves are never sorted here: their
 * order, in the flat list and under a heading, is the one the caller gave. Labels and title lines
 * are translated first and then encoded as Windows-1252, so that they can stand beside the record
 * bytes.
 */
#include "PrintedIndex.h"

#include "Collation.h"
#include "Cp1252.h"
#include "Figures.h"
#include "Folding.h"
#include "PersonRules.h"
#include "PlaceKey.h"
#include "Readings.h"
#include "TextRoutines.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace printed_index {

// The match is exact, case included: "Surname", an empty name or an unknown one gives no value,
// and the caller decides what to do about it.
std::optional<By> parseBy(std::string_view name) {
    if (name == "surname")
        return By::Surname;
    if (name == "interment")
        return By::Interment;
    if (name == "place")
        return By::Place;
    if (name == "year")
        return By::Year;
    return std::nullopt;
}

namespace {

// The blank-separated words of the bytes, joined by single spaces.
std::string words(std::string_view bytes) {
    std::string out;
    std::size_t start = 0;
    // The loop goes one step past the end so that the end closes the last word just as a blank
    // would; the size test comes first to keep bytes[i] in range.
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && !text::isBlank(bytes[i]))
            continue;
        // Between two adjacent blanks i equals start and nothing is added, so "  Van  Dyke " comes
        // out as "Van Dyke".
        if (i > start) {
            if (!out.empty())
                out.push_back(' ');
            out.append(bytes.substr(start, i - start));
        }
        start = i + 1;
    }
    return out;
}

// What the entries say of themselves: a record without a name, a heading for the records without a
// place or year; in the index's language, as register bytes.
struct Labels {
    std::string noName;
    std::string notGiven;
};

std::string nameOf(const TDeathRecord& rec, const std::string& noName) {
    const std::string surname = words(rec.Surname());
    const std::string given = words(rec.GivenNames());
    if (!surname.empty() && !given.empty())
        return surname + ", " + given;
    if (surname.empty() && given.empty())
        return noName;
    // Exactly one of the two is empty here, so joining them yields the other one without a stray
    // comma.
    return surname + given;
}

Entry recordEntry(const TDeathRecord& rec, const Labels& labels) {
    Entry e;
    e.text = nameOf(rec, labels.noName);
    e.surname = words(rec.Surname());
    // A record with given names alone, or with no name at all, takes what its entry shows in place
    // of a surname.
    if (e.surname.empty())
        e.surname = e.text;
    // The initial as the surname's folded first letter: "Øberg" stands under O, "(illegible)" under none.
    const std::string folded = folding::foldRegister(text::trimBlanks(rec.Surname()));
    e.initial = !folded.empty() && folded[0] >= 'a' && folded[0] <= 'z'
                    ? static_cast<char>(folded[0] - 'a' + 'A')
                    : '#';
    // The year as the research features read a death: the key's, whatever its month digits hold.
    const int year = readings::deathParts(rec.DeathKey(), rec.DateOfDeath()).year;
    e.year = year > 0 ? std::to_string(year) : std::string("-");
    e.ref = std::string(text::trimBlanks(rec.Book())) + "/" + std::string(text::trimBlanks(rec.Page())) +
            "/" + std::string(text::trimBlanks(rec.Line()));
    return e;
}

Entry heading(std::string label) {
    Entry e;
    e.kind = Entry::Kind::Heading;
    e.text = std::move(label);
    return e;
}

// A place's records under the form it is written most often.
struct PlaceGroup {
    std::vector<PDeathRecord> records;                                  // in name order
    std::map<std::string, std::pair<std::size_t, std::uint32_t>> forms; // count, first ordinal
    std::string label;
};

std::vector<Entry> byPlace(std::span<const PDeathRecord> records, Field field, const Collation& collation,
                           const Labels& labels) {
    std::unordered_map<std::string, std::size_t> groupOfKey;
    // Remembers the group of each exact spelling, so placeKey runs once for a distinct text and
    // not once for each record. The keys are views, so the texts they refer to must stay unchanged
    // while this runs.
    std::unordered_map<std::string_view, std::size_t> groupOfText;
    std::vector<PlaceGroup> groups;
    std::vector<PDeathRecord> none;
    for (PDeathRecord rec : records) {
        const std::string_view place = rec->field(field);
        auto known = groupOfText.find(place);
        if (known == groupOfText.end()) {
            const std::string key = placeKey(place);
            // SIZE_MAX marks a text that counts as no place. It is remembered like a group index,
            // so the next record with that text goes straight to none.
            std::size_t g = SIZE_MAX;
            if (isGivenPlaceKey(key)) {
                // groups.size() is the index the new group is about to get, so the group has to be
                // appended as soon as the key turns out to be new. Indices are used because
                // growing the vector can move its elements.
                const auto [it, added] = groupOfKey.try_emplace(key, groups.size());
                if (added)
                    groups.emplace_back();
                g = it->second;
            }
            known = groupOfText.emplace(place, g).first;
        }
        if (known->second == SIZE_MAX) {
            none.push_back(rec);
            continue;
        }
        PlaceGroup& group = groups[known->second];
        group.records.push_back(rec);
        // Spellings that differ only in their outer blanks count as one form.
        auto& [count, first] = group.forms[std::string(text::trimBlanks(place))];
        // A new form starts with a zero ordinal that means nothing yet, so the first record always
        // sets it. After that the smallest is kept, because the records come in name order and not
        // in file order.
        if (count++ == 0 || rec->Ordinal < first)
            first = rec->Ordinal;
    }
    for (PlaceGroup& g : groups) {
        const std::pair<std::size_t, std::uint32_t>* best = nullptr;
        // If one group holds "Elm Hill" and "ELM HILL" 3 times each, first seen at ordinals 40 and
        // 12, the counts tie and "ELM HILL" becomes the label.
        for (const auto& [form, seen] : g.forms)
            if (!best || seen.first > best->first ||
                (seen.first == best->first && seen.second < best->second)) {
                best = &seen;
                g.label = form;
            }
    }
    // This has to wait until every record is placed, since sorting makes the indices held in the
    // two maps out of date. Labels that collate as equal keep the order in which their groups were
    // first met.
    std::stable_sort(groups.begin(), groups.end(), [&](const PlaceGroup& a, const PlaceGroup& b) {
        return collation.compare(a.label, b.label) < 0;
    });
    std::vector<Entry> entries;
    for (const PlaceGroup& g : groups) {
        entries.push_back(heading(g.label));
        for (PDeathRecord rec : g.records)
            entries.push_back(recordEntry(*rec, labels));
    }
    if (!none.empty()) {
        entries.push_back(heading(labels.notGiven));
        for (PDeathRecord rec : none)
            entries.push_back(recordEntry(*rec, labels));
    }
    return entries;
}

std::vector<Entry> byYear(std::span<const PDeathRecord> records, const Labels& labels) {
    // The map keeps the years ascending, and the records under each year stay in the order given.
    // Key 0 holds those without a year; it would come first, so it is passed over below and added
    // at the end.
    std::map<int, std::vector<PDeathRecord>> years;
    for (PDeathRecord rec : records)
        years[person::yearOfDeath(rec->DeathKey())].push_back(rec);
    std::vector<Entry> entries;
    const auto add = [&](const std::string& label, const std::vector<PDeathRecord>& list) {
        entries.push_back(heading(label));
        for (PDeathRecord rec : list)
            entries.push_back(recordEntry(*rec, labels));
    };
    for (const auto& [year, list] : years)
        if (year != 0)
            add(std::to_string(year), list);
    if (const auto none = years.find(0); none != years.end())
        add(labels.notGiven, none->second);
    return entries;
}

} // namespace

// The label is fixed English here, whatever language an index is printed in.
std::string entryName(const TDeathRecord& rec) { return nameOf(rec, "(no name)"); }

std::vector<Entry> indexEntries(By by, std::span<const PDeathRecord> records, const Collation& collation,
                                const Translation& words) {
    // Inside this function words is the translation and hides the helper of that name. The labels
    // are encoded once here and shared by all the entries.
    const Labels labels{
        cp1252::encode(words.text("RecordTexts", QT_TRANSLATE_NOOP("RecordTexts", "(no name)"))),
        cp1252::encode(words.text("Figures", figures::NotGiven.data()))};
    switch (by) {
    case By::Interment: return byPlace(records, Field::PlaceOfInterment, collation, labels);
    case By::Place: return byPlace(records, Field::PlaceOfDeath, collation, labels);
    case By::Year: return byYear(records, labels);
    case By::Surname: break;
    }
    // Order by surname needs no headings: the records are taken as they come, so they must already
    // be in name order.
    std::vector<Entry> entries;
    entries.reserve(records.size());
    for (PDeathRecord rec : records)
        entries.push_back(recordEntry(*rec, labels));
    return entries;
}

IndexTitlePage titlePage(By by, const QString& title, std::span<const PDeathRecord> records,
                         const QString& printedOn, const Translation& words) {
    IndexTitlePage page;
    page.title = cp1252::encode(title);
    // 0 stands for no year seen yet. Deaths in 1912, in no known year and in 1908 end as first
    // 1908 and last 1912.
    int first = 0, last = 0;
    for (PDeathRecord rec : records) {
        const int year = person::yearOfDeath(rec->DeathKey());
        if (year > 0) {
            first = first == 0 ? year : std::min(first, year);
            last = std::max(last, year);
        }
    }
    const auto line = [&page](const QString& text) { page.lines.push_back(cp1252::encode(text)); };
    const auto w = [&words](const char* source) { return words.text("PrintedIndex", source); };
    line(w(by == By::Surname     ? QT_TRANSLATE_NOOP("PrintedIndex", "Index of names")
           : by == By::Place     ? QT_TRANSLATE_NOOP("PrintedIndex", "Index by place of death")
           : by == By::Interment ? QT_TRANSLATE_NOOP("PrintedIndex", "Index by place of interment")
                                 : QT_TRANSLATE_NOOP("PrintedIndex", "Index by year of death")));
    const QString count = records.size() == 1
                              ? w(QT_TRANSLATE_NOOP("PrintedIndex", "1 record"))
                              : w(QT_TRANSLATE_NOOP("PrintedIndex", "%1 records")).arg(records.size());
    // Without any dated death the line is the count alone, and a single year is not written as a
    // range: one record of 1912 gives "1 record, deaths of 1912" in English.
    if (!first)
        line(count);
    else if (first == last)
        line(w(QT_TRANSLATE_NOOP("PrintedIndex", "%1, deaths of %2")).arg(count).arg(first));
    else
        line(w(QT_TRANSLATE_NOOP("PrintedIndex", "%1, deaths of %2 to %3")).arg(count).arg(first).arg(last));
    line(w(QT_TRANSLATE_NOOP("PrintedIndex", "Printed on %1")).arg(printedOn));
    line(w(QT_TRANSLATE_NOOP(
        "PrintedIndex", "How to read an entry: the name as surname, given names; the year of death (- when "
                        "the register gives none); and where the record stands in the register, as "
                        "book/page/line: \"2/027/16\" is book 2, page 027, line 16.")));
    // Interment and place of death share the last text, as both list the names under places.
    line(w(by == By::Surname
               ? QT_TRANSLATE_NOOP("PrintedIndex",
                                   "Names are in alphabetical order; the bookmarks lead to each initial.")
           : by == By::Year
               ? QT_TRANSLATE_NOOP("PrintedIndex",
                                   "The names stand under each year, the years in order, those without "
                                   "one last under \"not given\"; the bookmarks lead to each of them.")
               : QT_TRANSLATE_NOOP("PrintedIndex",
                                   "The names stand under each place, the places in alphabetical order, "
                                   "those without one last under \"not given\"; the bookmarks lead to "
                                   "each of them.")));
    return page;
}

} // namespace printed_index
