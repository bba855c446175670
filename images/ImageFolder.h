#pragma once

#include "NamingPattern.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <unordered_map>

// Where the image of a page is: a file, and for a file that holds a whole book (a PDF, a TIFF of many
// pages), which of its pages (0 for the first). index is -1 for a file of one page.
struct PageSource {
    QString file;
    int index = -1;

    bool operator==(const PageSource&) const = default;
};

// The scans in a folder as a naming pattern finds them: the folder's files (and those of its
// subfolders, two levels down) read once, each that the pattern names kept under its book and page.
// Names are compared without regard to letter case and to zero-padding, so "P12.tif" is page 12 for
// "P{page:3}.tif" too; of two files for one page the first in name order is taken.
class ImageFolder {
public:
    // At most this many files are looked at: a folder chosen by mistake (a whole disk) is not read to
    // the end.
    static constexpr int MaxFiles = 200000;

    // The scan files (isScanFileName) in folder and its subfolders two levels down, as paths inside
    // it with '/' between folders, in name order. Empty when the folder cannot be read.
    static QStringList scanFiles(const QString& folder);

    ImageFolder() = default;
    // Without a pattern the folder names no page.
    ImageFolder(QString folder, std::optional<NamingPattern> pattern, const QStringList& files);

    const QString& folder() const { return m_folder; }
    const std::optional<NamingPattern>& pattern() const { return m_pattern; }

    // The image of book, page; with a pattern per book, page `page + offset` of the book's file
    // (counted from 1: the book's first page is the file's first page when offset is 0). Nothing
    // when the folder holds none.
    std::optional<PageSource> find(int book, int page, int offset = 0) const;

private:
    static std::uint64_t key(int book, int page) {
        return (std::uint64_t(std::uint32_t(book)) << 32) | std::uint32_t(page);
    }

    QString m_folder;
    std::optional<NamingPattern> m_pattern;
    std::unordered_map<std::uint64_t, QString> m_files; // by book and page: the path inside the folder
};
