#include "SitePages.h"

#include "RecordRows.h"
#include "RecordTexts.h"
#include "WebText.h"

namespace publish {

namespace {

// A text of the site's own, in its language. The sources are marked for the translations where they are
// written (QT_TRANSLATE_NOOP, context "Site").
QString w(const SiteTexts& texts, const char* source) { return texts.words.text("Site", source); }

// How many results the search page lists at a time (as search.js does).
constexpr int SearchPageSize = 1000;

// The head of every page and the start of its body; root is the way up to the site's top folder.
void appendHead(std::string& out, const SiteTexts& texts, const QString& pageTitle, const char* root,
                const char* bodyClass) {
    out += "<!DOCTYPE html>\n<html lang=\"";
    out += texts.words.language().toStdString();
    out += "\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    appendHtml(out, pageTitle.isEmpty() ? texts.title : pageTitle + QStringLiteral(" - ") + texts.title);
    out += "</title>\n<link rel=\"stylesheet\" href=\"";
    out += root;
    out += "style.css\">\n</head>\n<body class=\"";
    out += bodyClass;
    out += "\">\n<header>\n<nav aria-label=\"";
    appendHtml(out, w(texts, QT_TRANSLATE_NOOP("Site", "Site")));
    out += "\"><a href=\"";
    out += root;
    out += "index.html\">";
    appendHtml(out, w(texts, QT_TRANSLATE_NOOP("Site", "Search")));
    out += "</a> <a href=\"";
    out += root;
    out += "surnames/index.html\">";
    appendHtml(out, w(texts, QT_TRANSLATE_NOOP("Site", "Surnames")));
    out += "</a></nav>\n<p class=\"site\">";
    appendHtml(out, texts.title);
    out += "</p>\n";
}

void appendFoot(std::string& out, const SiteTexts& texts) {
    out += "<footer><p>";
    appendHtml(out, w(texts, QT_TRANSLATE_NOOP("Site", "Published %1. Every entry as transcribed; cite the "
                                                       "register's book, page and line."))
                        .arg(texts.published));
    out += "</p></footer>\n";
}

QString countOf(const SiteTexts& texts, std::size_t n, const char* one, const char* many) {
    return n == 1 ? w(texts, one) : w(texts, many).arg(n);
}
QString records(const SiteTexts& texts, std::size_t n) {
    return countOf(texts, n, QT_TRANSLATE_NOOP("Site", "1 record"), QT_TRANSLATE_NOOP("Site", "%1 records"));
}

QString listedName(const SiteTexts& texts, const TDeathRecord& rec) {
    const QString name = recordtexts::listedName(rec).trimmed();
    return name.isEmpty() ? texts.words.text("RecordTexts", QT_TRANSLATE_NOOP("RecordTexts", "(no name)"))
                          : name;
}

QString noSurname(const SiteTexts& texts) { return w(texts, QT_TRANSLATE_NOOP("Site", "(no surname)")); }

// A row of the search form: its label and its field, the field's markup as given.
void appendRow(std::string& out, const SiteTexts& texts, const char* id, const char* label,
               const std::string& field) {
    out += "<div class=\"row\"><label for=\"";
    out += id;
    out += "\">";
    appendHtml(out, w(texts, label));
    out += "</label>" + field + "</div>\n";
}

std::string searchField(const char* id) {
    return std::string("<input id=\"") + id + "\" name=\"" + id + "\" type=\"search\">";
}

std::string option(const SiteTexts& texts, const char* value, const char* text) {
    std::string out = std::string("<option value=\"") + value + "\">";
    appendHtml(out, w(texts, text));
    return out + "</option>";
}

std::string html(const QString& text) {
    std::string out;
    appendHtml(out, text);
    return out;
}

} // namespace

std::string recordAddress(std::size_t rank) {
    return "records/" + chunkName(rank / PageChunk + 1) + ".html#r" + std::to_string(rank + 1);
}

std::string initialPageName(char initial) {
    return initial ? std::string(1, initial) + ".html" : std::string("other.html");
}

std::string searchPage(const SiteModel& model, const SiteTexts& texts) {
    const auto t = [&texts](const char* source) { return html(w(texts, source)); };
    std::string out;
    appendHead(out, texts, QString(), "", "search");
    out += "<h1>" + t(QT_TRANSLATE_NOOP("Site", "Search the register")) +
           "</h1>\n</header>\n<main>\n<p class=\"about\">";
    appendHtml(
        out, w(texts, QT_TRANSLATE_NOOP("Site", "%1. Letter case and accents do not count: \"pena\" finds "
                                                "\"Peña\". Every field is optional; a record must match all "
                                                "that are filled in."))
                 .arg(records(texts, model.records)));
    out += "</p>\n<noscript><p class=\"problem\">";
    {
        // The sentence with the link's place kept as %1, then the link put in it.
        std::string noScript =
            html(w(texts, QT_TRANSLATE_NOOP("Site", "Searching needs JavaScript. Without it, the "
                                                    "%1 leads to every record.")));
        const std::string link =
            "<a href=\"surnames/index.html\">" + t(QT_TRANSLATE_NOOP("Site", "surname index")) + "</a>";
        if (const std::size_t at = noScript.find("%1"); at != std::string::npos)
            noScript.replace(at, 2, link);
        out += noScript;
    }
    out += "</p></noscript>\n<form id=\"search\" action=\"#\" autocomplete=\"off\">\n";
    appendRow(out, texts, "surname", QT_TRANSLATE_NOOP("Site", "Surname"),
              "<span class=\"pair\">" + searchField("surname") +
                  "<select id=\"match\" name=\"match\" aria-label=\"" +
                  t(QT_TRANSLATE_NOOP("Site", "How to match the surname")) + "\">" +
                  option(texts, "begins", QT_TRANSLATE_NOOP("Site", "begins with")) +
                  option(texts, "exact", QT_TRANSLATE_NOOP("Site", "exact")) +
                  option(texts, "sounds", QT_TRANSLATE_NOOP("Site", "sounds like")) +
                  option(texts, "dm", QT_TRANSLATE_NOOP("Site", "sounds like (Daitch-Mokotoff)")) +
                  option(texts, "pattern", QT_TRANSLATE_NOOP("Site", "pattern with * and ?")) +
                  "</select></span>");
    appendRow(out, texts, "given", QT_TRANSLATE_NOOP("Site", "Given names"), searchField("given"));
    out += "<div class=\"row check\"><input id=\"variants\" name=\"variants\" type=\"checkbox\" value=\"1\" "
           "checked><label for=\"variants\">" +
           t(QT_TRANSLATE_NOOP("Site", "Include abbreviations and nicknames")) + "</label></div>\n";
    appendRow(out, texts, "from", QT_TRANSLATE_NOOP("Site", "Died from year"),
              "<span class=\"pair\"><input id=\"from\" name=\"from\" class=\"year\" inputmode=\"numeric\">"
              "<label for=\"to\">" +
                  t(QT_TRANSLATE_NOOP("Site", "to year")) +
                  "</label><input id=\"to\" name=\"to\" class=\"year\" inputmode=\"numeric\"></span>");
    appendRow(
        out, texts, "age-from", QT_TRANSLATE_NOOP("Site", "Age at death from"),
        "<span class=\"pair\"><input id=\"age-from\" name=\"age-from\" class=\"year\" inputmode=\"numeric\">"
        "<label for=\"age-to\">" +
            t(QT_TRANSLATE_NOOP("Site", "to")) +
            "</label><input id=\"age-to\" name=\"age-to\" class=\"year\" inputmode=\"numeric\"></span>");
    appendRow(out, texts, "sex", QT_TRANSLATE_NOOP("Site", "Sex"),
              "<select id=\"sex\" name=\"sex\">" + option(texts, "", QT_TRANSLATE_NOOP("Site", "any")) +
                  option(texts, "f", QT_TRANSLATE_NOOP("Site", "female")) +
                  option(texts, "m", QT_TRANSLATE_NOOP("Site", "male")) + "</select>");
    appendRow(out, texts, "place", QT_TRANSLATE_NOOP("Site", "Place of death"), searchField("place"));
    appendRow(out, texts, "interment", QT_TRANSLATE_NOOP("Site", "Place of interment"),
              searchField("interment"));
    appendRow(out, texts, "parent", QT_TRANSLATE_NOOP("Site", "Parent"), searchField("parent"));
    appendRow(out, texts, "cause", QT_TRANSLATE_NOOP("Site", "Cause of death"), searchField("cause"));
    appendRow(out, texts, "anywhere", QT_TRANSLATE_NOOP("Site", "Anywhere"), searchField("anywhere"));
    out += "<div class=\"buttons\"><button type=\"submit\">" + t(QT_TRANSLATE_NOOP("Site", "Find")) +
           "</button> <button type=\"reset\" id=\"clear\">" + t(QT_TRANSLATE_NOOP("Site", "Clear")) +
           "</button></div>\n</form>\n<section aria-labelledby=\"found\">\n<h2 id=\"found\">" +
           t(QT_TRANSLATE_NOOP("Site", "Records found")) +
           "</h2>\n<p id=\"problem\" role=\"alert\" hidden></p>\n<p id=\"progress\" hidden></p>\n"
           "<p id=\"count\" aria-live=\"polite\"></p>\n<ol id=\"results\"></ol>\n"
           "<nav id=\"pages\" aria-label=\"" +
           t(QT_TRANSLATE_NOOP("Site", "Result pages")) +
           "\" hidden><button type=\"button\" id=\"previous\">" +
           html(w(texts, QT_TRANSLATE_NOOP("Site", "Previous %1")).arg(SearchPageSize)) +
           "</button> <button type=\"button\" id=\"next\">" +
           html(w(texts, QT_TRANSLATE_NOOP("Site", "Next %1")).arg(SearchPageSize)) +
           "</button></nav>\n</section>\n</main>\n";
    appendFoot(out, texts);
    out += "<script src=\"search.js\"></script>\n<script src=\"data/site.js\"></script>\n</body>\n</html>\n";
    return out;
}

std::string recordPage(const SiteModel& model, const SiteTexts& texts, std::size_t page,
                       std::span<const PDeathRecord> records) {
    const std::size_t first = page * PageChunk;
    const std::size_t end = std::min(records.size(), first + PageChunk);
    const QString range = w(texts, QT_TRANSLATE_NOOP("Site", "Records %1 to %2")).arg(first + 1).arg(end);
    std::string out;
    out.reserve((end - first) * 900 + 2048);
    appendHead(out, texts, range, "../", "records");
    out += "<h1>";
    appendHtml(out, range);
    out += "</h1>\n<p class=\"span\">";
    appendHtml(out, w(texts, QT_TRANSLATE_NOOP("Site", "%1 to %2 (of %3, in name order)."))
                        .arg(listedName(texts, *records[first]), listedName(texts, *records[end - 1]),
                             QString::number(records.size())));
    out += " <a class=\"whole\" href=\"" + chunkName(page + 1) + ".html\">";
    appendHtml(out, w(texts, QT_TRANSLATE_NOOP("Site", "Every record of this page")));
    out += "</a></p>\n</header>\n<main>\n";
    // The fixed texts of every record, looked up once.
    std::array<QString, RecordRowCount> captions;
    for (int row = 0; row < RecordRowCount; ++row)
        captions[static_cast<std::size_t>(row)] =
            texts.words.text("RecordRows", RecordRows[static_cast<std::size_t>(row)].captionText);
    std::string copyButton = "</span> <button type=\"button\" class=\"copy\" data-copied=\"";
    appendHtml(copyButton, w(texts, QT_TRANSLATE_NOOP("Site", "Copied")));
    copyButton += "\" data-failed=\"";
    appendHtml(copyButton, w(texts, QT_TRANSLATE_NOOP("Site", "Select the citation and copy it")));
    copyButton += "\" hidden>";
    appendHtml(copyButton, w(texts, QT_TRANSLATE_NOOP("Site", "Copy citation")));
    copyButton += "</button></p>\n<dl>";
    std::vector<bool> started(model.groups.size());
    std::uint32_t group = UINT32_MAX;
    for (std::size_t rank = first; rank < end; ++rank) {
        const TDeathRecord& rec = *records[rank];
        if (model.groupOfRank[rank] != group) {
            if (group != UINT32_MAX)
                out += "</section>\n";
            group = model.groupOfRank[rank];
            out += "<section";
            if (!started[group]) {
                started[group] = true;
                out += " id=\"s" + std::to_string(group + 1) + "\"";
            }
            out += "><h2>";
            if (model.groups[group].label.empty())
                appendHtml(out, noSurname(texts));
            else
                appendHtml(out, std::string_view(model.groups[group].label));
            out += "</h2>\n";
        }
        const std::string id = std::to_string(rank + 1);
        out += "<article id=\"r" + id + "\"><h3>";
        appendHtml(out, listedName(texts, rec));
        out += "</h3>\n<p class=\"cite\"><span>";
        appendHtml(out, recordtexts::citationText(rec.fields(), texts.words));
        out += copyButton;
        const std::array<QString, RecordRowCount> values = recordtexts::valueTexts(rec, texts.words);
        for (std::size_t row = 0; row < RecordRowCount; ++row) {
            out += "<dt>";
            appendHtml(out, captions[row]);
            out += "<dd>";
            appendHtml(out, values[row]);
        }
        out += "</dl></article>\n";
    }
    out += "</section>\n</main>\n<nav class=\"pages\" aria-label=\"";
    appendHtml(out, w(texts, QT_TRANSLATE_NOOP("Site", "Record pages")));
    out += "\">";
    if (page > 0) {
        out += "<a rel=\"prev\" href=\"" + chunkName(page) + ".html\">";
        appendHtml(out, w(texts, QT_TRANSLATE_NOOP("Site", "Previous page")));
        out += "</a> ";
    }
    if (end < records.size()) {
        out += "<a rel=\"next\" href=\"" + chunkName(page + 2) + ".html\">";
        appendHtml(out, w(texts, QT_TRANSLATE_NOOP("Site", "Next page")));
        out += "</a>";
    }
    out += "</nav>\n";
    appendFoot(out, texts);
    out += "<script src=\"../record.js\"></script>\n</body>\n</html>\n";
    return out;
}

namespace {

struct InitialCount {
    std::size_t surnames = 0;
    std::size_t records = 0;
};

QString initialText(const SiteTexts& texts, char initial) {
    return initial ? QString(QChar(initial - 'a' + 'A')) : w(texts, QT_TRANSLATE_NOOP("Site", "Other"));
}

} // namespace

std::string surnameIndexPage(const SiteModel& model, const SiteTexts& texts) {
    std::array<InitialCount, 27> counts{};
    for (const SurnameGroup& g : model.groups) {
        InitialCount& c = counts[g.initial ? static_cast<std::size_t>(g.initial - 'a') : 26];
        ++c.surnames;
        c.records += g.count;
    }
    const QString title = w(texts, QT_TRANSLATE_NOOP("Site", "Surnames"));
    std::string out;
    appendHead(out, texts, title, "../", "surnames");
    out += "<h1>";
    appendHtml(out, title);
    out += "</h1>\n</header>\n<main>\n<p>";
    appendHtml(
        out, w(texts, QT_TRANSLATE_NOOP("Site", "Every surname of the register with its number of records, "
                                                "grouped by the first letter. Surnames written alike but for "
                                                "letter case, accents or blanks count as one, under the form "
                                                "written most often.")));
    out += "</p>\n<ul class=\"initials\">\n";
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i].surnames == 0)
            continue;
        const char initial = i < 26 ? static_cast<char>('a' + i) : 0;
        out += "<li><a href=\"" + initialPageName(initial) + "\">";
        appendHtml(out, initialText(texts, initial));
        out += "</a> <span>";
        appendHtml(out, w(texts, QT_TRANSLATE_NOOP("Site", "%1, %2"))
                            .arg(countOf(texts, counts[i].surnames, QT_TRANSLATE_NOOP("Site", "1 surname"),
                                         QT_TRANSLATE_NOOP("Site", "%1 surnames")),
                                 records(texts, counts[i].records)));
        out += "</span></li>\n";
    }
    out += "</ul>\n</main>\n";
    appendFoot(out, texts);
    out += "</body>\n</html>\n";
    return out;
}

