// How the figures group, label and order the rows of causes, and which records each row lists.
#include "Figures.h"
#include "RecordStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records with only a cause of death, in file order.
struct Causes {
    RecordStore store;
    RecordList records;

    explicit Causes(const std::vector<std::string>& causes) {
        for (const std::string& cause : causes) {
            RecordFields fields{};
            fields[static_cast<std::size_t>(Field::CauseOfDeath)] = cause;
            records.push_back(store.add(fields, static_cast<std::uint32_t>(records.size())));
        }
    }
};

struct Expected {
    std::string label;
    std::vector<std::uint32_t> ordinals;
};

void expectRows(const std::vector<std::string>& causes, const std::vector<Expected>& expected) {
    const Causes c(causes);
    const figures::Table table = figures::count(figures::Kind::Cause, c.records);
    const figures::Table counts =
        figures::count(figures::Kind::Cause, c.records, figures::Detail::CountsOnly);
    ASSERT_EQ(table.rows.size(), expected.size());
    ASSERT_EQ(counts.rows.size(), expected.size());
    EXPECT_EQ(table.total, causes.size());
    EXPECT_EQ(counts.total, causes.size());
    for (std::size_t r = 0; r < expected.size(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(table.rows[r].label, expected[r].label);
        EXPECT_EQ(table.rows[r].ordinals, expected[r].ordinals);
        EXPECT_EQ(table.rows[r].count, expected[r].ordinals.size());
        // Counting alone gives the same rows, with no records listed.
        EXPECT_EQ(counts.rows[r].label, expected[r].label);
        EXPECT_EQ(counts.rows[r].count, expected[r].ordinals.size());
        EXPECT_TRUE(counts.rows[r].ordinals.empty());
    }
}

TEST(FiguresCount, CausesWrittenAlikeAreOneRowLabelledByTheirMostFrequentForm) {
    // "FEVER " is the form "FEVER"; "fever" is met most often.
    expectRows({"Fever", "fever", "FEVER ", "Croup", "fever", "Croup", "croup", ""},
               {{"fever", {0, 1, 2, 4}}, {"Croup", {3, 5, 6}}, {"not given", {7}}});
}

TEST(FiguresCount, EqualCountsComeInTheOrderTheirLabelsWereFirstMet) {
    // Both rows count three; "ay" was met first, but its label "Ay" only after "by".
    expectRows({"ay", "by", "Ay", "Ay", "by", "by"}, {{"by", {1, 4, 5}}, {"Ay", {0, 2, 3}}});
    // A tie of forms within a row: the one met first labels it.
    expectRows({"Bx", "Ax", "ax", "bx"}, {{"Bx", {0, 3}}, {"Ax", {1, 2}}});
}

TEST(FiguresCount, ManyCausesMetOnceEachFollowInFileOrder) {
    std::vector<std::string> causes;
    // "Fits" once, then "FITS" twice: the row of the three is labelled "FITS" and comes first.
    std::vector<Expected> expected = {{"FITS", {}}};
    for (std::uint32_t i = 0; i < 3000; ++i) {
        if (i % 1000 == 7) {
            expected[0].ordinals.push_back(static_cast<std::uint32_t>(causes.size()));
            causes.push_back(i == 7 ? "Fits" : "FITS");
        }
        expected.push_back({"Cause " + std::to_string(i), {static_cast<std::uint32_t>(causes.size())}});
        causes.push_back("Cause " + std::to_string(i));
    }
    expectRows(causes, expected);
}

} // namespace
