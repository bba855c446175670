#include "LetterBar.h"

#include "Parallel.h"

#include <algorithm>
#include <vector>

namespace {
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
} // namespace

std::array<int, 26> letterTargetsOf(const RecordList& records) {
    // Each stretch of the list finds its own first positions, on every core; the first of them win.
    constexpr std::size_t Stretch = 64 * 1024;
    constexpr std::size_t Ahead = 16;
    const std::size_t stretches = (records.size() + Stretch - 1) / Stretch;
    std::vector<std::array<int, 26>> found(stretches);
    parallel::forEach(stretches, [&](std::size_t s) {
        std::array<int, 26>& targets = found[s];
        targets.fill(-1);
        int missing = 26;
        const std::size_t end = std::min(records.size(), (s + 1) * Stretch);
        for (std::size_t p = s * Stretch; p < end && missing > 0; ++p) {
            // The records lie anywhere in memory: the ones a little ahead are fetched meanwhile (a
            // record's head and its first fields, the surname among them, are in its first 128 bytes).
            if (p + Ahead < end) {
                const auto* ahead = reinterpret_cast<const char*>(records[p + Ahead]);
                __builtin_prefetch(ahead);
                __builtin_prefetch(ahead + 64);
            }
            std::string_view surname = records[p]->Surname();
            if (!surname.empty() && !isUpper(surname.front()))
                surname.remove_prefix(1);
            if (surname.empty() || !isUpper(surname.front()))
                continue;
            int& target = targets[static_cast<std::size_t>(surname.front() - 'A')];
            if (target < 0) {
                target = static_cast<int>(p);
                --missing;
            }
        }
    });
    std::array<int, 26> targets;
    targets.fill(-1);
    for (const std::array<int, 26>& f : found)
        for (std::size_t l = 0; l < 26; ++l)
            if (targets[l] < 0)
                targets[l] = f[l];
    return targets;
}