std::string surnameInitialPage(const SiteModel& model, const SiteTexts& texts, char initial) {
    const QString title =
        w(texts, QT_TRANSLATE_NOOP("Site", "Surnames: %1")).arg(initialText(texts, initial));
    std::string out;
    appendHead(out, texts, title, "../", "surnames");
    out += "<h1>";
    appendHtml(out, title);
    out += "</h1>\n<p><a href=\"index.html\">";
    appendHtml(out, w(texts, QT_TRANSLATE_NOOP("Site", "Every initial")));
    out += "</a></p>\n</header>\n<main>\n<ul class=\"surnames\">\n";
    for (std::size_t g = 0; g < model.groups.size(); ++g) {
        const SurnameGroup& group = model.groups[g];
        if (group.initial != initial)
            continue;
        out += "<li><a href=\"../records/" + chunkName(group.first / PageChunk + 1) + ".html#s" +
               std::to_string(g + 1) + "\">";
        if (group.label.empty())
            appendHtml(out, noSurname(texts));
        else
            appendHtml(out, std::string_view(group.label));
        out += "</a> <span>";
        appendHtml(out, records(texts, group.count));
        out += "</span></li>\n";
    }
    out += "</ul>\n</main>\n";
    appendFoot(out, texts);
    out += "</body>\n</html>\n";
    return out;
}

} // namespace publish
