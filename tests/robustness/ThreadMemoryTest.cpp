// Memory running out on a thread that collates or folds texts: the sort keys of the import are worked
// out on a worker thread of their own, and a thread's first use of a thread_local object with a
// destructor makes the C library register that destructor with calloc, which, when it fails, ends the
// program with "failed to register TLS destructor". Here calloc fails on a fresh thread while it
// collates and folds, as it does under a tight limit on the address space: each call must either
// work or throw std::bad_alloc, and never end the process.
#include "CaseName.h"
#include "Collation.h"
#include "Readings.h"
#include "Sanitizers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <thread>

namespace {
std::atomic<bool> callocFails{false};
}

// The address sanitizer brings a calloc of its own, which this one would bypass; there the test skips.
#if !defined(__SANITIZE_ADDRESS__)
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);

// Replaces the C library's calloc in this test program, the C library's own calls to it included.
extern "C" void* calloc(std::size_t count, std::size_t size) {
    if (callocFails.load(std::memory_order_relaxed)) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_calloc(count, size);
}
#endif

namespace {

struct ThreadCase {
    const char* name;
    std::function<void(const Collation&)> work;
};

// Runs work on a thread of its own with calloc failing from its start; exits with 0 when it worked or
// threw std::bad_alloc.
[[noreturn]] void onFreshThread(const std::function<void(const Collation&)>& work) {
    const Collation collation(QStringLiteral("en_US"));
    bool ended = false;
    std::thread thread([&] {
        callocFails = true;
        try {
            work(collation);
        } catch (const std::bad_alloc&) {
        }
        callocFails = false;
        ended = true;
    });
    thread.join();
    std::_Exit(ended ? 0 : 3);
}

void PrintTo(const ThreadCase& c, std::ostream* os) { *os << c.name; }

class ThreadMemory : public ::testing::TestWithParam<ThreadCase> {};

TEST_P(ThreadMemory, NoAbortWhenCallocFailsOnAWorkerThread) {
    if (underAddressSanitizer())
        GTEST_SKIP() << "the address sanitizer has a calloc of its own";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(onFreshThread(GetParam().work), ::testing::ExitedWithCode(0), "");
}

const ThreadCase Cases[] = {
    {"Compare", [](const Collation& c) { EXPECT_LT(c.compare("Abbott", "Baker"), 0); }},
    {"SortKey",
     [](const Collation& c) {
         std::string key;
         c.appendSortKey("Lehmann", key);
         EXPECT_FALSE(key.empty());
     }},
    // Longer than any field, as a typed search text may be.
    {"LongText",
     [](const Collation& c) { EXPECT_EQ(c.compare(std::string(5000, 'a'), std::string(5000, 'A')), 0); }},
    {"FoldedKey",
     [](const Collation&) {
         EXPECT_EQ(readings::foldedKey("Pe\xf1"
                                       "a  Maria"),
                   "pena maria");
     }},
};

INSTANTIATE_TEST_SUITE_P(Threads, ThreadMemory, ::testing::ValuesIn(Cases), caseName<ThreadCase>);

} // namespace
