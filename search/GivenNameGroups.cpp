#include "GivenNameGroups.h"

#include "GivenNamesTable.h"

#include <unordered_map>
#include <vector>

namespace given_names {

namespace {

struct Groups {
    std::vector<std::vector<std::string>> members;
    std::unordered_map<std::string_view, std::size_t> groupOfMember;
};

const Groups& groups() {
    static const Groups table = [] {
        Groups g;
        std::string_view text = GivenNamesTable;
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            if (line.empty() || line.front() == '#')
                continue;
            std::vector<std::string>& group = g.members.emplace_back();
            for (;;) {
                const std::size_t tab = line.find('\t');
                if (!line.substr(0, tab).empty())
                    group.emplace_back(line.substr(0, tab));
                if (tab == std::string_view::npos)
                    break;
                line.remove_prefix(tab + 1);
            }
        }
        // The members' texts stay where they are from here on, so the map may point into them.
        for (std::size_t i = 0; i < g.members.size(); ++i)
            for (const std::string& member : g.members[i])
                g.groupOfMember.emplace(member, i);
        return g;
    }();
    return table;
}

} // namespace

std::string_view withoutFinalDot(std::string_view word) {
    if (!word.empty() && word.back() == '.')
        word.remove_suffix(1);
    return word;
}

std::span<const std::vector<std::string>> allGroups() { return groups().members; }

std::span<const std::string> groupOf(std::string_view word) {
    const Groups& g = groups();
    const auto it = g.groupOfMember.find(withoutFinalDot(word));
    if (it == g.groupOfMember.end())
        return {};
    return g.members[it->second];
}

} // namespace given_names
