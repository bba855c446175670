#include "SiteData.h"

#include "Cp1252.h"
#include "Folding.h"
#include "GivenNameGroups.h"
#include "Messages.h"
#include "PersonCriteria.h"
#include "Readings.h"
#include "SurnameKeys.h"
#include "WebText.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace publish {

const std::vector<ColumnGroup>& columnGroups() {
    static const std::vector<ColumnGroup> groups = {
        {"n", {Field::Surname, Field::GivenNames}},
        {"e",
         {Field::Book, Field::Page, Field::Line, Field::Sex, Field::Age, Field::DateOfDeath,
          Field::PlaceOfDeath}},
        {"f", {Field::Father, Field::Mother}},
        {"c", {Field::CauseOfDeath, Field::PlaceOfInterment}},
        {"o",
         {Field::Race, Field::MarriedSingle, Field::PlaceOfBirth, Field::Occupation, Field::DeathKey,
          Field::Duration, Field::DateOfInterment, Field::DateOfRecord, Field::Notes}},
    };
    return groups;
}

std::string chunkName(std::size_t chunk) {
    char name[24];
    std::snprintf(name, sizeof name, "%04zu", chunk);
    return name;
}

namespace {

// {"name":"text",...}
std::string jsObject(const std::vector<std::pair<const char*, QString>>& members) {
    std::string out = "{";
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i)
            out.push_back(',');
        out += '"' + std::string(members[i].first) + "\":";
        appendJsString(out, members[i].second);
    }
    out.push_back('}');
    return out;
}

void appendRuns(std::string& out, const RankRuns& runs) {
    out.push_back('[');
    std::uint32_t end = 0;
    bool first = true;
    for (const auto& [from, to] : runs.runs()) {
        if (!first)
            out.push_back(',');
        out += std::to_string(from - end);
        out.push_back(',');
        out += std::to_string(to - from);
        end = to;
        first = false;
    }
    out.push_back(']');
}

// The code points whose full case folding is not their lower case (ß is "ss", ς is σ), with what the
// program folds them to: a script lower-cases every other character and then decomposes it as folding
// does.
const std::string& caseFoldExceptions() {
    static const std::string table = [] {
        std::string out = "{";
        bool first = true;
        for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
            if (!u_hasBinaryProperty(c, UCHAR_CHANGES_WHEN_CASEFOLDED))
                continue;
            UChar in[2];
            int32_t n = 0;
            U16_APPEND_UNSAFE(in, n, c);
            UChar lower[8], folded[8];
            UErrorCode status = U_ZERO_ERROR;
            const int32_t nl = u_strToLower(lower, 8, in, n, "", &status);
            const int32_t nf = u_strFoldCase(folded, 8, in, n, U_FOLD_CASE_DEFAULT, &status);
            if (U_FAILURE(status) || (nl == nf && std::equal(lower, lower + nl, folded)))
                continue;
            if (!first)
                out.push_back(',');
            first = false;
            out += '"' + std::to_string(c) + "\":";
            appendJsUtf8(out,
                         folding::foldText(QString::fromUtf16(reinterpret_cast<const char16_t*>(in), n)));
        }
        out.push_back('}');
        return out;
    }();
    return table;
}

