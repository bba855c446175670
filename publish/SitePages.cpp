#include "SitePages.h"

#include "RecordRows.h"
#include "RecordTexts.h"
#include "WebText.h"

namespace publish {

namespace {

// The head of every page and the start of its body; root is the way up to the site's top folder.
void appendHead(std::string& out, const SiteTexts& texts, const QString& pageTitle, const char* root,
                const char* bodyClass) {
    out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    appendHtml(out, pageTitle.isEmpty() ? texts.title : pageTitle + QStringLiteral(" - ") + texts.title);
    out += "</title>\n<link rel=\"stylesheet\" href=\"";
    out += root;
    out += "style.css\">\n</head>\n<body class=\"";
    out += bodyClass;
    out += "\">\n<header>\n<nav aria-label=\"Site\"><a href=\"";
    out += root;
    out += "index.html\">Search</a> <a href=\"";
    out += root;
    out += "surnames/index.html\">Surnames</a></nav>\n<p class=\"site\">";
    appendHtml(out, texts.title);
    out += "</p>\n";
}

void appendFoot(std::string& out, const SiteTexts& texts) {
    out += "<footer><p>Published ";
    appendHtml(out, texts.published);
    out += ". Every entry as transcribed; cite the register's book, page and line.</p></footer>\n";
}

// A text as a string of a style sheet.
void appendCssString(std::string& out, std::string_view text) {
    out.push_back('"');
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out.push_back('\\');
        out.push_back(c);
    }
    out.push_back('"');
}

std::string count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

QString listedName(const TDeathRecord& rec) {
    const QString name = recordtexts::listedName(rec).trimmed();
    return name.isEmpty() ? QStringLiteral("(no name)") : name;
}

} // namespace

std::string recordAddress(std::size_t rank) {
    return "records/" + chunkName(rank / PageChunk + 1) + ".html#r" + std::to_string(rank + 1);
}

std::string initialPageName(char initial) {
    return initial ? std::string(1, initial) + ".html" : std::string("other.html");
}

