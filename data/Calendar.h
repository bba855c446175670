#pragma once

#include <cstdint>

namespace mrvgen {

// Proleptic Gregorian dates, with days counted from 1970-01-01.
struct Date {
    int y, m, d;
};

std::int64_t daysFromCivil(int y, int m, int d);
Date civilFromDays(std::int64_t z);
// 0 Sunday .. 6 Saturday
int weekday(std::int64_t z);
// Day of November the register's "Thanksgiving" means in `year`.
int thanksgivingDay(int year);

} // namespace mrvgen
