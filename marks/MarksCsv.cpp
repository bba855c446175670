#include "MarksCsv.h"

#include <QBuffer>
#include <QIODevice>

#include <optional>

namespace {

enum Column { Book, Page, Line, Surname, GivenNames, Star, Status, Note, ColumnCount };
constexpr std::array<const char*, ColumnCount> Titles = {"Book",        "Page", "Line",   "Surname",
                                                         "Given Names", "Star", "Status", "Note"};
constexpr int KeyColumns = 5;
// Titles are short; a header of endless columns or titles is not kept whole.
constexpr int MaxColumns = 1000;
constexpr qsizetype MaxTitleLength = 256;
constexpr qint64 BlockBytes = 64 * 1024;

QByteArray utf8Of(const QString& text, CsvWriter::Formulas formulas) {
    QByteArray utf8 = text.toUtf8();
    if (formulas == CsvWriter::Formulas::Protected &&
        CsvWriter::looksLikeFormula(
            std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))))
        utf8.prepend('\'');
    return utf8;
}

void appendQuoted(std::string& line, const QString& text,
                  CsvWriter::Formulas formulas = CsvWriter::Formulas::AsTheyAre) {
    const QByteArray utf8 = utf8Of(text, formulas);
    line.push_back('"');
    for (const char c : utf8) {
        line.push_back(c);
        if (c == '"')
            line.push_back('"');
    }
    line.push_back('"');
}

bool looksLikeFormula(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return CsvWriter::looksLikeFormula(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// A key field as the register wrote it: a spreadsheet's protecting apostrophe (see writtenKey) taken off.
QString unprotected(const QString& field) {
    if (!field.startsWith(QLatin1Char('\'')))
        return field;
    const QString rest = field.mid(1);
    return rest.startsWith(QLatin1Char('\'')) || looksLikeFormula(rest) ? rest : field;
}

// A key field as it is written. Reading takes a spreadsheet's protecting apostrophe off a key field, so
// that a protected file still finds its records; so a key field that itself begins with an apostrophe
// reading would take off gets one more in front, in either way of writing, and reads back as it was.
// Any other ("'t Hooft") is written as it is.
QString writtenKey(const QString& field, CsvWriter::Formulas formulas) {
    if (unprotected(field) != field ||
        (formulas == CsvWriter::Formulas::Protected && looksLikeFormula(field)))
        return QLatin1Char('\'') + field;
    return field;
}

// The fields of a mark file's line, each quoted; only the note and the titles as they are given.
std::string csvLine(const std::array<QString, ColumnCount>& fields, CsvWriter::Formulas formulas, bool keys) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line.push_back(',');
        if (keys && i < KeyColumns)
            appendQuoted(line, writtenKey(fields[i], formulas));
        else
            appendQuoted(line, fields[i], i == Note ? formulas : CsvWriter::Formulas::AsTheyAre);
    }
    line.append("\r\n");
    return line;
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

// The row parser: where a field is and what it holds, across the blocks the text arrives in.
struct Scan {
    bool quoted = false;
    bool wasQuoted = false;
    bool any = false;         // the row holds a character that is not a separator
    int index = 0;            // of the field being read
    qsizetype fieldChars = 0; // characters of it so far
    qint64 size = 0;          // characters of the row so far
};

} // namespace

std::string marksCsvHeader() {
    std::array<QString, ColumnCount> titles;
    for (int c = 0; c < ColumnCount; ++c)
        titles[static_cast<std::size_t>(c)] = QLatin1String(Titles[static_cast<std::size_t>(c)]);
    return csvLine(titles, CsvWriter::Formulas::AsTheyAre, false);
}

std::string marksCsvLine(const Mark& m, CsvWriter::Formulas formulas) {
    return csvLine({m.key.book, m.key.page, m.key.line, m.key.surname, m.key.givenNames,
                    m.star ? QStringLiteral("yes") : QString(), statusName(m.status), m.note},
                   formulas, true);
}

namespace {

// The line with three more quoted fields before its CRLF.
std::string appendedFields(std::string line, const std::array<QString, 3>& fields,
                           CsvWriter::Formulas formulas = CsvWriter::Formulas::AsTheyAre) {
    const bool crlf = line.ends_with("\r\n");
    if (crlf)
        line.resize(line.size() - 2);
    for (const QString& f : fields) {
        line.push_back(',');
        appendQuoted(line, f, formulas);
    }
    if (crlf)
        line.append("\r\n");
    return line;
}

} // namespace