// The messages of criteria that cannot be searched, as the Find window gives them, in the site's language.
std::string criteriaMessages(const Translation& words) {
    const auto message = [&words](PersonCriteria c) {
        const std::optional<CriteriaProblem> p = validateCriteria(c);
        return p ? messages::criteriaProblem(*p, words) : QString();
    };
    const QString blank = QStringLiteral(" ");
    std::vector<std::pair<const char*, QString>> messages;
    messages.emplace_back("none", message({}));
    PersonCriteria c;
    c.surname = blank;
    messages.emplace_back("surname", message(c));
    c.surname = QStringLiteral("-");
    messages.emplace_back("letters", message(c));
    c.surnameMatch = SurnameMatch::Pattern;
    messages.emplace_back("patternLetters", message(c));
    c.surname = QStringLiteral("1");
    c.surnameMatch = SurnameMatch::Sounds;
    messages.emplace_back("sound", message(c));
    c = {};
    c.given = blank;
    messages.emplace_back("given", message(c));
    c = {};
    c.parent = blank;
    messages.emplace_back("parent", message(c));
    c = {};
    c.place = blank;
    messages.emplace_back("place", message(c));
    c = {};
    c.interment = blank;
    messages.emplace_back("interment", message(c));
    c = {};
    c.cause = blank;
    messages.emplace_back("cause", message(c));
    c = {};
    c.anywhere = blank;
    messages.emplace_back("anywhere", message(c));
    c = {};
    c.fromYear = 0;
    messages.emplace_back("from", message(c));
    c = {};
    c.toYear = 0;
    messages.emplace_back("to", message(c));
    c = {};
    c.fromYear = 2;
    c.toYear = 1;
    messages.emplace_back("order", message(c));
    c = {};
    c.fromAge = MaxAge + 1;
    messages.emplace_back("ageFrom", message(c));
    c = {};
    c.toAge = MaxAge + 1;
    messages.emplace_back("ageTo", message(c));
    c = {};
    c.fromAge = 2;
    c.toAge = 1;
    messages.emplace_back("ageOrder", message(c));
    // The site's own: what the window's lists cannot be set to, but an address can say.
    messages.emplace_back("match",
                          words.text("Site", QT_TRANSLATE_NOOP("Site", "How to match the surname must "
                                                                       "be begins, exact, sounds, dm or "
                                                                       "pattern.")));
    messages.emplace_back("sex", words.text("Site", QT_TRANSLATE_NOOP("Site", "The sex must be f or m.")));
    return jsObject(messages);
}

// What search.js writes on the page itself, its places %1, %2, ... filled in by the script.
std::string pageWords(const Translation& words) {
    const auto w = [&words](const char* source) { return words.text("Site", source); };
    return jsObject({
        {"searching", w(QT_TRANSLATE_NOOP("Site", "Searching…"))},
        {"progress", w(QT_TRANSLATE_NOOP("Site", "Searching: %1% of the register read."))},
        {"unreadable", w(QT_TRANSLATE_NOOP("Site", "The site's data could not be read: %1."))},
        {"oneRecord", w(QT_TRANSLATE_NOOP("Site", "1 record"))},
        {"records", w(QT_TRANSLATE_NOOP("Site", "%1 records"))},
        {"shown", w(QT_TRANSLATE_NOOP("Site", "%1, %2 to %3 shown"))},
        {"noName", words.text("RecordTexts", QT_TRANSLATE_NOOP("RecordTexts", "(no name)"))},
        {"age", w(QT_TRANSLATE_NOOP("Site", "age %1"))},
        {"died", w(QT_TRANSLATE_NOOP("Site", "died %1"))},
        {"where", w(QT_TRANSLATE_NOOP("Site", "Book %1, Page %2, Line %3"))},
    });
}

} // namespace

std::string manifestScript(const SiteModel& model, const SiteTexts& texts) {
    std::string out = "mrvSite.manifest({\"title\":";
    appendJsString(out, texts.title);
    out += ",\"published\":";
    appendJsString(out, texts.published);
    out += ",\"records\":" + std::to_string(model.records) + ",\"chunk\":" + std::to_string(DataChunk) +
           ",\"page\":" + std::to_string(PageChunk) + ",\"prefixLength\":" + std::to_string(PrefixLength);
    // The folded form of every character a register can hold beyond ASCII (ASCII folds to lower case).
    out += ",\n\"fold\":{";
    for (int b = 128; b < 256; ++b) {
        if (b > 128)
            out.push_back(',');
        std::string key(cp1252::utf8(static_cast<unsigned char>(b)));
        appendJsUtf8(out, key);
        out.push_back(':');
        appendJsUtf8(out, folding::foldedByte(static_cast<unsigned char>(b)));
    }
    out += "},\n\"caseFold\":" + caseFoldExceptions();
    out += ",\n\"givenNames\":[";
    bool firstGroup = true;
    for (const std::vector<std::string>& group : given_names::allGroups()) {
        out += firstGroup ? "[" : ",[";
        firstGroup = false;
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (i)
                out.push_back(',');
            appendJsUtf8(out, group[i]);
        }
        out.push_back(']');
    }
    out += "],\n\"prefixes\":[";
    bool firstPrefix = true;
    for (const auto& [prefix, surnames] : model.prefixes) {
        if (!firstPrefix)
            out.push_back(',');
        firstPrefix = false;
        appendJsUtf8(out, prefix);
    }
    out += "],\n\"messages\":" + criteriaMessages(texts.words) + ",\n\"words\":" + pageWords(texts.words) +
           "});\n";
    return out;
}

