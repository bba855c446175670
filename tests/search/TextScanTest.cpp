// The person search of a register's text finds exactly the records the search of the whole imported
// register finds, for texts anywhere that land in every kind of field the import makes: as written, cut
// and capitalised, the date of death and the notes put together from columns, parents turned round or
// taken apart, quotes undone, letters folded; in registers with every kind of line end, short and long
// lines, blank lines and the end-of-file mark.
#include "TextScan.h"
#include "Collation.h"
#include "Import.h"
#include "PersonCriteria.h"
#include "PersonIndex.h"
#include "RegisterFile.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

const Collation& collation() {
    static const Collation c(QStringLiteral("en_US"));
    return c;
}

std::string fileText(const QString& path) {
    RegisterReadResult read = readRegisterFile(path);
    EXPECT_TRUE(read.text) << path.toStdString();
    return read.text ? std::string(read.text->view()) : std::string();
}

// The registers: every fixture, the bundled sample, and the fixture made for this test again with only
// LF, only CR and CR LF line ends. Each is a case of its own (named by letters and digits alone).
struct ScannedRegister {
    std::string name;
    QString path;
    const char* lineEnd = nullptr; // the fixture's line ends made these, or kept
};
void PrintTo(const ScannedRegister& r, std::ostream* os) { *os << r.name; }

std::vector<ScannedRegister> registers() {
    std::vector<ScannedRegister> all;
    const QDir data(QStringLiteral(TEST_DATA_DIR));
    for (const QString& name : data.entryList({QStringLiteral("*.mrv")}, QDir::Files))
        all.push_back({name.toStdString(), data.filePath(name)});
    all.push_back({"Obitra.mrv", QStringLiteral(MRV_BUNDLED_REGISTER)});
    for (const auto& [name, lineEnd] : {std::pair{"LF", "\n"}, {"CR", "\r"}, {"CRLF", "\r\n"}})
        all.push_back({std::string("text_scan.mrv with ") + name,
                       data.filePath(QStringLiteral("text_scan.mrv")), lineEnd});
    return all;
}

std::string textOf(const ScannedRegister& r) {
    const std::string text = fileText(r.path);
    if (!r.lineEnd)
        return text;
    std::string changed;
    for (const char c : text)
        if (c == '\n')
            changed += r.lineEnd;
        else if (c != '\r')
            changed += c;
    return changed;
}

std::string caseNameOf(const testing::TestParamInfo<ScannedRegister>& info) {
    std::string name;
    for (const char c : info.param.name)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            name.push_back(c);
    return name;
}

struct Expected {
    std::vector<std::uint32_t> ordinals;
    std::vector<std::string> records;
};

std::string recordText(PDeathRecord rec) {
    std::string text;
    for (const std::string_view f : rec->fields()) {
        text.append(f);
        text.push_back('|');
    }
    return text;
}

// What the person search finds among all the records the import makes of the text, in file order.
Expected bySearchingEveryRecord(const LoadedRegister& reg, const PersonIndex::Prepared& criteria) {
    const PersonIndex index(reg.fileOrder);
    std::vector<std::uint32_t> ordinals(reg.fileOrder.size());
    for (std::uint32_t i = 0; i < ordinals.size(); ++i)
        ordinals[i] = i;
    Expected e;
    for (const int p : index.search(criteria, ordinals)) {
        e.ordinals.push_back(static_cast<std::uint32_t>(p));
        e.records.push_back(recordText(reg.fileOrder[static_cast<std::size_t>(p)]));
    }
    return e;
}

class TextScanOf : public testing::TestWithParam<ScannedRegister> {};

