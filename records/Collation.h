#pragma once

#include <QString>

#include <memory>
#include <string>
#include <string_view>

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
    const std::string& icuLocale() const { return m_icuLocale; }

    // -1, 0 or 1.
    int compare(std::string_view a, std::string_view b) const;
    bool equal(std::string_view a, std::string_view b) const { return compare(a, b) == 0; }
    // A key whose byte order (memcmp) gives the same result as compare().
    std::string sortKey(std::string_view bytes) const;
    void appendSortKey(std::string_view bytes, std::string& out) const;

private:
    UCollator* m_collator = nullptr;
    std::string m_icuLocale;
};
