#include "PersonCriteria.h"

#include "Folding.h"
#include "PersonRules.h"
#include "Soundex.h"

namespace {

bool yearInRange(int year) { return year >= 1 && year <= 9999; }

std::optional<CriteriaProblem> emptyText(const std::optional<QString>& text, Criterion criterion,
                                         const char* message) {
    if (text && trimBlanks(*text).isEmpty())
        return CriteriaProblem{criterion, QString::fromLatin1(message)};
    return std::nullopt;
}

} // namespace

std::optional<CriteriaProblem> validateCriteria(const PersonCriteria& c) {
    if (!c.surname && !c.given && !c.parent && !c.place && !c.interment && !c.cause && !c.anywhere &&
        !c.fromYear && !c.toYear)
        return CriteriaProblem{Criterion::None, QStringLiteral("Give at least one criterion to search for.")};

    if (auto p = emptyText(c.surname, Criterion::Surname, "The surname is empty."))
        return p;
    const bool soundsLike =
        c.surnameMatch == SurnameMatch::Sounds || c.surnameMatch == SurnameMatch::DaitchMokotoff;
    // Either code needs a letter a to z (Soundex and Daitch-Mokotoff keep the same letters).
    if (c.surname && soundsLike && !soundex(folding::foldText(trimBlanks(*c.surname))))
        return CriteriaProblem{
            Criterion::Surname,
            QStringLiteral("A surname to sound like needs at least one letter from a to z.")};
    if (c.given && person::collapseBlanks(folding::foldText(trimBlanks(*c.given))).empty())
        return CriteriaProblem{Criterion::Given, QStringLiteral("The given names are empty or only blanks.")};
    if (auto p = emptyText(c.parent, Criterion::Parent, "The parent's name is empty."))
        return p;
    if (auto p = emptyText(c.place, Criterion::Place, "The place of death is empty."))
        return p;
    if (auto p = emptyText(c.interment, Criterion::Interment, "The place of interment is empty."))
        return p;
    if (auto p = emptyText(c.cause, Criterion::Cause, "The cause of death is empty."))
        return p;
    if (auto p = emptyText(c.anywhere, Criterion::Anywhere, "The text to find anywhere is empty."))
        return p;
    if (c.fromYear && !yearInRange(*c.fromYear))
        return CriteriaProblem{Criterion::FromYear,
                               QStringLiteral("The from year must be a whole number from 1 to 9999.")};
    if (c.toYear && !yearInRange(*c.toYear))
        return CriteriaProblem{Criterion::ToYear,
                               QStringLiteral("The to year must be a whole number from 1 to 9999.")};
    if (c.fromYear && c.toYear && *c.fromYear > *c.toYear)
        return CriteriaProblem{Criterion::ToYear, QStringLiteral("The to year is before the from year.")};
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
