// Dates as the clerk wrote them, including the "Thanksgiving" entries.

#include "Dates.h"

#include "Oddities.h"
#include "Tables.h"

namespace mrvgen {
namespace {

std::string monthText(Rng& rng, int m) {
    const unsigned roll = rng.below(100);
    std::string s;
    if (roll < 52) {
        s = (m == 9 && rng.odds(6000)) ? "Sept" : kMonthShort[m - 1];
    } else if (roll < 60) {
        s = (m == 9 && rng.odds(5000)) ? "Sept" : kMonthShort[m - 1];
        if (m != 5)
            s += '.';
    } else if (roll < 87) {
        s = kMonthFull[m - 1];
    } else if (roll < 96) {
        s = kMonthFull[m - 1];
        lowerFirst(s);
    } else {
        s = kMonthShort[m - 1];
        lowerFirst(s);
    }
    return s;
}

std::string dayText(Rng& rng, int d) {
    const unsigned roll = rng.below(1000);
    if (roll < 880)
        return num(d);
    if (roll < 990)
        return ordinal(d);
    return num(d) + "?";
}

// "Jan 7 1893" and the other ways the clerk wrote a date in the later columns.
std::string shortDate(Rng& rng, const Date& dt) {
    const unsigned roll = rng.below(100);
    const std::string mon = (dt.m == 9 && rng.odds(5000)) ? "Sept" : kMonthShort[dt.m - 1];
    if (roll < 72)
        return cat(mon, " ", num(dt.d), " ", num(dt.y));
    if (roll < 82)
        return cat(mon, dt.m == 5 ? "" : ".", " ", num(dt.d), ", ", num(dt.y));
    if (roll < 94)
        return cat(num(dt.m), "/", num(dt.d), "/", num(dt.y));
    if (roll < 97)
        return cat(num(dt.m), "-", num(dt.d), "-", num(dt.y % 100 < 10 ? dt.y : dt.y % 100));
    return cat(kMonthFull[dt.m - 1], " ", num(dt.d), " ", num(dt.y));
}

} // namespace

DeathDate deathDate(Rng& rng, std::int64_t dayNumber) {
    Date death = civilFromDays(dayNumber);
    std::string month = monthText(rng, death.m);
    std::string dayOfMonth = dayText(rng, death.d);
    if (death.m == 11 && rng.odds(450)) {
        death.d = thanksgivingDay(death.y);
        dayNumber = daysFromCivil(death.y, death.m, death.d);
        if (rng.odds(5000)) {
            month = rng.odds(8500) ? "Thanksgiving" : "thanksgiving";
            dayOfMonth.clear();
        } else {
            month = "Nov";
            dayOfMonth = rng.odds(8500) ? "Thanksgiving" : "Thanksgiving Day";
        }
    } else {
        markDate(rng, month, dayOfMonth);
    }
    std::string year = num(death.y);
    if (rng.odds(50))
        year += "?";
    return {month, dayOfMonth, year, dayNumber};
}

BurialDates burialDates(Rng& rng, std::int64_t died) {
    BurialDates dates;
    const unsigned odd = rng.below(100);
    const std::int64_t buried = died + (odd < 6 ? 0 : odd < 60 ? 1 : odd < 90 ? 2 : 3);
    if (odd >= 96)
        dates.buried = odd == 99 ? "---" : "";
    else
        dates.buried = shortDate(rng, civilFromDays(buried));
    const std::int64_t recorded = buried + rng.range(2, 50);
    dates.recorded = rng.odds(350) ? "" : shortDate(rng, civilFromDays(recorded));
    return dates;
}

} // namespace mrvgen
