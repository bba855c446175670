#pragma once

#include <cstdint>

namespace mrvgen {

// splitmix64, carried here so the same seed gives the same register whatever
// standard library built the generator.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // 0 <= result < n; n must be above 0.
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(((next() >> 32) * n) >> 32); }

    // lo <= result <= hi
    int range(int lo, int hi) {
        return lo + static_cast<int>(below(static_cast<std::uint32_t>(hi - lo + 1)));
    }

    // True with a chance of perTenThousand in 10000.
    bool odds(unsigned perTenThousand) { return below(10000) < perTenThousand; }

private:
    std::uint64_t m_state;
};

} // namespace mrvgen
