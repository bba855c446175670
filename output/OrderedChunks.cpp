/*
 * Counts the processors open to the calling thread: on Linux from its affinity mask, otherwise
 * from the standard library, at least one.
 */
#include "OrderedChunks.h"

#ifdef __linux__
#include <sched.h>
#endif

unsigned usableProcessors() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0)
            return static_cast<unsigned>(n);
    }
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}
