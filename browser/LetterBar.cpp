#include "LetterBar.h"

namespace {
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
QString letterText(int letter) { return QString(QChar('A' + letter)); }
} // namespace

std::array<int, 26> LetterTargets(const RecordList& records) {
    std::array<int, 26> targets;
    targets.fill(-1);
    for (std::size_t p = 0; p < records.size(); ++p) {
        std::string_view surname = records[p]->Surname;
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

QString LetterHint(int letter) {
    return QStringLiteral("Jumps to first name beginning with the letter \"%1\"  ").arg(letterText(letter));
}

QString NoNamesHint(int letter) {
    return QStringLiteral("No names begin with the letter \"%1\"  ").arg(letterText(letter));
}

LetterBarGeometry LayoutLetterBar(int tabWidth, int frame) {
    LetterBarGeometry g;
    const int firstWidth = tabWidth - 20;
    const int clientWidth = firstWidth - 2 * frame;
    g.buttonWidth = clientWidth / 26;
    int x = 3;
    for (int i = 0; i < 26; ++i) {
        g.buttonLefts[static_cast<std::size_t>(i)] = x;
        x += g.buttonWidth;
    }
    const int newClient = g.buttonLefts[25] + g.buttonWidth + 3;
    g.panelWidth = newClient + 2 * frame;
    g.panelLeft = (tabWidth - g.panelWidth) / 2;
    return g;
}

NavCommand NavigationFor(int key, bool ctrl) {
    switch (key) {
    case KeyEnd: return NavCommand::Last;
    case KeyHome: return NavCommand::First;
    case KeyLeft:
    case KeyUp: return ctrl ? NavCommand::JumpLeft : NavCommand::Prev;
    case KeyRight:
    case KeyDown: return ctrl ? NavCommand::JumpRight : NavCommand::Next;
    default: return NavCommand::None;
    }
}
