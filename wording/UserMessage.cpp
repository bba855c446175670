/*
 * Collects a message's wording, fillings and further lines, and puts them together only when the
 * message is read out. The building calls just store what they are given and return the message
 * for chaining; pieces() then resolves the places, so a filling may be added after a line. The
 * plain and display forms both walk its result and differ only in how they treat inserted texts.
 */
#include "UserMessage.h"

UserMessage& UserMessage::arg(const QString& text) {
    m_fillings.push_back({text, false});
    return *this;
}

UserMessage& UserMessage::inserted(const QString& text) {
    m_fillings.push_back({text, true});
    return *this;
}

UserMessage& UserMessage::line(const QString& text) {
    // Without fillings a message is read for no places: its % signs stay as they are.
    m_lines.emplace_back(text);
    return *this;
}

// The latest call comes first: before("a") and then before("b") give "ba".
UserMessage& UserMessage::before(const QString& text) {
    m_before = text + m_before;
    return *this;
}

UserMessage& UserMessage::line(const UserMessage& message) {
    m_lines.push_back(message);
    return *this;
}

std::vector<UserMessage::Piece> UserMessage::pieces() const {
    // %1 to %99 take the fillings in turn; a % followed by anything else is a %. The texts put in are
    // never read for places themselves.
    std::vector<Piece> pieces;
    QString fixed = m_before;
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        const QChar c = m_text[i];
        if (c != QLatin1Char('%') || i + 1 >= m_text.size() || !m_text[i + 1].isDigit() ||
            m_text[i + 1] == QLatin1Char('0')) {
            fixed += c;
            continue;
        }
        int n = m_text[i + 1].digitValue();
        qsizetype end = i + 2;
        if (end < m_text.size() && m_text[end].isDigit()) {
            n = n * 10 + m_text[end].digitValue();
            ++end;
        }
        // A place without a filling stays as written: with three fillings, "%12" remains "%12" and
        // is not read as %1 and a 2. Only the % is added here; the next passes add the digits.
        if (n > static_cast<int>(m_fillings.size())) {
            fixed += c;
            continue;
        }
        if (!fixed.isEmpty())
            pieces.push_back({std::exchange(fixed, QString()), false});
        const Filling& f = m_fillings[static_cast<std::size_t>(n - 1)];
        pieces.push_back({f.text, f.inserted});
        // The loop's own ++i then lands on the first character after the number.
        i = end - 1;
    }
    if (!fixed.isEmpty())
        pieces.push_back({fixed, false});
    for (const UserMessage& line : m_lines) {
        pieces.push_back({QStringLiteral("\n"), false});
        // The line resolves its own places, so its %1 never takes a filling of this message.
        for (Piece& piece : line.pieces())
            pieces.push_back(std::move(piece));
    }
    return pieces;
}

QString UserMessage::plain() const {
    QString r;
    for (const Piece& p : pieces())
        r += p.text;
    return r;
}

QString UserMessage::forDisplay() const {
    constexpr char16_t FirstStrongIsolate = 0x2068;
    constexpr char16_t PopDirectionalIsolate = 0x2069;
    QString r;
    for (const Piece& p : pieces()) {
        if (!p.inserted) {
            r += p.text;
            continue;
        }
        QString t = p.text;
        if (t.size() > DisplayLimit) {
            // For the limit of 120 this keeps 80 units at the front and 39 at the end, with one
            // for the ellipsis.
            const qsizetype head = DisplayLimit * 2 / 3;
            const qsizetype tail = DisplayLimit - head - 1;
            t = t.left(head) + QChar(0x2026) + t.right(tail);
        }
        r += QChar(FirstStrongIsolate) + t + QChar(PopDirectionalIsolate);
    }
    return r;
}
