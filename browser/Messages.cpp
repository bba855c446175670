#include "Messages.h"

#include <QFile>
#include <QLocale>

#include <cstring>

namespace messages {

namespace {

// The line under "Cannot open file NAME." that says why, or nothing when there is nothing to add.
QString readFailureReason(RegisterReadResult::Failure failure, int error) {
    switch (failure) {
    case RegisterReadResult::Failure::TooLarge:
        return QStringLiteral("The file is larger than any register can be (2 GiB).");
    case RegisterReadResult::Failure::OutOfMemory:
        return QStringLiteral("There is not enough memory to load it.");
    case RegisterReadResult::Failure::Changed: return QStringLiteral("The file changed while it was read.");
    case RegisterReadResult::Failure::NotAFile: return QStringLiteral("It is neither a file nor a pipe.");
    case RegisterReadResult::Failure::NoData: return QStringLiteral("Nothing came through the pipe.");
    case RegisterReadResult::Failure::CannotOpen:
        if (error != 0)
            return QString::fromLocal8Bit(std::strerror(error));
        break;
    case RegisterReadResult::Failure::None: break;
    }
    return {};
}

} // namespace

UserMessage cannotOpenFile(const QString& fileName, RegisterReadResult::Failure failure, int error) {
    UserMessage message = UserMessage()
                              .fixed(QStringLiteral("Cannot open file "))
                              .inserted(fileName)
                              .fixed(QStringLiteral("."));
    if (const QString reason = readFailureReason(failure, error); !reason.isEmpty())
        message.fixed(QLatin1Char('\n') + reason);
    return message;
}

UserMessage dateNotValid(const QString& month, const QString& day, const QString& year) {
    return UserMessage()
        .fixed(QStringLiteral("Date \""))
        .inserted(month)
        .fixed(QStringLiteral(" "))
        .inserted(day)
        .fixed(QStringLiteral(", "))
        .inserted(year)
        .fixed(QStringLiteral("\" is not valid.  Please check it."));
}

UserMessage dateNotFound() { return UserMessage("Date not found"); }

UserMessage numberOutOfPageRange() { return UserMessage("Number out of page range"); }

UserMessage bookDoesNotContainPage(const QString& book, int page) {
    return UserMessage(QStringLiteral("Book %1 does not contain Page %2").arg(book).arg(page));
}

UserMessage printListEmpty() { return UserMessage("The Print List is empty."); }

UserMessage manyPages(std::size_t pages, bool preview) {
    const QString count = QLocale(QLocale::English, QLocale::UnitedStates).toString(qulonglong(pages));
    return UserMessage(preview
                           ? QStringLiteral("The preview holds %1 pages.\nDo you want to open it?").arg(count)
                           : QStringLiteral("This will print %1 pages.\nDo you want to go on?").arg(count));
}

UserMessage badSourceDateEpoch() {
    return UserMessage("SOURCE_DATE_EPOCH must be a whole number of seconds");
}

UserMessage cannotWrite(const QString& path, const SaveResult& result) {
    UserMessage message;
    message.fixed(QStringLiteral("Cannot write ")).inserted(path);
    if (result.status != SaveResult::Status::Protected)
        return message.fixed(QStringLiteral(": ") + result.reason);
    const std::string& file = result.protectedPath;
    const QString kind[] = {QStringLiteral(": it is the register "),
                            QStringLiteral(": it is the marks database "),
                            QStringLiteral(": it is a file of the marks database ")};
    return message.fixed(kind[static_cast<int>(result.protectedKind)])
        .inserted(QFile::decodeName(QByteArray(file.data(), static_cast<qsizetype>(file.size()))))
        .fixed(QStringLiteral(", which is never overwritten. Please choose another file."));
}

} // namespace messages
