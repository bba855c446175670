/*
 * Builds the site's pages and style sheet as strings, appended piece by piece. A page starts with
 * appendHead, which leaves the header element open for the page's own heading, and ends with
 * appendFoot and the closing tags. Words and register texts go through appendHtml, while markup,
 * ids and file names made here are appended as they are. The links between pages hold because each
 * side works out the file from rank and PageChunk and the anchor from rank or group index, so a
 * change to one side must be made on the other.
 */
#include "SitePages.h"

#include "RecordRows.h"
#include "RecordTexts.h"
#include "SiteWords.h"
#include "WebText.h"

#include <QCoreApplication>
#include <QStringList>

namespace publish {

namespace {

// The head of every page and the start of its body; root is the way up to the site's top folder.
void appendHead(std::string& out, const SiteTexts& texts, const QString& pageTitle, const char* root,
                const char* bodyClass) {
    // root and bodyClass are put in without escaping, so they must be plain literals. root is
    // empty for a page in the top folder and "../" for one a folder down.
    out += "<!DOCTYPE html>\n<html lang=\"";
    appendHtml(out, word(Word::Language, texts.words));
    out += "\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    // An empty pageTitle leaves the site's title alone; otherwise the page's own title comes
    // first, then " - " and the site's.
    appendHtml(out, pageTitle.isEmpty() ? texts.title : pageTitle + QStringLiteral(" - ") + texts.title);
    out += "</title>\n<link rel=\"stylesheet\" href=\"";
    out += root;
    out += "style.css\">\n</head>\n<body class=\"";
    out += bodyClass;
    out += "\">\n<header>\n<nav aria-label=\"";
    appendHtml(out, word(Word::SiteNavigation, texts.words));
    out += "\"><a href=\"";
    out += root;
    out += "index.html\">";
    appendHtml(out, word(Word::Search, texts.words));
    out += "</a> <a href=\"";
    out += root;
    out += "surnames/index.html\">";
    appendHtml(out, word(Word::Surnames, texts.words));
    out += "</a></nav>\n<p class=\"site\">";
    appendHtml(out, texts.title);
    out += "</p>\n";
}

void appendFoot(std::string& out, const SiteTexts& texts) {
    out += "<footer><p>";
    appendHtml(out, word(Word::Published, texts.words).arg(texts.published));
    out += "</p></footer>\n";
}

// A text as a string of a style sheet.
void appendCssString(std::string& out, std::string_view text) {
    // A quote or backslash gets a backslash before it, as either would otherwise end or change the
    // string: a"b becomes "a\"b". The text must hold no line break, which a CSS string cannot
    // carry as it stands.
    out.push_back('"');
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out.push_back('\\');
        out.push_back(c);
    }
    out.push_back('"');
}

// A row's label as the record view shows it, in the site's language.
QString caption(const RecordRow& row, const Translation& language) {
    // The caption is looked up under the context "RecordRows", not under "Site" as the words of
    // the pages are.
    return language.text("RecordRows", row.captionText);
}

// A text in an element: <tag attributes>text</tag>.
void appendElement(std::string& out, const char* start, Word text, const char* end,
                   const Translation& language) {
    // start and end are markup and go in as given, so they may hold several tags or break off
    // inside an attribute. Only the word between them is escaped.
    out += start;
    appendHtml(out, word(text, language));
    out += end;
}

// Trimmed before the test, so a name of blanks alone also shows as the word for no name.
QString listedName(const TDeathRecord& rec, const Translation& language) {
    const QString name = recordtexts::listedName(rec).trimmed();
    return name.isEmpty() ? word(Word::NoName, language) : name;
}

void appendSurname(std::string& out, const SurnameGroup& group, const Translation& language) {
    // A record without a surname still belongs to a group, so its heading and its link need a text
    // to show.
    if (group.label.empty())
        appendHtml(out, word(Word::NoSurname, language));
    else
        appendHtml(out, std::string_view(group.label));
}

} // namespace

