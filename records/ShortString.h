#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// A text of single bytes with a fixed capacity; assigning a longer text keeps its first N bytes.
template <std::size_t N> class ShortString {
    static_assert(N >= 1 && N <= 255, "a short string holds 1 to 255 bytes");

public:
    // The bytes past the length are never read, so they are left as they are: a record of 22
    // fields is not cleared byte by byte when it is made.
    ShortString() {}
    ShortString(std::string_view text) { assign(text); }
    ShortString(const ShortString& other) { assign(other.view()); }
    ShortString& operator=(const ShortString& other) {
        assign(other.view());
        return *this;
    }

    ShortString& operator=(std::string_view text) {
        assign(text);
        return *this;
    }

    void assign(std::string_view text) {
        m_length = static_cast<std::uint8_t>(text.size() < N ? text.size() : N);
        if (m_length > 0)
            std::memcpy(m_data, text.data(), m_length);
    }

    void clear() { m_length = 0; }
    // Turns a first letter a..z into upper case.
    void capitalizeFirst() {
        if (m_length > 0 && m_data[0] >= 'a' && m_data[0] <= 'z')
            m_data[0] = static_cast<char>(m_data[0] - 'a' + 'A');
    }
    std::string_view view() const { return {m_data, m_length}; }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    std::size_t size() const { return m_length; }
    bool empty() const { return m_length == 0; }
    static constexpr std::size_t capacity() { return N; }

    friend bool operator==(const ShortString& a, std::string_view b) { return a.view() == b; }

private:
    std::uint8_t m_length = 0;
    char m_data[N];
};
