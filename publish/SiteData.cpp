/*
 * Turns the site's model and records into the text of its data scripts, each a single call on
 * mrvSite with the data as a literal; nothing here writes to disk. The same plans must go to
 * tablesScript and chunkScript, because a chunk's codes are positions in the tables that the first
 * one writes. The manifest takes the sizes of the chunk and span scripts, so those have to be
 * built and measured before it. Commas are placed by hand throughout, so a list with no entries
 * still comes out as a valid empty literal.
 */
#include "SiteData.h"

#include "Cp1252.h"
#include "Folding.h"
#include "GivenNameGroups.h"
#include "Messages.h"
#include "PersonCriteria.h"
#include "Readings.h"
#include "SiteCodes.h"
#include "SiteWords.h"
#include "SurnameKeys.h"
#include "WebText.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace publish {

// Pads with zeros to four digits and lets longer numbers grow: 7 gives 0007 and 12345 gives 12345.
// The buffer has room for the 20 digits of the largest 64-bit number and its closing zero.
std::string chunkName(std::size_t chunk) {
    char name[24];
    std::snprintf(name, sizeof name, "%04zu", chunk);
    return name;
}

namespace {

// The codes go between the quotes as they are, with no escaping, so the alphabet of the run codes
// must hold neither a quote nor a backslash.
void appendRuns(std::string& out, const RankRuns& runs) {
    out.push_back('"');
    appendRunCodes(out, runs.runs());
    out.push_back('"');
}

// The code points whose full case folding is not their lower case (ß is "ss", ς is σ), with what the
// program folds them to: a script lower-cases every other character and then decomposes it as folding
// does.
const std::string& caseFoldExceptions() {
    // Built at the first call and kept, since it walks every Unicode code point and the result is
    // the same for every site.
    static const std::string table = [] {
        std::string out = "{";
        bool first = true;
        for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
            // A cheap test that drops nearly all code points before the two conversions below are
            // made.
            if (!u_hasBinaryProperty(c, UCHAR_CHANGES_WHEN_CASEFOLDED))
                continue;
            // One code point takes one or two UTF-16 units. A full case mapping gives at most
            // three code points, so eight units are enough for either result.
            UChar in[2];
            int32_t n = 0;
            U16_APPEND_UNSAFE(in, n, c);
            UChar lower[8], folded[8];
            UErrorCode status = U_ZERO_ERROR;
            // The empty locale name asks for the root locale, so the result does not depend on the
            // language of the machine that publishes.
            const int32_t nl = u_strToLower(lower, 8, in, n, "", &status);
            const int32_t nf = u_strFoldCase(folded, 8, in, n, U_FOLD_CASE_DEFAULT, &status);
            // Equal results need no entry, as the script's own lower-casing gives them: A becomes
            // a both ways and is left out. For ß the lower case is ß but the folding is ss, so
            // code point 223 gets an entry under its decimal number.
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
std::string criteriaMessages(const Translation& language) {
    // Runs the program's own validation on criteria made to fail in one way and words the problem
    // it reports. Criteria that pass would give an empty text, so each set below has to break the
    // rule its key stands for.
    const auto message = [&language](PersonCriteria c) {
        const std::optional<CriteriaProblem> p = validateCriteria(c);
        return p ? messages::criteriaProblem(*p, language) : QString();
    };
    const QString blank = QStringLiteral(" ");
    std::vector<std::pair<const char*, QString>> messages;
    messages.emplace_back("none", message({}));
    // One object serves all the cases. Settings carry over from one message to the next until it
    // is reset with {}, so the order of the lines matters.
    PersonCriteria c;
    c.surname = blank;
    messages.emplace_back("surname", message(c));
    c.surname = QStringLiteral("-");
    messages.emplace_back("letters", message(c));
    c.surnameMatch = SurnameMatch::Pattern;
    messages.emplace_back("patternLetters", message(c));
    // Still the criteria of the surname cases: both the text and the way of matching are replaced
    // here, so that the Pattern setting above does not decide the outcome.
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
    // Both years are given and differ only in order, 2 before 1, so that the order is what the
    // message is about. The ages 2 and 1 below work the same way.
    c.fromYear = 2;
    c.toYear = 1;
    messages.emplace_back("order", message(c));
    c = {};
    // One past the limit, so the case follows MaxAge if that is changed.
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
    messages.emplace_back("match", word(Word::BadMatch, language));
    messages.emplace_back("sex", word(Word::BadSex, language));
    std::string out = "{";
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (i)
            out.push_back(',');
        out += '"' + std::string(messages[i].first) + "\":";
        appendJsString(out, messages[i].second);
    }
    out.push_back('}');
    return out;
}

} // namespace

std::string spanName(const YearSpan& span) {
    std::string name = "yr/" + std::to_string(span.first);
    // A span of one year is named by that year alone, 1900 to 1900 giving yr/1900; a wider one
    // carries both ends, as in yr/1800-1899.
    if (span.last != span.first) {
        name += '-';
        name += std::to_string(span.last);
    }
    return name;
}

// Expects sizes.groupBytes to have an entry for each column group and sizes.spanBytes one for each
// span in model.years, both in the same order, because they are read by position.
std::string manifestScript(const SiteModel& model, const SiteTexts& texts, const DataSizes& sizes) {
    std::string out = "mrvSite.manifest({\"title\":";
    appendJsString(out, texts.title);
    out += ",\"published\":";
    appendJsString(out, texts.published);
    out += ",\"records\":" + std::to_string(model.records) + ",\"chunk\":" + std::to_string(DataChunk) +
           ",\"page\":" + std::to_string(PageChunk) + ",\"prefixLength\":" + std::to_string(PrefixLength);
    // The folded form of every character a register can hold beyond ASCII (ASCII folds to lower case).
    out += ",\n\"fold\":{";
    // Keyed by the UTF-8 text of the character and not by its byte, since a script sees characters
    // and knows nothing of the register's code page.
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
    // Only the prefixes are listed. The surnames under each go into a script of their own, made by
    // prefixScript.
    for (const auto& [prefix, surnames] : model.prefixes) {
        if (!firstPrefix)
            out.push_back(',');
        firstPrefix = false;
        appendJsUtf8(out, prefix);
    }
    out += "],\n\"groups\":[";
    const std::vector<ColumnGroup>& groups = columnGroups();
    // Rounds up, so 1200 records at 500 a chunk make 3 chunks. With no records the quotient is 0,
    // and the lower bound of 1 keeps the division below from dividing by zero.
    const std::size_t chunks = std::max<std::size_t>(1, (model.records + DataChunk - 1) / DataChunk);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        out += g ? ",{\"name\":\"" : "{\"name\":\"";
        out += groups[g].name;
        out += "\",\"fields\":[";
        for (std::size_t f = 0; f < groups[g].fields.size(); ++f) {
            out += f ? ",\"" : "\"";
            out += fieldKey(groups[g].fields[f]);
            out.push_back('"');
        }
        // The average size of one chunk of the group, rounded down: a total of 100000 bytes over 3
        // chunks is given as 33333.
        out += "],\"chunkBytes\":" + std::to_string(sizes.groupBytes[g] / chunks) + "}";
    }
    // The spans of years met, each with its number of records and the size of its file.
    out += "],\n\"years\":[";
    // Counts along with the walk over model.years to find each span's size, so spanBytes must have
    // been filled in that map's order.
    std::size_t i = 0;
    for (const auto& [span, runs] : model.years) {
        if (i)
            out.push_back(',');
        // Piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict) of "[" + std::string.
        out += '[';
        out += std::to_string(span.first);
        out += ',';
        out += std::to_string(span.last);
        out += ',';
        out += std::to_string(runs.count());
        out += ',';
        out += std::to_string(sizes.spanBytes[i]);
        out += ']';
        ++i;
    }
    out += "],\n\"messages\":" + criteriaMessages(texts.words) + ",\n\"texts\":{";
    bool firstText = true;
    // Relies on the values of Word running from 0 up to Count without gaps, as each number is cast
    // back to a Word.
    for (std::size_t w = 0; w < static_cast<std::size_t>(Word::Count); ++w) {
        const char* key = scriptKey(static_cast<Word>(w));
        // A word with an empty key is not meant for the scripts and is left out. The comma
        // therefore hangs on firstText and not on w, as the first words may be skipped.
        if (!*key)
            continue;
        out += firstText ? "\"" : ",\"";
        firstText = false;
        out += key;
        out += "\":";
        appendJsString(out, word(static_cast<Word>(w), texts.words));
    }
    out += "}});\n";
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

// Writes one pair of surname and runs to a line, in the order of the map, so the same model gives
// the same text each time.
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

// The age the search compares: whole years of a read age, 0 for a stillbirth, -1 for none.
int searchAge(std::string_view ageBytes) {
    // Any kind of reading other than Stillborn and Read ends at -1, which keeps an age that could
    // not be read apart from a real age of 0.
    const readings::AgeReading age = readings::readAge(ageBytes);
    if (age.kind == readings::AgeReading::Kind::Stillborn)
        return 0;
    if (age.kind == readings::AgeReading::Kind::Read)
        return age.wholeYears();
    return -1;
}

void appendTexts(std::string& out, const std::vector<std::string_view>& texts) {
    out.push_back('[');
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i)
            out.push_back(',');
        appendJsString(out, texts[i]);
    }
    out.push_back(']');
}

