#include "LetterBar.h"

namespace {
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
QString letterText(int letter) { return QString(QChar('A' + letter)); }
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

QString letterHint(int letter) {
    return QStringLiteral("Jumps to first name beginning with the letter \"%1\"  ").arg(letterText(letter));
}

QString noNamesHint(int letter) {
    return QStringLiteral("No names begin with the letter \"%1\"  ").arg(letterText(letter));
}
