// The limit of the start-up: the least work that gives the window's first record and its letter bar, in
// a plain program. It reads the register into memory, cuts it into lines and columns by the register's
// rules, keeps each record's name key (surname, a blank, given names, a leading "[" dropped), numbers
// the distinct keys, works out the ICU sort key of each distinct key at secondary strength, ranks them,
// sorts the records by rank with the register's quicksort, and prints the letter bar's targets as
// `mrv-tool letters` prints them. It keeps no record, cleans no field and builds no list: what the
// viewer does on top of this is what the benchmarks measure as a ratio to it.
//
// Every core it may run on takes a part of the lines, a share of the sort keys and, once the first
// partition is done, its own ranges of the quicksort.
//
//   mrv-limit --file REGISTER [--locale NAME]
#include "Collation.h"
#include "ColumnReader.h"
#include "Parallel.h"
#include "QuickSort.h"
#include "RegisterFile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::uint64_t hashOf(std::string_view s) {
    std::uint64_t h = 1469598103934665603ull ^ s.size();
    for (const char c : s)
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h ^ (h >> 29);
}

// Distinct texts numbered in the order met; the texts live in the text read or in the table's blocks.
class Names {
public:
    Names() : m_slots(1 << 12) {}
    std::uint32_t intern(std::string_view s, std::uint64_t h) {
        std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = h & mask;; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (slot.id == 0) {
                m_texts.push_back(keep(s));
                m_hashes.push_back(h);
                slot = {h, static_cast<std::uint32_t>(m_texts.size())};
                if (m_texts.size() * 2 > m_slots.size())
                    grow();
                return static_cast<std::uint32_t>(m_texts.size() - 1);
            }
            if (slot.hash == h && m_texts[slot.id - 1] == s)
                return slot.id - 1;
        }
    }
    const std::vector<std::string_view>& texts() const { return m_texts; }
    const std::vector<std::uint64_t>& hashes() const { return m_hashes; }

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t id = 0;
    };
    std::string_view keep(std::string_view s) {
        if (s.empty())
            return {};
        if (m_left < s.size()) {
            m_blocks.emplace_back(new char[1 << 16]);
            m_next = m_blocks.back().get();
            m_left = 1 << 16;
        }
        std::memcpy(m_next, s.data(), s.size());
        const std::string_view kept(m_next, s.size());
        m_next += s.size();
        m_left -= s.size();
        return kept;
    }
    void grow() {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        const std::size_t mask = m_slots.size() - 1;
        for (const Slot& slot : old)
            if (slot.id != 0) {
                std::size_t i = slot.hash & mask;
                while (m_slots[i].id != 0)
                    i = (i + 1) & mask;
                m_slots[i] = slot;
            }
    }
    std::vector<Slot> m_slots;
    std::vector<std::string_view> m_texts;
    std::vector<std::uint64_t> m_hashes;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_next = nullptr;
    std::size_t m_left = 0;
};

// One part of the lines: each record's name number in the part, and its letter (0..25, or 26 for none).
struct Part {
    std::string_view text;
    Names names;
    std::vector<std::uint32_t> name;
    std::vector<std::uint8_t> letter;
};

bool upper(char c) { return c >= 'A' && c <= 'Z'; }

void readPart(Part& part) {
    ColumnReader columns;
    LineCursor cursor(part.text);
    std::string_view line;
    char key[2 * ColumnReader::MaxColumnBytes + 1];
    while (cursor.next(line)) {
        if (line.empty())
            continue;
        columns.read(line);
        // The stored fields are cut to 40 bytes each.
        const std::string_view surname = columns.size() > 3 ? columns[3].substr(0, 40) : std::string_view();
        const std::string_view given = columns.size() > 4 ? columns[4].substr(0, 40) : std::string_view();
        std::size_t k = surname.size();
        if (k > 0)
            std::memcpy(key, surname.data(), k);
        key[k++] = ' ';
        if (!given.empty())
            std::memcpy(key + k, given.data(), given.size());
        k += given.size();
        std::string_view name(key, k);
        if (name.front() == '[')
            name.remove_prefix(1);
        part.name.push_back(part.names.intern(name, hashOf(name)));
        std::string_view s = surname;
        if (!s.empty() && !upper(s.front()))
            s.remove_prefix(1);
        part.letter.push_back(!s.empty() && upper(s.front()) ? static_cast<std::uint8_t>(s.front() - 'A')
                                                             : 26);
    }
}

std::size_t lineStartFrom(std::string_view text, std::size_t at) {
    if (at == 0 || at >= text.size())
        return std::min(at, text.size());
    const std::size_t cut = text.find_first_of("\r\n", at - 1);
    if (cut == std::string_view::npos)
        return text.size();
    return cut + (text[cut] == '\r' && cut + 1 < text.size() && text[cut + 1] == '\n' ? 2 : 1);
}

} // namespace

