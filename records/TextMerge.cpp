#include "TextMerge.h"

#include "Parallel.h"

#include <array>

namespace {

constexpr std::size_t Shards = 64;
std::size_t shardOf(std::uint64_t hash) { return static_cast<std::size_t>(hash & (Shards - 1)); }

// One part's texts of one column, grouped by shard.
struct PartTexts {
    const TextInterner* texts = nullptr;
    std::vector<std::uint64_t> hashes;            // by the part's number
    std::vector<std::uint32_t> byShard;           // the part's numbers, shard after shard, in its order
    std::array<std::uint32_t, Shards + 1> from{}; // where each shard's numbers begin in byShard
    std::vector<std::uint32_t> entry;             // the number's entry in its shard, then its number
};

// A distinct text of the whole, kept by the shard its hash falls in.
struct Entry {
    std::uint32_t part;  // the first part that met it
    std::uint32_t local; // its number there
    std::uint32_t number = 0;
};

} // namespace

std::vector<MergedTexts> mergeTexts(const std::vector<std::vector<const TextInterner*>>& columns) {
    const std::size_t C = columns.size();
    const std::size_t K = C == 0 ? 0 : columns.front().size();
    std::vector<std::vector<PartTexts>> parts(C, std::vector<PartTexts>(K));

    // Each part's texts hashed and grouped by shard.
    parallel::forEach(C * K, [&](std::size_t t) {
        PartTexts& p = parts[t / K][t % K];
        p.texts = columns[t / K][t % K];
        const std::uint32_t n = p.texts->size();
        p.hashes.resize(n);
        std::array<std::uint32_t, Shards + 1> count{};
        for (std::uint32_t j = 0; j < n; ++j) {
            p.hashes[j] = hashBytes(p.texts->text(j));
            ++count[shardOf(p.hashes[j]) + 1];
        }
        for (std::size_t s = 0; s < Shards; ++s)
            count[s + 1] += count[s];
        p.from = count;
        p.byShard.resize(n);
        for (std::uint32_t j = 0; j < n; ++j)
            p.byShard[count[shardOf(p.hashes[j])]++] = j;
        p.entry.resize(n);
    });

    // Each shard of each column: the parts in order, each text looked up among those met before.
    std::vector<std::vector<std::vector<Entry>>> entries(C, std::vector<std::vector<Entry>>(Shards));
    std::vector<std::vector<std::uint32_t>> owned(C, std::vector<std::uint32_t>(K * Shards, 0));
    parallel::forEach(C * Shards, [&](std::size_t t) {
        const std::size_t c = t / Shards;
        const std::size_t s = t % Shards;
        std::size_t most = 0;
        for (const PartTexts& p : parts[c])
            most += p.from[s + 1] - p.from[s];
        std::size_t size = 16;
        while (size < most * 2)
            size *= 2;
        const std::size_t mask = size - 1;
        std::vector<std::uint64_t> slots(size, 0); // the hash's upper half above entry + 1
        std::vector<Entry>& es = entries[c][s];
        es.reserve(most);
        for (std::uint32_t k = 0; k < K; ++k) {
            PartTexts& p = parts[c][k];
            for (std::uint32_t at = p.from[s]; at < p.from[s + 1]; ++at) {
                const std::uint32_t j = p.byShard[at];
                const std::uint64_t hash = p.hashes[j];
                const std::uint64_t tag = hash & 0xffffffff00000000ull;
                const std::string_view text = p.texts->text(j);
                std::size_t slot = static_cast<std::size_t>(hash >> 32) & mask;
                for (;; slot = (slot + 1) & mask) {
                    const std::uint64_t v = slots[slot];
                    if (v == 0) {
                        slots[slot] = tag | (es.size() + 1);
                        p.entry[j] = static_cast<std::uint32_t>(es.size());
                        es.push_back({k, j});
                        ++owned[c][k * Shards + s];
                        break;
                    }
                    const Entry& e = es[(v & 0xffffffffu) - 1];
                    if ((v & 0xffffffff00000000ull) == tag && parts[c][e.part].texts->text(e.local) == text) {
                        p.entry[j] = static_cast<std::uint32_t>((v & 0xffffffffu) - 1);
                        break;
                    }
                }
            }
        }
    });

    // Where each part's new texts begin among the numbers.
    std::vector<MergedTexts> merged(C);
    std::vector<std::vector<std::uint32_t>> base(C, std::vector<std::uint32_t>(K, 0));
    for (std::size_t c = 0; c < C; ++c) {
        std::uint32_t next = 0;
        for (std::size_t k = 0; k < K; ++k) {
            base[c][k] = next;
            for (std::size_t s = 0; s < Shards; ++s)
                next += owned[c][k * Shards + s];
        }
        merged[c].texts.resize(next);
        merged[c].numberOf.resize(K);
    }
    // Each part numbers the texts it met first, in its order.
    parallel::forEach(C * K, [&](std::size_t t) {
        const std::size_t c = t / K;
        const std::uint32_t k = static_cast<std::uint32_t>(t % K);
        PartTexts& p = parts[c][k];
        std::uint32_t next = base[c][k];
        for (std::uint32_t j = 0; j < p.entry.size(); ++j) {
            Entry& e = entries[c][shardOf(p.hashes[j])][p.entry[j]];
            if (e.part == k) {
                e.number = next;
                merged[c].texts[next++] = p.texts->text(j);
            }
        }
    });
    // Then every part learns the numbers of all its texts.
    parallel::forEach(C * K, [&](std::size_t t) {
        const std::size_t c = t / K;
        const std::size_t k = t % K;
        PartTexts& p = parts[c][k];
        for (std::uint32_t j = 0; j < p.entry.size(); ++j)
            p.entry[j] = entries[c][shardOf(p.hashes[j])][p.entry[j]].number;
        merged[c].numberOf[k] = std::move(p.entry);
    });
    return merged;
}
