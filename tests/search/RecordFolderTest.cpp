/*
 * Checks that RecordFolder::inOneField gives the same answer as folding each field by itself and
 * searching the result. Records builds the input and keeps the records in the order they were
 * added. For each question a test takes the record's mask from RecordFolder::fieldsAbove127 and
 * passes it, with a FieldNeedle, to inOneField, so mask and record must belong together. The other
 * tests pin the mask's bits and the rule that a match lies within one field.
 */
#include "RecordFolder.h"
#include "Folding.h"
#include "RecordStore.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The rule the folder must keep, written the slow way: fold each field on its own and look inside it.
bool inSomeFoldedField(PDeathRecord rec, const std::string& needle) {
    // Only the field is folded, so the needle must already be in folded form: "smith" finds
    // "Smith", but "Smith" would not.
    for (const std::string_view field : rec->fields())
        if (folding::foldRegister(field).find(needle) != std::string::npos)
            return true;
    return false;
}

struct Records {
    RecordStore store;
    std::vector<PDeathRecord> list;
    void add(std::vector<std::string> texts) {
        RecordFields fields;
        // A short list leaves the later fields as RecordFields made them; texts beyond the last
        // field are dropped.
        for (std::size_t f = 0; f < texts.size() && f < fields.size(); ++f)
            fields[f] = texts[f];
        // The size is read before the push, so the first record gets 0 and each number is the
        // record's index in list.
        list.push_back(store.add(fields, static_cast<std::uint32_t>(list.size())));
    }
};

// Records of ASCII, of bytes whose folding shares letters with the needles and of bytes whose folding
// does not, against needles of every kind: whichever way a record is read, the answer is the slow way's.
TEST(RecordFolder, FindsWhatFoldingEachFieldFinds) {
    Records r;
    r.add({"1", "001", "2", "Smith", "Mary Ann", "W", "F", "30", "Smith, John", "Cole, Ann"});
    r.add({"1", "001", "3", "M\xFCller", "Otto", "", "", "", "M\xFCller, Hans"});
    r.add({"1", "001", "4", "P\xE9rez", "Jos\xE9", "", "", "", "", "", "", "", "", "", "", "", "Fever"});
    // The literals are split because a hex escape takes every hex digit after it: "\xDF" followed
    // directly by "e" would be read as one number.
    r.add({"2", "002", "1",
           "Stra\xDF"
           "e",
           "Lou\xA0"
           "Ann",
           "", "", "", "", "", "", "", "", "", "", "", "\x80 5 \x85"});
    // "AB" and "CD" are neighbouring fields, so the needle "bc" occurs here only across their
    // border.
    r.add({"2", "002", "2",
           "\x8A"
           "imek",
           "\xBD",
           "\xB4"
           "x",
           "AB", "CD",
           "\x8C"
           "hler"});
    std::string everyHighByte;
    // An int counter can pass 0xFF and end the loop; an unsigned char would wrap to 0 and never
    // stop.
    for (int b = 0x80; b <= 0xFF; ++b)
        everyHighByte.push_back(static_cast<char>(b));
    // Field 3 gets the bytes 0x80 to 0xBF, field 4 the bytes 0xC0 to 0xFF.
    r.add({"9", "999", "9", everyHighByte.substr(0, 64), everyHighByte.substr(64)});

    // Needles are UTF-8 while the records hold single bytes: "\xE2\x82\xAC" is the euro sign, byte
    // 0x80 in Windows-1252. A needle need not occur anywhere, since only agreement with the slow
    // way is asserted.
    std::vector<std::string> needles = {"smith",
                                        "ann",
                                        "mary ann",
                                        "hans",
                                        "ller",
                                        "muller",
                                        "mul",
                                        "ul",
                                        "perez",
                                        "jose",
                                        "se",
                                        "fever",
                                        "strasse",
                                        "ss",
                                        "sse",
                                        "lou ann",
                                        "ou",
                                        "u a",
                                        "\xE2\x82\xAC 5",
                                        "5 ...",
                                        "...",
                                        "simek",
                                        "1\xE2\x81\x84"
                                        "2",
                                        " x",
                                        "bc",
                                        "oehler",
                                        "\xC5\x93hler",
                                        "ab",
                                        "dc",
                                        "e",
                                        "z",
                                        "9"};
    for (int b = 0x80; b <= 0xFF; ++b) // what each high byte folds to, as a needle of its own
        needles.emplace_back(folding::foldedByte(static_cast<unsigned char>(b)));
    // One folder serves all needles and records, so nothing it keeps from one call may change the
    // next answer.
    RecordFolder folder;
    for (const std::string& text : needles) {
        // find places an empty needle at position 0 of any text, so the slow way would say yes
        // whatever the field holds.
        if (text.empty())
            continue;
        const FieldNeedle needle(text);
        for (PDeathRecord rec : r.list)
            EXPECT_EQ(folder.inOneField(rec, RecordFolder::fieldsAbove127(rec), needle),
                      inSomeFoldedField(rec, text))
                << "needle '" << text << "', record " << rec->Ordinal;
    }
}

// Bit f stands for field f. The first record has high bytes in fields 3, 8 and 21, giving 8 + 256
// + 2097152 = 2097416.
TEST(RecordFolder, MarksTheFieldsAbove127) {
    Records r;
    r.add({"1", "001", "3", "M\xFCller", "Otto", "", "", "",    "M\xFCller, Hans", "", "", "", "", "",
           "",  "",    "",  "",          "",     "", "", "\xFF"});
    r.add({"1", "001", "4", "Miller"});
    EXPECT_EQ(RecordFolder::fieldsAbove127(r.list[0]), (1u << 3) | (1u << 8) | (1u << 21));
    EXPECT_EQ(RecordFolder::fieldsAbove127(r.list[1]), 0u);
}

// A needle found only across the end of one field and the start of the next is not found.
TEST(RecordFolder, NeverAcrossTwoFields) {
    Records r;
    r.add({"1", "001", "1", "Smith", "John"});
    // Only field 3 has a high byte, so the border lies between a field in the mask and one outside
    // it.
    r.add({"1", "001", "1", "M\xFC", "ller"});
    RecordFolder folder;
    EXPECT_FALSE(
        folder.inOneField(r.list[0], RecordFolder::fieldsAbove127(r.list[0]), FieldNeedle("smithjohn")));
    EXPECT_FALSE(folder.inOneField(r.list[0], RecordFolder::fieldsAbove127(r.list[0]), FieldNeedle("hj")));
    EXPECT_TRUE(folder.inOneField(r.list[0], RecordFolder::fieldsAbove127(r.list[0]), FieldNeedle("john")));
    EXPECT_FALSE(
        folder.inOneField(r.list[1], RecordFolder::fieldsAbove127(r.list[1]), FieldNeedle("muller")));
    EXPECT_FALSE(folder.inOneField(r.list[1], RecordFolder::fieldsAbove127(r.list[1]), FieldNeedle("ul")));
    // The byte 0xFC folds to "u", so "mu" lies wholly within field 3.
    EXPECT_TRUE(folder.inOneField(r.list[1], RecordFolder::fieldsAbove127(r.list[1]), FieldNeedle("mu")));
    // The number fields "001" and "1" would give "0011" if joined, yet neither holds "11" alone.
    EXPECT_FALSE(folder.inOneField(r.list[1], RecordFolder::fieldsAbove127(r.list[1]), FieldNeedle("11")));
}

} // namespace
