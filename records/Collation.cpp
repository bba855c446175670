#include "Collation.h"

#include "Cp1252.h"
#include "Parallel.h"

#include <QLocale>
#include <QRegularExpression>

#include <unicode/ucol.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

std::string icuNameFor(QString name) {
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return {}; // root rules
    return name.toStdString();
}

// Register bytes as UTF-16 for ICU: on the stack for a text of a field's size, on the heap for a longer
// one. (No thread_local buffer: a thread's first use of one makes the C library register its destructor,
// and when memory has run out that ends the program instead of throwing std::bad_alloc.)
class Utf16 {
public:
    explicit Utf16(std::string_view bytes) {
        UChar* out = m_local;
        if (bytes.size() > std::size(m_local)) {
            m_heap.resize(bytes.size());
            out = m_heap.data();
        }
        for (std::size_t i = 0; i < bytes.size(); ++i)
            out[i] = cp1252::toUnicode(static_cast<unsigned char>(bytes[i]));
        m_data = out;
        m_size = static_cast<int32_t>(bytes.size());
    }
    Utf16(const Utf16&) = delete;
    Utf16& operator=(const Utf16&) = delete;

    const UChar* data() const { return m_data; }
    int32_t size() const { return m_size; }

private:
    UChar m_local[256];
    std::vector<UChar> m_heap;
    const UChar* m_data = nullptr;
    int32_t m_size = 0;
};

} // namespace

Collation::Collation(const QString& localeName)
    : m_icuLocale(icuNameFor(localeName.isEmpty() ? systemLocaleName() : localeName)) {
    UErrorCode status = U_ZERO_ERROR;
    m_collator = ucol_open(m_icuLocale.c_str(), &status);
    if (U_FAILURE(status) || !m_collator) {
        status = U_ZERO_ERROR;
        m_collator = ucol_open("", &status);
    }
    if (!m_collator)
        throw std::runtime_error("no collation rules available");
    status = U_ZERO_ERROR;
    ucol_setStrength(m_collator, UCOL_SECONDARY);
}

Collation::~Collation() { ucol_close(m_collator); }

QString Collation::systemLocaleName() { return QLocale::system().name(); }

