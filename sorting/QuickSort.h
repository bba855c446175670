#pragma once

#include <cstdint>
#include <type_traits>

// The quicksort of the register's orders, over items it never sees: compare(e1, e2, action) sets
// action > 0 when item e1 belongs after item e2, 0 when they are equal, < 0 when before; swap(e1, e2)
// exchanges two items (also called with e1 == e2). The exact sequence of these calls decides where
// items with equal keys end, so it is fixed: a median of three, a three-way partition that gathers the
// items equal to the pivot at the left end and then moves them to the middle, the smaller side sorted
// by recursion and the larger by looping. Written once as a template, so the event-driven component
// and the records' sort make the same calls by construction, and the records' sort pays for no
// indirection.
//
// The two sides of a partition are sorted independently of each other, each by its own calls on its
// own items: fork(first, n), when it returns true, has taken the range to sort elsewhere (another
// thread, by another run with its own action), and the calls within each range stay exactly as they
// are. The event-driven component never forks.
struct NoFork {
    bool operator()(std::uint32_t, std::uint32_t) const { return false; }
};

template <class Compare, class Swap, class Fork = NoFork> class QuickSortRun {
public:
    using Index = std::uint32_t;

    QuickSortRun(Compare& compare, Swap& swap, Fork fork = {})
        : m_compare(compare), m_swap(swap), m_fork(fork) {}

    void sortRange(Index first, Index n) {
        // One action per activation, never reset: a handler that forgets to assign it sees the previous
        // result of this range, and owners may rely on that exact behaviour.
        std::int32_t action = 0;
        for (;;) {
            if (n < 2)
                return;
            if (n == 2) {
                m_compare(first, first + 1, action);
                if (action > 0)
                    m_swap(first, first + 1);
                return;
            }

            const Index last = first + n - 1;
            const Index mid = first + n / 2;

            // Median of three ends up at first as the pivot; mid is not greater, last not smaller.
            m_compare(mid, last, action);
            if (action > 0)
                m_swap(mid, last);
            m_compare(mid, first, action);
            if (action > 0) {
                m_swap(mid, first);
            } else {
                m_compare(first, last, action);
                if (action > 0)
                    m_swap(first, last);
            }
            if (n == 3) {
                m_swap(first, mid); // unconditional, even for equal items: this fixes their final order
                return;
            }

            // first: pivot; first+1 .. eq-1: equal to it; eq .. i-1: less; j+1 .. last: greater.
            Index eq = first + 1;
            Index i = first + 1;
            Index j = last;
            for (;;) {
                m_compare(i, first, action);
                while (action <= 0) {
                    if (action == 0) {
                        m_swap(i, eq);
                        ++eq;
                    }
                    if (j <= i)
                        break;
                    ++i;
                    m_compare(i, first, action);
                }
                // The item at i is greater than the pivot (or the scans have met).
                while (j > i) {
                    m_compare(first, j, action);
                    if (action < 0) {
                        --j;
                        continue;
                    }
                    m_swap(i, j);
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
            m_compare(i, first, action);
            if (action <= 0)
                ++i;

            // Move the gathered equal block from the left end to just before the greater part.
            for (Index m = first, k = i - 1; m < eq && k >= eq; ++m, --k)
                m_swap(m, k);

            const Index less = i - eq;
            const Index greater = first + n - i;
            if (less > greater) {
                if (!m_fork(i, greater))
                    sortRange(i, greater);
                n = less;
            } else {
                if (!m_fork(first, less))
                    sortRange(first, less);
                first = i;
                n = greater;
            }
        }
    }

private:
    Compare& m_compare;
    Swap& m_swap;
    Fork m_fork;
};

// Sorts items 0 .. count-1 with the calls above; nothing happens for fewer than two items.
template <class Compare, class Swap> void quickSort(std::uint32_t count, Compare&& compare, Swap&& swap) {
    if (count < 2)
        return;
    QuickSortRun<std::remove_reference_t<Compare>, std::remove_reference_t<Swap>>(compare, swap)
        .sortRange(0, count);
}
