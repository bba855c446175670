#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct UCollator;

// The one text comparison of the lookup lists, the sort orders and the case-ignoring box
// look-ups: the ICU rules of a locale at secondary strength (letter case ignored, accents
// count). The C and POSIX locales use the root rules. Texts are register bytes (Windows-1252).
class Collation {
public:
    // name: "en_US", "de_DE.UTF-8", "C", ... ; empty means the user's locale.
    explicit Collation(const QString& localeName = {});
    ~Collation();
    Collation(const Collation&) = delete;
    Collation& operator=(const Collation&) = delete;

    // The user's locale, as the window sees it.
    static QString systemLocaleName();
    // False for a name that names no language (and country) ICU knows, and for anything not shaped
    // as a locale name (the empty name, a path, ".UTF-8", "@euro"); "C" and "POSIX" are known: they
    // mean the root rules.
    static bool isKnownLocale(const QString& name);

    // -1, 0 or 1.
    int compare(std::string_view a, std::string_view b) const;
    bool equal(std::string_view a, std::string_view b) const { return compare(a, b) == 0; }
    // A key whose byte order (memcmp) gives the same result as compare().
    void appendSortKey(std::string_view bytes, std::string& out) const;

    // The collation order of distinct texts, each collated once. rankOf[i] is the dense rank of
    // texts[i]: ranks are equal exactly when the texts compare equal, and rank order is collation
    // order. sorted holds the indices in that order, equal texts by ascending index.
    struct Order {
        std::vector<std::uint32_t> rankOf;
        std::vector<std::uint32_t> sorted;
    };
    // The keys are worked out and sorted on every core, each collated once. tick, when given, is called
    // now and then on this thread while that goes on (a long task's sign of life).
    Order collate(const std::vector<std::string_view>& texts, const std::function<void()>& tick = {}) const;
    // The orders of several lists at once, their work spread over the cores together.
    std::vector<Order> collateAll(const std::vector<const std::vector<std::string_view>*>& lists,
                                  const std::function<void()>& tick = {}) const;

    // The sort keys of many texts, one after the other: text i's key is bytes[start[i], start[i + 1]).
    struct SortKeys {
        std::string bytes;
        std::vector<std::size_t> start{0};
        std::size_t size() const { return start.size() - 1; }
    };
    void appendSortKeys(std::string_view text, SortKeys& keys) const;

    // The same rules in a collator of its own, for another thread.
    std::unique_ptr<Collation> clone() const;

private:
    Collation(UCollator* collator, std::string icuLocale)
        : m_collator(collator), m_icuLocale(std::move(icuLocale)) {}

    UCollator* m_collator = nullptr;
    std::string m_icuLocale;
};
