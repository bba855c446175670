/*
 * Writes numbers as short text in a mixed base, 60 for the last character and 31 for those before
 * it, and builds the codes of rank runs from them.
 */
#include "SiteCodes.h"

namespace publish {

namespace {

constexpr std::uint32_t ContinuingDigits = static_cast<std::uint32_t>(CodeAlphabet.size()) - TerminalDigits;
static_assert(CodeAlphabet.size() == 91);

} // namespace

void appendCode(std::string& out, std::uint32_t value) {
    char digits[16];
    std::size_t n = 0;
    // Digits come out least significant first and are reversed below. 1860 leaves 31, which gives
    // digits 0 and 1, so three characters are written.
    for (std::uint32_t rest = value / TerminalDigits; rest > 0; rest /= ContinuingDigits)
        digits[n++] = CodeAlphabet[TerminalDigits + rest % ContinuingDigits];
    while (n > 0)
        out.push_back(digits[--n]);
    out.push_back(CodeAlphabet[value % TerminalDigits]);
}

std::size_t codeLength(std::uint32_t value) {
    std::size_t n = 1;
    for (std::uint32_t rest = value / TerminalDigits; rest > 0; rest /= ContinuingDigits)
        ++n;
    return n;
}

void appendRunCodes(std::string& out, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& runs) {
    std::uint32_t end = 0;
    for (const auto& [first, last] : runs) {
        const std::uint32_t length = last - first;
        // Runs [3, 4) and [6, 10) give 6, then 5 and 2.
        appendCode(out, 2 * (first - end) + (length > 1 ? 1 : 0));
        if (length > 1)
            appendCode(out, length - 2);
        end = last;
    }
}

} // namespace publish
