#include "Collation.h"

#include "Cp1252.h"

#include <QLocale>

#include <unicode/ucol.h>

#include <cstring>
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
