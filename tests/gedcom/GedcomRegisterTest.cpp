// The export of whole registers, the bundled one and every fixture: the file holds together (lines,
// pointers, links), holds the people it should, and loses no text of any record.
#include "Collation.h"
#include "Cp1252.h"
#include "Folding.h"
#include "GedcomChecks.h"
#include "GedcomFile.h"
#include "GedcomReader.h"
#include "GedcomValues.h"
#include "Import.h"
#include "Readings.h"
#include "RegisterFile.h"

#include <QBuffer>
#include <QDir>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> registerPaths() {
    std::vector<std::string> paths = {MRV_BUNDLED_REGISTER};
    for (const QString& name : QDir(TEST_DATA_DIR).entryList({"*.mrv"}, QDir::Files, QDir::Name))
        paths.push_back((QStringLiteral(TEST_DATA_DIR "/") + name).toStdString());
    return paths;
}

std::string nameOf(const testing::TestParamInfo<std::string>& info) {
    return QFileInfo(QString::fromStdString(info.param)).baseName().toStdString();
}

struct Exported {
    std::unique_ptr<LoadedRegister> reg;
    std::string text;
    gedtest::Gedcom gedcom;
};

Exported exportRegister(const std::string& path) {
    static const Collation collation(QStringLiteral("en_US"));
    Exported e;
    RegisterReadResult read = readRegisterFile(QString::fromStdString(path));
    if (!read.text) {
        ADD_FAILURE() << "cannot read " << path;
        return e;
    }
    e.reg = LoadRecords(read.text->view(), collation);
    const gedcom::ExportInfo info{"register.mrv", {2024, 1, 1}};
    EXPECT_TRUE(gedcom::writeGedcom(e.reg->fileOrder, info, [&e](std::string_view line) {
        e.text.append(line);
        return true;
    }));
    e.gedcom = gedtest::readGedcom(e.text);
    return e;
}

// The text of a field as the export may write it: decoded, blanks trimmed and collapsed (DEL and the
// bytes Windows-1252 leaves undefined, control characters once decoded, are blanks too); empty for one
// that is not given (empty, or dashes and blanks only).
std::string cleaned(std::string_view bytes) {
    std::string out;
    bool pending = false;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 1 && b <= 32) || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 ||
            b == 0x9D) {
            pending = !out.empty();
            continue;
        }
        if (pending)
            out.push_back(' ');
        pending = false;
        out.append(cp1252::utf8(static_cast<unsigned char>(c)));
    }
    return out.find_first_not_of("- ") == std::string::npos ? std::string() : out;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

std::string folded(const std::string& utf8) { return folding::foldText(QString::fromUtf8(utf8.c_str())); }

// Every value of a record and all below it, with the texts of the note records it points at.
void collect(const gedtest::Node& node, const gedtest::Gedcom& gedcom, std::string& joined) {
    if (node.tag == "NOTE" && node.pointer) {
        if (const gedtest::Node* note = gedcom.record(node.value))
            collect(*note, gedcom, joined);
        return;
    }
    if (!node.value.empty())
        joined += node.value + "\n";
    for (const gedtest::Node& child : node.children)
        collect(child, gedcom, joined);
}