std::string searchPage(const SiteModel& model, const SiteTexts& texts) {
    std::string out;
    appendHead(out, texts, QString(), "", "search");
    out += "<h1>Search the register</h1>\n</header>\n<main>\n"
           "<p class=\"about\">";
    out += count(model.records, "record", "records");
    out +=
        ". Letter case and accents do not count: \"pena\" finds \"Pe\xC3\xB1"
        "a\". Every field is optional; a record "
        "must match all that are filled in.</p>\n"
        "<noscript><p class=\"problem\">Searching needs JavaScript. Without it, the <a "
        "href=\"surnames/index.html\">"
        "surname index</a> leads to every record.</p></noscript>\n"
        "<form id=\"search\" action=\"#\" autocomplete=\"off\">\n"
        "<div class=\"row\"><label for=\"surname\">Surname</label><span class=\"pair\">"
        "<input id=\"surname\" name=\"surname\" type=\"search\">"
        "<select id=\"match\" name=\"match\" aria-label=\"How to match the surname\">"
        "<option value=\"begins\">begins with</option><option value=\"exact\">exact</option>"
        "<option value=\"sounds\">sounds like</option>"
        "<option value=\"dm\">sounds like (Daitch-Mokotoff)</option>"
        "<option value=\"pattern\">pattern with * and ?</option></select></span></div>\n"
        "<div class=\"row\"><label for=\"given\">Given names</label><input id=\"given\" name=\"given\" "
        "type=\"search\"></div>\n"
        "<div class=\"row check\"><input id=\"variants\" name=\"variants\" type=\"checkbox\" value=\"1\" "
        "checked>"
        "<label for=\"variants\">Include abbreviations and nicknames</label></div>\n"
        "<div class=\"row\"><label for=\"from\">Died from year</label><span class=\"pair\">"
        "<input id=\"from\" name=\"from\" class=\"year\" inputmode=\"numeric\">"
        "<label for=\"to\">to year</label><input id=\"to\" name=\"to\" class=\"year\" inputmode=\"numeric\">"
        "</span></div>\n"
        "<div class=\"row\"><label for=\"age-from\">Age at death from</label><span class=\"pair\">"
        "<input id=\"age-from\" name=\"age-from\" class=\"year\" inputmode=\"numeric\">"
        "<label for=\"age-to\">to</label><input id=\"age-to\" name=\"age-to\" class=\"year\" "
        "inputmode=\"numeric\">"
        "</span></div>\n"
        "<div class=\"row\"><label for=\"sex\">Sex</label><select id=\"sex\" name=\"sex\">"
        "<option value=\"\">any</option><option value=\"f\">female</option><option value=\"m\">male</option>"
        "</select></div>\n"
        "<div class=\"row\"><label for=\"place\">Place of death</label><input id=\"place\" name=\"place\" "
        "type=\"search\"></div>\n"
        "<div class=\"row\"><label for=\"interment\">Place of interment</label><input id=\"interment\" "
        "name=\"interment\" type=\"search\"></div>\n"
        "<div class=\"row\"><label for=\"parent\">Parent</label><input id=\"parent\" name=\"parent\" "
        "type=\"search\"></div>\n"
        "<div class=\"row\"><label for=\"cause\">Cause of death</label><input id=\"cause\" name=\"cause\" "
        "type=\"search\"></div>\n"
        "<div class=\"row\"><label for=\"anywhere\">Anywhere</label><input id=\"anywhere\" name=\"anywhere\" "
        "type=\"search\"></div>\n"
        "<div class=\"buttons\"><button type=\"submit\">Find</button> <button type=\"reset\" id=\"clear\">"
        "Clear</button></div>\n"
        "</form>\n"
        "<section aria-labelledby=\"found\">\n<h2 id=\"found\">Records found</h2>\n"
        "<p id=\"problem\" role=\"alert\" hidden></p>\n<p id=\"progress\" hidden></p>\n"
        "<p id=\"count\" aria-live=\"polite\"></p>\n<ol id=\"results\"></ol>\n"
        "<nav id=\"pages\" aria-label=\"Result pages\" hidden><button type=\"button\" id=\"previous\">"
        "Previous 1000</button> <button type=\"button\" id=\"next\">Next 1000</button></nav>\n</section>\n"
        "</main>\n";
    appendFoot(out, texts);
    out += "<script src=\"search.js\"></script>\n<script src=\"data/site.js\"></script>\n</body>\n</html>\n";
    return out;
}

std::string recordPage(const SiteModel& model, const SiteTexts& texts, std::size_t page,
                       std::span<const PDeathRecord> records) {
    const std::size_t first = page * PageChunk;
    const std::size_t end = std::min(records.size(), first + PageChunk);
    const QString range = QStringLiteral("Records %1 to %2").arg(first + 1).arg(end);
    std::string out;
    out.reserve((end - first) * 400 + 4096);
    appendHead(out, texts, range, "../", "records");
    out += "<h1>";
    appendHtml(out, range);
    out += "</h1>\n<p class=\"span\">";
    appendHtml(out, listedName(*records[first]));
    out += " to ";
    appendHtml(out, listedName(*records[end - 1]));
    out += " (of " + std::to_string(records.size()) + ", in name order). <a class=\"whole\" href=\"" +
           chunkName(page + 1) + ".html\">Every record of this page</a></p>\n</header>\n<main>\n";
    // One row a record, its citation first and then the record view's rows, under one head of labels
    // that the style sheet also sets before every value; a surname's records are a group of rows under
    // its name.
    out += "<table class=\"records\">\n<thead><tr><th>Citation";
    for (const RecordRow& row : RecordRows) {
        out += "<th>";
        out += row.captionText;
    }
    out += "</thead>\n";
    const std::string columns = std::to_string(RecordRowCount + 1);
    std::vector<bool> started(model.groups.size());
    std::uint32_t group = UINT32_MAX;
    for (std::size_t rank = first; rank < end; ++rank) {
        const TDeathRecord& rec = *records[rank];
        if (model.groupOfRank[rank] != group) {
            group = model.groupOfRank[rank];
            out += "<tbody";
            if (!started[group]) {
                started[group] = true;
                out += " id=s" + std::to_string(group + 1);
            }
            out += "><tr><th colspan=" + columns + " scope=rowgroup><h2>";
            appendHtml(out, model.groups[group].label.empty() ? std::string_view("(no surname)")
                                                              : std::string_view(model.groups[group].label));
            out += "</h2>";
        }
        // The line break after the row's start, where it is no cell's text.
        out += "<tr id=r" + std::to_string(rank + 1) + ">\n<td>";
        appendHtml(out, recordtexts::citationText(rec.fields()));
        for (const QString& value : recordtexts::valueTexts(rec)) {
            out += "<td>";
            appendHtml(out, value);
        }
    }
    out += "\n</table>\n</main>\n<nav class=\"pages\" aria-label=\"Record pages\">";
    if (page > 0)
        out += "<a rel=\"prev\" href=\"" + chunkName(page) + ".html\">Previous page</a> ";
    if (end < records.size())
        out += "<a rel=\"next\" href=\"" + chunkName(page + 2) + ".html\">Next page</a>";
    out += "</nav>\n";
    appendFoot(out, texts);
    out += "<script src=\"../record.js\"></script>\n</body>\n</html>\n";
    return out;
}

