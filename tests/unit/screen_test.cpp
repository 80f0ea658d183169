// The write rules of the screen model: bytes in, the 25 rows and the cursor out.

#include "console/screen.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "console_harness.hpp"

namespace psychotype::console {
namespace {

using testing::cp866;
using testing::rowAsUtf8;

// Each case runs its act on a new Screen, then states the whole expected result: the cursor,
// whether a scroll is still owed, and the text of the rows. Rows and columns count from 1. Text
// stays within rows 1 to 24, and the scrolls move those rows only.
struct ScreenCase {
    const char* name;
    std::function<void(Screen&)> act;
    Cursor cursor;
    // True when a write has just filled row 24: the cursor then rests in column 80 and the scroll
    // waits for the next write or line break.
    bool scrollPending;
    std::map<int, std::string> rows;  // every other row is blank
};

// n must not be negative: the cast would turn it into a huge length and the string constructor
// would throw.
std::string repeat(char c, int n) {
    return std::string(static_cast<std::size_t>(n), c);
}

// The break comes on top of any wrap, so a text of exactly 80 characters leaves an empty row after
// it.
void printLine(Screen& s, std::string_view utf8) {
    s.write(cp866(utf8));
    s.lineBreak();
}

// Every line ends with a break, so the cursor finishes one row below the last text; 24 lines
// therefore scroll once.
void printNumberedLines(Screen& s, int count) {
    for (int i = 1; i <= count; ++i) printLine(s, "line " + std::to_string(i));
}

std::map<int, std::string> numberedRows(int firstRow, int firstNumber, int lastNumber) {
    std::map<int, std::string> rows;
    for (int n = firstNumber; n <= lastNumber; ++n) {
        rows[firstRow + n - firstNumber] = "line " + std::to_string(n);
    }
    return rows;
}

// Moves the cursor to row, column by line breaks and blanks, without scrolling.
void moveTo(Screen& s, int row, int column) {
    // Starts from row 1, column 1, so anything the case wrote before is lost; call it first.
    s.clear();
    for (int r = 1; r < row; ++r) s.lineBreak();
    if (column > 1) s.write(std::string(static_cast<std::size_t>(column - 1), ' '));
}

const ScreenCase kCases[] = {
    {"EmptyPrintLineLeavesAnEmptyRow", [](Screen& s) { printLine(s, ""); }, {2, 1}, false, {}},
    {"SeventyNineCharactersThenNextRow",
     [](Screen& s) {
         printLine(s, repeat('a', 79));
         printLine(s, "next");
     },
     {3, 1},
     false,
     {{1, repeat('a', 79)}, {2, "next"}}},
    {"EightyCharactersAreFollowedByAnEmptyRow",
     [](Screen& s) {
         // The 80th character already wraps to row 2, the break goes on to row 3, and "next" lands
         // there.
         printLine(s, repeat('a', 80));
         printLine(s, "next");
     },
     {4, 1},
     false,
     {{1, repeat('a', 80)}, {3, "next"}}},
    {"EightyCharactersOnRow24WaitForTheNextWrite",
     [](Screen& s) {
         moveTo(s, 24, 1);
         s.write(repeat('b', 80));
     },
     {24, 80},
     true,
     {{24, repeat('b', 80)}}},
    {"EightyCharactersOnRow24AreFollowedByAnEmptyRow",
     [](Screen& s) {
         moveTo(s, 24, 1);
         // Two scrolls: the break first carries out the one left pending by the 80th character,
         // then makes its own, which lifts the text from row 24 to row 22.
         printLine(s, repeat('b', 80));
     },
     {24, 1},
     false,
     {{22, repeat('b', 80)}}},
    {"LongTextWrapsToColumnOne",
     [](Screen& s) { printLine(s, repeat('a', 80) + "bc"); },
     {3, 1},
     false,
     {{1, repeat('a', 80)}, {2, "bc"}}},
    {"LongTextOnRow24ScrollsAtOnce",
     [](Screen& s) {
         moveTo(s, 24, 1);
         // The 81st character sets off the waiting scroll, so the full row moves to 23 and "bc"
         // starts row 24.
         s.write(repeat('a', 80) + "bc");
     },
     {24, 3},
     false,
     {{23, repeat('a', 80)}, {24, "bc"}}},
    {"TwentyFourLinesScrollTheFirstAway",
     [](Screen& s) { printNumberedLines(s, 24); },
     {24, 1},
     false,
     numberedRows(1, 2, 24)},
    {"ManyScrollsKeepRow25Blank",
     [](Screen& s) { printNumberedLines(s, 60); },
     {24, 1},
     false,
     numberedRows(1, 38, 60)},
    {"ClearAfterScrollingBlanksEverything",
     [](Screen& s) {
         printNumberedLines(s, 40);
         s.write("x");
         s.clear();
     },
     {1, 1},
     false,
     {}},
    {"TabGoesToTheNextStop",
     [](Screen& s) { s.write("a\tb\t\tc"); },
     {1, 26},
     false,
     {{1, "a       b               c"}}},
    {"TabFromAStopFillsEightColumns",
     [](Screen& s) { s.write("\tx"); },
     {1, 10},
     false,
     {{1, "        x"}}},
    {"TabInColumn73FillsTheRowAndWraps",
     [](Screen& s) {
         s.write(repeat('a', 75));
         // From column 76 the next stop would be 81, past the row's end, so the tab fills the last
         // five columns and wraps.
         s.write("\t");
     },
     {2, 1},
     false,
     {{1, repeat('a', 75)}}},
    {"TabAtTheEndOfRow24SetsTheScrollPending",
     [](Screen& s) {
         moveTo(s, 24, 77);
         s.write("\t");
     },
     {24, 80},
     true,
     {}},
    {"CursorLeftAtTheTopLeftStays", [](Screen& s) { s.write("\x1d\x1e"); }, {1, 1}, false, {}},
    {"CursorLeftFromColumnOneGoesToTheRowAbove",
     [](Screen& s) {
         moveTo(s, 3, 1);
         s.write("\x1d");
     },
     {2, 80},
     false,
     {}},
    {"CursorRightFromColumn80GoesToTheNextRow",
     [](Screen& s) {
         moveTo(s, 2, 79);
         // The first code reaches column 80, the second wraps to row 3.
         s.write("\x1c\x1c");
     },
     {3, 1},
     false,
     {}},
    {"CursorRightAtTheBottomRightStays",
     [](Screen& s) {
         moveTo(s, 24, 79);
         // Reaching column 80 by cursor movement leaves no scroll pending, unlike writing a
         // character there.
         s.write("\x1c\x1c\x1c");
     },
     {24, 80},
     false,
     {}},
    {"CursorDownOnRow24Stays",
     [](Screen& s) {
         moveTo(s, 23, 5);
         s.write("\x1f\x1f");
     },
     {24, 5},
     false,
     {}},
    {"CursorUpOnRow1Stays", [](Screen& s) { s.write("ab\x1e"); }, {1, 3}, false, {{1, "ab"}}},
    {"PendingScrollHappensBeforeAControlCode",
     [](Screen& s) {
         moveTo(s, 24, 1);
         s.write(repeat('c', 80));
         // The owed scroll puts the cursor at row 24, column 1, before the move up; in the other
         // order it would end in column 80.
         s.write("\x1e");
     },
     {23, 1},
     false,
     {{23, repeat('c', 80)}}},
    {"HomeKeepsTheText",
     [](Screen& s) {
         printLine(s, "one");
         s.write("\x0bX");
     },
     {1, 2},
     false,
     {{1, "Xne"}}},
    {"FormFeedClears",
     [](Screen& s) {
         printLine(s, "one");
         s.write("two\x0c");
     },
     {1, 1},
     false,
     {}},
    {"CarriageReturnAndLineFeedBreakTheLine",
     [](Screen& s) { s.write("a\rb\nc"); },
     {3, 2},
     false,
     {{1, "a"}, {2, "b"}, {3, "c"}}},
    {"BellChangesNothing", [](Screen& s) { s.write("a\ab"); }, {1, 3}, false, {{1, "ab"}}},
    {"Byte143IsPAndByte8IsACell",
     [](Screen& s) {
         // The literal is split because a hex escape takes every hex digit that follows, and "1"
         // is one.
         s.write(
             "\x8f\x08"
             "1");
     },
     {1, 4},
     false,
     {{1, "П◘1"}}},
};

class ScreenWrite : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenWrite, RowsAndCursor) {
    const ScreenCase& c = GetParam();
    Screen screen;
    c.act(screen);
    // Walks every row, so stray text in a row the case doesn't list fails too.
    for (int row = 1; row <= kRows; ++row) {
        const auto expected = c.rows.find(row);
        EXPECT_EQ(rowAsUtf8(screen, row), expected == c.rows.end() ? "" : expected->second)
            << "row " << row;
    }
    EXPECT_EQ(screen.cursor(), c.cursor) << screen.cursor().row << "," << screen.cursor().column;
    EXPECT_EQ(screen.scrollPending(), c.scrollPending);
}

// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ScreenWrite, ::testing::ValuesIn(kCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(ScreenCells, EveryCellIsLightGreyOnBlack) {
    Screen screen;
    // Split so that "abc", all hex digits, isn't read into the escape.
    screen.write(
        "\xff\x01"
        "abc");
    screen.lineBreak();
    for (const Row& row : screen.cells()) {
        for (const Cell& cell : row) EXPECT_EQ(cell.attribute, kNormalAttribute);
    }
}

TEST(ScreenChanges, ReportScrollsBellsAndClears) {
    Screen screen;
    // Discards what a new screen already reports, so that the counts below come from this test's
    // writes.
    screen.takeChanges();
    // The first 23 breaks reach row 24; the last three scroll.
    printNumberedLines(screen, 26);
    screen.write("\a");
    auto changes = screen.takeChanges();
    EXPECT_FALSE(changes.cleared);
    EXPECT_EQ(changes.scrolls, 3);
    EXPECT_EQ(changes.bells, 1);

    printNumberedLines(screen, 2);
    // The two lines above scrolled twice, but a clear drops the scrolls counted before it, hence
    // the zero below.
    screen.clear();
    screen.lineBreak();
    changes = screen.takeChanges();
    EXPECT_TRUE(changes.cleared);
    EXPECT_EQ(changes.scrolls, 0);
}

}  // namespace
}  // namespace psychotype::console
