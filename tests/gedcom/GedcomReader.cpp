#include "GedcomReader.h"

namespace gedtest {

namespace {

std::string undoubled(std::string_view v) {
    std::string r;
    for (std::size_t i = 0; i < v.size(); ++i) {
        r.push_back(v[i]);
        if (v[i] == '@' && i + 1 < v.size() && v[i + 1] == '@')
            ++i;
    }
    return r;
}

} // namespace

ParsedLine parseLine(std::string_view line) {
    ParsedLine p;
    std::size_t i = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9')
        ++i;
    if (i == 0 || i > 2 || i >= line.size() || line[i] != ' ')
        return p;
    const int level = std::stoi(std::string(line.substr(0, i)));
    std::string_view rest = line.substr(i + 1);
    if (rest.starts_with('@')) {
        const std::size_t close = rest.find('@', 1);
        if (close == std::string_view::npos || close + 1 >= rest.size() || rest[close + 1] != ' ')
            return p;
        p.xref = std::string(rest.substr(1, close - 1));
        rest.remove_prefix(close + 2);
    }
    const std::size_t blank = rest.find(' ');
    p.tag = std::string(rest.substr(0, blank));
    if (p.tag.empty())
        return p;
    if (blank != std::string_view::npos)
        p.value = std::string(rest.substr(blank + 1));
    p.level = level;
    return p;
}

bool isPointer(std::string_view v) {
    return v.size() >= 3 && v.front() == '@' && v[1] != '@' && v.back() == '@' &&
           v.find('@', 1) == v.size() - 1;
}

std::vector<RawLine> rawLines(std::string_view text) {
    std::vector<RawLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back({text.substr(start), {}});
            break;
        }
        const std::size_t endLength = text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        lines.push_back({text.substr(start, end - start), text.substr(end, endLength)});
        start = end + endLength;
    }
    return lines;
}

const Node* Node::child(std::string_view tag) const {
    for (const Node& c : children)
        if (c.tag == tag)
            return &c;
    return nullptr;
}

std::string Node::valueAt(std::initializer_list<std::string_view> path) const {
    const Node* n = this;
    for (std::string_view tag : path) {
        n = n->child(tag);
        if (!n)
            return {};
    }
    return n->value;
}

void Node::collectValues(std::vector<std::string>& out) const {
    if (!value.empty())
        out.push_back(value);
    for (const Node& c : children)
        c.collectValues(out);
}

const Node* Gedcom::record(std::string_view xref) const {
    for (const Node& r : records)
        if (r.xref == xref)
            return &r;
    return nullptr;
}

std::vector<const Node*> Gedcom::recordsTagged(std::string_view tag) const {
    std::vector<const Node*> found;
    for (const Node& r : records)
        if (r.tag == tag)
            found.push_back(&r);
    return found;
}

Gedcom readGedcom(std::string_view text) {
    Gedcom g;
    // The chain of open nodes, one per level; a value's CONC and CONT go to the node one level up.
    std::vector<Node*> open;
    std::size_t number = 0;
    for (const RawLine& raw : rawLines(text)) {
        ++number;
        ParsedLine p = parseLine(raw.text);
        if (p.level < 0 || p.level > static_cast<int>(open.size())) {
            g.problems.push_back("line " + std::to_string(number) +
                                 " is no GEDCOM line: " + std::string(raw.text));
            continue;
        }
        if (p.tag == "CONC" || p.tag == "CONT") {
            if (p.level == 0) {
                g.problems.push_back("line " + std::to_string(number) + " continues no value");
                continue;
            }
            Node* owner = open[static_cast<std::size_t>(p.level - 1)];
            if (p.tag == "CONT")
                owner->value.push_back('\n');
            owner->value.append(undoubled(p.value));
            continue;
        }
        Node node;
        node.line = number;
        node.level = p.level;
        node.xref = std::move(p.xref);
        node.tag = std::move(p.tag);
        node.pointer = isPointer(p.value);
        node.value = node.pointer ? p.value.substr(1, p.value.size() - 2) : undoubled(p.value);
        open.resize(static_cast<std::size_t>(p.level));
        std::vector<Node>& siblings = p.level == 0 ? g.records : open.back()->children;
        siblings.push_back(std::move(node));
        open.push_back(&siblings.back());
    }
    return g;
}

} // namespace gedtest
