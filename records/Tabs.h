#pragma once

// The tabs of the window, which are also the sort orders.
enum TabIndex : int {
    TabName = 0,
    TabDeath = 1,
    TabPage = 2,
    TabFather = 3,
    TabMother = 4,
    TabPlace = 5,
    TabInterment = 6,
    TabCount = 7
};
