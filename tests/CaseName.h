#pragma once

#include <gtest/gtest.h>

#include <string>

// Names each case of a parameterised test after its `name`, so that CTest lists it by that name:
//     INSTANTIATE_TEST_SUITE_P(Ages, AgeReadingTest, testing::Values(AgeCase{"Years", ...}, ...),
//                              caseName<AgeCase>);
// (A case struct also gets a PrintTo beside it, so that a failure says which case it was.)
template <class Case> std::string caseName(const testing::TestParamInfo<Case>& info) {
    return std::string(info.param.name);
}
