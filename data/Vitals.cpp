// Age, marital state, sex, occupation and cause of death, as the clerk wrote them.

#include "Vitals.h"

#include "Tables.h"

namespace mrvgen {
namespace {

// Ages under one year, in hours, days, weeks or months.
std::string ageUnderOneYear(Rng& rng, AgeGroup g) {
    // The limits are cumulative, here and in the other rolls: 60 percent stillborn, 20 blank, 10 a
    // zero and 10 in two words. A roll of 73 passes the first limit, stops at 80 and leaves the
    // column blank.
    if (g == AgeGroup::Stillborn) {
        const unsigned roll = rng.below(100);
        return roll < 60 ? "stillborn" : roll < 80 ? "" : roll < 90 ? "0" : "still born";
    }
    if (g == AgeGroup::Days) {
        const unsigned roll = rng.below(100);
        if (roll < 12)
            return cat(num(rng.range(1, 23)), " hrs");
        if (roll < 22)
            return "1 day";
        if (roll < 85)
            return cat(num(rng.range(2, 29)), " days");
        return cat(num(rng.range(1, 4)), " wks");
    }
    const int m = rng.range(1, 11);
    const unsigned roll = rng.below(100);
    if (roll < 60)
        return cat(num(m), m == 1 ? " mo" : " mos");
    if (roll < 85)
        return cat(num(m), " mo");
    return cat(num(m), " months");
}

// The ranges adjoin without overlap, so an age belongs to one group. The default serves Aged, as
// ageText handles the groups under one year before calling. Three percent of the aged may reach
// 104, and 8 of those 35 ages lie above 96, so about 7 in 1000 do.
int drawYears(Rng& rng, AgeGroup g) {
    int lo = 1, hi = 4;
    switch (g) {
    case AgeGroup::Toddler:
        lo = 1;
        hi = 4;
        break;
    case AgeGroup::Child:
        lo = 5;
        hi = 14;
        break;
    case AgeGroup::Young:
        lo = 15;
        hi = 29;
        break;
    case AgeGroup::Middle:
        lo = 30;
        hi = 49;
        break;
    case AgeGroup::Elder:
        lo = 50;
        hi = 69;
        break;
    default:
        lo = 70;
        hi = rng.odds(300) ? 104 : 96;
        break;
    }
    return rng.range(lo, hi);
}

// One roll decides the form. Toddlers spend the values below 300 on years with months, so a bare
// number is left with 300 to 779, 48 percent, where the older groups have 78.
std::string yearsText(Rng& rng, AgeGroup g, int years) {
    const unsigned roll = rng.below(1000);
    if (g == AgeGroup::Toddler && roll < 300) {
        const int m = rng.range(1, 11);
        std::string s = cat(num(years), years == 1 ? " yr " : " yrs ", num(m), m == 1 ? " mo" : " mos");
        // Keeps the text within 10 characters: "1 yr 3 mos" has exactly 10 and stays, "2 yrs 3
        // mos" has 11 and becomes "2 y 3 m".
        if (s.size() > 10)
            s = cat(num(years), " y ", num(m), " m");
        return s;
    }
    if (roll < 780)
        return num(years);
    if (roll < 900)
        return cat(num(years), " yrs");
    if (roll < 940)
        return cat(num(years), " years");
    if (roll < 975)
        return cat(num(years), "?");
    return cat("abt ", num(years));
}

// Days, weeks, months or years, by the kind of illness; not for the stillborn.
std::string illnessLength(Rng& rng, Illness kind) {
    const unsigned roll = rng.below(100);
    switch (kind) {
    case Illness::Infant:
        if (roll < 25)
            return "from birth";
        if (roll < 70)
            return cat(num(rng.range(2, 20)), " days");
        if (roll < 85)
            return cat(num(rng.range(1, 3)), " wks");
        return cat(num(rng.range(3, 20)), " hours");
    case Illness::Acute:
        if (roll < 55)
            return cat(num(rng.range(2, 21)), " days");
        if (roll < 80)
            return cat(num(rng.range(1, 6)), " weeks");
        if (roll < 90)
            return "1 week";
        return cat(num(rng.range(2, 4)), " mos");
    case Illness::Chronic:
        if (roll < 40)
            return cat(num(rng.range(2, 11)), " months");
        if (roll < 75)
            return cat(num(rng.range(2, 12)), " years");
        if (roll < 85)
            return "1 year";
        if (roll < 93)
            return "several years";
        return "long time";
    // Meant for Sudden. Stillborn would land here too, which is why duration returns before
    // calling for that kind.
    default:
        if (roll < 40)
            return "sudden";
        if (roll < 65)
            return "instantly";
        if (roll < 80)
            return "few minutes";
        return cat(num(rng.range(1, 12)), " hours");
    }
}

} // namespace

// A group's share is the gap between its limit and the one before: Months gets 24 - 10 = 14
// percent, Aged the 20 from 80 up.
AgeGroup drawAgeGroup(Rng& rng) {
    const unsigned roll = rng.below(100);
    return roll < 3    ? AgeGroup::Stillborn
           : roll < 10 ? AgeGroup::Days
           : roll < 24 ? AgeGroup::Months
           : roll < 33 ? AgeGroup::Toddler
           : roll < 38 ? AgeGroup::Child
           : roll < 48 ? AgeGroup::Young
           : roll < 63 ? AgeGroup::Middle
           : roll < 80 ? AgeGroup::Elder
                       : AgeGroup::Aged;
}

std::string ageText(Rng& rng, AgeGroup g, int& years) {
    years = 0;
    if (rng.odds(80))
        return rng.odds(7000) ? "" : "---";
    // Relies on AgeGroup being declared from youngest to oldest, as do the other <= tests in this
    // file. years stays 0 on this path.
    if (g <= AgeGroup::Months)
        return ageUnderOneYear(rng, g);
    years = drawYears(rng, g);
    return yearsText(rng, g, years);
}

// state: 0 single, 1 married, 2 widowed
std::string maritalText(Rng& rng, AgeGroup g, int years, bool male, int& state) {
    const unsigned roll = rng.below(100);
    switch (g) {
    case AgeGroup::Young: state = roll < 50 ? 0 : roll < 95 ? 1 : 2; break;
    case AgeGroup::Middle: state = roll < 12 ? 0 : roll < 82 ? 1 : 2; break;
    case AgeGroup::Elder: state = roll < 10 ? 0 : roll < 65 ? 1 : 2; break;
    case AgeGroup::Aged: state = roll < 10 ? 0 : roll < 45 ? 1 : 2; break;
    default: state = 0; break;
    }
    // Catches ages 15 and 16, which fall in Young and may have drawn a marriage above. An age left
    // out arrives as years 0 and keeps the state drawn for its group.
    if (years > 0 && years < 17)
        state = 0;
    // A second roll picks the spelling. state is already set, so even when the column is left
    // blank or dashed, occupation and causeOfDeath can still go by the real marital state.
    const unsigned style = rng.below(100);
    if (style < 3)
        return rng.odds(5000) ? "---" : "";
    const bool letter = style < 22;
    switch (state) {
    case 1: return letter ? "M" : (style < 30 ? "Married" : "married");
    case 2:
        if (letter)
            return "W";
        return male ? "widower" : (style < 40 ? "widowed" : "widow");
    default:
        // This takes the style values that would give S or Single, so an infant's column, if it
        // holds a word, reads single in lower case.
        if (g <= AgeGroup::Months && style < 50)
            return "";
        return letter ? "S" : (style < 30 ? "Single" : "single");
    }
}

std::string sexText(Rng& rng, bool male) {
    const unsigned roll = rng.below(1000);
    if (roll < 2)
        return "";
    if (roll < 400)
        return male ? "m" : "f";
    if (roll < 850)
        return male ? "M" : "F";
    if (roll < 970)
        return male ? "male" : "female";
    return male ? "Male" : "Female";
}

std::string occupation(Rng& rng, AgeGroup g, bool male, int marital) {
    if (rng.odds(250))
        return rng.odds(5000) ? "" : "---";
    std::string s;
    if (g <= AgeGroup::Toddler)
        return rng.odds(8000) ? "" : kChildWork.pick(rng);
    if (g == AgeGroup::Child)
        s = kChildWork.pick(rng);
    else if (!male) {
        s = kWomenWork.pickCommon(rng);
        if (marital == 0 && s.compare(0, 5, "house") == 0)
            s = rng.odds(5000) ? "at home" : "domestic";
    } else if (g == AgeGroup::Aged)
        s = kOldMenWork.pickCommon(rng);
    else
        s = kMenWork.pickCommon(rng);
    if (rng.below(100) < 28)
        capitalize(s);
    return s;
}

// The order of the tests matters: a chance applies to whoever is left, and its number is drawn
// only when the test is reached. Of the Elder who get past the sudden and childbirth branches, 35
// percent take an old-age cause, 35 percent of the other 65, about 23, a chronic one, and the
// remaining 42 an adult one.
Cause causeOfDeath(Rng& rng, const Person& p) {
    Cause c;
    if (p.group == AgeGroup::Stillborn) {
        c.kind = Illness::Stillborn;
        c.text = rng.odds(7000) ? "stillborn" : "still birth";
    } else if (rng.odds(3)) {
        c.text = kLongCauses.pick(rng);
        c.kind = Illness::Chronic;
    } else if (rng.below(100) < 7) {
        c.text = kSuddenCauses.pickCommon(rng);
        c.kind = Illness::Sudden;
    } else if (p.group <= AgeGroup::Months) {
        c.text = kInfantCauses.pickCommon(rng);
        c.kind = Illness::Infant;
    } else if (p.group <= AgeGroup::Child) {
        c.text = kChildCauses.pickCommon(rng);
    } else if (!p.male && p.years >= 16 && p.years <= 45 && p.marital != 0 && rng.below(100) < 22) {
        // A woman whose age was left out has years 0 and fails the lower limit, so she cannot get
        // these causes.
        c.text = kChildbirthCauses.pick(rng);
    } else if (p.group == AgeGroup::Aged || (p.group == AgeGroup::Elder && rng.below(100) < 35)) {
        c.text = kOldCauses.pickCommon(rng);
        c.kind = rng.below(100) < 60 ? Illness::Chronic : Illness::Acute;
    } else if (rng.below(100) < 35) {
        c.text = kChronicCauses.pickCommon(rng);
        c.kind = Illness::Chronic;
    } else {
        c.text = kAdultCauses.pickCommon(rng);
    }
    return c;
}

std::string duration(Rng& rng, Illness kind) {
    const unsigned odd = rng.below(100);
    if (odd < 9)
        return "";
    if (odd < 12)
        return "---";
    if (kind == Illness::Stillborn)
        return rng.odds(5000) ? "" : "---";
    std::string s = illnessLength(rng, kind);
    if (rng.odds(150))
        s += "?";
    // Changes only a first letter from a to z: "sudden" becomes "Sudden", while "3 weeks" stays as
    // it is.
    if (rng.below(100) < 15)
        capitalize(s);
    return s;
}

} // namespace mrvgen
