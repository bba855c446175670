#pragma once

// Whether the test runs under AddressSanitizer, which reserves terabytes of address space for itself: a
// test that limits the address space of a process cannot run then.
constexpr bool underAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}