bool Collation::isKnownLocale(const QString& name) {
    // Only the shape of a locale name: language[_Script][_REGION][_VARIANT][.codeset][@modifier], or C
    // or POSIX with a codeset. Anything else (a path, a name that is all codeset or modifier) would
    // reach the rules of the root locale unnoticed.
    static const QRegularExpression shape(
        QRegularExpression::anchoredPattern(QStringLiteral("(?:C|POSIX"
                                                           "|[A-Za-z]{2,3}"                    // language
                                                           "(?:[_-][A-Za-z]{4})?"              // script
                                                           "(?:[_-](?:[A-Za-z]{2}|[0-9]{3}))?" // region
                                                           "(?:[_-][A-Za-z0-9]{5,8})?)"        // variant
                                                           "(?:\\.[A-Za-z0-9_-]+)?"            // codeset
                                                           "(?:@[A-Za-z0-9_=-]+)?")));         // modifier
    if (!shape.match(name).hasMatch())
        return false;
    const std::string icu = icuNameFor(name);
    if (icu.empty())
        return true;
    char language[ULOC_LANG_CAPACITY] = {};
    char country[ULOC_COUNTRY_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_getLanguage(icu.c_str(), language, sizeof language, &status);
    uloc_getCountry(icu.c_str(), country, sizeof country, &status);
    if (U_FAILURE(status) || language[0] == '\0' || uloc_getISO3Language(icu.c_str())[0] == '\0')
        return false;
    return country[0] == '\0' || uloc_getISO3Country(icu.c_str())[0] != '\0';
}

int Collation::compare(std::string_view a, std::string_view b) const {
    const Utf16 ua(a), ub(b);
    const UCollationResult r = ucol_strcoll(m_collator, ua.data(), ua.size(), ub.data(), ub.size());
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

void Collation::appendSortKey(std::string_view bytes, std::string& out) const {
    const Utf16 u(bytes);
    const std::size_t start = out.size();
    std::size_t room = bytes.size() * 4 + 16;
    for (;;) {
        out.resize(start + room);
        const int32_t needed =
            ucol_getSortKey(m_collator, u.data(), u.size(), reinterpret_cast<uint8_t*>(out.data() + start),
                            static_cast<int32_t>(room));
        if (static_cast<std::size_t>(needed) <= room) {
            // The key ends with a terminating zero byte, which we drop: keys are compared by length too.
            out.resize(start + static_cast<std::size_t>(needed) - 1);
            return;
        }
        room = static_cast<std::size_t>(needed);
    }
}

std::unique_ptr<Collation> Collation::clone() const {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* copy = ucol_clone(m_collator, &status);
    if (U_FAILURE(status) || !copy)
        throw std::runtime_error("cannot copy the collation rules");
    return std::unique_ptr<Collation>(new Collation(copy, m_icuLocale));
}

void Collation::appendSortKeys(std::string_view text, SortKeys& keys) const {
    appendSortKey(text, keys.bytes);
    keys.start.push_back(keys.bytes.size());
}

namespace {

// Most comparisons of two sort keys are settled by their first sixteen bytes, read as two numbers.
struct KeyEntry {
    std::uint64_t high;
    std::uint64_t low;
    std::uint32_t index;
};

// The keys of a run of texts, and the run's entries sorted by key, then by index.
struct KeyRun {
    Collation::SortKeys keys;
    std::uint32_t first = 0; // the index of the run's first text
    std::vector<KeyEntry> entries;
};

std::uint64_t bigEndian(const Collation::SortKeys& keys, std::size_t i, std::size_t from) {
    std::uint64_t v = 0;
    const std::size_t end = keys.start[i + 1];
    for (std::size_t b = 0; b < 8; ++b) {
        const std::size_t at = keys.start[i] + from + b;
        v = (v << 8) | (at < end ? static_cast<unsigned char>(keys.bytes[at]) : 0u);
    }
    return v;
}

// -1, 0 or 1 by the keys alone. Sort keys hold no zero byte, so a key that ends within the prefix is
// padded below every longer one, and equal prefixes leave only the rest to compare.
int compareKeys(const KeyEntry& a, const Collation::SortKeys& ka, std::size_t ia, const KeyEntry& b,
                const Collation::SortKeys& kb, std::size_t ib) {
    if (a.high != b.high)
        return a.high < b.high ? -1 : 1;
    if (a.low != b.low)
        return a.low < b.low ? -1 : 1;
    const std::size_t fromA = std::min(ka.start[ia] + 16, ka.start[ia + 1]);
    const std::size_t fromB = std::min(kb.start[ib] + 16, kb.start[ib + 1]);
    const int c = std::string_view(ka.bytes.data() + fromA, ka.start[ia + 1] - fromA)
                      .compare(std::string_view(kb.bytes.data() + fromB, kb.start[ib + 1] - fromB));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void sortRun(KeyRun& run) {
    const std::size_t n = run.keys.size();
    run.entries.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        run.entries[i] = {bigEndian(run.keys, i, 0), bigEndian(run.keys, i, 8),
                          run.first + static_cast<std::uint32_t>(i)};
    const auto less = [&](const KeyEntry& a, const KeyEntry& b) {
        const int c = compareKeys(a, run.keys, a.index - run.first, b, run.keys, b.index - run.first);
        return c != 0 ? c < 0 : a.index < b.index;
    };
    std::sort(run.entries.begin(), run.entries.end(), less);
}

// The texts of a list are cut into runs of this many; each run is one task.
constexpr std::size_t RunTexts = 8192;

} // namespace

std::vector<Collation::Order>
Collation::collateAll(const std::vector<const std::vector<std::string_view>*>& lists,
                      const std::function<void()>& tick) const {
    // Each run's keys with a collator of the task's own (a collator is not for two threads at once).
    struct Task {
        std::size_t list;
        std::size_t run;
    };
    std::vector<Task> tasks;
    std::vector<std::vector<KeyRun>> runs(lists.size());
    for (std::size_t l = 0; l < lists.size(); ++l) {
        const std::size_t n = lists[l]->size();
        runs[l].resize((n + RunTexts - 1) / RunTexts);
        for (std::size_t r = 0; r < runs[l].size(); ++r)
            tasks.push_back({l, r});
    }
    const std::thread::id caller = std::this_thread::get_id();
    parallel::forEach(tasks.size(), [&](std::size_t t) {
        const auto [l, r] = tasks[t];
        const std::vector<std::string_view>& texts = *lists[l];
        KeyRun& run = runs[l][r];
        run.first = static_cast<std::uint32_t>(r * RunTexts);
        const std::size_t end = std::min(texts.size(), run.first + RunTexts);
        const std::unique_ptr<Collation> own = clone();
        run.keys.start.reserve(end - run.first + 1);
        for (std::size_t i = run.first; i < end; ++i)
            own->appendSortKeys(texts[i], run.keys);
        sortRun(run);
        if (tick && std::this_thread::get_id() == caller)
            tick();
    });

    // The runs of each list merged, pair by pair, then each list ranked.
    std::vector<Order> orders(lists.size());
    parallel::forEach(lists.size(), [&](std::size_t l) {
        std::vector<KeyRun>& rs = runs[l];
        const std::size_t n = lists[l]->size();
        const auto runOf = [&](std::uint32_t index) -> const KeyRun& { return rs[index / RunTexts]; };
        const auto less = [&](const KeyEntry& a, const KeyEntry& b) {
            const KeyRun& ra = runOf(a.index);
            const KeyRun& rb = runOf(b.index);
            const int c = compareKeys(a, ra.keys, a.index - ra.first, b, rb.keys, b.index - rb.first);
            return c != 0 ? c < 0 : a.index < b.index;
        };
        std::vector<std::vector<KeyEntry>> sorted;
        for (KeyRun& r : rs)
            sorted.push_back(std::move(r.entries));
        while (sorted.size() > 1) {
            std::vector<std::vector<KeyEntry>> next;
            for (std::size_t i = 0; i + 1 < sorted.size(); i += 2) {
                std::vector<KeyEntry> merged(sorted[i].size() + sorted[i + 1].size());
                std::merge(sorted[i].begin(), sorted[i].end(), sorted[i + 1].begin(), sorted[i + 1].end(),
                           merged.begin(), less);
                next.push_back(std::move(merged));
            }
            if (sorted.size() % 2 == 1)
                next.push_back(std::move(sorted.back()));
            sorted.swap(next);
        }
        Order& order = orders[l];
        order.rankOf.resize(n);
        order.sorted.resize(n);
        if (n == 0)
            return;
        const std::vector<KeyEntry>& all = sorted.front();
        std::uint32_t rank = 0;
        for (std::size_t k = 0; k < n; ++k) {
            if (k > 0) {
                const KeyEntry& a = all[k - 1];
                const KeyEntry& b = all[k];
                const KeyRun& ra = runOf(a.index);
                const KeyRun& rb = runOf(b.index);
                if (compareKeys(a, ra.keys, a.index - ra.first, b, rb.keys, b.index - rb.first) != 0)
                    ++rank;
            }
            order.rankOf[all[k].index] = rank;
            order.sorted[k] = all[k].index;
        }
    });
    return orders;
}

Collation::Order Collation::collate(const std::vector<std::string_view>& texts,
                                    const std::function<void()>& tick) const {
    return std::move(collateAll({&texts}, tick).front());
}
