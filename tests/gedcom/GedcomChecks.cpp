#include "GedcomChecks.h"

#include <algorithm>
#include <map>
#include <set>

namespace gedtest {

namespace {

constexpr std::size_t MaxProblems = 40;

class Problems {
public:
    void add(std::string problem) {
        if (m_list.size() < MaxProblems)
            m_list.push_back(std::move(problem));
    }
    std::vector<std::string> take() { return std::move(m_list); }

private:
    std::vector<std::string> m_list;
};

std::string at(std::size_t line) { return "line " + std::to_string(line) + ": "; }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The byte where the first invalid UTF-8 sequence starts, or npos.
std::size_t invalidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size() || (n == 2 && b < 0xC2))
            return i;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return i;
        i += n;
    }
    return std::string_view::npos;
}

// True when every run of "@" in a value that is not a pointer has an even length.
bool atSignsDoubled(std::string_view value) {
    std::size_t run = 0;
    for (char c : value) {
        if (c == '@') {
            ++run;
            continue;
        }
        if (run % 2 != 0)
            return false;
        run = 0;
    }
    return run % 2 == 0;
}

void checkLines(std::string_view text, Problems& problems) {
    if (text.starts_with("\xEF\xBB\xBF"))
        problems.add("the file begins with a byte-order mark");
    if (const std::size_t bad = invalidUtf8(text); bad != std::string_view::npos)
        problems.add("invalid UTF-8 at byte " + std::to_string(bad));
    const std::vector<RawLine> lines = rawLines(text);
    int previousLevel = -1;
    std::string_view previousValue;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const RawLine& raw = lines[i];
        if (raw.end != "\r\n")
            problems.add(at(i + 1) + "does not end with CR LF");
        if (raw.text.size() > 255)
            problems.add(at(i + 1) + std::to_string(raw.text.size()) + " bytes long");
        const ParsedLine p = parseLine(raw.text);
        if (p.level < 0 || p.level > previousLevel + 1) {
            problems.add(at(i + 1) + "no line of the level before it or one below: " + std::string(raw.text));
            continue;
        }
        previousLevel = p.level;
        const std::string_view value = raw.text.substr(raw.text.size() - p.value.size());
        if (!isPointer(value) && !atSignsDoubled(value))
            problems.add(at(i + 1) + "an \"@\" that is not doubled: " + std::string(raw.text));
        // Gramps takes a value that begins with "@@" for a pointer and drops it; a note record's text may
        // begin so on its CONT line.
        if (!isPointer(value) && value.starts_with('@') && p.tag != "CONT")
            problems.add(at(i + 1) + "a value that begins with \"@\": " + std::string(raw.text));
        if (p.tag == "CONC" && (value.empty() || isBlank(value.front()) || previousValue.empty() ||
                                isBlank(previousValue.back())))
            problems.add(at(i + 1) + "a value cut next to a blank");
        previousValue = value;
    }
}

void checkRecords(const Gedcom& g, Problems& problems) {
    for (const std::string& p : g.problems)
        problems.add(p);
    if (g.records.empty() || g.records.front().tag != "HEAD" || g.records.back().tag != "TRLR") {
        problems.add("the file does not run from HEAD to TRLR");
        return;
    }
    const Node& head = g.records.front();
    if (head.valueAt({"CHAR"}) != "UTF-8" || head.valueAt({"GEDC", "VERS"}) != "5.5.1" ||
        head.valueAt({"GEDC", "FORM"}) != "LINEAGE-LINKED")
        problems.add("the header does not say GEDCOM 5.5.1, lineage-linked, UTF-8");

    std::map<std::string, const Node*> named;
    for (const Node& r : g.records)
        if (!r.xref.empty() && !named.emplace(r.xref, &r).second)
            problems.add(at(r.line) + "a second record named " + r.xref);

    // Every pointer names a record; the links between people and families run both ways.
    std::set<std::tuple<std::string, std::string, std::string>> links; // (from, tag, to)
    std::vector<std::pair<const Node*, const Node*>> pointers;         // (record, pointer line)
    const auto walk = [&](const Node& record, const Node& n, auto&& self) -> void {
        if (n.pointer) {
            pointers.emplace_back(&record, &n);
            links.emplace(record.xref, n.tag, n.value);
        }
        for (const Node& c : n.children)
            self(record, c, self);
    };
    for (const Node& r : g.records)
        walk(r, r, walk);
    const std::map<std::string, std::vector<std::string>> inverse = {{"FAMC", {"CHIL"}},
                                                                     {"FAMS", {"HUSB", "WIFE"}},
                                                                     {"CHIL", {"FAMC"}},
                                                                     {"HUSB", {"FAMS"}},
                                                                     {"WIFE", {"FAMS"}}};
    for (const auto& [record, pointer] : pointers) {
        if (!named.count(pointer->value)) {
            problems.add(at(pointer->line) + pointer->tag + " names no record: " + pointer->value);
            continue;
        }
        const auto back = inverse.find(pointer->tag);
        if (back == inverse.end())
            continue;
        bool found = false;
        for (const std::string& tag : back->second)
            found = found || links.count({pointer->value, tag, record->xref});
        if (!found)
            problems.add(at(pointer->line) + record->xref + " " + pointer->tag + " " + pointer->value +
                         " is not linked back");
    }
}

