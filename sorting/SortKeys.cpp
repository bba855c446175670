#include "SortKeys.h"

#include "Collation.h"
#include "Parallel.h"
#include "QuickSort.h"
#include "TextMerge.h"
#include "TextRoutines.h"

#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

std::string_view keyView(const TDeathRecord& rec, int tab, KeyBuffer& buffer) {
    // The pieces of a joined key, each at most a field's capacity, one after the other in the buffer.
    static_assert(FieldCapacity[static_cast<std::size_t>(Field::Surname)] +
                      FieldCapacity[static_cast<std::size_t>(Field::GivenNames)] + 1 <=
                  std::tuple_size_v<KeyBuffer>);
    std::size_t n = 0;
    const auto append = [&](std::string_view piece) {
        if (!piece.empty()) // an empty field may be a view of nothing at all, which memcpy must not be given
            std::memcpy(buffer.data() + n, piece.data(), piece.size());
        n += piece.size();
    };
    switch (tab) {
    case TabName: {
        append(rec.Surname());
        append(" ");
        append(rec.GivenNames());
        const std::string_view key(buffer.data(), n);
        return key.front() == '[' ? key.substr(1) : key;
    }
    case TabDeath: return rec.DeathKey();
    case TabPage: {
        // The page right-aligned in three places, a longer one cut to three.
        const std::string_view page = rec.Page();
        append(rec.Book());
        append(" ");
        if (page.size() < 3)
            append(std::string_view("   ", 3 - page.size()));
        append(page.substr(0, 3));
        append(" ");
        append(rec.Line());
        return {buffer.data(), n};
    }
    case TabFather: return rec.Father();
    case TabMother: return rec.Mother();
    case TabPlace: return rec.PlaceOfDeath();
    case TabInterment: return rec.PlaceOfInterment();
    default: return {};
    }
}

std::string keyText(const TDeathRecord& rec, int tab) {
    KeyBuffer buffer;
    return std::string(keyView(rec, tab, buffer));
}

namespace {

// Runs f(from, to) over [0, count) in stretches, on every core.
template <class F> void inStretches(std::size_t count, F&& f) {
    constexpr std::size_t Stretch = 64 * 1024;
    parallel::forEach((count + Stretch - 1) / Stretch,
                      [&](std::size_t s) { f(s * Stretch, std::min(count, (s + 1) * Stretch)); });
}

// Hands large ranges of the quicksort to threads of their own, up to one for each core besides the
// caller's; joined by wait(). A range given to no thread is sorted where it was met.
class Forks {
public:
    explicit Forks(std::size_t threads) : m_free(threads) {}
    ~Forks() { wait(); }

    template <class Sort> bool fork(std::uint32_t n, Sort sort) {
        constexpr std::uint32_t Smallest = 32 * 1024;
        if (n < Smallest)
            return false;
        std::lock_guard lock(m_mutex);
        if (m_free == 0)
            return false;
        try {
            m_threads.emplace_back([this, sort] {
                sort();
                std::lock_guard done(m_mutex);
                ++m_free;
            });
        } catch (const std::system_error&) {
            return false;
        }
        --m_free;
        return true;
    }