std::string valuesOf(const gedtest::Node& node, const gedtest::Gedcom& gedcom) {
    std::string joined;
    collect(node, gedcom, joined);
    return joined;
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// A written date is kept when the GEDCOM date states each of its words: a number as a number of the
// date, a month word as its three-letter tag. Words of dashes only say nothing; a qualified date (ABT,
// BET) does not state the date as written, which must then be kept as it is.
bool dateStates(const std::string& date, const std::string& written) {
    if (date.empty() || date.starts_with("ABT") || date.starts_with("BET"))
        return false;
    const std::vector<std::string> dateWords = wordsOf(date);
    const auto has = [&dateWords](const std::string& w) {
        return std::find(dateWords.begin(), dateWords.end(), w) != dateWords.end();
    };
    for (std::string word : wordsOf(written)) {
        if (word.find_first_not_of('-') == std::string::npos)
            continue;
        if (word.back() == ',' || word.back() == '.')
            word.pop_back();
        if (!word.empty() && word.find_first_not_of("0123456789") == std::string::npos) {
            if (!has(std::to_string(std::stoi(word))))
                return false;
        } else {
            std::string tag = word.substr(0, 3);
            for (char& c : tag)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (tag.size() < 3 || !has(tag))
                return false;
        }
    }
    return true;
}

class RegisterExport : public testing::TestWithParam<std::string> {};

TEST_P(RegisterExport, HoldsTogetherWithThePeopleItShould) {
    const Exported e = exportRegister(GetParam());
    ASSERT_TRUE(e.reg);
    for (const std::string& problem : gedtest::structureProblems(e.text))
        ADD_FAILURE() << problem;

    // People = records + known parents, two-parent families merged by fold-equal father and mother.
    const RecordList& records = e.reg->fileOrder;
    std::set<std::string> couples;
    std::size_t parents = 0;
    std::size_t families = 0;
    for (PDeathRecord rec : records) {
        const bool father = readings::isKnownParent(rec->Father());
        const bool mother = readings::isKnownParent(rec->Mother());
        if (father && mother) {
            if (couples.insert(readings::foldedKey(rec->Father()) + '\n' + readings::foldedKey(rec->Mother()))
                    .second) {
                parents += 2;
                ++families;
            }
        } else if (father || mother) {
            ++parents;
            ++families;
        }
    }
    EXPECT_EQ(e.gedcom.recordsTagged("INDI").size(), records.size() + parents);
    EXPECT_EQ(e.gedcom.recordsTagged("FAM").size(), families);

    // The records' people come first, in order, each citing its own book, page and line.
    const std::vector<const gedtest::Node*> people = e.gedcom.recordsTagged("INDI");
    for (std::size_t i = 0; i < records.size() && i < people.size(); ++i) {
        const std::string page = people[i]->valueAt({"DEAT", "SOUR", "PAGE"});
        for (std::string_view part : {records[i]->Book(), records[i]->Page(), records[i]->Line()})
            EXPECT_NE(page.find(cleaned(part)), std::string::npos) << "record " << i << ": " << page;
    }
}

TEST_P(RegisterExport, LosesNoTextOfAnyRecord) {
    const Exported e = exportRegister(GetParam());
    ASSERT_TRUE(e.reg);
    const std::vector<const gedtest::Node*> people = e.gedcom.recordsTagged("INDI");
    const RecordList& records = e.reg->fileOrder;
    ASSERT_GE(people.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const gedtest::Node& person = *people[i];
        const std::string lines = valuesOf(person, e.gedcom);
        const RecordFields fields = records[i]->fields();
        for (int f = 0; f < FieldCount; ++f) {
            const auto field = static_cast<Field>(f);
            const std::string text = cleaned(fields[static_cast<std::size_t>(f)]);
            if (text.empty() || field == Field::DeathKey || lines.find(text) != std::string::npos)
                continue;
            bool kept = false;
            switch (field) {
            case Field::Sex:
                kept = person.valueAt({"SEX"}) == std::string(1, char(std::toupper(text[0])));
                break;
            case Field::DateOfDeath: kept = dateStates(person.valueAt({"DEAT", "DATE"}), text); break;
            case Field::DateOfInterment: kept = dateStates(person.valueAt({"BURI", "DATE"}), text); break;
            case Field::DateOfRecord:
                kept = dateStates(person.valueAt({"DEAT", "SOUR", "DATA", "DATE"}), text);
                break;
            case Field::Age: {
                // An age read whole is the AGE; one read only in part must also be kept as written.
                const readings::AgeReading age = readings::readAge(fields[static_cast<std::size_t>(f)]);
                kept = !person.valueAt({"DEAT", "AGE"}).empty() && !age.prefixDropped && !age.questionDropped;
                break;
            }
            case Field::Father:
            case Field::Mother: {
                // A known parent is a person of the child's family; its name holds every part of the text.
                const gedtest::Node* family = e.gedcom.record(person.valueAt({"FAMC"}));
                const gedtest::Node* parent =
                    family ? e.gedcom.record(family->valueAt({field == Field::Father ? "HUSB" : "WIFE"}))
                           : nullptr;
                kept = parent != nullptr;
                const std::string name = parent ? folded(valuesOf(*parent, e.gedcom)) : std::string();
                for (std::size_t start = 0; kept && start <= text.size();) {
                    const std::size_t end = std::min(text.find(',', start), text.size());
                    const std::string part = trimmed(text.substr(start, end - start));
                    kept = part.empty() || name.find(folded(part)) != std::string::npos;
                    start = end + 1;
                }
                break;
            }
            default: break;
            }
            EXPECT_TRUE(kept) << "record " << i << " field " << f << " \"" << text << "\" is not among:\n"
                              << lines;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Registers, RegisterExport, testing::ValuesIn(registerPaths()), nameOf);

// The bundled register buries its dead on the day of death or up to three days later, Thanksgiving deaths
// included: the import's reading of a death date and the dates the register was made with agree.
TEST(BundledRegister, BuriesEveryoneOnTheDayOfDeathOrUpToThreeDaysLater) {
    static const Collation collation(QStringLiteral("en_US"));
    RegisterReadResult read = readRegisterFile(QStringLiteral(MRV_BUNDLED_REGISTER));
    ASSERT_TRUE(read.text);
    const std::unique_ptr<LoadedRegister> reg = LoadRecords(read.text->view(), collation);
    std::size_t compared = 0;
    std::size_t thanksgiving = 0;
    std::string scratch;
    for (PDeathRecord rec : reg->fileOrder) {
        const std::optional<readings::Date> died =
            readings::fullDeathDate(rec->DeathKey(), rec->DateOfDeath());
        const std::optional<readings::Date> buried =
            gedcom::readDate(gedcom::cleanText(rec->DateOfInterment(), scratch));
        if (!died || !buried)
            continue;
        ++compared;
        const bool onThanksgiving =
            std::string_view(rec->DateOfDeath()).find("anksgiving") != std::string_view::npos;
        thanksgiving += onThanksgiving;
        const std::int64_t days = readings::dayNumber(*buried) - readings::dayNumber(*died);
        EXPECT_TRUE(days >= 0 && days <= 3) << rec->Surname() << " died " << rec->DateOfDeath() << " ("
                                            << rec->DeathKey() << "), buried " << rec->DateOfInterment();
    }
    EXPECT_GT(compared, 2000u);
    EXPECT_GE(thanksgiving, 10u);
}

TEST(GedcomFile, WritesTheSameBytesToADevice) {
    const Exported e = exportRegister(TEST_DATA_DIR "/gedcom_bad_input.mrv");
    ASSERT_TRUE(e.reg);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(gedcom::writeGedcom(buffer, e.reg->fileOrder, {"register.mrv", {2024, 1, 1}}));
    EXPECT_EQ(buffer.data().toStdString(), e.text);

    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_FALSE(gedcom::writeGedcom(readOnly, e.reg->fileOrder, {"register.mrv", {2024, 1, 1}}));
}

} // namespace
