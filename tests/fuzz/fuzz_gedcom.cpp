// Feeds arbitrary bytes through the import and the GEDCOM writer, as a damaged register exported to a
// family-tree program would be, with a researcher's note on some of the records. Every line the writer
// gives must be one a GEDCOM reader takes: "LEVEL [@XREF@ ]TAG[ VALUE]" and CR LF, each line at most one
// level deeper than the one before, at most 255 bytes, valid UTF-8 without a control character, every
// "@" of a value doubled, every pointer to a record the file holds; HEAD first and TRLR last.
#include "Collation.h"
#include "Cp1252.h"
#include "GedcomWriter.h"
#include "Import.h"
#include "RegisterFile.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace {

void check(bool ok) {
    if (!ok)
        __builtin_trap();
}

bool isXref(std::string_view s) {
    if (s.size() < 3 || s.front() != '@' || s.back() != '@')
        return false;
    for (const char c : s.substr(1, s.size() - 2))
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// Valid UTF-8 without a C0 or C1 control character or DEL: a family-tree file holds none.
bool cleanUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size())
            return false;
        char32_t c = n == 1 ? b : b & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (next & 0x3F);
        }
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < least[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            return false;
        i += n;
    }
    return true;
}

// The researcher's note as the marks database keeps one: UTF-8, tabs and line breaks kept, other
// control characters dropped.
std::string noteOf(std::string_view bytes) {
    std::string note;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '\r')
            note += '\n';
        else if (b >= 0x20 || b == '\t' || b == '\n')
            note += cp1252::utf8(b);
    }
    return note;
}

struct Reader {
    int lines = 0;
    int level = 0;
    bool trailer = false;
    std::set<std::string> defined;
    std::set<std::string> pointedAt;

    bool line(std::string_view text) {
        check(!trailer);
        check(text.size() >= 2 && text.substr(text.size() - 2) == "\r\n");
        text.remove_suffix(2);
        check(text.size() <= 255);
        check(text.find_first_of("\r\n") == std::string_view::npos);
        check(cleanUtf8(text));
        // LEVEL: digits without a leading zero, at most one deeper than the line before.
        std::size_t at = 0;
        int n = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            n = n * 10 + (text[at++] - '0');
        check(at > 0 && (at == 1 || text[0] != '0') && n <= (lines == 0 ? 0 : level + 1));
        level = n;
        check(at < text.size() && text[at] == ' ');
        std::string_view rest = text.substr(at + 1);
        if (!rest.empty() && rest.front() == '@') {
            const std::size_t end = rest.find(' ');
            check(n == 0 && end != std::string_view::npos && isXref(rest.substr(0, end)));
            check(defined.insert(std::string(rest.substr(0, end))).second);
            rest.remove_prefix(end + 1);
        }
        const std::size_t space = rest.find(' ');
        const std::string_view tag = rest.substr(0, space);
        check(!tag.empty());
        for (const char c : tag)
            check((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_');
        check(lines > 0 || (n == 0 && tag == "HEAD"));
        if (n == 0 && tag == "TRLR")
            trailer = true;
        if (space != std::string_view::npos) {
            const std::string_view value = rest.substr(space + 1);
            check(!value.empty());
            if (isXref(value)) {
                pointedAt.insert(std::string(value));
            } else {
                for (std::size_t i = 0; i < value.size(); ++i)
                    if (value[i] == '@')
                        check(i + 1 < value.size() && value[++i] == '@');
            }
        }
        ++lines;
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Collation collation("en_US");
    const RegisterText text(std::string(reinterpret_cast<const char*>(data), size));
    const std::unique_ptr<LoadedRegister> reg = LoadRecords(text.view(), collation);
    const RecordList& records = reg->fileOrder;
    gedcom::ExportInfo info{"fuzz.mrv", {1900, 2, 29}};
    info.researchNote = [&records](std::size_t i) {
        return i % 3 == 0 ? noteOf(records[i]->field(Field::Notes)) : std::string();
    };
    Reader reader;
    // The writer hands over whole lines, many at a time.
    const auto lines = [&reader](std::string_view chunk) {
        check(!chunk.empty());
        while (!chunk.empty()) {
            const std::size_t end = chunk.find("\r\n");
            check(end != std::string_view::npos);
            reader.line(chunk.substr(0, end + 2));
            chunk.remove_prefix(end + 2);
        }
        return true;
    };
    check(gedcom::writeGedcom(records, info, lines));
    check(reader.trailer);
    for (const std::string& xref : reader.pointedAt)
        check(reader.defined.count(xref) == 1);
    return 0;
}
