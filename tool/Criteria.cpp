/*
 * Turns the search options of the command line into one PersonCriteria. criteriaFrom takes the
 * options one after another, mostly through the small readers text, year and age, which give
 * nullopt for an absent option and, for years and ages, throw UsageError for a value that does not
 * parse. The finished set then goes to validateCriteria, and optionOf turns the criterion it
 * complains about back into the option the user typed.
 */
#include "Criteria.h"

#include "Messages.h"

#include <QString>

#include <optional>

namespace {

QString fromUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::optional<QString> text(const Arguments& a, const char* option) {
    const std::optional<std::string> value = a.get(option);
    return value ? std::optional<QString>(fromUtf8(*value)) : std::nullopt;
}

std::optional<int> year(const Arguments& a, const char* option, YearBound bound) {
    const std::optional<std::string> value = a.get(option);
    if (!value)
        return std::nullopt;
    const std::optional<int> y = parseYearBound(fromUtf8(*value), bound);
    if (!y)
        throw UsageError{std::string("--") + option + " needs a whole number from 1 to 9999, not '" + *value +
                         "'"};
    return y;
}

// Tests whether a number was parsed, not its value, so --age-from 0 gives the age 0 and is not
// taken for a missing or bad one.
std::optional<int> age(const Arguments& a, const char* option) {
    const std::optional<std::string> value = a.get(option);
    if (!value)
        return std::nullopt;
    const std::optional<int> years = parseAge(fromUtf8(*value));
    if (!years)
        throw UsageError{std::string("--") + option + " needs a whole number from 0 to 150, not '" + *value +
                         "'"};
    return years;
}

// Gives names with their dashes, for messages; the lookups in Arguments use names without them.
// None gives nullptr, and criteriaFrom then prints the message without an option before it.
const char* optionOf(Criterion criterion) {
    switch (criterion) {
    case Criterion::Surname: return "--surname";
    case Criterion::Given: return "--given";
    case Criterion::Parent: return "--parent";
    case Criterion::Place: return "--place";
    case Criterion::Interment: return "--interment";
    case Criterion::Cause: return "--cause";
    case Criterion::Anywhere: return "--anywhere";
    case Criterion::FromYear: return "--from";
    case Criterion::ToYear: return "--to";
    case Criterion::FromAge: return "--age-from";
    case Criterion::ToAge: return "--age-to";
    case Criterion::None: break;
    }
    return nullptr;
}

} // namespace

// An option that criteriaFrom reads has to be listed here too, or hasCriteria does not notice it.
const std::vector<std::string>& criteriaOptions() {
    static const std::vector<std::string> options = {"surname", "match",     "given",  "variants", "parent",
                                                     "place",   "interment", "cause",  "anywhere", "from",
                                                     "to",      "age-from",  "age-to", "sex"};
    return options;
}

// An option that needs another counts even alone: --variants by itself gives true here, and
// criteriaFrom then rejects it.
bool hasCriteria(const Arguments& a) {
    for (const std::string& option : criteriaOptions())
        if (a.has(option))
            return true;
    return false;
}

// The first problem throws, so one is reported at a time. The order matters: surname is filled
// before --match is looked at, and given and parent before --variants, because those checks read
// c.
PersonCriteria criteriaFrom(const Arguments& a) {
    PersonCriteria c;
    c.surname = text(a, "surname");
    if (const std::optional<std::string> match = a.get("match")) {
        if (!c.surname)
            throw UsageError{"--match needs --surname"};
        const std::optional<SurnameMatch> m = parseSurnameMatch(fromUtf8(*match));
        if (!m)
            throw UsageError{"--match must be begins, exact, sounds, dm or pattern, not '" + *match + "'"};
        c.surnameMatch = *m;
    }
    c.given = text(a, "given");
    c.parent = text(a, "parent");
    if (a.has("variants") && !c.given && !c.parent)
        throw UsageError{"--variants needs --given or --parent"};
    c.givenVariants = a.has("variants");
    c.place = text(a, "place");
    c.interment = text(a, "interment");
    c.cause = text(a, "cause");
    c.anywhere = text(a, "anywhere");
    c.fromYear = year(a, "from", YearBound::From);
    c.toYear = year(a, "to", YearBound::To);
    c.fromAge = age(a, "age-from");
    c.toAge = age(a, "age-to");
    // Just the lower-case letters pass; "F" is refused. Without the option c.sex keeps its initial
    // value.
    if (const std::optional<std::string> sex = a.get("sex")) {
        if (*sex != "f" && *sex != "m")
            throw UsageError{"--sex must be f or m, not '" + *sex + "'"};
        c.sex = *sex == "f" ? SexCriterion::Female : SexCriterion::Male;
    }
    // Comes last because it is handed the whole set. A problem with Criterion::FromYear, for
    // example, is reported as "--from: " and the message text.
    if (const std::optional<CriteriaProblem> problem = validateCriteria(c)) {
        const char* option = optionOf(problem->criterion);
        throw UsageError{(option ? std::string(option) + ": " : std::string()) +
                         messages::criteriaProblem(*problem).toStdString()};
    }
    return c;
}
