#pragma once

#include <QString>

#include <vector>

// A message for the user, worded whole ("Cannot open file %1."), with texts put in at %1, %2, ...
// in the order given: numbers and words of the program's own (arg), and texts the user or a file
// gave (inserted: box texts, file names). The plain form is the message itself; a window shows each
// inserted text isolated for bidirectional display (so a right-to-left mark in it cannot turn the rest
// of the message around) and cut short when it is too long to fit on a screen.
class UserMessage {
public:
    UserMessage() = default;
    // A message with or without places for texts.
    UserMessage(QString text) : m_text(std::move(text)) {}
    UserMessage(const char* text) : m_text(QString::fromLatin1(text)) {}

    UserMessage& arg(const QString& text);
    UserMessage& inserted(const QString& text);
    // Another line after the message: "\n" and the text, taken as it is; or a message of its own, its
    // places filled as its own.
    UserMessage& line(const QString& text);
    UserMessage& line(const UserMessage& message);
    // A text before the message, taken as it is ("The change was not saved. " before why).
    UserMessage& before(const QString& text);

    QString plain() const;
    QString forDisplay() const;
    // Calls part(text, inserted) for each part in turn, for a writer with its own form of the inserted
    // texts (mrv-tool writes a file name as the bytes it was given).
    template <class Part> void eachPart(Part part) const {
        for (const Piece& p : pieces())
            part(p.text, p.inserted);
    }

    // Inserted texts longer than this are shown shortened, their middle left out.
    static constexpr int DisplayLimit = 120;

private:
    struct Filling {
        QString text;
        bool inserted;
    };
    struct Piece {
        QString text;
        bool inserted;
    };
    std::vector<Piece> pieces() const;

    QString m_text;
    std::vector<Filling> m_fillings;
    std::vector<UserMessage> m_lines;
    QString m_before;
};
