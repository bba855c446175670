#pragma once

#include <string>
#include <string_view>

namespace mrvgen {

// UTF-8 text of the tables as Windows-1252 bytes.
std::string toCp1252(std::string_view s);

std::string num(int v);
std::string zeroPad3(int v);
// "1st", "2nd", "11th", ...
std::string ordinal(int d);
void capitalize(std::string& s);
void lowerFirst(std::string& s);

template <class... Parts> std::string cat(const Parts&... parts) {
    std::string s;
    s.reserve((std::string_view(parts).size() + ...));
    (s.append(std::string_view(parts)), ...);
    return s;
}

} // namespace mrvgen
