#pragma once

#include <QString>

#include <vector>

// A message for the user: fixed text with texts the user or the file gave (box texts, file names)
// put in. The plain form is the message itself; a window shows each inserted text isolated for
// bidirectional display (so a right-to-left mark in it cannot turn the rest of the message around) and
// cut short when it is too long to fit on a screen.
class UserMessage {
public:
    UserMessage() = default;
    // A message without inserted texts.
    UserMessage(const QString& text) { fixed(text); }
    UserMessage(const char* text) { fixed(QString::fromLatin1(text)); }

    UserMessage& fixed(const QString& text);
    UserMessage& inserted(const QString& text);

    QString plain() const;
    QString forDisplay() const;
    // Calls part(text, inserted) for each part in turn, for a writer with its own form of the inserted
    // texts (mrv-tool writes a file name as the bytes it was given).
    template <class Part> void eachPart(Part part) const {
        for (const auto& p : m_parts)
            part(p.text, p.inserted);
    }

    // Inserted texts longer than this are shown shortened, their middle left out.
    static constexpr int DisplayLimit = 120;

private:
    struct Part {
        QString text;
        bool inserted;
    };
    std::vector<Part> m_parts;
};
