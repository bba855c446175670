#include "TQSort.h"

namespace {

using Index = TQSort::Index;

class RangeSorter {
public:
    RangeSorter(const TQSort::TCompareEvent& compare, const TQSort::TSwapEvent& swap, void* sender)
        : m_compare(compare), m_swap(swap), m_sender(sender) {}

    void sortRange(Index first, Index n) const;

private:
    void compare(Index e1, Index e2, std::int32_t& action) const { m_compare(m_sender, e1, e2, action); }
    void swap(Index e1, Index e2) const { m_swap(m_sender, e1, e2); }

    const TQSort::TCompareEvent& m_compare;
    const TQSort::TSwapEvent& m_swap;
    void* m_sender;
};

void RangeSorter::sortRange(Index first, Index n) const {
    // One Action per activation, never reset: a handler that forgets to assign it sees the previous
    // result of this range, and owners may rely on that exact behaviour.
    std::int32_t action = 0;
    // The larger side is handled by looping, so only the smaller side costs a stack frame.
    for (;;) {
        if (n < 2)
            return;
        if (n == 2) {
            compare(first, first + 1, action);
            if (action > 0)
                swap(first, first + 1);
            return;
        }

        const Index last = first + n - 1;
        const Index mid = first + n / 2;

        // Median of three ends up at first as the pivot; mid is not greater, last not smaller.
        compare(mid, last, action);
        if (action > 0)
            swap(mid, last);
        compare(mid, first, action);
        if (action > 0) {
            swap(mid, first);
        } else {
            compare(first, last, action);
            if (action > 0)
                swap(first, last);
        }
        if (n == 3) {
            swap(first, mid); // unconditional, even for equal items: this fixes their final order
            return;
        }

        // first: pivot; first+1 .. eq-1: equal to it; eq .. i-1: less; j+1 .. last: greater.
        Index eq = first + 1;
        Index i = first + 1;
        Index j = last;
        for (;;) {
            compare(i, first, action);
            while (action <= 0) {
                if (action == 0) {
                    swap(i, eq);
                    ++eq;
                }
                if (j <= i)
                    break;
                ++i;
                compare(i, first, action);
            }
            // The item at i is greater than the pivot (or the scans have met).
            while (j > i) {
                compare(first, j, action);
                if (action < 0) {
                    --j;
                    continue;
                }
                swap(i, j);
                // An equal item stays at i so that the next left scan gathers it.
                if (action != 0) {
                    ++i;
                    --j;
                }
                break;
            }
            if (j <= i)
                break;
        }

        // An equal item taken in here is deliberately not gathered; it stays among the smaller ones.
        compare(i, first, action);
        if (action <= 0)
            ++i;

        // Move the gathered equal block from the left end to just before the greater part.
        for (Index m = first, k = i - 1; m < eq && k >= eq; ++m, --k)
            swap(m, k);

        const Index less = i - eq;
        const Index greater = first + n - i;
        if (less > greater) {
            sortRange(i, greater);
            n = less;
        } else {
            sortRange(first, less);
            first = i;
            n = greater;
        }
    }
}

} // namespace

void TQSort::Sort(void* Sender, Index count) const {
    if (!Compare || !Swap || count < 2)
        return;
    RangeSorter(Compare, Swap, Sender).sortRange(0, count);
}
