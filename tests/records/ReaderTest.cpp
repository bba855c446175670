#include "ColumnReader.h"
#include "RegisterFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

std::vector<std::string> toStrings(const std::vector<std::string_view>& views) {
    return {views.begin(), views.end()};
}

struct LineCase {
    const char* name;
    std::string text;
    Lines expected;
};

class SplitLinesTest : public testing::TestWithParam<LineCase> {};

TEST_P(SplitLinesTest, CutsAtEveryBreak) { EXPECT_EQ(toStrings(SplitLines(GetParam().text)), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Breaks, SplitLinesTest,
    testing::Values(LineCase{"LineFeed", "a\nb\n", {"a", "b"}}, LineCase{"CarriageReturn", "a\rb\r", {"a", "b"}},
                    LineCase{"CrLfIsOneBreak", "a\r\nb\r\n", {"a", "b"}},
                    LineCase{"LfCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}},
                    LineCase{"LastLineWithoutBreak", "a\nb", {"a", "b"}},
                    LineCase{"MixedBreaks", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
                    LineCase{"EmptyLinesKept", "a\n\n\nb", {"a", "", "", "b"}},
                    LineCase{"NulEndsText", std::string("a\nb\0c\nd", 7), {"a", "b"}},
                    LineCase{"EmptyText", "", {}}, LineCase{"OnlyBreak", "\r\n", {""}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

struct ColumnCase {
    const char* name;
    std::string line;
    Lines expected;
};

class SplitColumnsTest : public testing::TestWithParam<ColumnCase> {};

TEST_P(SplitColumnsTest, ReadsColumns) { EXPECT_EQ(SplitColumns(GetParam().line), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Columns, SplitColumnsTest,
    testing::Values(ColumnCase{"DoubleCommaGivesEmptyColumn", "a,,b", {"a", "", "b"}},
                    ColumnCase{"TrailingCommaAddsNothing", "a,", {"a"}},
                    ColumnCase{"LeadingCommaGivesEmptyFirst", ",a", {"", "a"}},
                    ColumnCase{"BlankEndsUnquotedColumn", "John Henry,Smith", {"John", "Henry", "Smith"}},
                    ColumnCase{"QuotedKeepsBlanks", "\"John Henry\",Smith", {"John Henry", "Smith"}},
                    ColumnCase{"DoubledQuoteIsOneQuote", "\"say \"\"hi\"\"\"", {"say \"hi\""}},
                    ColumnCase{"EmptyQuotes", "\"\",x", {"", "x"}},
                    ColumnCase{"UnclosedQuoteRunsToEnd", "a,\"b, c", {"a", "b, c"}},
                    ColumnCase{"BlanksAroundColumnsDropped", "  a  ,  b  ", {"a", "b"}},
                    ColumnCase{"QuotedBlanksKept", "\" a \"", {" a "}},
                    ColumnCase{"CharacterAfterClosingQuoteStartsColumn", "\"ab\"cd,e", {"ab", "cd", "e"}},
                    ColumnCase{"OnlyBlanks", " \t \x1a", {}},
                    ColumnCase{"ControlBytesAreBlanks", "a\x01\x1f" "b", {"a", "b"}},
                    ColumnCase{"HighBytesAreText", "Pe\xf1" "a,\xe9", {"Pe\xf1" "a", "\xe9"}},
                    ColumnCase{"CommaInsideQuotes", "\"Smith, John\",x", {"Smith, John", "x"}}),
    [](const testing::TestParamInfo<ColumnCase>& info) { return std::string(info.param.name); });

TEST(ReadRegisterFile, ReportsFilesItCannotRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath("Obitra.mrv");
    RegisterReadResult r = ReadRegisterFile(missing);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("Cannot open file %1.").arg(missing));

    ASSERT_TRUE(QDir(dir.path()).mkdir("Obitra.mrv")); // a folder by the register's name
    r = ReadRegisterFile(missing);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
}

TEST(ReadRegisterFile, ReadsWholeFileWithoutChangingIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Obitra.mrv");
    const QByteArray content("1,001\r\n\r\n2,002\n");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    const RegisterReadResult r = ReadRegisterFile(path);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(toStrings(r.text->lines), (Lines{"1,001", "", "2,002"}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), content);
}

} // namespace