std::string styleSheet(std::string_view rules) {
    std::string out(rules);
    out += "\n/* The record view's labels before the values of a record's row */\n";
    for (std::size_t row = 0; row < RecordRows.size(); ++row) {
        out += ".records td:nth-child(" + std::to_string(row + 2) + ")::before { content: ";
        appendCssString(out, RecordRows[row].captionText);
        out += " / \"\"; }\n";
    }
    return out;
}

namespace {

struct InitialCount {
    std::size_t surnames = 0;
    std::size_t records = 0;
};

std::string initialText(char initial) {
    return initial ? std::string(1, static_cast<char>(initial - 'a' + 'A')) : std::string("Other");
}

} // namespace

std::string surnameIndexPage(const SiteModel& model, const SiteTexts& texts) {
    std::array<InitialCount, 27> counts{};
    for (const SurnameGroup& g : model.groups) {
        InitialCount& c = counts[g.initial ? static_cast<std::size_t>(g.initial - 'a') : 26];
        ++c.surnames;
        c.records += g.count;
    }
    std::string out;
    appendHead(out, texts, QStringLiteral("Surnames"), "../", "surnames");
    out +=
        "<h1>Surnames</h1>\n</header>\n<main>\n<p>Every surname of the register with its number of records, "
        "grouped by the first letter. Surnames written alike but for letter case, accents or blanks count as "
        "one, under the form written most often.</p>\n<ul class=\"initials\">\n";
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i].surnames == 0)
            continue;
        const char initial = i < 26 ? static_cast<char>('a' + i) : 0;
        out += "<li><a href=\"" + initialPageName(initial) + "\">" + initialText(initial) + "</a> <span>" +
               count(counts[i].surnames, "surname", "surnames") + ", " +
               count(counts[i].records, "record", "records") + "</span></li>\n";
    }
    out += "</ul>\n</main>\n";
    appendFoot(out, texts);
    out += "</body>\n</html>\n";
    return out;
}

std::string surnameInitialPage(const SiteModel& model, const SiteTexts& texts, char initial) {
    const QString title = QStringLiteral("Surnames: %1").arg(QString::fromStdString(initialText(initial)));
    std::string out;
    appendHead(out, texts, title, "../", "surnames");
    out += "<h1>";
    appendHtml(out, title);
    out += "</h1>\n<p><a href=\"index.html\">Every initial</a></p>\n</header>\n<main>\n<ul "
           "class=\"surnames\">\n";
    for (std::size_t g = 0; g < model.groups.size(); ++g) {
        const SurnameGroup& group = model.groups[g];
        if (group.initial != initial)
            continue;
        out += "<li><a href=\"../records/" + chunkName(group.first / PageChunk + 1) + ".html#s" +
               std::to_string(g + 1) + "\">";
        appendHtml(out,
                   group.label.empty() ? std::string_view("(no surname)") : std::string_view(group.label));
        out += "</a> <span>" + count(group.count, "record", "records") + "</span></li>\n";
    }
    out += "</ul>\n</main>\n";
    appendFoot(out, texts);
    out += "</body>\n</html>\n";
    return out;
}

} // namespace publish