std::string withMarkColumns(std::string csvLine, const Mark* mark, CsvWriter::Formulas formulas) {
    if (!mark)
        return appendedFields(std::move(csvLine), {});
    return appendedFields(
        std::move(csvLine),
        {mark->star ? QStringLiteral("yes") : QString(), statusName(mark->status), mark->note}, formulas);
}

std::string markColumnTitles(std::string csvHeader) {
    return appendedFields(std::move(csvHeader), {QLatin1String(Titles[Star]), QLatin1String(Titles[Status]),
                                                 QLatin1String(Titles[Note])});
}

// ---- reading ------------------------------------------------------------------------------------

MarksCsvReader::MarksCsvReader(QIODevice& in) : m_in(in) { m_columnAt.fill(-1); }

void MarksCsvReader::fail(const MarkFileProblem& error) {
    m_fileErrors.push_back(error);
    m_stopped = true;
}

bool MarksCsvReader::fill() {
    if (m_end || m_stopped)
        return false;
    QByteArray block(BlockBytes, Qt::Uninitialized);
    const qint64 got = m_in.read(block.data(), BlockBytes);
    if (got < 0) {
        fail({MarkFileProblem::What::CannotRead, 0, m_in.errorString()});
        return false;
    }
    block.truncate(got);
    if (got == 0)
        m_end = true;
    m_text = m_text.mid(m_at) + m_decode(block);
    m_at = 0;
    if (m_decode.hasError()) {
        fail({MarkFileProblem::What::NotUtf8});
        return false;
    }
    return got > 0 || m_at < m_text.size();
}

// Whether there is text to parse at m_at, reading on as far as it takes (a block may decode to nothing
// yet, when it ends in the middle of a character).
bool MarksCsvReader::more() {
    while (m_at == m_text.size())
        if (!fill())
            return false;
    return true;
}

// Reads the next row's fields into m_fields (the columns wanted; the header's titles into m_header while
// it is read); false at the end of the file with nothing read, or when the reading stopped.
bool MarksCsvReader::nextFields() {
    for (QString& f : m_fields)
        f.clear();
    m_tooLong.fill(false);
    m_header.clear();
    Scan scan;
    QString field;
    m_rowLine = m_line;
    const auto wanted = [this, &field](int index) -> QString* {
        if (!m_headerRead)
            return index < MaxColumns ? &field : nullptr;
        for (int c = 0; c < ColumnCount; ++c)
            if (m_columnAt[static_cast<std::size_t>(c)] == index)
                return &m_fields[static_cast<std::size_t>(c)];
        return nullptr;
    };
    QString* into = wanted(0);
    const auto endField = [&] {
        if (!m_headerRead && into)
            m_header.append(field.left(MaxTitleLength));
        field.clear();
        scan.wasQuoted = false;
        scan.fieldChars = 0;
        ++scan.index;
        into = wanted(scan.index);
    };
    const auto take = [&](QChar c) {
        scan.any = true;
        ++scan.fieldChars;
        if (!into)
            return;
        const qsizetype limit = m_headerRead ? MaxNoteLength : MaxTitleLength;
        if (into->size() < limit + 1)
            into->append(c);
        else if (m_headerRead)
            for (int col = 0; col < ColumnCount; ++col)
                if (&m_fields[static_cast<std::size_t>(col)] == into)
                    m_tooLong[static_cast<std::size_t>(col)] = true;
    };
    for (;;) {
        if (!more()) {
            if (m_stopped)
                return false;
            // The end of the file.
            if (scan.quoted) {
                m_lineErrors.push_back({MarkFileProblem::What::QuoteNotClosed, m_rowLine});
                m_stopped = true;
                return false;
            }
            if (!scan.any && scan.index == 0)
                return false;
            endField();
            return true;
        }
        const QChar c = m_text[m_at++];
        if (++scan.size > MaxLineBytes) {
            fail({MarkFileProblem::What::LineTooLong, m_rowLine, {}, MaxLineBytes});
            return false;
        }
        if (scan.quoted) {
            if (c == QLatin1Char('"')) {
                if (more() && m_text[m_at] == QLatin1Char('"')) {
                    ++m_at;
                    take(c);
                } else {
                    scan.quoted = false;
                }
            } else {
                m_line += c == QLatin1Char('\n') ? 1 : 0;
                take(c);
            }
        } else if (c == QLatin1Char('"') && !scan.wasQuoted && scan.fieldChars == 0) {
            scan.quoted = scan.wasQuoted = scan.any = true;
        } else if (c == QLatin1Char(',')) {
            scan.any = true;
            endField();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && more() && m_text[m_at] == QLatin1Char('\n'))
                ++m_at;
            ++m_line;
            endField();
            return true;
        } else {
            take(c);
        }
    }
}