std::string ranksScript(const std::string& name, const RankRuns& runs) {
    std::string out = "mrvSite.key(";
    appendJsUtf8(out, name);
    out.push_back(',');
    appendRuns(out, runs);
    out += ");\n";
    return out;
}

std::string prefixScript(const std::string& name, const std::map<std::string, RankRuns>& surnames) {
    std::string out = "mrvSite.key(";
    appendJsUtf8(out, name);
    out += ",[";
    bool first = true;
    for (const auto& [surname, runs] : surnames) {
        out += first ? "\n[" : ",\n[";
        first = false;
        appendJsUtf8(out, surname);
        out.push_back(',');
        appendRuns(out, runs);
        out.push_back(']');
    }
    out += "]);\n";
    return out;
}

namespace {

// A column as a list of texts, or, when its texts repeat, as the distinct texts and where each record's
// stands among them.
void appendColumn(std::string& out, std::span<const PDeathRecord> records, Field field) {
    std::unordered_map<std::string_view, std::size_t> index;
    std::vector<std::string_view> distinct;
    std::vector<std::size_t> of;
    of.reserve(records.size());
    for (PDeathRecord rec : records) {
        const std::string_view value = rec->field(field);
        const auto [it, added] = index.try_emplace(value, distinct.size());
        if (added)
            distinct.push_back(value);
        of.push_back(it->second);
    }
    const bool repeated = distinct.size() * 2 <= records.size() && records.size() > 4;
    out.push_back('[');
    if (repeated) {
        out.push_back('[');
        for (std::size_t i = 0; i < distinct.size(); ++i) {
            if (i)
                out.push_back(',');
            appendJsString(out, distinct[i]);
        }
        out += "],[";
        for (std::size_t i = 0; i < of.size(); ++i) {
            if (i)
                out.push_back(',');
            out += std::to_string(of[i]);
        }
        out.push_back(']');
    } else {
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (i)
                out.push_back(',');
            appendJsString(out, records[i]->field(field));
        }
    }
    out.push_back(']');
}

void appendNumbers(std::string& out, const std::vector<int>& numbers) {
    out.push_back('[');
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i)
            out.push_back(',');
        out += std::to_string(numbers[i]);
    }
    out.push_back(']');
}

// The age the search compares: whole years of a read age, 0 for a stillbirth, -1 for none.
int searchAge(std::string_view ageBytes) {
    const readings::AgeReading age = readings::readAge(ageBytes);
    if (age.kind == readings::AgeReading::Kind::Stillborn)
        return 0;
    if (age.kind == readings::AgeReading::Kind::Read)
        return age.wholeYears();
    return -1;
}

} // namespace

std::string chunkScript(const ColumnGroup& group, std::size_t chunk, std::span<const PDeathRecord> records) {
    std::string out = "mrvSite.chunk(\"";
    out += group.name;
    out += "\"," + std::to_string(chunk) + ",[";
    for (std::size_t i = 0; i < group.fields.size(); ++i) {
        if (i)
            out += ",\n";
        appendColumn(out, records, group.fields[i]);
    }
    if (std::string_view(group.name) == "e") {
        std::vector<int> first, last, ages;
        std::unordered_map<std::string_view, int> ageOf;
        for (PDeathRecord rec : records) {
            const std::optional<readings::YearRange> span =
                readings::yearSpan(rec->DeathKey(), rec->DateOfDeath());
            first.push_back(span ? span->first : 0);
            last.push_back(span ? span->last : 0);
            const auto [it, added] = ageOf.try_emplace(rec->Age(), 0);
            if (added)
                it->second = searchAge(rec->Age());
            ages.push_back(it->second);
        }
        out += ",\n";
        appendNumbers(out, first);
        out += ",\n";
        appendNumbers(out, last);
        out += ",\n";
        appendNumbers(out, ages);
    }
    out += "]);\n";
    return out;
}

} // namespace publish
