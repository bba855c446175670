#pragma once

#include "LineBand.h"

#include <QString>

#include <map>
#include <optional>

// What the user set for the scans of one register: the folder chosen (empty: the default beside the
// register), the naming pattern typed (empty: the one guessed), and for each book its line guides and
// the page offset of a file per book (the file's page for the book's page 1 is 1 + offset).
struct BookImageSettings {
    std::optional<Guides> guides;
    int pageOffset = 0;
    bool operator==(const BookImageSettings&) const = default;
};
struct RegisterImageSettings {
    QString folder;
    QString pattern;
    std::map<int, BookImageSettings> books;
    bool operator==(const RegisterImageSettings&) const = default;
    // The guides of a book: the ones set, or the defaults.
    Guides guidesOf(int book) const;
    int pageOffsetOf(int book) const;
};

// The settings of every register, kept by the register's content identity (so a moved or copied
// register keeps them) in a settings file of their own. The file is the user's to edit, so what is
// read from it is held to what the settings can be: a file larger than MaxFileBytes is not read (the
// next change starts a fresh one), a file that is no regular file (a link to a device or a FIFO) is
// neither read nor written, and values that do not fit are left out. Without a file (an empty path)
// the settings last for the run.
class ImageSettingsStore {
public:
    static constexpr qint64 MaxFileBytes = 1024 * 1024;
    // Offsets beyond this are no offsets a book has.
    static constexpr int MaxPageOffset = 100000;

    explicit ImageSettingsStore(QString file);

    RegisterImageSettings load(const QString& registerId) const;
    // False when the settings could only be kept for the run.
    bool save(const QString& registerId, const RegisterImageSettings& settings);

    const QString& file() const { return m_file; }

private:
    QString m_file;
    std::map<QString, RegisterImageSettings> m_runOnly;
};
