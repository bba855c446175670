#include "UserMessage.h"

UserMessage& UserMessage::fixed(const QString& text) {
    m_parts.push_back({text, false});
    return *this;
}

UserMessage& UserMessage::inserted(const QString& text) {
    m_parts.push_back({text, true});
    return *this;
}

QString UserMessage::plain() const {
    QString r;
    for (const Part& p : m_parts)
        r += p.text;
    return r;
}

QString UserMessage::forDisplay() const {
    constexpr char16_t FirstStrongIsolate = 0x2068;
    constexpr char16_t PopDirectionalIsolate = 0x2069;
    QString r;
    for (const Part& p : m_parts) {
        if (!p.inserted) {
            r += p.text;
            continue;
        }
        QString t = p.text;
        if (t.size() > DisplayLimit) {
            const qsizetype head = DisplayLimit * 2 / 3;
            const qsizetype tail = DisplayLimit - head - 1;
            t = t.left(head) + QChar(0x2026) + t.right(tail);
        }
        r += QChar(FirstStrongIsolate) + t + QChar(PopDirectionalIsolate);
    }
    return r;
}
