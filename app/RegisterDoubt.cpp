#include "RegisterDoubt.h"

#include "DialogSeam.h"
#include "RegisterCheck.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// "3 of 40 lines", "1 of 1 line", "5 of the 2048 lines looked at".
QString linesOf(std::size_t n, std::size_t total, bool sampled) {
    if (sampled)
        return QStringLiteral("%1 of the %2 lines looked at").arg(n).arg(total);
    return QStringLiteral("%1 of %2 %3").arg(n).arg(total).arg(total == 1 ? "line" : "lines");
}

// The verb that goes with "N of M lines": one line has, two lines have.
QString agreeing(std::size_t n, const char* one, const char* more) {
    return QString::fromLatin1(n == 1 ? one : more);
}

} // namespace

UserMessage registerDoubt(const QString& name, const RegisterCheck& check) {
    const std::size_t total = check.linesLookedAt();
    QStringList reasons;
    if (check.holdsNoText())
        reasons << QStringLiteral("it holds no text (it is empty, or begins with a NUL byte)");
    else if (check.mostLinesShort())
        reasons << QStringLiteral("%1 %2 fewer than 24 columns")
                       .arg(linesOf(check.shortLines(), total, check.sampled()),
                            agreeing(check.shortLines(), "has", "have"));
    if (check.holdsControlBytes())
        reasons << QStringLiteral("%1 %2 a control byte no transcription has (the first is byte %3)")
                       .arg(linesOf(check.controlLines(), total, check.sampled()),
                            agreeing(check.controlLines(), "holds", "hold"))
                       .arg(check.firstControlByte());
    UserMessage message;
    return message.inserted(name).fixed(QStringLiteral(" does not look like a register: ") +
                                        reasons.join(QStringLiteral(", and ")) + QStringLiteral("."));
}

bool acceptAsRegister(DialogSeam& seam, QWidget* parent, const QString& name, std::string_view text) {
    const RegisterCheck check(text);
    if (check.looksLikeRegister())
        return true;
    const UserMessage doubt =
        registerDoubt(QFileInfo(name).fileName(), check).fixed(QStringLiteral("\n\nOpen it anyway?"));
    return seam.askConfirm(parent, QStringLiteral("Tolvane County Death Records"), doubt.forDisplay(),
                           QStringLiteral("Open Anyway"));
}
