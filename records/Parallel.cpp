/*
 * Spreads numbered tasks over the available processors. Helper threads and the caller run the same
 * loop, drawing numbers from one shared counter until none is left or a task has failed. The
 * caller joins its helpers before rethrowing the first failure, so the locals they share outlive
 * them.
 */
#include "Parallel.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <sched.h>

namespace parallel {

std::size_t cores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0)
            return static_cast<std::size_t>(n);
    }
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? n : 1;
}

void forEach(std::size_t count, const std::function<void(std::size_t)>& task) {
    if (count == 0)
        return;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    std::mutex failureMutex;
    const auto work = [&] {
        for (;;) {
            // Relaxed order is enough: the counter only hands out numbers, and join() makes the
            // helpers' writes visible to the caller.
            const std::size_t t = next.fetch_add(1, std::memory_order_relaxed);
            if (t >= count || failed.load(std::memory_order_relaxed))
                return;
            try {
                task(t);
            } catch (...) {
                std::lock_guard lock(failureMutex);
                if (!failure)
                    failure = std::current_exception();
                failed.store(true, std::memory_order_relaxed);
            }
        }
    };
    std::vector<std::thread> threads;
    // The caller works too: 3 tasks on 8 cores start 2 helpers. A count of 0, returned above,
    // would wrap round here.
    const std::size_t helpers = std::min(count, cores()) - 1;
    try {
        threads.reserve(helpers);
        for (std::size_t i = 0; i < helpers; ++i)
            threads.emplace_back(work);
    } catch (const std::system_error&) {
        // Fewer threads than asked for: the ones there are, this one among them, do every task.
    } catch (const std::bad_alloc&) {
    }
    work();
    for (std::thread& t : threads)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace parallel
