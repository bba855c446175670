#include "MarksCsv.h"

#include <QStringDecoder>

#include <array>
#include <optional>
#include <unordered_map>

namespace {

enum Column { Book, Page, Line, Surname, GivenNames, Star, Status, Note, ColumnCount };
constexpr std::array<const char*, ColumnCount> Titles = {"Book",        "Page", "Line",   "Surname",
                                                         "Given Names", "Star", "Status", "Note"};
constexpr int KeyColumns = 5;

void appendQuoted(std::string& line, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    line.push_back('"');
    for (const char c : utf8) {
        line.push_back(c);
        if (c == '"')
            line.push_back('"');
    }
    line.push_back('"');
}

std::string csvLine(const std::array<QString, ColumnCount>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line.push_back(',');
        appendQuoted(line, fields[i]);
    }
    line.append("\r\n");
    return line;
}

// One CSV record and the line it starts on.
struct Row {
    int line = 0;
    QStringList fields;
};

// Splits CSV text into rows: fields separated by commas, rows by CR LF, LF or CR, quoted fields holding
// anything with inner quotes doubled. Returns an error for a quoted field that is never closed.
std::optional<MarkFileProblem> splitRows(const QString& text, std::vector<Row>& rows) {
    Row row{1, {}};
    QString field;
    bool quoted = false, wasQuoted = false;
    int line = 1;
    const auto endField = [&] {
        row.fields.append(field);
        field.clear();
        wasQuoted = false;
    };
    const auto endRow = [&] {
        endField();
        rows.push_back(std::move(row));
        row = Row{line, {}};
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                line += c == QLatin1Char('\n') ? 1 : 0;
                field += c;
            }
        } else if (c == QLatin1Char('"') && field.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == QLatin1Char(',')) {
            endField();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            ++line;
            endRow();
        } else {
            field += c;
        }
    }
    if (quoted)
        return MarkFileProblem{MarkFileProblem::What::QuoteNotClosed, row.line};
    if (!field.isEmpty() || !row.fields.isEmpty() || wasQuoted)
        endRow();
    return std::nullopt;
}

std::optional<bool> parseStar(const QString& text) {
    const QString t = text.trimmed().toLower();
    for (const char* yes : {"yes", "y", "x", "*", "1", "true"})
        if (t == QLatin1String(yes))
            return true;
    for (const char* no : {"", "no", "n", "0", "false"})
        if (t == QLatin1String(no))
            return false;
    return std::nullopt;
}

} // namespace

std::string marksCsvHeader() {
    std::array<QString, ColumnCount> titles;
    for (int c = 0; c < ColumnCount; ++c)
        titles[c] = QLatin1String(Titles[c]);
    return csvLine(titles);
}

std::string marksCsvLine(const Mark& m) {
    return csvLine({m.key.book, m.key.page, m.key.line, m.key.surname, m.key.givenNames,
                    m.star ? QStringLiteral("yes") : QString(), statusName(m.status), m.note});
}

namespace {

// The line with three more quoted fields before its CRLF.
std::string appendedFields(std::string line, const std::array<QString, 3>& fields) {
    const bool crlf = line.ends_with("\r\n");
    if (crlf)
        line.resize(line.size() - 2);
    for (const QString& f : fields) {
        line.push_back(',');
        appendQuoted(line, f);
    }
    if (crlf)
        line.append("\r\n");
    return line;
}

} // namespace

std::string withMarkColumns(std::string csvLine, const Mark* mark, CsvWriter::Formulas formulas) {
    if (!mark)
        return appendedFields(std::move(csvLine), {});
    const bool protect =
        formulas == CsvWriter::Formulas::Protected && CsvWriter::looksLikeFormula(mark->note.toStdString());
    return appendedFields(std::move(csvLine),
                          {mark->star ? QStringLiteral("yes") : QString(), statusName(mark->status),
                           protect ? QLatin1Char('\'') + mark->note : mark->note});
}

std::string markColumnTitles(std::string csvHeader) {
    return appendedFields(std::move(csvHeader), {QLatin1String(Titles[Star]), QLatin1String(Titles[Status]),
                                                 QLatin1String(Titles[Note])});
}

MarksCsvRead readMarksCsv(QByteArrayView bytes) {
    MarksCsvRead read;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QStringDecoder decode(QStringConverter::Utf8);
    const QString text = decode(bytes);
    if (decode.hasError()) {
        read.errors.push_back({MarkFileProblem::What::NotUtf8});
        return read;
    }
    std::vector<Row> rows;
    if (const std::optional<MarkFileProblem> error = splitRows(text, rows)) {
        read.errors.push_back(*error);
        return read;
    }
    if (rows.empty()) {
        read.errors.push_back({MarkFileProblem::What::Empty});
        return read;
    }
    std::array<int, ColumnCount> at;
    at.fill(-1);
    for (int i = 0; i < rows.front().fields.size(); ++i)
        for (int c = 0; c < ColumnCount; ++c)
            if (at[c] < 0 &&
                rows.front().fields[i].trimmed().compare(QLatin1String(Titles[c]), Qt::CaseInsensitive) == 0)
                at[c] = i;
    for (int c = 0; c < KeyColumns; ++c)
        if (at[c] < 0)
            read.errors.push_back({MarkFileProblem::What::NoColumn, 1, QLatin1String(Titles[c])});
    if (!read.ok())
        return read;

    std::unordered_map<MarkKey, int, MarkKeyHash> lineOfKey;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const Row& row = rows[r];
        const auto field = [&](int c) {
            return at[c] >= 0 && at[c] < row.fields.size() ? row.fields[at[c]] : QString();
        };
        bool blank = true;
        for (const QString& f : row.fields)
            blank = blank && f.isEmpty();
        if (blank)
            continue;
        const auto fail = [&](MarkFileProblem::What what, const QString& text = {}, long long number = 0) {
            read.errors.push_back({what, row.line, text, number});
        };
        Mark m;
        m.key = {field(Book), field(Page), field(Line), field(Surname), field(GivenNames)};
        const std::optional<bool> star = parseStar(field(Star));
        const std::optional<MarkStatus> status = parseStatus(field(Status));
        const std::optional<QString> note = cleanNote(field(Note));
        if (!star)
            fail(MarkFileProblem::What::BadStar, field(Star));
        if (!status)
            fail(MarkFileProblem::What::BadStatus, field(Status));
        if (!note)
            fail(MarkFileProblem::What::NoteTooLong);
        if (!star || !status || !note)
            continue;
        m.star = *star;
        m.status = *status;
        m.note = *note;
        if (const auto [it, added] = lineOfKey.emplace(m.key, row.line); !added) {
            fail(MarkFileProblem::What::SameRecord, {}, it->second);
            continue;
        }
        read.marks.push_back(std::move(m));
    }
    return read;
}
