/*
 * Turns a naming pattern's text into parts, the parts into a page's path, and a path back into its
 * numbers; it also guesses a pattern from a folder's paths. parse cuts the text once into literals
 * and numbers, in reading order, and both pathFor and match walk that list. guessPattern groups
 * paths by the text around their digits, writes a pattern text for a group that can be used and
 * hands it to parse, so a guessed pattern obeys the same rules as a typed one.
 */
#include "NamingPattern.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// The largest nine-digit number, 999999999, is below the 2147483647 that a 32-bit int holds; ten
// digits could overflow the sum in numberOf. It also limits the padding, since match could not
// read a wider number back.
constexpr int MaxDigits = 9; // every number of a name fits an int

// The number of a run of digits; nothing when it is too long to be a book or a page.
std::optional<int> numberOf(QStringView digits) {
    // An empty run is refused as well, which is how match turns down a path with no digit where a
    // number is due.
    if (digits.isEmpty() || digits.size() > MaxDigits)
        return std::nullopt;
    int n = 0;
    // Leading zeros vanish here: "012" goes 0, 1, 12. The callers pass nothing but ASCII digits,
    // which the subtraction relies on.
    for (const QChar c : digits)
        n = n * 10 + (c.unicode() - '0');
    return n;
}

// Narrower than QChar::isDigit, which also accepts the digits of other scripts; those would give
// wrong values in numberOf.
bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Pads but never cuts: 12 at width 3 gives "012", 1234 at width 3 stays "1234", and width 0 adds
// nothing.
QString padded(int n, int width) {
    const QString digits = QString::number(n);
    return digits.size() >= width ? digits : QString(width - digits.size(), QLatin1Char('0')) + digits;
}

} // namespace

std::optional<NamingPattern> NamingPattern::parse(const QString& text, Problem* problem) {
    const auto fail = [problem](Problem p) -> std::optional<NamingPattern> {
        if (problem)
            *problem = p;
        return std::nullopt;
    };
    if (problem)
        *problem = Problem::None;
    if (text.trimmed().isEmpty())
        return fail(Problem::Empty);
    if (text.startsWith(QLatin1Char('/')))
        return fail(Problem::Absolute);
    // Just a whole folder or file name of ".." is refused; "a..b" passes.
    for (const QString& name : text.split(QLatin1Char('/')))
        if (name == QLatin1String(".."))
            return fail(Problem::OutsideFolder);

    NamingPattern pattern;
    pattern.m_text = text;
    QString literal;
    // Closes the literal gathered so far and empties it for the next one. No part is made of an
    // empty literal.
    const auto flush = [&] {
        if (!literal.isEmpty())
            pattern.m_parts.push_back({Part::Literal, std::exchange(literal, {}), 0});
    };
    static const QRegularExpression token(QStringLiteral("\\{(book|page)(?::([0-9]+))?\\}"));
    qsizetype at = 0;
    while (at < text.size()) {
        // Anchored at this position, so a token counts where it begins. Braces that form no token,
        // such as "{Book}" or "{page:}", are taken as literal text, one character at a time.
        const QRegularExpressionMatch m = token.match(text, at, QRegularExpression::NormalMatch,
                                                      QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch()) {
            literal += text[at++];
            continue;
        }
        const bool book = m.captured(1) == QLatin1String("book");
        bool& seen = book ? pattern.m_hasBook : pattern.m_hasPage;
        if (seen)
            return fail(Problem::Repeated);
        seen = true;
        int width = 0;
        // A plain {page} has nothing in group 2 and keeps width 0. "{page:0}" and "{page:10}" both
        // fail, being outside 1..9.
        if (m.capturedLength(2) > 0) {
            const std::optional<int> w = numberOf(m.capturedView(2));
            if (!w || *w < 1 || *w > MaxDigits)
                return fail(Problem::BadPadding);
            width = *w;
        }
        // The literal before the token has to go in first, or the parts would be out of reading
        // order.
        flush();
        pattern.m_parts.push_back({book ? Part::Book : Part::Page, QString(), width});
        at = m.capturedEnd(0);
    }
    // The text after the last token, such as ".jpg", is still waiting here.
    flush();
    if (!pattern.m_hasBook && !pattern.m_hasPage)
        return fail(Problem::NoNumber);
    return pattern;
}

QString NamingPattern::pathFor(int book, int page) const {
    QString path;
    for (const Part& part : m_parts) {
        switch (part.kind) {
        case Part::Literal: path += part.text; break;
        case Part::Book: path += padded(book, part.width); break;
        case Part::Page: path += padded(page, part.width); break;
        }
    }
    return path;
}