bool MarksCsvReader::readHeader() {
    m_started = true;
    if (!nextFields()) {
        if (!m_stopped)
            fail({MarkFileProblem::What::Empty});
        return false;
    }
    m_headerRead = true;
    for (int i = 0; i < m_header.size(); ++i)
        for (int c = 0; c < ColumnCount; ++c)
            if (m_columnAt[static_cast<std::size_t>(c)] < 0 &&
                m_header[i].trimmed().compare(QLatin1String(Titles[static_cast<std::size_t>(c)]),
                                              Qt::CaseInsensitive) == 0)
                m_columnAt[static_cast<std::size_t>(c)] = i;
    for (int c = 0; c < KeyColumns; ++c)
        if (m_columnAt[static_cast<std::size_t>(c)] < 0)
            m_fileErrors.push_back(
                {MarkFileProblem::What::NoColumn, 1, QLatin1String(Titles[static_cast<std::size_t>(c)])});
    m_header.clear();
    if (!m_fileErrors.empty()) {
        m_stopped = true;
        return false;
    }
    return true;
}

bool MarksCsvReader::next(Row& row) {
    if (m_stopped || (!m_started && !readHeader()))
        return false;
    for (;;) {
        if (!nextFields())
            return false;
        bool blank = true;
        for (const QString& f : m_fields)
            blank = blank && f.isEmpty();
        if (blank)
            continue;
        row = Row{m_rowLine, {}, true};
        const auto field = [this](int c) { return m_fields[static_cast<std::size_t>(c)]; };
        row.mark.key = {unprotected(field(Book)), unprotected(field(Page)), unprotected(field(Line)),
                        unprotected(field(Surname)), unprotected(field(GivenNames))};
        std::vector<MarkFileProblem> why;
        const auto fault = [&](MarkFileProblem::What what, const QString& text = {}) {
            why.push_back({what, row.line, text});
        };
        const std::optional<bool> star = parseStar(field(Star));
        const std::optional<MarkStatus> status = parseStatus(field(Status));
        const std::optional<QString> note =
            m_tooLong[Note] ? std::nullopt : cleanNote(field(Note).left(MaxNoteLength + 1));
        for (int c = 0; c < KeyColumns; ++c)
            if (m_tooLong[static_cast<std::size_t>(c)])
                fault(MarkFileProblem::What::FieldTooLong,
                      QLatin1String(Titles[static_cast<std::size_t>(c)]));
        if (!star)
            fault(MarkFileProblem::What::BadStar, field(Star).left(100));
        if (!status)
            fault(MarkFileProblem::What::BadStatus, field(Status).left(100));
        if (!note)
            fault(MarkFileProblem::What::NoteTooLong);
        if (why.empty()) {
            row.mark.star = *star;
            row.mark.status = *status;
            row.mark.note = *note;
            return true;
        }
        for (const MarkFileProblem& w : why)
            addLineError(w);
        row.readable = false;
        return true;
    }
}

void MarksCsvReader::addLineError(const MarkFileProblem& error) {
    if (m_lineErrors.size() < static_cast<std::size_t>(MaxErrors))
        m_lineErrors.push_back(error);
    else
        ++m_moreErrors;
}

std::vector<MarkFileProblem> MarksCsvReader::errors() const {
    std::vector<MarkFileProblem> all = m_fileErrors;
    all.insert(all.end(), m_lineErrors.begin(), m_lineErrors.end());
    if (m_moreErrors > 0)
        all.push_back({MarkFileProblem::What::MoreLines, 0, {}, m_moreErrors});
    return all;
}

MarksCsvRead readMarksCsv(QByteArrayView bytes) {
    QByteArray copy = bytes.toByteArray();
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    MarksCsvReader reader(buffer);
    MarksCsvRead read;
    for (MarksCsvReader::Row row; reader.next(row);)
        if (row.readable)
            read.marks.push_back(std::move(row.mark));
    read.errors = reader.errors();
    return read;
}
