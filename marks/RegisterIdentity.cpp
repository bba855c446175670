#include "RegisterIdentity.h"

#include "RegisterFile.h"

#include <sys/stat.h>
#include <xxhash.h>

QString registerContentId(std::string_view text) {
    const XXH128_hash_t hash = XXH3_128bits(text.data(), text.size());
    XXH128_canonical_t bytes;
    XXH128_canonicalFromHash(&bytes, hash);
    const QByteArray hex =
        QByteArray(reinterpret_cast<const char*>(bytes.digest), sizeof bytes.digest).toHex();
    return QStringLiteral("xxh3-128:") + QString::fromLatin1(hex);
}

std::optional<QString> registerContentIdOfFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    const RegisterReadResult read = readRegisterFile(path);
    if (!read.text)
        return std::nullopt;
    return registerContentId(read.text->view());
}