// Ranks count from 0, files and anchors from 1. With 100 records a page, rank 216 lies in file 216
// / 100 + 1 = 3 under #r217, the id recordPage gives that row.
std::string recordAddress(std::size_t rank) {
    return "records/" + chunkName(rank / PageChunk + 1) + ".html#r" + std::to_string(rank + 1);
}

// Used for the links of the index as well as for naming the files, so that both agree. 0 is the
// group of the other initials.
std::string initialPageName(char initial) {
    return initial ? std::string(1, initial) + ".html" : std::string("other.html");
}

// The form is laid out here in full but holds no results: the list, the count and the messages are
// empty elements for the scripts to fill.
std::string searchPage(const SiteModel& model, const SiteTexts& texts) {
    std::string out;
    appendHead(out, texts, QString(), "", "search");
    appendElement(out, "<h1>", Word::SearchTitle, "</h1>\n</header>\n<main>\n", texts.words);
    out += "<p class=\"about\">";
    appendHtml(out, word(Word::SearchAbout, texts.words)
                        .arg(counted(model.records, Word::OneRecord, Word::ManyRecords, texts.words)));
    out += "</p>\n<noscript><p class=\"problem\">";
    std::string link = "<a href=\"surnames/index.html\">";
    appendHtml(link, word(Word::SurnameIndex, texts.words));
    link += "</a>";
    // The link is markup and must not be escaped, so the sentence is cut at its %1 and the two
    // halves are escaped on their own. value() gives an empty text when a translation has no %1,
    // where indexing would run past the list.
    const QStringList around = word(Word::NoScript, texts.words).split(QStringLiteral("%1"));
    appendHtml(out, around.value(0));
    out += link;
    appendHtml(out, around.value(1));
    out += "</p></noscript>\n<form id=\"search\" action=\"#\" autocomplete=\"off\">\n";
    // A row of the form: its label, then its field.
    const auto label = [&](const char* id, Word text) {
        // The id must be that of the field the label belongs to, or a click on the label will not
        // reach it.
        out += "<label for=\"";
        out += id;
        out += "\">";
        appendHtml(out, word(text, texts.words));
        out += "</label>";
    };
    const auto textRow = [&](const char* id, Word text) {
        // The id also serves as the field's name.
        out += "<div class=\"row\">";
        label(id, text);
        out += "<input id=\"" + std::string(id) + "\" name=\"" + id + "\" type=\"search\"></div>\n";
    };
    const auto option = [&](const char* value, Word text) {
        out += "<option value=\"" + std::string(value) + "\">";
        appendHtml(out, word(text, texts.words));
        out += "</option>";
    };
    const auto number = [&](const char* id) {
        // A text field that only hints at a keypad of digits, so other characters can still be
        // typed into it.
        out +=
            "<input id=\"" + std::string(id) + "\" name=\"" + id + "\" class=\"year\" inputmode=\"numeric\">";
    };
    // Written out by hand, because two controls share the row. The select has no visible label, so
    // its aria-label names it.
    out += "<div class=\"row\">";
    label("surname", Word::Surname);
    out += "<span class=\"pair\"><input id=\"surname\" name=\"surname\" type=\"search\">"
           "<select id=\"match\" name=\"match\" aria-label=\"";
    appendHtml(out, word(Word::HowToMatch, texts.words));
    out += "\">";
    option("begins", Word::Begins);
    option("exact", Word::Exact);
    option("sounds", Word::SoundsLike);
    option("dm", Word::DaitchMokotoff);
    option("pattern", Word::Pattern);
    out += "</select></span></div>\n";
    textRow("given", Word::GivenNames);
    out += "<div class=\"row check\"><input id=\"variants\" name=\"variants\" type=\"checkbox\" value=\"1\" "
           "checked>";
    label("variants", Word::Variants);
    out += "</div>\n<div class=\"row\">";
    label("from", Word::DiedFromYear);
    out += "<span class=\"pair\">";
    // Two fields in one row, each with its own label: the row's label belongs to the first field,
    // the second label stands between them.
    number("from");
    label("to", Word::ToYear);
    number("to");
    out += "</span></div>\n<div class=\"row\">";
    label("age-from", Word::AgeFrom);
    out += "<span class=\"pair\">";
    number("age-from");
    label("age-to", Word::AgeTo);
    number("age-to");
    out += "</span></div>\n<div class=\"row\">";
    label("sex", Word::Sex);
    out += "<select id=\"sex\" name=\"sex\">";
    option("", Word::AnySex);
    option("f", Word::Female);
    option("m", Word::Male);
    out += "</select></div>\n";
    textRow("place", Word::PlaceOfDeath);
    textRow("interment", Word::PlaceOfInterment);
    textRow("parent", Word::Parent);
    textRow("cause", Word::Cause);
    textRow("anywhere", Word::Anywhere);
    appendElement(out, "<div class=\"buttons\"><button type=\"submit\">", Word::Find, "</button> ",
                  texts.words);
    appendElement(out, "<button type=\"reset\" id=\"clear\">", Word::Clear, "</button></div>\n</form>\n",
                  texts.words);
    // The end text carries the rest of the result area. The problem and progress lines start
    // hidden, and the count is a live region, so a screen reader tells of its changes.
    appendElement(out, "<section aria-labelledby=\"found\">\n<h2 id=\"found\">", Word::RecordsFound,
                  "</h2>\n<p id=\"problem\" role=\"alert\" hidden></p>\n<p id=\"progress\" hidden></p>\n"
                  "<p id=\"count\" aria-live=\"polite\"></p>\n<ol id=\"results\"></ol>\n",
                  texts.words);
    // Here the word is an attribute's value, and the end text closes the quote and the tag. The
    // navigation starts hidden.
    appendElement(out, "<nav id=\"pages\" aria-label=\"", Word::ResultPages, "\" hidden>", texts.words);
    appendElement(out, "<button type=\"button\" id=\"previous\">", Word::Previous1000, "</button> ",
                  texts.words);
    appendElement(out, "<button type=\"button\" id=\"next\">", Word::Next1000,
                  "</button></nav>\n</section>\n</main>\n", texts.words);
    appendFoot(out, texts);
    // Both scripts stand after the form and the result area, so those elements exist when they
    // run. They run in the order written, search.js before the data.
    out += "<script src=\"search.js\"></script>\n<script src=\"data/site.js\"></script>\n</body>\n</html>\n";
    return out;
}

