#include "TQSort.h"

#include "QuickSort.h"

void TQSort::Sort(void* Sender, Index count) const {
    if (!Compare || !Swap || count < 2)
        return;
    quickSort(
        count, [&](Index e1, Index e2, std::int32_t& action) { Compare(Sender, e1, e2, action); },
        [&](Index e1, Index e2) { Swap(Sender, e1, e2); });
}
