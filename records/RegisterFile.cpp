#include "RegisterFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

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
    // Read straight into the buffer the lines will point into: one pass, no second copy.
    const qint64 expected = file.size();
    text->bytes.resize(static_cast<std::size_t>(std::max<qint64>(expected, 0)));
    qint64 got = 0;
    while (got < expected) {
        const qint64 n = file.read(text->bytes.data() + got, expected - got);
        if (n <= 0)
            break;
        got += n;
    }
    if (file.error() != QFileDevice::NoError) {
        result.error = CannotOpenMessage(name);
        return result;
    }
    text->bytes.resize(static_cast<std::size_t>(got));
    // Some files (pipes, special files) report no size: take whatever else they give.
    const QByteArray rest = file.readAll();
    text->bytes.append(rest.constData(), static_cast<std::size_t>(rest.size()));
    text->lines = SplitLines(text->bytes);
    result.ok = true;
    result.text = std::move(text);
    return result;
}
