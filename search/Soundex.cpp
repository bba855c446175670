#include "Soundex.h"

namespace {

// The digit of a letter; 0 for a e i o u y (no digit, but they part equal digits) and -1 for h and
// w (no digit, and they part nothing).
int digitOf(char c) {
    switch (c) {
    case 'b':
    case 'f':
    case 'p':
    case 'v': return 1;
    case 'c':
    case 'g':
    case 'j':
    case 'k':
    case 'q':
    case 's':
    case 'x':
    case 'z': return 2;
    case 'd':
    case 't': return 3;
    case 'l': return 4;
    case 'm':
    case 'n': return 5;
    case 'r': return 6;
    case 'h':
    case 'w': return -1;
    default: return 0;
    }
}

} // namespace

std::optional<std::string> soundex(std::string_view folded) {
    std::string code;
    int last = 0; // the digit of the last coded letter, 0 once a vowel has parted it
    for (const char c : folded) {
        if (c < 'a' || c > 'z')
            continue;
        const int digit = digitOf(c);
        if (code.empty()) {
            code.push_back(static_cast<char>(c - 'a' + 'A'));
            last = digit < 0 ? 0 : digit;
            continue;
        }
        if (digit < 0)
            continue;
        if (digit > 0 && digit != last) {
            code.push_back(static_cast<char>('0' + digit));
            if (code.size() == 4)
                break;
        }
        last = digit;
    }
    if (code.empty())
        return std::nullopt;
    code.resize(4, '0');
    return code;
}
