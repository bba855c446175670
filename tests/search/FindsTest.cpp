// The rules of the Go and Find commands, on records of their own.
#include "Finds.h"
#include "CaseName.h"
#include "RecordDraft.h"
#include "RecordStore.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The typed page loses its outer blanks, is filled with zeros on the left and keeps its last three
// characters, so "1234" becomes "234". Text that is no number becomes "000", which the range check
// then refuses.
TEST(GoPage, ThreeDigitsAndTheRangeOfTheList) {
    EXPECT_EQ(goPageText("7"), "007");
    EXPECT_EQ(goPageText(" 12 "), "012");
    EXPECT_EQ(goPageText("1234"), "234");
    EXPECT_EQ(goPageText("Any"), "000");
    const std::vector<std::string_view> pages = {"001", "007", "120"};
    EXPECT_FALSE(pageOutOfRange("001", pages));
    EXPECT_FALSE(pageOutOfRange("120", pages));
    EXPECT_TRUE(pageOutOfRange("121", pages));
    EXPECT_TRUE(pageOutOfRange("000", pages));
    EXPECT_TRUE(pageOutOfRange("001", {})); // an empty list ends below every page
    // Bytes, not numbers: a list ending in "12a" lets "12" through but not "130".
    EXPECT_FALSE(pageOutOfRange("012", {"12a"}));
    // Decided at the second byte, where "3" is above "2". "012" passed although it sorts before
    // the only page, so the first page of a list is no lower limit.
    EXPECT_TRUE(pageOutOfRange("130", {"12a"}));
}

struct FindCase {
    const char* name;
    FindField field;
    std::string text;
    // Index of the first matching record in the list, or -1 when none matches.
    int position;
};
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class FindFirstTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindFirstTest, ComparesTheFieldInTheFormItsBoxLists) {
    const auto draft = [](const char* father, const char* mother, const char* place, const char* interment) {
        RecordDraft d;
        // Clearing first gives the fields a case does not set a defined empty value.
        d.clear();
        d.Father = father;
        d.Mother = mother;
        d.PlaceOfDeath = place;
        d.PlaceOfInterment = interment;
        return d;
    };
    // Record 1 holds the stored forms and record 2 holds literally what the boxes list for them:
    // "near Oak Grove" is listed as "Oak Grove, near", " Oak---Grove " as "OakGrove". Searching
    // for a listed form must therefore stop at 1; a comparison of stored texts would give 2.
    const RecordDraft drafts[] = {
        draft("Smith, John", "Roe, Mary", "Brenholm", "Zion Cem."),
        draft("SMITH, JOHN", "", "near Oak Grove", " Oak---Grove "),
        draft("Smith, John", "Roe, Mary", "Oak Grove, near", "OakGrove"),
    };
    RecordStore store;
    RecordList records;
    for (const RecordDraft& d : drafts)
        records.push_back(store.add(d, static_cast<std::uint32_t>(records.size())));
    EXPECT_EQ(findFirst(records, GetParam().field, GetParam().text), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(
    Finds, FindFirstTest,
    testing::Values(FindCase{"FatherExactly", FindField::Father, "SMITH, JOHN", 1},
                    FindCase{"FirstOfEqualFathers", FindField::Father, "Smith, John", 0},
                    FindCase{"LetterCaseCounts", FindField::Father, "smith, john", -1},
                    FindCase{"EmptyTextFindsAnEmptyField", FindField::Mother, "", 1},
                    FindCase{"PlaceAsListed", FindField::PlaceOfDeath, "Oak Grove, near", 1},
                    FindCase{"PlaceAsStoredIsNotListed", FindField::PlaceOfDeath, "near Oak Grove", -1},
                    FindCase{"IntermentDashesRemoved", FindField::PlaceOfInterment, "OakGrove", 1},
                    FindCase{"IntermentWithBlanksNotListed", FindField::PlaceOfInterment, " Oak---Grove ",
                             -1},
                    FindCase{"Nothing", FindField::Father, "Brown, Al", -1}),
    caseName<FindCase>);

} // namespace
