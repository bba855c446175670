#include "PersonCriteria.h"

#include "Folding.h"
#include "PersonRules.h"
#include "Soundex.h"

namespace {

bool yearInRange(int year) { return year >= 1 && year <= 9999; }
bool ageInRange(int age) { return age >= 0 && age <= MaxAge; }

// A whole number of decimal digits only, at most `limit`.
std::optional<int> wholeNumber(QStringView text, int limit) {
    if (text.isEmpty())
        return std::nullopt;
    int value = 0;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        value = value * 10 + (u - u'0');
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

bool isUnknownDigit(char16_t u) { return u == u'?' || u == u'-' || u == u'_' || u == u'x' || u == u'X'; }

using Why = CriteriaProblem::Why;

std::optional<CriteriaProblem> emptyText(const std::optional<QString>& text, Criterion criterion) {
    if (text && trimBlanks(*text).isEmpty())
        return CriteriaProblem{criterion, Why::Empty};
    return std::nullopt;
}

} // namespace

std::optional<CriteriaProblem> validateCriteria(const PersonCriteria& c) {
    if (!c.surname && !c.given && !c.parent && !c.place && !c.interment && !c.cause && !c.anywhere &&
        !c.fromYear && !c.toYear && !c.fromAge && !c.toAge && !c.sex)
        return CriteriaProblem{Criterion::None, Why::NoCriterion};

    if (auto p = emptyText(c.surname, Criterion::Surname))
        return p;
    // Begins, exact and pattern compare the surnames' letters and digits alone ("obrien" is "O'Brien").
    if (c.surname && c.surnameMatch == SurnameMatch::Pattern &&
        person::lettersAndDigits(folding::foldText(trimBlanks(*c.surname)), true).empty())
        return CriteriaProblem{Criterion::Surname, Why::NoLetterInPattern};
    if (c.surname && (c.surnameMatch == SurnameMatch::Begins || c.surnameMatch == SurnameMatch::Exact) &&
        person::lettersAndDigits(folding::foldText(trimBlanks(*c.surname)), false).empty())
        return CriteriaProblem{Criterion::Surname, Why::NoLetterOrDigit};
    const bool soundsLike =
        c.surnameMatch == SurnameMatch::Sounds || c.surnameMatch == SurnameMatch::DaitchMokotoff;
    // Either code needs a letter a to z (Soundex and Daitch-Mokotoff keep the same letters).
    if (c.surname && soundsLike && !soundex(folding::foldText(trimBlanks(*c.surname))))
        return CriteriaProblem{Criterion::Surname, Why::NoLetterToSound};
    if (c.given && person::collapseBlanks(folding::foldText(trimBlanks(*c.given))).empty())
        return CriteriaProblem{Criterion::Given, Why::Empty};
    if (auto p = emptyText(c.parent, Criterion::Parent))
        return p;
    if (auto p = emptyText(c.place, Criterion::Place))
        return p;
    if (auto p = emptyText(c.interment, Criterion::Interment))
        return p;
    if (auto p = emptyText(c.cause, Criterion::Cause))
        return p;
    if (auto p = emptyText(c.anywhere, Criterion::Anywhere))
        return p;
    if (c.fromYear && !yearInRange(*c.fromYear))
        return CriteriaProblem{Criterion::FromYear, Why::NotAYear};
    if (c.toYear && !yearInRange(*c.toYear))
        return CriteriaProblem{Criterion::ToYear, Why::NotAYear};
    if (c.fromYear && c.toYear && *c.fromYear > *c.toYear)
        return CriteriaProblem{Criterion::ToYear, Why::ToBeforeFrom};
    if (c.fromAge && !ageInRange(*c.fromAge))
        return CriteriaProblem{Criterion::FromAge, Why::NotAnAge};
    if (c.toAge && !ageInRange(*c.toAge))
        return CriteriaProblem{Criterion::ToAge, Why::NotAnAge};
    if (c.fromAge && c.toAge && *c.fromAge > *c.toAge)
        return CriteriaProblem{Criterion::ToAge, Why::ToBeforeFrom};
    return std::nullopt;
}

QString trimBlanks(const QString& text) {
    const auto blank = [](QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    return start == 0 && end == text.size() ? text : text.mid(start, end - start);
}

std::optional<SurnameMatch> parseSurnameMatch(QStringView text) {
    if (text == u"begins")
        return SurnameMatch::Begins;
    if (text == u"exact")
        return SurnameMatch::Exact;
    if (text == u"sounds")
        return SurnameMatch::Sounds;
    if (text == u"dm")
        return SurnameMatch::DaitchMokotoff;
    if (text == u"pattern")
        return SurnameMatch::Pattern;
    return std::nullopt;
}

std::optional<int> parseYear(QStringView text) {
    const std::optional<int> value = wholeNumber(text, 9999);
    if (!value || !yearInRange(*value))
        return std::nullopt;
    return value;
}

std::optional<int> parseYearBound(QStringView text, YearBound bound) {
    if (const std::optional<int> year = parseYear(text))
        return year;
    // Four characters: two digits, maybe more, then one or more unknown digits to the end.
    if (text.size() != 4)
        return std::nullopt;
    qsizetype digits = 0;
    while (digits < 4 && text[digits] >= u'0' && text[digits] <= u'9')
        ++digits;
    if (digits < 2 || digits == 4)
        return std::nullopt;
    int year = 0;
    for (qsizetype i = 0; i < 4; ++i) {
        if (i >= digits && !isUnknownDigit(text[i].unicode()))
            return std::nullopt;
        year = year * 10 + (i < digits ? text[i].unicode() - u'0' : bound == YearBound::From ? 0 : 9);
    }
    if (!yearInRange(year))
        return std::nullopt;
    return year;
}

std::optional<int> parseAge(QStringView text) { return wholeNumber(text, MaxAge); }
