// A record's texts as every view takes them: the name in lists and exports without a stray comma, the
// record view's Name row as it always was, and the list columns.
#include "RecordTexts.h"
#include "CaseName.h"
#include "Collation.h"
#include "Import.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

// One register line and its two forms of the name. The list leaves out the comma when a part is
// missing; the Name row joins both parts with ", " regardless, so a surname alone reads "Smith, ".
struct NameCase {
    const char* name;
    const char* line; // a register line: book, page, line, surname, given names, ...
    QString listed;
    QString nameRow;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class RecordNames : public testing::TestWithParam<NameCase> {};

TEST_P(RecordNames, ListedWithoutStrayCommasShownAsTheRecordViewShowsIt) {
    // Static, so the cases share one collation and it outlives the registers loaded with it.
    static const Collation collation(QStringLiteral("en_US"));
    const std::unique_ptr<LoadedRegister> reg = LoadRecords(GetParam().line, collation);
    // Stops here if the line was not read as one record, before the first element is used.
    ASSERT_EQ(reg->fileOrder.size(), 1u);
    // The record belongs to the loaded register, so reg has to stay alive while rec is used.
    const TDeathRecord& rec = *reg->fileOrder[0];
    EXPECT_EQ(recordtexts::listedName(rec), GetParam().listed);
    // The last argument is the position in the list, which has no effect on the name.
    EXPECT_EQ(recordtexts::listColumnText(recordtexts::ListColumn::Name, rec, 0), GetParam().listed);
    EXPECT_EQ(recordtexts::nameRow(rec), GetParam().nameRow);
    EXPECT_EQ(recordtexts::valueTexts(rec)[RowName], GetParam().nameRow);
}

// A pair of quotes in the line is an empty field. The last case is split after the byte F1 because
// the "a" that follows would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(Names, RecordNames,
                         testing::Values(NameCase{"Both", "1,001,1,Smith,John", "Smith, John", "Smith, John"},
                                         NameCase{"SurnameOnly", "1,001,1,Smith,\"\"", "Smith", "Smith, "},
                                         NameCase{"GivenNamesOnly", "1,001,1,\"\",Zoe", "Zoe", ", Zoe"},
                                         NameCase{"Neither", "1,001,1,\"\",\"\"", "", ", "},
                                         NameCase{"Windows1252",
                                                  "1,001,1,Pe\xf1"
                                                  "a,Jos\xe9",
                                                  "Pe\u00f1a, Jos\u00e9", "Pe\u00f1a, Jos\u00e9"}),
                         caseName<NameCase>);

TEST(RecordTexts, ListColumnsAndWhereARecordStands) {
    static const Collation collation(QStringLiteral("en_US"));
    // The date of death comes in three columns that are shown as one text, and the parents are
    // written given name first but listed surname first: "Sean Quinn" becomes "Quinn, Sean".
    const std::unique_ptr<LoadedRegister> reg = LoadRecords(
        "2,040,3,Quinn,Harold,W,M,50,\"Sean Quinn\",\"Nora Walsh\",M,Ireland,smith,Apr,3,1902,Tolvane\r\n",
        collation);
    ASSERT_EQ(reg->fileOrder.size(), 1u);
    const TDeathRecord& rec = *reg->fileOrder[0];
    using recordtexts::ListColumn;
    // The record number is the position in the list plus one: the loop below passes 7, so 8 is
    // shown, although the register holds a single record.
    const std::pair<ListColumn, QString> expected[] = {
        {ListColumn::RecordNumber, "8"},
        {ListColumn::Name, "Quinn, Harold"},
        {ListColumn::Age, "50"},
        {ListColumn::DateOfDeath, "Apr 3 1902"},
        {ListColumn::PlaceOfDeath, "Tolvane"},
        {ListColumn::Father, "Quinn, Sean"},
        {ListColumn::Mother, "Walsh, Nora"},
        {ListColumn::BookPageLine, "2 / 040 / 3"},
    };
    for (const auto& [column, text] : expected)
        EXPECT_EQ(recordtexts::listColumnText(column, rec, 7), text) << static_cast<int>(column);
    EXPECT_EQ(recordtexts::bookPageLine(rec), QStringLiteral("2 / 040 / 3"));
    // The titles are indexed by the number of the Field. Checking one in the middle and the last
    // one notices a title added or dropped without its field.
    EXPECT_EQ(recordtexts::FieldTitles[static_cast<std::size_t>(Field::GivenNames)], "Given Names");
    EXPECT_EQ(recordtexts::FieldTitles.back(), "Notes");
}

} // namespace
