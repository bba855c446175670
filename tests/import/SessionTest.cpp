// The import window's state without the window: the choice of each column, what the profile becomes,
// loading a profile and reading the file again with other options.
#include "ImportHelper.h"
#include "ImportSession.h"

#include <gtest/gtest.h>

using namespace transcription;

namespace {

// The session takes the file's text as a shared, constant string, which it can read again when the
// options change.
std::shared_ptr<const std::string> text(const char* csv) { return std::make_shared<const std::string>(csv); }

// As the file counts, the header is row 1, Smith row 2, the empty line row 3 and Jones row 4. The
// tests below lean on this gap between a row's index and its number.
const char* const Sheet = "Last Name,First,Middle,Died,Secret\n"
                          "Smith,John,Henry,3/4/1887,x\n"
                          "\n"
                          "Jones,Mary,,Thanksgiving 1890,y\n";

TEST(Session, StartsFromTheGuessAndNumbersTheRowsAsTheFileDoes) {
    const ImportSession s(text(Sheet));
    EXPECT_EQ(s.choice(0), ColumnChoice::to(Field::Surname));
    EXPECT_EQ(s.choice(1), ColumnChoice::to(Field::Given));
    // No field is guessed for Middle, so it is kept, which means that its values go to the notes
    // under the column's name.
    EXPECT_EQ(s.choice(2), ColumnChoice::kept());
    EXPECT_EQ(s.choice(3), ColumnChoice::to(Field::DeathDate));
    ASSERT_EQ(s.rowCount(), 2u);
    // Indexes leave the blank row out and numbers do not: index 1 is row 4, and asking for row 3
    // finds nothing.
    EXPECT_EQ(s.rowNumber(1), 4);
    EXPECT_EQ(s.rowNumbered(4), std::optional<std::size_t>(1));
    EXPECT_EQ(s.rowNumbered(3), std::nullopt);
    EXPECT_EQ(s.cells(1), (std::vector<QString>{"Jones", "Mary", "", "Thanksgiving 1890", "y"}));
    ASSERT_EQ(s.outcome().problems.size(), 1u);
    EXPECT_EQ(reportLine(s.outcome().problems.front()),
              "row 4: death-date: date not read: \"Thanksgiving 1890\"");
}

TEST(Session, ChoicesMakeTheProfile) {
    ImportSession s(text(Sheet));
    // Given already has First, so Middle joins it and does not replace it; the values are put
    // together with a blank.
    s.choose(2, ColumnChoice::to(Field::Given));
    s.choose(4, ColumnChoice::leftOut());
    EXPECT_EQ(s.profileText().toStdString(),
              "surname = Last Name\ngiven = First + Middle\ndeath-date = Died\n"
              "ignore = Secret\n");
    EXPECT_EQ(s.registerColumns(0)[4], "John Henry");
    // Secret was the last column headed for the notes, so leaving it out empties them.
    EXPECT_EQ(s.registerColumns(0)[22], "");
    // A column taken from a field joins the notes; a field left with nothing goes.
    s.choose(3, ColumnChoice::kept());
    // Last Name can serve one field at a time. Moving it to name leaves surname with no column, so
    // that line goes, and the new line is added at the end.
    s.choose(0, ColumnChoice::to(Field::Name));
    EXPECT_EQ(s.profileText().toStdString(), "given = First + Middle\nignore = Secret\nname = Last Name\n");
    EXPECT_EQ(s.choice(3), ColumnChoice::kept());
    // With Died no longer read as a date, "Thanksgiving 1890" is plain text for the notes and the
    // problem disappears.
    EXPECT_TRUE(s.outcome().problems.empty());
    // The name "Jones" has one word and so becomes the surname. The empty Middle leaves no blank
    // behind "Mary", and the ignored Secret does not show up in the notes.
    EXPECT_EQ(s.registerLines(1, 1), registerLine({"",
                                                   "",
                                                   "",
                                                   "Jones",
                                                   "Mary",
                                                   "",
                                                   "",
                                                   "",
                                                   "",
                                                   "",
                                                   "",
                                                   "",
                                                   "",
                                                   "",
                                                   "",
                                                   "",
                                                   "",
                                                   "",
                                                   "",
                                                   "",
                                                   "",
                                                   "",
                                                   "Died: Thanksgiving 1890"}));
    // The column the given names are joined from first stays first.
    s.choose(1, ColumnChoice::kept());
    // First was taken out and comes back in front of Middle: the place follows the order of
    // columns in the file, not the order of the choices.
    s.choose(1, ColumnChoice::to(Field::Given));
    EXPECT_EQ(s.profileText().toStdString(), "given = First + Middle\nignore = Secret\nname = Last Name\n");
}

TEST(Session, LoadsAProfileWithItsConstantsAndOptions) {
    ImportSession s(text("Name;Age\nJohn Smith;4\n"));
    // No column is called Nobody, so the load returns messages and the choices stay as guessed:
    // column 0 is still the name.
    EXPECT_FALSE(
        s.loadProfile(QStringLiteral("delimiter = ;\nbook = \"1\" + Age\nsurname = Nobody\n")).empty());
    EXPECT_EQ(s.transcription().delimiter(), ';');
    EXPECT_EQ(s.choice(0), ColumnChoice::to(Field::Name));
    EXPECT_TRUE(
        s.loadProfile(QStringLiteral("delimiter = ;\nday-first = yes\nbook = \"1\" + Age\n")).empty());
    EXPECT_TRUE(s.transcription().dayFirst());
    EXPECT_EQ(s.choice(1), ColumnChoice::to(Field::Book));
    // A profile that loads replaces the guess as a whole. Name is not mentioned in it and falls
    // back to being kept.
    EXPECT_EQ(s.choice(0), ColumnChoice::kept());
    // Another column joins after the constant, which keeps its place.
    s.choose(0, ColumnChoice::to(Field::Book));
    EXPECT_EQ(s.profileText().toStdString(), "delimiter = ;\nday-first = yes\nbook = \"1\" + Name + Age\n");
    EXPECT_EQ(s.registerColumns(0)[0], "1 John Smith 4");
}

TEST(Session, OtherOptionsReadTheFileAgain) {
    ImportSession s(text("Surname,Age\nSmith,4\n"));
    // The third option is the header. With it off, the first line counts as data, so there are two
    // rows.
    s.setOptions({std::nullopt, std::nullopt, false, std::nullopt});
    EXPECT_EQ(s.rowCount(), 2u);
    // The profile named headers the file no longer has: guessed again.
    EXPECT_EQ(s.choice(0), ColumnChoice::kept());
    EXPECT_EQ(s.profileText().toStdString(), "header = no\n");
    s.choose(0, ColumnChoice::to(Field::Surname));
    // The text has no semicolon, so each row is now a single cell and "Smith,4" ends up whole in
    // the surname.
    s.setOptions({';', std::nullopt, false, std::nullopt});
    EXPECT_EQ(s.transcription().columns().count, 1);
    // #1 is still there: the profile stays.
    EXPECT_EQ(s.choice(0), ColumnChoice::to(Field::Surname));
    EXPECT_EQ(s.registerColumns(1)[3], "Smith,4");
}

} // namespace