// page counts from 0 and must have at least one record, since the first and last records of the
// page are read for the heading.
std::string recordPage(const SiteModel& model, const SiteTexts& texts, std::size_t page,
                       std::span<const PDeathRecord> records) {
    // end is exclusive and cut at the last record. With 250 records and 100 a page, page 2 runs
    // from 200 to 250 and is headed 201 to 250.
    const std::size_t first = page * PageChunk;
    const std::size_t end = std::min(records.size(), first + PageChunk);
    const QString range = word(Word::RecordsRange, texts.words).arg(first + 1).arg(end);
    std::string out;
    // A rough size, so that the string seldom has to grow and be copied; a longer page is still
    // written whole.
    out.reserve((end - first) * 400 + 4096);
    appendHead(out, texts, range, "../", "records");
    out += "<h1>";
    appendHtml(out, range);
    out += "</h1>\n<p class=\"span\">";
    // The three texts are filled in by one call. With chained calls a name that held "%2" would be
    // taken for a place to fill.
    appendHtml(out, word(Word::RecordsSpan, texts.words)
                        .arg(listedName(*records[first], texts.words),
                             listedName(*records[end - 1], texts.words), QString::number(records.size())));
    // Leads to this same file without an anchor, and so away from the view of a single record. The
    // built string lives until the call returns, so c_str() holds.
    appendElement(out, (" <a class=\"whole\" href=\"" + chunkName(page + 1) + ".html\">").c_str(),
                  Word::EveryRecordOfPage, "</a></p>\n</header>\n<main>\n", texts.words);
    // One row a record, its citation first and then the record view's rows, under one head of labels
    // that the style sheet also sets before every value; a surname's records are a group of rows under
    // its name.
    appendElement(out, "<table class=\"records\">\n<thead><tr><th>", Word::Citation, "", texts.words);
    for (const RecordRow& row : RecordRows) {
        // Header cells, rows and cells are left unclosed here and below. HTML ends each at the
        // next one, which saves bytes on every record.
        out += "<th>";
        appendHtml(out, caption(row, texts.words));
    }
    out += "</thead>\n";
    // One column more than the record view has rows, for the citation.
    const std::string columns = std::to_string(RecordRowCount + 1);
    // A group can turn up again on the page after another group's rows, when forms that fold alike
    // do not sort together. An id may stand only once in a page, so only its first stretch gets
    // it.
    std::vector<bool> started(model.groups.size());
    // No group has this index, so the first record opens a group of rows.
    std::uint32_t group = UINT32_MAX;
    for (std::size_t rank = first; rank < end; ++rank) {
        const TDeathRecord& rec = *records[rank];
        if (model.groupOfRank[rank] != group) {
            group = model.groupOfRank[rank];
            out += "<tbody";
            if (!started[group]) {
                started[group] = true;
                // The number is the group's index plus 1, as surnameInitialPage writes it in its
                // links. Letters and digits alone need no quotes.
                out += " id=s" + std::to_string(group + 1);
            }
            out += "><tr><th colspan=" + columns + " scope=rowgroup><h2>";
            appendSurname(out, model.groups[group], texts.words);
            out += "</h2>";
        }
        // The line break after the row's start, where it is no cell's text.
        out += "<tr id=r" + std::to_string(rank + 1) + ">\n<td>";
        appendHtml(out, recordtexts::citationText(rec.fields(), texts.words));
        // The values must come in the order of RecordRows: the head above and the labels of the
        // style sheet match them by position only.
        for (const QString& value : recordtexts::valueTexts(rec, texts.words)) {
            out += "<td>";
            appendHtml(out, value);
        }
    }
    appendElement(out, "\n</table>\n</main>\n<nav class=\"pages\" aria-label=\"", Word::RecordPages, "\">",
                  texts.words);
    // Files count from 1 and page from 0, so chunkName(page) is the file before this one: on page
    // 2, which is file 3, the links lead to files 2 and 4.
    if (page > 0)
        appendElement(out, ("<a rel=\"prev\" href=\"" + chunkName(page) + ".html\">").c_str(),
                      Word::PreviousPage, "</a> ", texts.words);
    if (end < records.size())
        appendElement(out, ("<a rel=\"next\" href=\"" + chunkName(page + 2) + ".html\">").c_str(),
                      Word::NextPage, "</a>", texts.words);
    out += "</nav>\n";
    appendFoot(out, texts);
    // The script's own texts, as the element that loads it gives them.
    out += "<script src=\"../record.js\"";
    // Each word here must have a script key, since the key completes the attribute's name. HTML
    // reads attribute names in lower case, so these keys are written that way.
    for (const Word w : {Word::CopyCitation, Word::Copied, Word::CopyByHand}) {
        out += " data-";
        out += scriptKey(w);
        out += "=\"";
        appendHtml(out, word(w, texts.words));
        out.push_back('"');
    }
    out += "></script>\n</body>\n</html>\n";
    return out;
}

