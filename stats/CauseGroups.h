#pragma once

#include <QtGlobal>

#include <string>
#include <string_view>
#include <vector>

// The groups of causes of death: old cause names ("la grippe", "consumption", "dropsy") gathered under
// what they mean today. A cause belongs to the group of the first rule whose term occurs in its folded
// text; a cause no rule takes is "Other".
struct CauseRule {
    std::string term; // folded
    std::string group;
};

// The rules in the order they are tried.
const std::vector<CauseRule>& causeRules();
// The group of a folded cause of death, OtherCauses when no rule takes it.
std::string_view causeGroupOf(std::string_view foldedCause);
inline constexpr std::string_view OtherCauses = QT_TRANSLATE_NOOP("Figures", "Other");

// The rules as tab-separated text (TERM, TAB, GROUP a line; '#' starts a comment line).
std::vector<CauseRule> parseCauseRules(std::string_view text);
// The text of the table compiled into the program.
std::string_view causeTableText();
