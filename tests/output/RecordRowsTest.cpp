/*
 * Checks that RecordRows uses no label name twice, whether as a caption or as a value, across all
 * its rows.
 */
#include "RecordRows.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(RecordRows, EveryLabelNameIsUsedOnce) {
    std::set<std::string> names;
    for (const RecordRow& row : RecordRows) {
        EXPECT_TRUE(names.insert(row.captionLabel).second) << row.captionLabel;
        EXPECT_TRUE(names.insert(row.valueLabel).second) << row.valueLabel;
    }
    EXPECT_EQ(names.size(), 2u * RecordRowCount);
}

} // namespace