// The labels are added after the given rules, so they win over an earlier rule of the same weight.
std::string styleSheet(std::string_view rules, const Translation& language) {
    std::string out(rules);
    out += "\n/* The record view's labels before the values of a record's row */\n";
    for (std::size_t row = 0; row < RecordRows.size(); ++row) {
        // Children count from 1 and the first cell is the citation, so row 0 is the second cell.
        out += ".records td:nth-child(" + std::to_string(row + 2) + ")::before { content: ";
        appendCssString(out, caption(RecordRows[row], language).toUtf8().toStdString());
        // The empty text after the slash is what a screen reader gets in place of the label, so
        // the label is not read out with each value.
        out += " / \"\"; }\n";
    }
    return out;
}

namespace {

struct InitialCount {
    std::size_t surnames = 0;
    std::size_t records = 0;
};

// The letter is raised by its distance from 'a', which holds for 'a' to 'z' alone: 'c' is 2 on
// from 'a' and gives 'C'.
QString initialText(char initial, const Translation& language) {
    return initial ? QString(QChar(initial - 'a' + 'A')) : word(Word::OtherInitial, language);
}

} // namespace

std::string surnameIndexPage(const SiteModel& model, const SiteTexts& texts) {
    // Slots 0 to 25 are the letters, and 26 takes the surnames whose initial is 0.
    std::array<InitialCount, 27> counts{};
    for (const SurnameGroup& g : model.groups) {
        InitialCount& c = counts[g.initial ? static_cast<std::size_t>(g.initial - 'a') : 26];
        ++c.surnames;
        c.records += g.count;
    }
    std::string out;
    appendHead(out, texts, word(Word::Surnames, texts.words), "../", "surnames");
    appendElement(out, "<h1>", Word::Surnames, "</h1>\n</header>\n<main>\n", texts.words);
    appendElement(out, "<p>", Word::SurnamesAbout, "</p>\n<ul class=\"initials\">\n", texts.words);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // An initial without surnames gets no entry, so the index never links to an empty list.
        if (counts[i].surnames == 0)
            continue;
        // The way back from slot to initial, the reverse of the choice made while counting.
        const char initial = i < 26 ? static_cast<char>('a' + i) : 0;
        out += "<li><a href=\"" + initialPageName(initial) + "\">";
        appendHtml(out, initialText(initial, texts.words));
        out += "</a> <span>";
        appendHtml(out,
                   word(Word::InitialCounts, texts.words)
                       .arg(counted(counts[i].surnames, Word::OneSurname, Word::ManySurnames, texts.words),
                            counted(counts[i].records, Word::OneRecord, Word::ManyRecords, texts.words)));
        out += "</span></li>\n";
    }
    out += "</ul>\n</main>\n";
    appendFoot(out, texts);
    out += "</body>\n</html>\n";
    return out;
}

