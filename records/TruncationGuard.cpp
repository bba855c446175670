#include "TruncationGuard.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <utility>

#include <signal.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The mappings under guard. The handler reads them at any moment, so they are lock-free atomics in
// a fixed table: a slot guards [begin, end) while begin is not 0.
struct Slot {
    std::atomic<bool> taken{false};
    std::atomic<std::uintptr_t> begin{0};
    std::atomic<std::uintptr_t> end{0};
    std::atomic<bool> tripped{false};
};
static_assert(std::atomic<std::uintptr_t>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

constexpr int SlotCount = 32;
Slot slots[SlotCount];
std::uintptr_t pageSize = 4096;
struct sigaction previous {};
bool installed = false;

bool isHandler(const struct sigaction& action) {
    return (action.sa_flags & SA_SIGINFO) ? action.sa_sigaction != nullptr
                                          : action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
}

// Only async-signal-safe calls in here.
void onSigbus(int signal, siginfo_t* info, void* context) {
    const int savedErrno = errno;
    const bool fault = info && info->si_code > 0; // raised by a read, not sent by another program
    if (fault) {
        const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
        for (Slot& slot : slots) {
            const std::uintptr_t begin = slot.begin.load(std::memory_order_acquire);
            if (begin == 0 || address < begin || address >= slot.end.load(std::memory_order_acquire))
                continue;
            const std::uintptr_t page = address & ~(pageSize - 1);
            // The system call itself: a sanitizer's wrapper of mmap() need not be safe in a handler.
            const long mapped = syscall(SYS_mmap, page, pageSize, PROT_READ | PROT_WRITE,
                                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
            if (mapped != static_cast<long>(page))
                break;
            std::memset(reinterpret_cast<void*>(page), '\n', pageSize);
            slot.tripped.store(true, std::memory_order_release);
            errno = savedErrno;
            return; // the read starts again, on the line breaks
        }
    }
    // Not a guarded mapping: whoever handled SIGBUS before does, or it ends the program as it would have.
    if (isHandler(previous)) {
        if (previous.sa_flags & SA_SIGINFO)
            previous.sa_sigaction(signal, info, context);
        else
            previous.sa_handler(signal);
    } else if (fault || previous.sa_handler == SIG_DFL) {
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        sigaction(SIGBUS, &fallback, nullptr);
        // A fault comes again when the read is retried; a signal sent is sent again, delivered once this
        // handler has returned.
        if (!fault)
            raise(SIGBUS);
    }
    errno = savedErrno;
}

bool install() {
    static std::once_flag once;
    std::call_once(once, [] {
        pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        struct sigaction action {};
        action.sa_sigaction = &onSigbus;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&action.sa_mask);
        installed = sigaction(SIGBUS, &action, &previous) == 0;
    });
    return installed;
}

} // namespace

TruncationGuard::TruncationGuard(const void* begin, std::size_t size) {
    if (!begin || size == 0 || !install())
        return;
    for (int i = 0; i < SlotCount; ++i) {
        bool free = false;
        if (!slots[i].taken.compare_exchange_strong(free, true))
            continue;
        const auto first = reinterpret_cast<std::uintptr_t>(begin);
        slots[i].tripped.store(false);
        slots[i].end.store(first + (size + pageSize - 1) / pageSize * pageSize, std::memory_order_release);
        slots[i].begin.store(first, std::memory_order_release);
        m_slot = i;
        return;
    }
}

TruncationGuard::~TruncationGuard() { release(); }

TruncationGuard::TruncationGuard(TruncationGuard&& other) noexcept
    : m_slot(std::exchange(other.m_slot, -1)) {}

TruncationGuard& TruncationGuard::operator=(TruncationGuard&& other) noexcept {
    if (this != &other) {
        release();
        m_slot = std::exchange(other.m_slot, -1);
    }
    return *this;
}

bool TruncationGuard::tripped() const {
    return m_slot >= 0 && slots[m_slot].tripped.load(std::memory_order_acquire);
}

void TruncationGuard::release() {
    if (m_slot < 0)
        return;
    Slot& slot = slots[m_slot];
    slot.begin.store(0, std::memory_order_release);
    slot.end.store(0, std::memory_order_release);
    slot.taken.store(false, std::memory_order_release);
    m_slot = -1;
}