// Moves along the path part by part and must use it up. The padding is not checked: "{page:3}"
// reads 12 from "012" and from "12" alike.
std::optional<NamingPattern::Numbers> NamingPattern::match(const QString& relativePath) const {
    Numbers numbers;
    qsizetype at = 0;
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        const Part& part = m_parts[i];
        if (part.kind == Part::Literal) {
            if (relativePath.size() - at < part.text.size() ||
                QStringView(relativePath).mid(at, part.text.size()).compare(part.text, Qt::CaseInsensitive) !=
                    0)
                return std::nullopt;
            at += part.text.size();
            continue;
        }
        // A number takes every digit there is: a literal after it never begins with one that the
        // number could have taken instead, or the name would read two ways.
        const qsizetype start = at;
        while (at < relativePath.size() && isAsciiDigit(relativePath[at]))
            ++at;
        const std::optional<int> n = numberOf(QStringView(relativePath).mid(start, at - start));
        if (!n)
            return std::nullopt;
        (part.kind == Part::Book ? numbers.book : numbers.page) = *n;
    }
    // Text left over, as in "page012.jpg.bak" for a pattern ending in ".jpg", means another name.
    if (at != relativePath.size())
        return std::nullopt;
    return numbers;
}

bool isScanFileName(const QString& name) {
    static const QStringList suffixes{QStringLiteral(".png"),  QStringLiteral(".jpg"),
                                      QStringLiteral(".jpeg"), QStringLiteral(".tif"),
                                      QStringLiteral(".tiff"), QStringLiteral(".pdf")};
    return std::any_of(suffixes.begin(), suffixes.end(),
                       [&](const QString& s) { return name.endsWith(s, Qt::CaseInsensitive); });
}

std::optional<NamingPattern> guessPattern(const QStringList& relativePaths) {
    // The names alike but for their numbers, each with the numbers of every name so made.
    struct Group {
        QStringList texts; // the text around the numbers: one more than there are numbers
        std::vector<QStringList> numbers;
    };
    std::map<QString, Group> groups;
    for (const QString& path : relativePaths) {
        // A brace in a real name could be read as a token once the name becomes pattern text, so
        // such paths take no part.
        if (!isScanFileName(path) || path.contains(QLatin1Char('{')))
            continue;
        // Starts with one empty text, and each digit run adds another, so there is one more text
        // than numbers: "book1_page012.jpg" gives "book", "_page", ".jpg" and "1", "012".
        QStringList texts{QString()};
        QStringList numbers;
        for (qsizetype i = 0; i < path.size();) {
            if (!isAsciiDigit(path[i])) {
                texts.back() += path[i++];
                continue;
            }
            const qsizetype start = i;
            while (i < path.size() && isAsciiDigit(path[i]))
                ++i;
            numbers << path.mid(start, i - start);
            texts << QString();
        }
        // File names cannot hold the zero character, so it separates the texts without ambiguity.
        // Paths with the same key have equally many numbers, which lets the loops below index them
        // all by position.
        Group& g = groups[texts.join(QChar(0)).toLower()];
        g.texts = texts;
        g.numbers.push_back(numbers);
    }

    std::optional<NamingPattern> best;
    std::tuple<std::size_t, bool> bestScore{0, false}; // files, one file a page
    for (const auto& entry : groups) {
        // A plain reference, not a structured binding: the lambdas below capture it.
        const auto& g = entry.second;
        const qsizetype count = g.texts.size() - 1;
        const bool pdf = g.texts.back().endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
        // Which numbers are the book and the page (-1: none).
        int book = -1;
        int page = -1;
        // A single number is taken as the book, and for PDFs alone; other images need both a book
        // and a page.
        if (count == 1 && pdf) {
            book = 0;
        } else if (count == 2 && !pdf) {
            book = 0;
            page = 1;
        } else if (count > 2 && !pdf) {
            // With more than two numbers, those that differ from the first path's at some place
            // count as varying, and there must be exactly two. In "reg1900_1_001.jpg" and
            // "reg1900_2_002.jpg", 1900 stays fixed, the second number is the book and the third
            // the page.
            std::vector<int> varying;
            for (int i = 0; i < count; ++i)
                if (std::any_of(g.numbers.begin(), g.numbers.end(),
                                [&](const QStringList& n) { return n[i] != g.numbers.front()[i]; }))
                    varying.push_back(i);
            if (varying.size() != 2)
                continue;
            book = varying[0];
            page = varying[1];
        } else {
            continue;
        }
        // Zero-padded when any name writes a leading zero: as wide as the widest such number.
        const auto widthOf = [&](int i) {
            // "001" and "100" give 3, from the first alone; a lone "0" is no sign of padding.
            int width = 0;
            for (const QStringList& n : g.numbers)
                if (n[i].size() > 1 && n[i].startsWith(QLatin1Char('0')))
                    width = std::max(width, int(n[i].size()));
            return width;
        };
        QString text;
        // Runs to count itself, because the last text has no number after it.
        for (int i = 0; i <= count; ++i) {
            text += g.texts[i];
            if (i == count)
                break;
            if (i == book || i == page) {
                const int width = widthOf(i);
                text += QLatin1Char('{') + QLatin1String(i == book ? "book" : "page") +
                        (width ? QLatin1Char(':') + QString::number(width) : QString()) + QLatin1Char('}');
            } else {
                // A number that is neither book nor page is the same in the whole group, so the
                // first path's serves.
                text += g.numbers.front()[i];
            }
        }
        const std::tuple<std::size_t, bool> score{g.numbers.size(), page >= 0};
        // The number of files decides, then having a page. A full tie keeps the earlier group in
        // key order, whatever the order of the paths.
        if (score > bestScore) {
            best = NamingPattern::parse(text);
            bestScore = score;
        }
    }
    return best;
}