    void wait() {
        for (;;) {
            std::vector<std::thread> threads;
            {
                std::lock_guard lock(m_mutex);
                threads.swap(m_threads);
            }
            if (threads.empty())
                return;
            for (std::thread& t : threads)
                t.join();
        }
    }

private:
    std::mutex m_mutex;
    std::size_t m_free;
    std::vector<std::thread> m_threads;
};

// The keys of a tab the import left out, made in parts of the records, one on each core, each part
// with its own table of texts, and numbered for the whole as the import numbers its parts' texts.
// (More parts would only leave more to merge: the same texts recur in every part.)
void makeKeys(KeyColumn& column, const RecordList& fileOrder, int tab) {
    constexpr std::size_t Smallest = 64 * 1024; // a part's least number of records
    const std::size_t from = column.records();
    const std::size_t count = fileOrder.size() - from;
    const std::size_t parts = std::max<std::size_t>(1, std::min(parallel::cores(), count / Smallest));
    const auto partStart = [&](std::size_t k) { return count / parts * k; };
    const auto partEnd = [&](std::size_t k) { return k + 1 == parts ? count : partStart(k + 1); };
    std::vector<TextInterner> texts(parts);
    std::vector<std::vector<std::uint32_t>> ids(parts);
    parallel::forEach(parts, [&](std::size_t k) {
        const std::size_t end = partEnd(k);
        ids[k].reserve(end - partStart(k));
        KeyBuffer buffer;
        for (std::size_t o = partStart(k); o < end; ++o)
            ids[k].push_back(texts[k].intern(keyView(*fileOrder[from + o], tab, buffer)));
    });
    if (from > 0) { // keys made one by one before: added to, one by one
        for (std::size_t k = 0; k < parts; ++k)
            for (const std::uint32_t id : ids[k])
                column.add(texts[k].text(id));
        return;
    }
    std::vector<std::vector<const TextInterner*>> merging(1);
    std::vector<TextInterner*> owners;
    for (TextInterner& t : texts) {
        merging[0].push_back(&t);
        owners.push_back(&t);
    }
    const MergedTexts merged = std::move(mergeTexts(merging).front());
    std::vector<std::uint32_t> idOf(count);
    parallel::forEach(parts, [&](std::size_t k) {
        const std::size_t start = partStart(k);
        for (std::size_t r = 0; r < ids[k].size(); ++r)
            idOf[start + r] = merged.numberOf[k][ids[k][r]];
    });
    column.assign(TextInterner::adopting(merged.texts, std::move(owners)), std::move(idOf), std::nullopt);
}

} // namespace

void sortRecords(RecordList& records, LoadedRegister& reg, int tab, const Collation& collation,
                 const std::function<void()>& tick) {
    const std::size_t count = records.size();
    if (count < 2)
        return;
    const bool keyed = tab >= 0 && tab < TabCount;
    const Collation::Order* order = nullptr;
    KeyColumn* column = nullptr;
    if (keyed) {
        column = &reg.keys[static_cast<std::size_t>(tab)];
        if (column->records() < reg.fileOrder.size()) // the Book/Page keys, made when first needed
            makeKeys(*column, reg.fileOrder, tab);
        order = &column->order(collation, tick);
    }

    // Rank and ordinal side by side: the compare reads one number per item, the swap moves one.
    std::vector<std::uint64_t> items(count);
    inStretches(count, [&](std::size_t from, std::size_t to) {
        for (std::size_t p = from; p < to; ++p) {
            const std::uint32_t ordinal = records[p]->Ordinal;
            const std::uint64_t rank = keyed ? order->rankOf[column->idOf(ordinal)] : 0;
            items[p] = rank << 32 | ordinal;
        }
    });
    // The two sides of a partition touch different items, so large ones are sorted on other cores;
    // each side's calls are the ones a single thread would make. Only the caller's thread ticks.
    struct Compare {
        const std::uint64_t* items;
        const std::function<void()>* tick;
        std::uint32_t events = 0;
        void operator()(std::uint32_t e1, std::uint32_t e2, std::int32_t& action) {
            const auto a = static_cast<std::uint32_t>(items[e1] >> 32);
            const auto b = static_cast<std::uint32_t>(items[e2] >> 32);
            action = a < b ? -1 : (a > b ? 1 : 0);
            if (tick && (++events & 0xfffff) == 0)
                (*tick)();
        }
    };
    struct Swap {
        std::uint64_t* items;
        void operator()(std::uint32_t e1, std::uint32_t e2) const { std::swap(items[e1], items[e2]); }
    };
    Forks forks(parallel::cores() - 1);
    struct Fork {
        Forks* forks;
        std::uint64_t* items;
        bool operator()(std::uint32_t first, std::uint32_t n) const {
            const Fork self = *this;
            return forks->fork(n, [self, first, n] {
                Compare compare{self.items, nullptr};
                Swap swap{self.items};
                QuickSortRun<Compare, Swap, Fork>(compare, swap, self).sortRange(first, n);
            });
        }
    };
    Compare compare{items.data(), tick ? &tick : nullptr};
    Swap swap{items.data()};
    QuickSortRun<Compare, Swap, Fork>(compare, swap, Fork{&forks, items.data()})
        .sortRange(0, static_cast<std::uint32_t>(count));
    forks.wait();
    inStretches(count, [&](std::size_t from, std::size_t to) {
        for (std::size_t p = from; p < to; ++p)
            records[p] = reg.fileOrder[static_cast<std::uint32_t>(items[p])];
    });
}
