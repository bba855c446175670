#include "Collation.h"

#include "Cp1252.h"

#include <QLocale>

#include <unicode/ucol.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <cstring>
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

void toUtf16(std::string_view bytes, std::vector<UChar>& out) {
    out.resize(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out[i] = cp1252::ToUnicode(static_cast<unsigned char>(bytes[i]));
}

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
    thread_local std::vector<UChar> ua, ub;
    toUtf16(a, ua);
    toUtf16(b, ub);
    const UCollationResult r = ucol_strcoll(m_collator, ua.data(), static_cast<int32_t>(ua.size()), ub.data(),
                                            static_cast<int32_t>(ub.size()));
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

std::string Collation::sortKey(std::string_view bytes) const {
    std::string key;
    appendSortKey(bytes, key);
    return key;
}

void Collation::appendSortKey(std::string_view bytes, std::string& out) const {
    thread_local std::vector<UChar> u;
    toUtf16(bytes, u);
    const std::size_t start = out.size();
    std::size_t room = bytes.size() * 4 + 16;
    for (;;) {
        out.resize(start + room);
        const int32_t needed =
            ucol_getSortKey(m_collator, u.data(), static_cast<int32_t>(u.size()),
                            reinterpret_cast<uint8_t*>(out.data() + start), static_cast<int32_t>(room));
        if (static_cast<std::size_t>(needed) <= room) {
            // The key ends with a terminating zero byte, which we drop: keys are compared by length too.
            out.resize(start + static_cast<std::size_t>(needed) - 1);
            return;
        }
        room = static_cast<std::size_t>(needed);
    }
}

Collation::Order Collation::collate(const std::vector<std::string_view>& texts) const {
    const std::size_t n = texts.size();
    std::string keys;
    std::vector<std::size_t> start(n + 1);
    for (std::size_t i = 0; i < n; ++i) {
        start[i] = keys.size();
        appendSortKey(texts[i], keys);
    }
    start[n] = keys.size();

    // Most comparisons are settled by the keys' first eight bytes, read as one number.
    struct Entry {
        std::uint64_t prefix;
        std::uint32_t index;
    };
    std::vector<Entry> entries(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::uint64_t prefix = 0;
        const std::size_t len = std::min<std::size_t>(8, start[i + 1] - start[i]);
        for (std::size_t b = 0; b < 8; ++b)
            prefix = (prefix << 8) | (b < len ? static_cast<unsigned char>(keys[start[i] + b]) : 0u);
        entries[i] = {prefix, static_cast<std::uint32_t>(i)};
    }
    const auto rest = [&](std::uint32_t i) {
        const std::size_t from = std::min(start[i] + 8, start[i + 1]);
        return std::string_view(keys.data() + from, start[i + 1] - from);
    };
    // Sort keys hold no zero byte, so a key that ends within the prefix is padded below every
    // longer one, and equal prefixes leave only the rest to compare.
    const auto keyLess = [&](const Entry& a, const Entry& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        return rest(a.index) < rest(b.index);
    };
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (keyLess(a, b))
            return true;
        if (keyLess(b, a))
            return false;
        return a.index < b.index;
    });

    Order order;
    order.rankOf.resize(n);
    order.sorted.resize(n);
    std::uint32_t rank = 0;
    for (std::size_t k = 0; k < n; ++k) {
        if (k > 0 && keyLess(entries[k - 1], entries[k]))
            ++rank;
        order.rankOf[entries[k].index] = rank;
        order.sorted[k] = entries[k].index;
    }
    return order;
}
