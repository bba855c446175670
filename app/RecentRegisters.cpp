#include "RecentRegisters.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSettings>
#include <QVariantList>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

const QString Key = QStringLiteral("recentRegisters");

std::string absolute(const std::string& path) {
    std::error_code error;
    const std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(path), error);
    return error ? path : p.lexically_normal().string();
}

bool persistent() { return !QCoreApplication::organizationName().isEmpty(); }

} // namespace

std::vector<std::string> RecentRegisters::stored() const {
    if (!persistent())
        return m_runOnly;
    std::vector<std::string> result;
    for (const QVariant& entry : QSettings().value(Key).toList()) {
        const QByteArray bytes = entry.toByteArray();
        if (!bytes.isEmpty() && result.size() < MaxCount)
            result.emplace_back(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    return result;
}

void RecentRegisters::store(const std::vector<std::string>& list) {
    if (!persistent()) {
        m_runOnly = list;
        return;
    }
    QVariantList entries;
    for (const std::string& p : list)
        entries.append(QByteArray(p.data(), static_cast<qsizetype>(p.size())));
    QSettings().setValue(Key, entries);
}

std::vector<std::string> RecentRegisters::paths(const std::string& lead) const {
    std::vector<std::string> result = stored();
    if (!lead.empty()) {
        const auto it = std::find(result.begin(), result.end(), absolute(lead));
        if (it != result.end())
            std::rotate(result.begin(), it, it + 1);
    }
    return result;
}

void RecentRegisters::add(const std::string& path) {
    std::vector<std::string> list = stored();
    const std::string entry = absolute(path);
    list.erase(std::remove(list.begin(), list.end(), entry), list.end());
    list.insert(list.begin(), entry);
    if (list.size() > MaxCount)
        list.resize(MaxCount);
    store(list);
}

void RecentRegisters::clear() { store({}); }

bool RecentRegisters::exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(path), error);
}
