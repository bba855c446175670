#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// How the scans of a register are named: a path inside the images folder with {book} and {page} in
// it, each optionally zero-padded ({page:3} writes page 12 as "012"), such as "book{book}_page{page:3}.jpg"
// or "B{book}/P{page:3}.tif". Without {page} the pattern names one file per book (a PDF, or a TIFF of
// many pages) whose pages are the book's pages in order.
class NamingPattern {
public:
    // Why a text is no pattern.
    enum class Problem { None, Empty, NoNumber, Repeated, BadPadding, Absolute, OutsideFolder };

    // The pattern a text describes; nothing, and the reason in problem, when it describes none.
    static std::optional<NamingPattern> parse(const QString& text, Problem* problem = nullptr);

    const QString& text() const { return m_text; }
    // One file holds every page of a book.
    bool perBook() const { return !m_hasPage; }
    bool hasBook() const { return m_hasBook; }

    // The file's path inside the folder for book and page (page is ignored by a pattern per book).
    QString pathFor(int book, int page) const;

    // The book and page a path inside the folder stands for ('/' between folders); letter case does
    // not count. A pattern per book gives page 0; one without {book} gives book 0.
    struct Numbers {
        int book = 0;
        int page = 0;
    };
    std::optional<Numbers> match(const QString& relativePath) const;

    bool operator==(const NamingPattern& other) const { return m_text == other.m_text; }

private:
    struct Part {
        enum Kind { Literal, Book, Page } kind = Literal;
        QString text;  // a literal's text
        int width = 0; // zero-padded to this many digits; 0: as many as the number has
    };

    QString m_text;
    std::vector<Part> m_parts;
    bool m_hasBook = false;
    bool m_hasPage = false;
};

// The pattern the files of a folder follow, guessed from their paths inside it ('/' between folders):
// names that hold two numbers, book then page ("book1_page012.jpg", "1-012.png", "B1/P012.tif",
// "Book 1/12.jpg"), or PDFs that hold one, the book ("book1.pdf"). Numbers that are the same in every
// name are part of the name. The pattern most files follow wins; nothing when none fits.
std::optional<NamingPattern> guessPattern(const QStringList& relativePaths);

// The files a folder of scans may hold: PNG, JPEG, TIFF and PDF.
bool isScanFileName(const QString& name);
