/*
 * Writes a PDF front to back, counting the bytes so that the place of each object is known for the
 * cross-reference table. The constructor writes the header and fonts, each addPage a compressed
 * content stream and its page object, and finish the objects that depend on the full list of pages
 * and bookmarks. Pages must therefore be added in reading order, with finish called once after the
 * last. The first failed write clears m_ok, and from then on nothing more reaches the sink.
 */
#include "PdfDocument.h"

#include <QByteArray>

#include <cstdio>

namespace {

// Object numbers fixed before the pages: the catalogue, the pages tree and the two fonts.
constexpr int Catalog = 1;
// Each page names this object as its parent long before finish writes it, which is why its number
// is fixed in advance.
constexpr int Pages = 2;
constexpr int RegularFont = 3;
constexpr int BoldFont = 4;

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string s = text;
    // Trailing zeros go first, then a bare point: 595.28 stays, 8.50 becomes 8.5 and 612.00
    // becomes 612. The point stops the loop, so the zeros of 100 survive.
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

// A text as a PDF string: ( ) \ escaped; controls as spaces, the bytes WinAnsiEncoding leaves out as a
// bullet.
std::string pdfString(std::string_view text) {
    std::string out = "(";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Unescaped, a lone parenthesis would unbalance the string and a backslash would start an
        // escape.
        if (c == '(' || c == ')' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (u < 0x20) {
            out.push_back(' ');
        } else if (u == 0x7F || u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D) {
            out.push_back('\x95');
        } else {
            out.push_back(c);
        }
    }
    out.push_back(')');
    return out;
}

// A text string of the document's information and outline: UTF-16BE with its byte-order mark, in hex.
std::string textString(const QString& text) {
    std::string out = "<FEFF";
    char hex[8];
    for (const QChar c : text) {
        // Four digits for each UTF-16 unit, so "A" gives <FEFF0041>. A character beyond 0xFFFF is
        // already two units in the QString and comes out as its surrogate pair.
        std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(c.unicode()));
        out += hex;
    }
    out.push_back('>');
    return out;
}

QString fromWinAnsi(std::string_view bytes) {
    // Windows-1252 is Latin-1 but for 0x80 to 0x9F.
    static const char16_t High[32] = {0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021,
                                      0x2C6,  0x2030, 0x160,  0x2039, 0x152,  0x8D,   0x17D,  0x8F,
                                      0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};
    QString text;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        // The byte is made unsigned first, or those from 0x80 up could index the table negatively.
        // 0x80 takes High[0], the euro sign; 0xE9 stands for itself.
        text += QChar(u >= 0x80 && u < 0xA0 ? High[u - 0x80] : char16_t(u));
    }
    return text;
}

} // namespace

PdfDocument::PdfDocument(Sink sink, IndexPaper paper) : m_sink(std::move(sink)), m_paper(paper) {
    // Slots 0 to 4 exist from the start, so the first number newObject gives out is 5.
    m_offsets.resize(BoldFont + 1, 0);
    // A binary comment at the top tells transfer programs the file is not text.
    write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    const auto font = [](const char* name) {
        return std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + name +
               " /Encoding /WinAnsiEncoding >>";
    };
    writeObject(RegularFont, font("Helvetica"));
    writeObject(BoldFont, font("Helvetica-Bold"));
}

bool PdfDocument::write(std::string_view bytes) {
    if (m_ok && !m_sink(bytes))
        m_ok = false;
    // Every byte of the file has to pass through here, because the recorded object places are read
    // from this count.
    m_offset += bytes.size();
    return m_ok;
}

// Only reserves a number, so that objects can refer to one another before they are written. The
// place stays 0 until writeObject, or addPage for its stream, fills it in.
int PdfDocument::newObject() {
    m_offsets.push_back(0);
    return static_cast<int>(m_offsets.size() - 1);
}

bool PdfDocument::writeObject(int n, const std::string& body) {
    // Must be recorded before the write moves m_offset on.
    m_offsets[static_cast<std::size_t>(n)] = m_offset;
    return write(std::to_string(n) + " 0 obj\n" + body + "\nendobj\n");
}

