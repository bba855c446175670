/*
 * Decides whether a file chosen as a register may be opened, asking the user when its text does
 * not look like one. acceptAsRegister runs one RegisterCheck over the text and returns at once
 * when that is satisfied. Otherwise registerDoubt turns the same check's findings into a sentence,
 * which becomes the question put through the dialog seam. The clause helpers only word counts the
 * check has already taken.
 */
#include "RegisterDoubt.h"

#include "DialogSeam.h"
#include "Messages.h"
#include "RegisterCheck.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace {

// Gives the free functions here a tr() whose translation context is "RegisterDoubt"; under another
// context name, existing translations would no longer be found.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(RegisterDoubt)
};

// "3 of 40 lines have fewer than 24 columns", "1 of 1 line has ...", "5 of the 2048 lines looked at
// have ...": each clause whole, for the number of lines and whether they were a sample.
QString shortLinesClause(std::size_t n, std::size_t total, bool sampled) {
    if (sampled)
        return (n == 1 ? Words::tr("%1 of the %2 lines looked at has fewer than 24 columns")
                       : Words::tr("%1 of the %2 lines looked at have fewer than 24 columns"))
            .arg(n)
            .arg(total);
    if (total == 1)
        return Words::tr("%1 of %2 line has fewer than 24 columns").arg(n).arg(total);
    return (n == 1 ? Words::tr("%1 of %2 lines has fewer than 24 columns")
                   : Words::tr("%1 of %2 lines have fewer than 24 columns"))
        .arg(n)
        .arg(total);
}

QString controlLinesClause(std::size_t n, std::size_t total, bool sampled, int firstByte) {
    QString clause;
    if (sampled)
        clause =
            n == 1 ? Words::tr("%1 of the %2 lines looked at holds a control byte no transcription has (the "
                               "first is byte %3)")
                   : Words::tr("%1 of the %2 lines looked at hold a control byte no transcription has (the "
                               "first is byte %3)");
    else if (total == 1)
        clause = Words::tr("%1 of %2 line holds a control byte no transcription has (the first is byte %3)");
    else
        clause =
            n == 1
                ? Words::tr("%1 of %2 lines holds a control byte no transcription has (the first is byte %3)")
                : Words::tr("%1 of %2 lines hold a control byte no transcription has (the first is byte %3)");
    // Each arg() fills the lowest-numbered marker left, so the order must stay n, total, byte,
    // wherever a translation places them: 2, 40 and 7 give "2 of 40 lines hold ... (the first is
    // byte 7)".
    return clause.arg(n).arg(total).arg(firstByte);
}

} // namespace

UserMessage registerDoubt(const QString& name, const RegisterCheck& check) {
    const std::size_t total = check.linesLookedAt();
    QStringList reasons;
    // A text counted as empty gets no short-lines clause as well, so at most two reasons are ever
    // gathered.
    if (check.holdsNoText())
        reasons << Words::tr("it holds no text (it is empty, or begins with a NUL byte)");
    else if (check.mostLinesShort())
        reasons << shortLinesClause(check.shortLines(), total, check.sampled());
    // The cast makes arg() write the byte as a decimal number, not as a character.
    if (check.holdsControlBytes())
        reasons << controlLinesClause(check.controlLines(), total, check.sampled(),
                                      static_cast<int>(check.firstControlByte()));
    // value(0) yields an empty string when there is no reason, where reasons[0] would be out of
    // range.
    const QString why =
        reasons.size() == 2 ? Words::tr("%1, and %2").arg(reasons[0], reasons[1]) : reasons.value(0);
    return UserMessage(Words::tr("%1 does not look like a register: %2.")).inserted(name).arg(why);
}

bool acceptAsRegister(DialogSeam& seam, QWidget* parent, const QString& name, std::string_view text) {
    const RegisterCheck check(text);
    if (check.looksLikeRegister())
        return true;
    // The message names the file without its folders.
    UserMessage doubt = registerDoubt(QFileInfo(name).fileName(), check);
    doubt.line(QString()).line(Words::tr("Open it anyway?"));
    return seam.askConfirm(parent, QCoreApplication::translate("Messages", messages::ProgramName),
                           doubt.forDisplay(), Words::tr("Open Anyway"));
}
