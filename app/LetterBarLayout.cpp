/*
 * Divides the tab's width into 26 equal buttons and shrinks the panel to fit them, centred.
 */
#include "LetterBarLayout.h"

LetterBarGeometry layoutLetterBar(int tabWidth, int frame) {
    LetterBarGeometry g;
    const int firstWidth = tabWidth - 20;
    const int clientWidth = firstWidth - 2 * frame;
    g.buttonWidth = clientWidth / 26;
    int x = 3;
    for (int i = 0; i < 26; ++i) {
        g.buttonLefts[static_cast<std::size_t>(i)] = x;
        x += g.buttonWidth;
    }
    // A tab of 537 with frame 2 gives buttons of 513 / 26 = 19, so this is 478 + 19 + 3 = 500.
    const int newClient = g.buttonLefts[25] + g.buttonWidth + 3;
    g.panelWidth = newClient + 2 * frame;
    g.panelLeft = (tabWidth - g.panelWidth) / 2;
    return g;
}
