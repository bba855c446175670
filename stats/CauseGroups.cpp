#include "CauseGroups.h"

std::vector<CauseRule> parseCauseRules(std::string_view text) {
    std::vector<CauseRule> rules;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::size_t tab = line.find('\t');
        if (line.empty() || line.front() == '#' || tab == std::string_view::npos || tab == 0)
            continue;
        rules.push_back({std::string(line.substr(0, tab)), std::string(line.substr(tab + 1))});
    }
    return rules;
}

const std::vector<CauseRule>& causeRules() {
    static const std::vector<CauseRule> rules = parseCauseRules(causeTableText());
    return rules;
}

std::string_view causeGroupOf(std::string_view foldedCause) {
    for (const CauseRule& rule : causeRules())
        if (foldedCause.find(rule.term) != std::string_view::npos)
            return rule.group;
    return OtherCauses;
}
