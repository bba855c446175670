// Parent-name normalisation and the death-date key on arbitrary texts.
#include "Import.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (NormalizeParentName(text).size() > 255)
        __builtin_trap();
    // Three texts separated by NUL bytes: month, day, year.
    const std::size_t a = text.find('\0');
    const std::size_t b = a == std::string_view::npos ? a : text.find('\0', a + 1);
    const std::string_view month = text.substr(0, a);
    const std::string_view day =
        a == std::string_view::npos ? std::string_view() : text.substr(a + 1, b - a - 1);
    const std::string_view year = b == std::string_view::npos ? std::string_view() : text.substr(b + 1);
    if (const auto key = MakeDeathKey(month, day, year)) {
        if (key->key.size() != 8)
            __builtin_trap();
        for (char c : key->key)
            if (c < '0' || c > '9')
                __builtin_trap();
    }
    return 0;
}
