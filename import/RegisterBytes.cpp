#include "RegisterBytes.h"

#include "Cp1252.h"
#include "Folding.h"

#include <QChar>
#include <QList>
#include <QString>

#include <cstring>

namespace transcription {

namespace {

bool isAscii(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool hasBreakOrNul(std::string_view s) {
    for (const char c : s)
        if (c == '\r' || c == '\n' || c == '\0')
            return true;
    return false;
}

// The text with each line break (CR LF, CR or LF) made one blank and its NUL bytes left out.
void blankLines(std::string& out, std::string_view s) {
    out.clear();
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\r') {
            out.push_back(' ');
            // CR LF counts as one break: "a\r\nb" becomes "a b", while "a\n\nb" keeps two blanks.
            if (i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            out.push_back(' ');
        } else if (c != '\0') {
            out.push_back(c);
        }
    }
}

} // namespace

// The reference returned stays good as the table grows, since an unordered_map does not move its
// elements when it rehashes.
const std::string& RegisterBytes::standIn(char32_t c) {
    const auto known = m_standIns.find(c);
    if (known != m_standIns.end())
        return known->second;
    const QString one = QString::fromUcs4(&c, 1);
    QString folded = QString::fromStdString(folding::foldText(one));
    // Folding takes the letter case away; an upper-case or title-case letter gets it back.
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Letter_Uppercase)
        folded = folded.toUpper();
    else if (category == QChar::Letter_Titlecase && !folded.isEmpty())
        folded[0] = folded[0].toUpper();
    const std::optional<std::string> bytes = cp1252::encodeExact(folded);
    return m_standIns.emplace(c, bytes ? *bytes : std::string("?")).first->second;
}

bool RegisterBytes::appendUnicode(std::string& out, std::string_view utf8) {
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (std::optional<std::string> exact = cp1252::encodeExact(text)) {
        out += *exact;
        return true;
    }
    text = text.normalized(QString::NormalizationForm_C);
    bool exact = true;
    const QList<uint> codePoints = text.toUcs4();
    for (const uint c : codePoints) {
        const std::optional<std::string> byte =
            cp1252::encodeExact(QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1));
        if (byte) {
            out += *byte;
        } else {
            out += standIn(static_cast<char32_t>(c));
            exact = false;
        }
    }
    return exact;
}

bool RegisterBytes::append(std::string& out, std::string_view text, Encoding encoding) {
    if (hasBreakOrNul(text)) {
        // From here text is a view into m_lines, so m_lines must not change before the bytes are
        // appended.
        blankLines(m_lines, text);
        text = m_lines;
    }
    if (encoding == Encoding::Windows1252 || isAscii(text)) {
        out.append(text);
        return true;
    }
    return appendUnicode(out, text);
}

} // namespace transcription