std::string trimmed(std::string s) {
    while (!s.empty() && isBlank(s.back()))
        s.pop_back();
    std::size_t start = 0;
    while (start < s.size() && isBlank(s[start]))
        ++start;
    return s.substr(start);
}

std::string nameKey(const Node* person) {
    if (!person)
        return "(none)";
    // A person without a name may come back with an empty NAME.
    const Node* name = person->child("NAME");
    const std::string key = name ? trimmed(name->valueAt({"GIVN"})) + "/" + trimmed(name->valueAt({"SURN"})) +
                                       "/" + trimmed(name->valueAt({"NSFX"}))
                                 : "//";
    return key == "//" ? "(no name)" : key;
}

std::string personKey(const Node& person) {
    return nameKey(&person) + " #" + person.valueAt({"DEAT", "SOUR", "PAGE"});
}

std::string recordSignature(const Node& person) {
    std::string s = personKey(person) + " | died " + person.valueAt({"DEAT", "DATE"}) + " at " +
                    person.valueAt({"DEAT", "PLAC"}) + " of " + person.valueAt({"DEAT", "CAUS"});
    if (const Node* burial = person.child("BURI"))
        s += " | buried " + burial->valueAt({"DATE"}) + " at " + burial->valueAt({"PLAC"}) + " #" +
             burial->valueAt({"SOUR", "PAGE"});
    return s;
}

std::vector<std::string> signatures(const Gedcom& g, bool families) {
    std::vector<std::string> list;
    for (const Node& r : g.records) {
        if (!families && r.tag == "INDI" && r.child("DEAT")) {
            list.push_back(recordSignature(r));
        } else if (families && r.tag == "FAM") {
            const Node* husband = r.child("HUSB");
            const Node* wife = r.child("WIFE");
            std::vector<std::string> children;
            for (const Node& c : r.children)
                if (c.tag == "CHIL")
                    if (const Node* child = g.record(c.value))
                        children.push_back(personKey(*child));
            std::sort(children.begin(), children.end());
            std::string s = "husband " + nameKey(husband ? g.record(husband->value) : nullptr) + ", wife " +
                            nameKey(wife ? g.record(wife->value) : nullptr) + ", children:";
            for (const std::string& c : children)
                s += " [" + c + "]";
            list.push_back(s);
        }
    }
    std::sort(list.begin(), list.end());
    return list;
}

void compare(std::string_view what, std::vector<std::string> exported, std::vector<std::string> back,
             Problems& problems) {
    if (exported.size() != back.size())
        problems.add(std::string(what) + ": " + std::to_string(exported.size()) + " exported, " +
                     std::to_string(back.size()) + " came back");
    std::vector<std::string> lost;
    std::set_difference(exported.begin(), exported.end(), back.begin(), back.end(), std::back_inserter(lost));
    for (const std::string& s : lost)
        problems.add(std::string(what) + " lost: " + s);
    std::vector<std::string> changed;
    std::set_difference(back.begin(), back.end(), exported.begin(), exported.end(),
                        std::back_inserter(changed));
    for (const std::string& s : changed)
        problems.add(std::string(what) + " came back as: " + s);
}

} // namespace

std::vector<std::string> structureProblems(std::string_view text) {
    Problems problems;
    checkLines(text, problems);
    checkRecords(readGedcom(text), problems);
    return problems.take();
}

std::vector<std::string> roundTripProblems(const Gedcom& exported, const Gedcom& back) {
    Problems problems;
    if (exported.recordsTagged("INDI").size() != back.recordsTagged("INDI").size())
        problems.add("people: " + std::to_string(exported.recordsTagged("INDI").size()) + " exported, " +
                     std::to_string(back.recordsTagged("INDI").size()) + " came back");
    compare("record", signatures(exported, false), signatures(back, false), problems);
    compare("family", signatures(exported, true), signatures(back, true), problems);
    return problems.take();
}

} // namespace gedtest
