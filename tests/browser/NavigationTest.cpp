// Navigation commands, the window's keys, the letter bar and its layout.
#include "BrowserFixture.h"
#include "Keys.h"

#include "CaseName.h"
#include "LetterBar.h"
#include "RecordTexts.h"

#include <stdexcept>

namespace {

// Drives a window over a 15-record register with buttons, keys and letter buttons, and checks
// which record comes up and what becomes of a date search under way. Most tests first call
// searchInProgressAt, which leaves a search half done and then shows the starting record; next
// they issue one command. expectShown then compares browser and labels with the expected position,
// and expectSearchReset tells whether the search was dropped. Commands that move must reset the
// search, while copies, unknown keys and disabled letters must leave it alone.
enum class Command { First, Prev, Next, Last, JumpLeft, JumpRight };

// Turns a table entry into the matching button call. The switch has no default, so a compiler that
// warns about unhandled enumerators can point out a command added to the enum alone.
void run(Window& w, Command c) {
    switch (c) {
    case Command::First: w.browser.btnFirstClick(); break;
    case Command::Prev: w.browser.btnPrevClick(); break;
    case Command::Next: w.browser.btnNextClick(); break;
    case Command::Last: w.browser.btnLastClick(); break;
    case Command::JumpLeft: w.browser.btnJumpLeftClick(); break;
    case Command::JumpRight: w.browser.btnJumpRightClick(); break;
    }
}

// A date search in mid-walk: boxes off "Any", "Find next", start position 5. Then the record at start.
void searchInProgressAt(Window& w, int start) {
    // The year alone is set before the find. The first hit for 1893 is Brown at position 4, so the
    // next search is to start at 4 + 1 = 5.
    w.view.typeBoxText("cbYear", "1893");
    w.browser.btnDeathDateClick();
    // A failed ASSERT leaves this helper only; the calling test carries on.
    ASSERT_EQ(w.browser.searchStart(), 5);
    w.view.selectBoxItem("cbMonth", 0);
    // Typed after the find, so it has no part in the start position of 5. It gives the box a text
    // that a reset must clear and that an ignored key must keep.
    w.view.typeBoxText("cbDay", "5");
    // Comes last because the find has moved the window to its hit. Showing a position directly
    // leaves the search as it is, which the cases for ignored keys depend on: they still expect a
    // start of 5.
    w.browser.showPosition(start);
}

// A full reset has three parts: the boxes, the button's caption and the start position. Checking
// fewer would let a half-reset search pass, such as "Find" on the button with the next search
// still starting at 5.
void expectSearchReset(const Window& w) {
    for (const char* box : {"cbMonth", "cbDay", "cbYear"}) {
        EXPECT_EQ(w.view.box(box).index, 0) << box;
        EXPECT_EQ(w.view.box(box).text, "Any") << box;
    }
    EXPECT_EQ(w.view.buttonCaption("btnDeathDate"), "Find");
    EXPECT_EQ(w.browser.searchStart(), 0);
}

// Valid only while the window is sorted by name, since the label is compared with
// RegisterNameOrder. Positions count from 0 and Label35 from 1, so position 14 reads "15".
void expectShown(const Window& w, int position) {
    EXPECT_EQ(w.browser.curIndex(), position);
    EXPECT_EQ(w.browser.curRecord(), w.browser.records()[static_cast<std::size_t>(position)]);
    EXPECT_EQ(w.view.label("lblName"), RegisterNameOrder[position]);
    EXPECT_EQ(w.view.label("Label35"), QString::number(position + 1));
}

struct MoveCase {
    const char* name;
    int start;
    Command command;
    int expected;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class NavigationCommand : public testing::TestWithParam<MoveCase> {};

TEST_P(NavigationCommand, MovesClampsShowsAndResetsTheDateSearch) {
    Window w(fixture("browser_register.mrv"));
    searchInProgressAt(w, GetParam().start);
    // Needed for the cases that end where they began, such as Prev at position 0. The right name
    // would already be in the label, and a command that redrew nothing would pass; now the record
    // has to be shown again.
    w.view.setLabelText("lblName", "stale");
    run(w, GetParam().command);
    expectShown(w, GetParam().expected);
    expectSearchReset(w);
}

// 15 records: positions 0 to 14.
INSTANTIATE_TEST_SUITE_P(Register, NavigationCommand,
                         testing::Values(MoveCase{"FirstFromMiddle", 9, Command::First, 0},
                                         MoveCase{"PrevStepsBack", 5, Command::Prev, 4},
                                         MoveCase{"PrevAtFirstShowsItAgain", 0, Command::Prev, 0},
                                         MoveCase{"NextStepsOn", 5, Command::Next, 6},
                                         MoveCase{"NextAtLastShowsItAgain", 14, Command::Next, 14},
                                         MoveCase{"LastFromFirst", 0, Command::Last, 14},
                                         MoveCase{"TenBackFromSevenStopsAtFirst", 7, Command::JumpLeft, 0},
                                         MoveCase{"TenBackFromTenReachesFirst", 10, Command::JumpLeft, 0},
                                         MoveCase{"TenBackFromTwelve", 12, Command::JumpLeft, 2},
                                         MoveCase{"TenForwardFromThree", 3, Command::JumpRight, 13},
                                         MoveCase{"TenForwardFromFourReachesLast", 4, Command::JumpRight, 14},
                                         MoveCase{"TenForwardFromCountLessFiveStopsAtLast", 10,
                                                  Command::JumpRight, 14},
                                         MoveCase{"TenForwardAtLast", 14, Command::JumpRight, 14}),
                         caseName<MoveCase>);

struct KeyCase {
    const char* name;
    int start;
    int key;
    bool ctrl;
    int expected; // position after the key; -1: not a navigation key, nothing happens
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyPress : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyPress, NavigationKeysMoveAndAreConsumedOthersPassOn) {
    const KeyCase& c = GetParam();
    Window w(fixture("browser_register.mrv"));
    searchInProgressAt(w, c.start);
    // The return value says whether the window used the key up; false lets it pass on.
    const bool consumed = w.browser.FormKeyDown(c.key, c.ctrl);
    // Neither a move nor an ignored key may copy or take the painting lock. This is what separates
    // a plain C, and Ctrl with another letter, from Ctrl+C.
    EXPECT_TRUE(w.view.clipboard().empty());
    EXPECT_TRUE(w.view.locks().empty());
    if (c.expected >= 0) {
        EXPECT_TRUE(consumed);
        expectShown(w, c.expected);
        expectSearchReset(w);
    } else {
        EXPECT_FALSE(consumed);
        expectShown(w, c.start);
        // Start, caption and day box are all still as searchInProgressAt left them, so an ignored
        // key has touched no part of the search.
        EXPECT_EQ(w.browser.searchStart(), 5);
        EXPECT_EQ(w.view.buttonCaption("btnDeathDate"), "Find next");
        EXPECT_EQ(w.view.box("cbDay").text, "5");
    }
}

// Up and Down act as Left and Right. Ctrl turns a single step into a jump of ten, 12 to 2 or 2 to
// 12, but makes no difference to Home and End, which already go to the ends.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyPress,
    testing::Values(KeyCase{"End", 3, KeyEnd, false, 14}, KeyCase{"CtrlEnd", 3, KeyEnd, true, 14},
                    KeyCase{"Home", 9, KeyHome, false, 0}, KeyCase{"CtrlHome", 9, KeyHome, true, 0},
                    KeyCase{"Left", 12, KeyLeft, false, 11}, KeyCase{"CtrlLeft", 12, KeyLeft, true, 2},
                    KeyCase{"UpAsLeft", 12, KeyUp, false, 11},
                    KeyCase{"CtrlUpAsCtrlLeft", 12, KeyUp, true, 2}, KeyCase{"Right", 2, KeyRight, false, 3},
                    KeyCase{"CtrlRight", 2, KeyRight, true, 12}, KeyCase{"DownAsRight", 2, KeyDown, false, 3},
                    KeyCase{"CtrlDownAsCtrlRight", 2, KeyDown, true, 12},
                    KeyCase{"LetterA", 6, 65, false, -1}, KeyCase{"LetterCWithoutCtrl", 6, KeyC, false, -1},
                    KeyCase{"CtrlV", 6, 86, true, -1}, KeyCase{"PageDown", 6, 34, false, -1},
                    KeyCase{"CtrlPageUp", 6, 33, true, -1}, KeyCase{"Insert", 6, 45, false, -1}),
    caseName<KeyCase>);

TEST(KeyDown, CtrlCCopiesOnceInsideAPaintingLock) {
    Window w(fixture("browser_register.mrv"));
    searchInProgressAt(w, 10);
    EXPECT_TRUE(w.browser.FormKeyDown(KeyC, true));
    ASSERT_EQ(w.view.clipboard().size(), 1u);
    // The expected text is built from what the window shows at this moment. The next check is a
    // fixed string, which also pins the CR LF line ending and the record at position 10.
    EXPECT_EQ(w.view.clipboard()[0], recordtexts::clipboardText(w.browser.shownTexts()));
    EXPECT_TRUE(w.view.clipboard()[0].contains("Name:  Miller, Frank\r\n"));
    // Lock calls are recorded in order, true for stop and false for restart, so this demands
    // exactly one balanced pair.
    EXPECT_EQ(w.view.locks(), (std::vector<bool>{true, false}));
    // A copy is no navigation: the record and the date search stay.
    expectShown(w, 10);
    EXPECT_EQ(w.browser.searchStart(), 5);
}

TEST(KeyDown, PaintingRestartsWhenTheClipboardFails) {
    Window w(fixture("browser_register.mrv"));
    // The hook stands in for a clipboard that refuses the text by throwing from within the copy.
    w.view.onClipboard = [] { throw std::runtime_error("clipboard busy"); };
    EXPECT_THROW(w.browser.FormKeyDown(KeyC, true), std::runtime_error);
    // The exception reaches the caller, yet the restart is still recorded. Without it the window
    // would stay frozen after one failed copy.
    EXPECT_EQ(w.view.locks(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(w.view.clipboard().empty());
}

// The lock belongs to the key's path, not to copying itself: the same copy from the menu records
// none.
TEST(KeyDown, MenuCopyTakesNoPaintingLock) {
    Window w(fixture("browser_register.mrv"));
    w.browser.mnuCopy2CBClick();
    EXPECT_EQ(w.view.clipboard().size(), 1u);
    EXPECT_TRUE(w.view.locks().empty());
}

// Targets in name order (see RegisterNameOrder): the empty surname and "smith" belong to no letter,
// "(Oakes" counts under O, "[Carter" under C, and B goes to the first of Baker and Brown.
const std::map<char, int> RegisterLetterTargets = {{'A', 2}, {'B', 3},  {'C', 5},  {'E', 6},
                                                   {'G', 7}, {'H', 8},  {'K', 9},  {'M', 10},
                                                   {'O', 1}, {'P', 11}, {'S', 13}, {'Y', 14}};

TEST(LetterBar, TargetsEnabledFlagsAndHints) {
    Window w(fixture("browser_register.mrv"));
    for (int i = 0; i < 26; ++i) {
        const char letter = static_cast<char>('A' + i);
        const auto it = RegisterLetterTargets.find(letter);
        // A letter missing from the map is expected to have target -1, which must go with a
        // disabled button and the "No names" hint. All three are checked for each of the 26
        // letters, so they cannot drift apart. Both hints end in two spaces.
        const int target = it == RegisterLetterTargets.end() ? -1 : it->second;
        const RecordingView::Letter& button = w.view.letters()[static_cast<std::size_t>(i)];
        EXPECT_EQ(w.browser.letterTargets()[static_cast<std::size_t>(i)], target) << letter;
        EXPECT_EQ(button.enabled, target >= 0) << letter;
        const QString expectedHint =
            target >= 0 ? QStringLiteral("Jumps to first name beginning with the letter \"%1\"  ").arg(letter)
                        : QStringLiteral("No names begin with the letter \"%1\"  ").arg(letter);
        EXPECT_EQ(button.hint, expectedHint) << letter;
    }
    // One hint written out in full, so that a slip in the expected text composed in the loop
    // cannot hide. Index 16 is Q, counting from A as 0.
    EXPECT_EQ(w.view.letters()[16].hint, "No names begin with the letter \"Q\"  ");
}

TEST(LetterBar, EnabledLetterJumpsAndResetsTheDateSearch) {
    for (const auto& [letter, target] : RegisterLetterTargets) {
        SCOPED_TRACE(std::string(1, letter));
        // Each letter gets a new window, so each starts with a search to reset. The start,
        // position 12, is no letter's target, so every jump has to move.
        Window w(fixture("browser_register.mrv"));
        searchInProgressAt(w, 12);
        w.browser.SpeedButton1Click(letter - 'A');
        expectShown(w, target);
        expectSearchReset(w);
    }
}

TEST(LetterBar, DisabledLetterDoesNothing) {
    Window w(fixture("browser_register.mrv"));
    searchInProgressAt(w, 12);
    // Q has no target, so the click must neither move the window nor end the search.
    w.browser.SpeedButton1Click('Q' - 'A');
    expectShown(w, 12);
    EXPECT_EQ(w.browser.searchStart(), 5);
    EXPECT_EQ(w.view.buttonCaption("btnDeathDate"), "Find next");
}

// Targets are positions in name order, which sorting by father makes meaningless for a while.
// Coming back must restore the very same order, or C would no longer lead to position 5.
TEST(LetterBar, TargetsStillPointIntoNameOrderAfterATabRoundTrip) {
    Window w(fixture("browser_register.mrv"));
    w.chooseTab(TabFather);
    w.chooseTab(TabName);
    w.browser.SpeedButton1Click('C' - 'A');
    expectShown(w, 5);
    EXPECT_EQ(w.view.label("lblName"), "[Carter, Alice");
}

} // namespace
