/*
 * Resolves a profile against the columns of one file, giving column indexes and ready-made
 * constants for each field and a role for each column. makePlan finds headers through columnOf,
 * which compares them in the form headerKey gives. A header without a column is recorded as an
 * error, and the plan is still built from the remaining parts. Ignored columns are settled in a
 * first pass, so the order of fields in the profile does not matter to them.
 */
#include "ImportPlan.h"

#include "CsvCursor.h"
#include "RegisterBytes.h"

#include <QRegularExpression>

namespace transcription {

// "Date  Of Death" and " date of death " both become "date of death".
QString headerKey(const QString& header) {
    static const QRegularExpression Blanks(QStringLiteral("[\\x01-\\x20]+"));
    return header.trimmed().replace(Blanks, QStringLiteral(" ")).toCaseFolded();
}

QString Columns::label(int i) const {
    // The index may lie beyond the headers: without a header row, column 2 is labelled "#3".
    if (i < headers.size() && !headers[i].trimmed().isEmpty())
        return headers[i].trimmed();
    return QLatin1Char('#') + QString::number(i + 1);
}

int columnOf(const SourcePart& part, const Columns& columns) {
    // Profiles count columns from 1, the plan from 0. The number is not checked against the file's
    // columns here.
    if (part.kind == SourcePart::Kind::Column)
        return part.column - 1;
    if (part.kind == SourcePart::Kind::Constant)
        return -1;
    const QString key = headerKey(part.text);
    for (int i = 0; i < columns.headers.size(); ++i)
        if (headerKey(columns.headers[i]) == key)
            return i;
    return -1;
}

PlanResult makePlan(const Profile& profile, const Columns& columns, Encoding encoding, bool dayFirst) {
    PlanResult result;
    ImportPlan& plan = result.plan;
    plan.encoding = encoding;
    plan.dayFirst = dayFirst;
    // A column given by number may lie beyond the file's own. With 5 columns and a part naming
    // column 8, roles gets 8 entries, so the indexing below stays in range.
    int count = columns.count;
    for (const FieldSource& f : profile.fields)
        for (const SourcePart& p : f.parts)
            if (p.kind == SourcePart::Kind::Column)
                count = std::max(count, p.column);
    plan.roles.assign(static_cast<std::size_t>(count), ImportPlan::Role::Kept);
    RegisterBytes bytes;
    // The column a part names, or -1 (the header is missing, reported).
    // Each header finds the first column of its name.
    const auto column = [&](const FieldSource& f, const SourcePart& p) -> int {
        const int at = columnOf(p, columns);
        if (at < 0)
            result.errors.push_back({f.line, ProfileError::Kind::UnknownHeader, p.text, {}});
        return at;
    };
    // A column left out is out of the register altogether, whatever else names it.
    for (const FieldSource& f : profile.fields)
        if (f.field == Field::Ignore)
            for (const SourcePart& p : f.parts)
                if (p.kind != SourcePart::Kind::Constant)
                    if (const int c = column(f, p); c >= 0)
                        plan.roles[static_cast<std::size_t>(c)] = ImportPlan::Role::Ignored;
    for (const FieldSource& f : profile.fields) {
        if (f.field == Field::Ignore)
            continue;
        // Set before the parts are resolved, so a field counts as mapped even when its columns are
        // missing or ignored and it ends with no sources.
        plan.mapped[indexOf(f.field)] = true;
        for (const SourcePart& p : f.parts) {
            PlanSource source;
            if (p.kind == SourcePart::Kind::Constant) {
                source.constant = true;
                // trimBlanks returns a view into the temporary string, so it is copied within the
                // same statement, before the temporary is gone.
                source.utf8 = std::string(trimBlanks(p.text.toStdString()));
                source.lacking = !bytes.append(source.bytes, source.utf8, Encoding::Utf8);
            } else {
                source.column = column(f, p);
                if (source.column < 0)
                    continue;
                ImportPlan::Role& role = plan.roles[static_cast<std::size_t>(source.column)];
                if (role == ImportPlan::Role::Ignored)
                    continue;
                role = ImportPlan::Role::Taken;
            }
            plan.sources[indexOf(f.field)].push_back(std::move(source));
        }
    }
    // One label for each role, in the same order, so a column's index serves both.
    plan.keptLabels.resize(plan.roles.size());
    for (std::size_t i = 0; i < plan.roles.size(); ++i)
        bytes.append(plan.keptLabels[i], columns.label(static_cast<int>(i)).toStdString(), Encoding::Utf8);
    return result;
}

} // namespace transcription
