#include "SaveMessage.h"

#include <QFile>

UserMessage saveFailureMessage(const QString& path, const SaveResult& result) {
    UserMessage message;
    message.fixed(QStringLiteral("Cannot write ")).inserted(path);
    if (result.status != SaveResult::Status::Protected)
        return message.fixed(QStringLiteral(": ") + result.reason);
    const std::string& reg = result.protectedPath;
    return message.fixed(QStringLiteral(": it is the register "))
        .inserted(QFile::decodeName(QByteArray(reg.data(), static_cast<qsizetype>(reg.size()))))
        .fixed(QStringLiteral(", which is never overwritten. Please choose another file."));
}