int main(int argc, char** argv) {
    std::string path;
    QString locale;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--file") == 0)
            path = argv[i + 1];
        else if (std::strcmp(argv[i], "--locale") == 0)
            locale = QString::fromLocal8Bit(argv[i + 1]);
    }
    if (path.empty()) {
        std::fputs("usage: mrv-limit --file REGISTER [--locale NAME]\n", stderr);
        return 2;
    }
    // The whole file in one read, up to its first NUL.
    const int fd = ::open(path.c_str(), O_RDONLY);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0) {
        std::perror(path.c_str());
        return 1;
    }
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    std::string_view text(bytes);
    text = text.substr(0, std::min(text.size(), text.find('\0')));
    // A last line with text that is the DOS end-of-file mark is no record.
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == '\r' || text[end - 1] == '\n'))
        --end;
    if (end > 0 && text[end - 1] == '\x1a' && (end == 1 || text[end - 2] == '\r' || text[end - 2] == '\n'))
        text = text.substr(0, end - 1);

    // The lines in one part per core.
    const std::size_t cores = parallel::cores();
    const std::size_t count = text.size() < (256u << 10) ? 1 : cores;
    std::vector<Part> parts(count);
    for (std::size_t k = 0, from = 0; k < count; ++k) {
        const std::size_t to =
            k + 1 == count ? text.size() : std::max(from, lineStartFrom(text, text.size() / count * (k + 1)));
        parts[k].text = text.substr(from, to - from);
        from = to;
    }
    parallel::forEach(count, [&](std::size_t k) { readPart(parts[k]); });

    // The parts' names numbered for the whole, in the order met; every record's number.
    Names all;
    std::vector<std::uint32_t> name;
    std::vector<std::uint8_t> letter;
    for (Part& part : parts) {
        std::vector<std::uint32_t> number(part.names.texts().size());
        for (std::size_t j = 0; j < number.size(); ++j)
            number[j] = all.intern(part.names.texts()[j], part.names.hashes()[j]);
        for (const std::uint32_t id : part.name)
            name.push_back(number[id]);
        letter.insert(letter.end(), part.letter.begin(), part.letter.end());
    }

    // The distinct names collated, in runs on every core, then ranked.
    const Collation collation(locale);
    const std::vector<std::string_view>& names = all.texts();
    const std::size_t runs = std::min(names.size(), cores * 4) + 1;
    std::vector<std::string> keys(names.size());
    parallel::forEach(runs, [&](std::size_t r) {
        const std::unique_ptr<Collation> own = collation.clone();
        for (std::size_t i = names.size() * r / runs; i < names.size() * (r + 1) / runs; ++i)
            own->appendSortKey(names[i], keys[i]);
    });
    std::vector<std::uint32_t> byKey(names.size());
    for (std::uint32_t i = 0; i < byKey.size(); ++i)
        byKey[i] = i;
    std::sort(byKey.begin(), byKey.end(),
              [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
    std::vector<std::uint32_t> rank(names.size());
    for (std::size_t i = 0, r = 0; i < byKey.size(); ++i) {
        if (i > 0 && keys[byKey[i]] != keys[byKey[i - 1]])
            ++r;
        rank[byKey[i]] = static_cast<std::uint32_t>(r);
    }

    // The records sorted by rank with the register's quicksort; the two sides of a partition go to
    // other cores while there are cores to spare.
    std::vector<std::uint64_t> items(name.size());
    for (std::size_t o = 0; o < items.size(); ++o)
        items[o] = std::uint64_t(rank[name[o]]) << 32 | o;
    struct Compare {
        std::uint64_t* items;
        void operator()(std::uint32_t a, std::uint32_t b, std::int32_t& action) const {
            const auto x = items[a] >> 32, y = items[b] >> 32;
            action = x < y ? -1 : (x > y ? 1 : 0);
        }
    };
    struct Swap {
        std::uint64_t* items;
        void operator()(std::uint32_t a, std::uint32_t b) const { std::swap(items[a], items[b]); }
    };
    std::mutex mutex;
    std::vector<std::thread> threads;
    std::atomic<std::size_t> spare{cores - 1};
    struct Fork {
        std::uint64_t* items;
        std::mutex* mutex;
        std::vector<std::thread>* threads;
        std::atomic<std::size_t>* spare;
        bool operator()(std::uint32_t first, std::uint32_t n) const {
            if (n < 32768)
                return false;
            std::size_t left = spare->load();
            do {
                if (left == 0)
                    return false;
            } while (!spare->compare_exchange_weak(left, left - 1));
            const Fork self = *this;
            std::lock_guard lock(*mutex);
            threads->emplace_back([self, first, n] {
                Compare c{self.items};
                Swap s{self.items};
                QuickSortRun<Compare, Swap, Fork>(c, s, self).sortRange(first, n);
                ++*self.spare;
            });
            return true;
        }
    };
    Compare compare{items.data()};
    Swap swap{items.data()};
    if (items.size() >= 2)
        QuickSortRun<Compare, Swap, Fork>(compare, swap, Fork{items.data(), &mutex, &threads, &spare})
            .sortRange(0, static_cast<std::uint32_t>(items.size()));
    for (;;) {
        std::vector<std::thread> joining;
        {
            std::lock_guard lock(mutex);
            joining.swap(threads);
        }
        if (joining.empty())
            break;
        for (std::thread& t : joining)
            t.join();
    }

    // The first position of each letter in name order.
    std::array<long, 26> target;
    target.fill(-1);
    for (std::size_t p = 0; p < items.size(); ++p) {
        const std::uint8_t l = letter[static_cast<std::uint32_t>(items[p])];
        if (l < 26 && target[l] < 0)
            target[l] = static_cast<long>(p);
    }
    for (int l = 0; l < 26; ++l) {
        if (target[static_cast<std::size_t>(l)] < 0)
            std::printf("%c\t-\n", 'A' + l);
        else
            std::printf("%c\t%ld\n", 'A' + l, target[static_cast<std::size_t>(l)]);
    }
    return 0;
}
