// The calendar and the Thanksgiving rule are written again on purpose rather
// than borrowed from the viewer's records library: the generator must stay
// independent of the code it feeds, so that a fault in the import cannot hide
// itself in the test data.

#include "Calendar.h"

namespace mrvgen {

std::int64_t daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = static_cast<int>(y - era * 400);
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Date civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = static_cast<int>(z - era * 146097);
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp < 10 ? mp + 3 : mp - 9;
    const int y = static_cast<int>(yoe + era * 400) + (m <= 2);
    return {y, m, d};
}

// 0 Sunday .. 6 Saturday; the first of January 1970 was a Thursday.
int weekday(std::int64_t z) { return static_cast<int>(((z + 4) % 7 + 7) % 7); }

// The day the register's "Thanksgiving" means: Thanksgiving as the President proclaimed it, the last
// Thursday of November until 1938 (the 30th in a November of five Thursdays, such as 1899's), the 23rd,
// 21st and 20th in 1939, 1940 and 1941, and the fourth Thursday since 1942.
int thanksgivingDay(int year) {
    if (year == 1939)
        return 23;
    if (year == 1940)
        return 21;
    if (year == 1941)
        return 20;
    int day = 30;
    if (year >= 1942)
        day = 1 + (4 - weekday(daysFromCivil(year, 11, 1)) + 7) % 7 + 21;
    else
        while (weekday(daysFromCivil(year, 11, day)) != 4)
            --day;
    return day;
}

} // namespace mrvgen
