#include "PersonCriteria.h"

#include "Folding.h"
#include "PersonRules.h"
#include "Soundex.h"

namespace {

bool yearInRange(int year) { return year >= 1 && year <= 9999; }

using Why = CriteriaProblem::Why;

std::optional<CriteriaProblem> emptyText(const std::optional<QString>& text, Criterion criterion) {
    if (text && trimBlanks(*text).isEmpty())
        return CriteriaProblem{criterion, Why::Empty};
    return std::nullopt;
}

} // namespace

std::optional<CriteriaProblem> validateCriteria(const PersonCriteria& c) {
    if (!c.surname && !c.given && !c.parent && !c.place && !c.interment && !c.cause && !c.anywhere &&
        !c.fromYear && !c.toYear)
        return CriteriaProblem{Criterion::None, Why::NoCriterion};

    if (auto p = emptyText(c.surname, Criterion::Surname))
        return p;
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
    if (text.isEmpty())
        return std::nullopt;
    int value = 0;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        value = value * 10 + (u - u'0');
        if (value > 9999)
            return std::nullopt;
    }
    if (value < 1)
        return std::nullopt;
    return value;
}
