// A field as mrv-tool prints it: escaping the register's bytes one at a time gives exactly what
// escaping their decoded text gives, for every byte.
#include "Cp1252.h"
#include "FieldEscape.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

TEST(Escape, BytesAsTheirDecodedText) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(escapeBytes(one), escapeField(cp1252::decode(one))) << "byte " << b;
        all += one;
    }
    EXPECT_EQ(escapeBytes(all), escapeField(cp1252::decode(all)));
    EXPECT_EQ(escapeBytes("a\\b\tc\r\n\x01\x1f \x80\xe9"), "a\\\\b\\tc\\r\\n\\x01\\x1f \xe2\x82\xac\xc3\xa9");
}

// Plain text is copied eight bytes at a time: a byte that is escaped or decoded, at any place in a long
// field and between runs of plain text, comes out as when it stands alone.
TEST(Escape, EveryByteAtEveryPlaceOfALongField) {
    const std::string plain = "abcdefghijklmnopqrstuvwxyz0123";
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        for (std::size_t at = 0; at <= plain.size(); at += 3) {
            const std::string field = plain.substr(0, at) + byte + plain.substr(at);
            EXPECT_EQ(escapeBytes(field), plain.substr(0, at) + escapeBytes(byte) + plain.substr(at))
                << "byte " << b << " at " << at;
        }
    }
}

// A record's fields escaped at once, each after a TAB, are the fields escaped one by one: plain fields
// of every length around the sixteen bytes copied at a time, fields that are not, empty ones.
TEST(Escape, EveryFieldOfARecordAsEachAlone) {
    const std::string plain = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGH";
    std::array<std::uint8_t, FieldCount> lengths{};
    std::string bytes;
    std::string expected;
    for (int f = 0; f < FieldCount; ++f) {
        std::string field = plain.substr(0, static_cast<std::size_t>(f * 7 % 41));
        if (f % 5 == 3)
            field += "\\\t\xe9";
        if (f % 6 == 4)
            field = "x\n";
        lengths[static_cast<std::size_t>(f)] = static_cast<std::uint8_t>(field.size());
        bytes += field;
        expected += "\t" + escapeBytes(field);
    }
    std::string out(recordRoom(bytes.size()), '\0');
    out.resize(static_cast<std::size_t>(escapeFieldsInto(out.data(), lengths, bytes) - out.data()));
    EXPECT_EQ(out, expected);
}

} // namespace