// Precondition: plans holds an entry for the field. planColumns makes one for every field of the
// column groups, so its full result should be passed on.
const ColumnPlan& planOf(const std::vector<ColumnPlan>& plans, Field field) {
    return *std::find_if(plans.begin(), plans.end(),
                         [field](const ColumnPlan& p) { return p.field == field; });
}

} // namespace

std::string tablesScript(const ColumnGroup& group, const std::vector<ColumnPlan>& plans) {
    std::string out = "mrvSite.tables(\"";
    out += group.name;
    out += "\",[";
    // Stays empty unless the group holds the age, and then the call simply has no third argument.
    std::string ages;
    for (std::size_t i = 0; i < group.fields.size(); ++i) {
        const ColumnPlan& plan = planOf(plans, group.fields[i]);
        out += i ? ",\n[\"" : "\n[\"";
        out.push_back(plan.coding == Coding::Words ? 'w' : 't');
        out += "\",";
        appendTexts(out, plan.table);
        out.push_back(']');
        // One number for each text of the table, at the same position. The age is coded by texts,
        // so a record with code 1 + N has the age text N and the age to compare at ages[N]. This
        // needs the plan to keep every age text in the table.
        if (plan.field == Field::Age) {
            ages = ",{\"age\":[";
            for (std::size_t a = 0; a < plan.table.size(); ++a) {
                if (a)
                    ages += ',';
                ages += std::to_string(searchAge(plan.table[a]));
            }
            ages += "]}";
        }
    }
    out += "]" + ages + ");\n";
    return out;
}

