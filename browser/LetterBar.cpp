#include "LetterBar.h"

namespace {
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
} // namespace

std::array<int, 26> letterTargetsOf(const RecordList& records) {
    std::array<int, 26> targets;
    targets.fill(-1);
    for (std::size_t p = 0; p < records.size(); ++p) {
        std::string_view surname = records[p]->Surname();
        if (!surname.empty() && !isUpper(surname.front()))
            surname.remove_prefix(1);
        if (surname.empty() || !isUpper(surname.front()))
            continue;
        int& target = targets[static_cast<std::size_t>(surname.front() - 'A')];
        if (target < 0)
            target = static_cast<int>(p);
    }
    return targets;
}