std::string surnameInitialPage(const SiteModel& model, const SiteTexts& texts, char initial) {
    const QString title = word(Word::SurnamesOf, texts.words).arg(initialText(initial, texts.words));
    std::string out;
    appendHead(out, texts, title, "../", "surnames");
    out += "<h1>";
    appendHtml(out, title);
    appendElement(out, "</h1>\n<p><a href=\"index.html\">", Word::EveryInitial,
                  "</a></p>\n</header>\n<main>\n<ul class=\"surnames\">\n", texts.words);
    // Goes through all the groups and skips the others, because the anchor needs the group's index
    // in the whole model, not its place in this list.
    for (std::size_t g = 0; g < model.groups.size(); ++g) {
        const SurnameGroup& group = model.groups[g];
        if (group.initial != initial)
            continue;
        // Leads to the page of the group's first record, where its anchor surely stands. With 100
        // records a page, group 41 with first rank 250 gives file 3 and #s42.
        out += "<li><a href=\"../records/" + chunkName(group.first / PageChunk + 1) + ".html#s" +
               std::to_string(g + 1) + "\">";
        appendSurname(out, group, texts.words);
        out += "</a> <span>";
        appendHtml(out, counted(group.count, Word::OneRecord, Word::ManyRecords, texts.words));
        out += "</span></li>\n";
    }
    out += "</ul>\n</main>\n";
    appendFoot(out, texts);
    out += "</body>\n</html>\n";
    return out;
}

} // namespace publish