// The records must be exactly those from rank chunk * DataChunk on, since only the chunk number,
// and no rank, is written with them.
std::string chunkScript(const ColumnGroup& group, std::size_t chunk, std::span<const PDeathRecord> records,
                        const std::vector<ColumnPlan>& plans, const SiteModel& model) {
    std::string out = "mrvSite.chunk(\"";
    out += group.name;
    out += "\"," + std::to_string(chunk) + ",[";
    for (std::size_t i = 0; i < group.fields.size(); ++i) {
        // Coded from this chunk's records alone, so the list of own texts written after the codes
        // is the one those codes count into.
        const ChunkColumn column = codeColumn(planOf(plans, group.fields[i]), records);
        out += i ? ",\n[\"" : "\n[\"";
        out += column.codes;
        out += "\",";
        appendTexts(out, column.own);
        out.push_back(']');
    }
    out.push_back(']');
    if (group.years) {
        out += ",\n\"";
        // The position in the chunk is turned back into a rank to look up the span: record 7 of
        // chunk 2 is rank 2 * 500 + 7 = 1007.
        for (std::size_t i = 0; i < records.size(); ++i)
            appendCode(out, model.spanOfRank[chunk * DataChunk + i]);
        out.push_back('"');
    }
    out += ");\n";
    return out;
}

} // namespace publish