TEST_P(TextScanOf, FindsWhatTheSearchOfEveryRecordFinds) {
    const char* const texts[] = {
        // As written, folded, cut to the field, capitalised by the import.
        "fever", "fieber", "smith", "cem", "cem.", "twp.", "oak", "croup", "consumption", "farmer",
        "bauarbeiter", "schroder", "schröder", "strasse", "aesop", "oehler", "jose", "pena", "ae", "ss", "ed",
        "x", "q",
        // Put together by the import: the notes' two columns, the date of death, the death key's year.
        "note fever", "ever end", "fever end", "typhoid", "hoid", "ote fe", "jan 5", "jan 5 1900", "feb 10",
        "5 1900", "18??", "1900a", "thanksgiving",
        // Parents turned round or taken apart, quotes undone.
        "fever, john", "ann, fever", "john", "doe, john", "john (x)", "lee", "smith, mary", "mary ann",
        "mary, smith", "van dyke john,", "smith, john", "sr.", "jr", "unknown (not", "o\"neil", "\"", "'",
        "*", "(", "[ann]", "---",
        // Across two columns, which no field holds.
        "herework", "here,work", "dora w", "extra", "line,w",
        // Short texts, and one no register holds.
        "a", "e", "zzq"};
    // In the fixture made for it, these are found only in what the import puts together or takes apart.
    const std::vector<std::string> putTogether = {"note fever", "ever end",    "typhoid", "ann, fever",
                                                  "jan 5 1900", "fever, john", "john",    "o\"neil",
                                                  "strasse",    "aesop",       "oehler",  "mary, smith"};
    const std::string& name = GetParam().name;
    const std::string text = textOf(GetParam());
    const std::unique_ptr<LoadedRegister> reg = LoadRecords(text, collation());
    for (const char* anywhere : texts) {
        PersonCriteria criteria;
        criteria.anywhere = QString::fromUtf8(anywhere);
        const PersonIndex::Prepared prepared = PersonIndex::prepare(criteria);
        if (!textscan::canSearch(prepared))
            continue;
        SCOPED_TRACE(name + ", anywhere " + anywhere);
        const Expected expected = bySearchingEveryRecord(*reg, prepared);
        if (name.starts_with("text_scan.mrv") &&
            std::find(putTogether.begin(), putTogether.end(), anywhere) != putTogether.end()) {
            EXPECT_FALSE(expected.ordinals.empty());
        }
        const textscan::Found found = textscan::search(text, prepared, collation());
        EXPECT_EQ(found.ordinals, expected.ordinals);
        std::vector<std::string> records;
        for (PDeathRecord rec : found.records)
            records.push_back(recordText(rec));
        EXPECT_EQ(records, expected.records);
    }
}

INSTANTIATE_TEST_SUITE_P(Registers, TextScanOf, testing::ValuesIn(registers()), caseNameOf);

TEST(TextScan, WithOtherCriteriaTooAndInLargeTexts) {
    // A text large enough to be scanned in parts, the fixture's lines many times over.
    const std::string scan = fileText(QStringLiteral(TEST_DATA_DIR "/text_scan.mrv"));
    const std::string lines = scan.substr(0, scan.find("\r\n\x1a"));
    std::string text;
    while (text.size() < 1024 * 1024)
        text += lines + "\r\n";
    PersonCriteria criteria;
    criteria.anywhere = QStringLiteral("fever");
    criteria.fromYear = 1901;
    criteria.surname = QStringLiteral("b");
    const PersonIndex::Prepared prepared = PersonIndex::prepare(criteria);
    ASSERT_TRUE(textscan::canSearch(prepared));
    const Expected expected = bySearchingEveryRecord(*LoadRecords(text, collation()), prepared);
    EXPECT_FALSE(expected.ordinals.empty());
    EXPECT_EQ(textscan::search(text, prepared, collation()).ordinals, expected.ordinals);
}

TEST(TextScan, NotForDigitsAloneOrTextsOfBlanksAndCommas) {
    for (const auto& [anywhere, can] : {std::pair{"1900", false},
                                        {"19000101", false},
                                        {", ,", false},
                                        {"1900a", true},
                                        {"\"", true},
                                        {"€", false}}) {
        PersonCriteria criteria;
        criteria.anywhere = QString::fromUtf8(anywhere);
        EXPECT_EQ(textscan::canSearch(PersonIndex::prepare(criteria)), can) << anywhere;
    }
    EXPECT_FALSE(textscan::canSearch(PersonIndex::prepare(PersonCriteria{})));
}

} // namespace
