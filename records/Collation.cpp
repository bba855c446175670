#include "Collation.h"

#include "Cp1252.h"

#include <QLocale>
#include <QRegularExpression>

#include <unicode/ucol.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <numeric>
#include <stdexcept>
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

Collation::Order Collation::collate(const std::vector<std::string_view>& texts,
                                    const std::function<void()>& tick) const {
    SortKeys keys;
    keys.start.reserve(texts.size() + 1);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        appendSortKeys(texts[i], keys);
        if (tick && (i & 0xffff) == 0xffff)
            tick();
    }
    return orderOf(keys);
}

Collation::Order Collation::orderOf(const SortKeys& keys) {
    const std::size_t n = keys.size();
    const std::vector<std::size_t>& start = keys.start;
    const std::string& bytes = keys.bytes;

    // Most comparisons are settled by the keys' first sixteen bytes, read as two numbers.
    struct Entry {
        std::uint64_t high;
        std::uint64_t low;
        std::uint32_t index;
    };
    const auto bigEndian = [&](std::size_t i, std::size_t from) {
        std::uint64_t v = 0;
        const std::size_t end = start[i + 1];
        for (std::size_t b = 0; b < 8; ++b) {
            const std::size_t at = start[i] + from + b;
            v = (v << 8) | (at < end ? static_cast<unsigned char>(bytes[at]) : 0u);
        }
        return v;
    };
    std::vector<Entry> entries(n);
    for (std::size_t i = 0; i < n; ++i)
        entries[i] = {bigEndian(i, 0), bigEndian(i, 8), static_cast<std::uint32_t>(i)};
    // Sort keys hold no zero byte, so a key that ends within the prefix is padded below every longer
    // one, and equal prefixes leave only the rest to compare. -1, 0 or 1 by the keys alone.
    const auto compareKeys = [&](const Entry& a, const Entry& b) {
        if (a.high != b.high)
            return a.high < b.high ? -1 : 1;
        if (a.low != b.low)
            return a.low < b.low ? -1 : 1;
        const std::size_t fromA = std::min(start[a.index] + 16, start[a.index + 1]);
        const std::size_t fromB = std::min(start[b.index] + 16, start[b.index + 1]);
        const int c = std::string_view(bytes.data() + fromA, start[a.index + 1] - fromA)
                          .compare(std::string_view(bytes.data() + fromB, start[b.index + 1] - fromB));
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    };
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        const int c = compareKeys(a, b);
        return c != 0 ? c < 0 : a.index < b.index;
    });

    Order order;
    order.rankOf.resize(n);
    order.sorted.resize(n);
    std::uint32_t rank = 0;
    for (std::size_t k = 0; k < n; ++k) {
        if (k > 0 && compareKeys(entries[k - 1], entries[k]) != 0)
            ++rank;
        order.rankOf[entries[k].index] = rank;
        order.sorted[k] = entries[k].index;
    }
    return order;
}
