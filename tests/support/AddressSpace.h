#pragma once

#include <cstddef>
#include <cstdio>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

// A limit on the process's address space for a moment, as `prlimit --as` sets one for a whole run: what
// the tests of memory running out under a real limit share.

// The address space the process takes now.
inline std::size_t addressSpace() {
    std::size_t pages = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%zu", &pages) != 1)
            pages = 0;
        std::fclose(f);
    }
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

inline void limitAddressSpace(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_AS, &limit);
}

// Runs a command with only headroom bytes of address space left. What the process left free goes back
// to the system first, so that what the command needs must come from the address space left.
template <class Command> void underLimit(std::size_t headroom, Command command) {
    malloc_trim(0);
    limitAddressSpace(addressSpace() + headroom);
    command();
    limitAddressSpace(RLIM_INFINITY);
}