bool PdfDocument::addPage(const IndexPage& page) {
    if (!m_ok)
        return false;
    const double h = m_paper.height;
    std::string content;
    content.reserve(page.texts.size() * 48);
    for (const PlacedText& t : page.texts) {
        content += "BT /";
        content += t.font == pdf::Font::Bold ? "F2 " : "F1 ";
        // The layout measures down from the top and PDF up from the bottom, so on A4 a baseline of
        // 100 becomes 741.89. Each text has its own BT and ET, which resets the text position;
        // otherwise Td would move relative to the text before.
        content += number(t.size) + " Tf " + number(t.x) + " " + number(h - t.baseline) + " Td " +
                   pdfString(t.text) + " Tj ET\n";
    }
    if (!page.rules.empty()) {
        content += "0.5 w\n";
        for (const PlacedRule& r : page.rules)
            content += number(r.x1) + " " + number(h - r.y1) + " m " + number(r.x2) + " " + number(h - r.y2) +
                       " l S\n";
    }
    // zlib's stream, which is what FlateDecode reads (qCompress puts the length in front).
    const QByteArray packed =
        qCompress(QByteArray::fromRawData(content.data(), static_cast<qsizetype>(content.size())), 6).mid(4);
    const int stream = newObject();
    const int pageObject = newObject();
    // The stream is written in pieces rather than through writeObject, so its place is recorded
    // here. Length is the compressed size and counts neither line break around the data.
    m_offsets[static_cast<std::size_t>(stream)] = m_offset;
    write(std::to_string(stream) + " 0 obj\n<< /Length " + std::to_string(packed.size()) +
          " /Filter /FlateDecode >>\nstream\n");
    write(std::string_view(packed.constData(), static_cast<std::size_t>(packed.size())));
    write("\nendstream\nendobj\n");
    writeObject(pageObject, "<< /Type /Page /Parent " + std::to_string(Pages) + " 0 R /MediaBox [0 0 " +
                                number(m_paper.width) + " " + number(h) + "] /Contents " +
                                std::to_string(stream) + " 0 R /Resources << /Font << /F1 " +
                                std::to_string(RegularFont) + " 0 R /F2 " + std::to_string(BoldFont) +
                                " 0 R >> >> >>");
    m_pages.push_back(pageObject);
    // Runs after the page is pushed, so the last index of m_pages is this page.
    for (const IndexBookmark& b : page.bookmarks)
        m_marks.push_back({b.title, static_cast<int>(m_pages.size() - 1), b.top});
    return m_ok;
}

bool PdfDocument::finish(const QString& title, const QString& producer, int year, int month, int day) {
    if (!m_ok)
        return false;
    std::string kids;
    for (const int page : m_pages)
        kids += std::to_string(page) + " 0 R ";
    writeObject(Pages,
                "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(m_pages.size()) + " >>");

    // The outline: one item a bookmark, each going to a named destination.
    std::string dests = "<< ";
    // Stays 0 when there are no bookmarks, and the catalogue then leaves the outline out. No real
    // object has that number.
    int outlines = 0;
    if (!m_marks.empty()) {
        outlines = newObject();
        // All the items get consecutive numbers before any is written, so neighbours can be named
        // by arithmetic: with first at 12 and three bookmarks, item 13 has 12 before it and 14
        // after it.
        const int first = static_cast<int>(m_offsets.size());
        for (std::size_t i = 0; i < m_marks.size(); ++i)
            newObject();
        for (std::size_t i = 0; i < m_marks.size(); ++i) {
            const Mark& m = m_marks[i];
            // Appended piece by piece: g++ 12 at -O3 warns, wrongly, of an overlap in "/m" + number.
            std::string name = "/m";
            name += std::to_string(i + 1);
            const std::string page = std::to_string(m_pages[static_cast<std::size_t>(m.page)]);
            std::string dest = "[";
            dest += page;
            dest += " 0 R /XYZ 0 ";
            // Flipped to PDF's upward axis and raised 12 points, so the view opens slightly above
            // the bookmarked line: a top of 100 on A4 gives 753.89. The null after it keeps the
            // reader's zoom.
            dest += number(m_paper.height - m.top + 12);
            dest += " null]";
            dests += name;
            dests += ' ';
            dests += dest;
            dests += ' ';
            std::string item = "<< /Title ";
            item += textString(fromWinAnsi(m.title));
            item += " /Parent ";
            item += std::to_string(outlines);
            item += " 0 R /Dest ";
            item += name;
            if (i > 0) {
                item += " /Prev ";
                item += std::to_string(first + static_cast<int>(i) - 1);
                item += " 0 R";
            }
            if (i + 1 < m_marks.size()) {
                item += " /Next ";
                item += std::to_string(first + static_cast<int>(i) + 1);
                item += " 0 R";
            }
            writeObject(first + static_cast<int>(i), item + " >>");
        }
        writeObject(outlines, "<< /Type /Outlines /First " + std::to_string(first) + " 0 R /Last " +
                                  std::to_string(first + static_cast<int>(m_marks.size()) - 1) +
                                  " 0 R /Count " + std::to_string(m_marks.size()) + " >>");
    }
    dests += ">>";
    writeObject(
        Catalog,
        "<< /Type /Catalog /Pages " + std::to_string(Pages) + " 0 R /Dests " + dests +
            (outlines ? " /Outlines " + std::to_string(outlines) + " 0 R /PageMode /UseOutlines" : "") +
            " >>");
    char date[32];
    std::snprintf(date, sizeof date, "(D:%04d%02d%02d)", year, month, day);
    // The last object to be numbered; the table below covers whatever m_offsets holds by then.
    const int info = newObject();
    writeObject(info, "<< /Title " + textString(title) + " /Producer " + textString(producer) +
                          " /CreationDate " + date + " >>");

    // Taken before the table is written, because startxref has to give the place where the table
    // begins.
    const std::size_t xref = m_offset;
    std::string table = "xref\n0 " + std::to_string(m_offsets.size()) + "\n0000000000 65535 f \n";
    char line[24];
    for (std::size_t i = 1; i < m_offsets.size(); ++i) {
        // Each entry must be exactly 20 bytes, the space before the newline included, since
        // readers find an object's entry by multiplying its number.
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", m_offsets[i]);
        table += line;
    }
    write(table);
    write("trailer\n<< /Size " + std::to_string(m_offsets.size()) + " /Root " + std::to_string(Catalog) +
          " 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n");
    return m_ok;
}
