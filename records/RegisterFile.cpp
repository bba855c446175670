#include "RegisterFile.h"

#include <QFile>
#include <QFileInfo>

std::vector<std::string_view> SplitLines(std::string_view text) {
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos)
        text = text.substr(0, nul);
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(text.substr(start, i - start));
            ++i;
            if (c == '\r' && i < n && text[i] == '\n')
                ++i;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n)
        lines.push_back(text.substr(start));
    return lines;
}

QString CannotOpenMessage(const QString& fileName) { return QStringLiteral("Cannot open file %1.").arg(fileName); }

RegisterReadResult ReadRegisterFile(const QString& path) {
    RegisterReadResult result;
    const QString& name = path;
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        result.error = CannotOpenMessage(name);
        return result;
    }
    auto text = std::make_unique<RegisterText>();
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = CannotOpenMessage(name);
        return result;
    }
    text->bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
    text->lines = SplitLines(text->bytes);
    result.ok = true;
    result.text = std::move(text);
    return result;
}
