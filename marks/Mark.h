#pragma once

#include <QString>

#include <cstddef>
#include <optional>

// What a researcher says about a record: a star, how far the research is, and a note.
enum class MarkStatus { None, ToDo, Confirmed, NotMine };
inline constexpr int MarkStatusCount = 4;

// The record a mark belongs to: its book, page and line as the register writes them, and the names that
// stood there when the mark was made. A mark whose line now holds other names (or no longer exists) is
// "moved or changed": it is kept and listed, but shown on no record.
struct MarkKey {
    QString book;
    QString page;
    QString line;
    QString surname;
    QString givenNames;

    bool operator==(const MarkKey&) const = default;
};

// A book, page or line number as it is compared when typed or read back from a spreadsheet: without
// leading zeros ("012" and "12" are the same page; "000" is "0").
QString withoutLeadingZeros(const QString& number);

struct MarkKeyHash {
    std::size_t operator()(const MarkKey& key) const noexcept;
};

struct Mark {
    MarkKey key;
    bool star = false;
    MarkStatus status = MarkStatus::None;
    QString note;

    // A mark without star, status or note is no mark: it is not kept.
    bool isEmpty() const { return !star && status == MarkStatus::None && note.isEmpty(); }
    bool operator==(const Mark&) const = default;
};

// A change to one mark: the fields given are set, the others stay as they are.
struct MarkChange {
    std::optional<bool> star;
    std::optional<MarkStatus> status;
    std::optional<QString> note;
    // The note the user saw when editing began. When given, the note is replaced only if the database
    // still holds that note, so an edit never overwrites a note written meanwhile by another viewer.
    std::optional<QString> noteSeen;

    static MarkChange clearAll() { return {false, MarkStatus::None, QString(), std::nullopt}; }
};

// The mark with the change applied (noteSeen is not looked at here).
Mark applied(Mark mark, const MarkChange& change);

// Which marks a search wants; every criterion given must hold.
struct MarkFilter {
    std::optional<bool> star;
    std::optional<MarkStatus> status;
    QString noteText; // a part of the note, compared folded (case and accents do not count)

    bool isEmpty() const { return !star && !status && noteText.isEmpty(); }
};

// The status as the user reads it: "", "to do", "confirmed", "not mine".
QString statusName(MarkStatus status);
// The status as a command-line word: "none", "to-do", "confirmed", "not-mine".
QString statusWord(MarkStatus status);
// Either form, letter case ignored, also "todo" and "notmine"; nothing for any other text.
std::optional<MarkStatus> parseStatus(const QString& text);

// The longest note kept, in UTF-16 code units: far beyond any note typed, small enough that a mark
// file cannot fill the memory one note at a time.
inline constexpr qsizetype MaxNoteLength = 1'000'000;

// A note as it is kept: CR LF and lone CR become LF, TAB and LF stay, every other control character
// (C0, DEL, C1) is dropped, as is an unpaired surrogate. Nothing when the note is longer than
// MaxNoteLength.
std::optional<QString> cleanNote(const QString& note);
