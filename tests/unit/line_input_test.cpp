// The answer field and the prompted line input over scripted keys, with the
// screen and the cursor checked after each interaction.

#include <gtest/gtest.h>

#include "console/first_field.hpp"
#include "console/screen_console.hpp"
#include "console_harness.hpp"

namespace psychotype::console {
namespace {

using testing::ConsoleHarness;
using testing::cp866;
using testing::screenOf;

// The line as typed and the part of it that serves as the answer.
struct FieldCase {
    std::string line;
    std::string answer;
};

class FirstField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FirstField, OfLine) {
    EXPECT_EQ(firstField(GetParam().line), GetParam().answer);
}

// Leading spaces, tabs and line feeds are skipped, and a comma ends the field, but trailing blanks
// stay: "a\tb ,c" gives "a\tb ". A field opening with a quote runs to the next quote or the end of
// the line, so commas inside it are kept and text after it is dropped. Code 0 is not a blank,
// hence a field of one NUL.
INSTANTIATE_TEST_SUITE_P(Table, FirstField,
                         ::testing::Values(FieldCase{"", ""}, FieldCase{"   ", ""},
                                           FieldCase{" \t\n ", ""}, FieldCase{"   q", "q"},
                                           FieldCase{"q ", "q "}, FieldCase{"Q", "Q"},
                                           FieldCase{"q,r", "q"}, FieldCase{",q", ""},
                                           FieldCase{"\"\"", ""}, FieldCase{"\"q\"", "q"},
                                           FieldCase{"\"q", "q"}, FieldCase{"\"", ""},
                                           FieldCase{"  \"a,b\" c", "a,b"},
                                           FieldCase{"a\tb ,c", "a\tb "}, FieldCase{"\tq", "q"},
                                           FieldCase{std::string("\0", 1), std::string("\0", 1)}));

// Already in code page 866, one byte per letter: 6 letters and the added "? " fill columns 1 to 8,
// so typing starts in column 9. The tests below count their cursor columns from there.
constexpr Text kPrompt = "Вопрос"_cp866;

// Rows and columns count from 1, so {2, 1} is the start of the second row. The blank after the
// question mark does not appear in the compared row.
TEST(Ask, EnterOnAnEmptyLineReturnsTheEmptyTextAndEndsTheRow) {
    ConsoleHarness h;
    h.keys.type("\r");
    EXPECT_EQ(h.console.ask(kPrompt), "");
    EXPECT_EQ(h.rows(), screenOf({"Вопрос?"}));
    EXPECT_EQ(h.cursor(), (Cursor{2, 1}));
    EXPECT_FALSE(h.display.cursorVisible());
}

// The cursor is visible only inside the wait, which has ended by the time ask returns, so the
// keyboard itself has to take the reading.
TEST(Ask, CursorIsShownOnlyWhileWaiting) {
    struct Probe : testing::ScriptedKeyboard {
        std::optional<Key> waitForKey() override {
            // Must come before the delegated call, so that the state is the one at the start of
            // the wait.
            visibleWhileWaiting = display->cursorVisible();
            return testing::ScriptedKeyboard::waitForKey();
        }
        // Has to be set before the first wait, which dereferences it.
        testing::RecordingDisplay* display = nullptr;
        bool visibleWhileWaiting = false;
    };
    testing::RecordingDisplay display;
    Probe keys;
    keys.display = &display;
    keys.type("\r");
    ScreenConsole console(display, keys);
    console.ask(kPrompt);
    EXPECT_TRUE(keys.visibleWhileWaiting);
    EXPECT_FALSE(display.cursorVisible());
}

// The three erasing keys meet an empty line and must not eat into the prompt. The break ends the
// wait without Enter, so the cursor can be checked while still on the prompt's row.
TEST(Ask, BackspaceAndEscOnAnEmptyLineChangeNothing) {
    ConsoleHarness h;
    h.keys.type("\b\x1b");
    h.keys.press(kLeft);
    h.keys.pressBreak();
    EXPECT_THROW(h.console.ask(kPrompt), ProgramEnd);
    EXPECT_EQ(h.rows(), screenOf({"Вопрос?"}));
    EXPECT_EQ(h.cursor(), (Cursor{1, 9}));
}

// Three characters moved the cursor from column 9 to 12, and Esc has to bring it back to 9 with
// the cells blanked.
TEST(Ask, EscErasesTheTypedText) {
    ConsoleHarness h;
    h.keys.type("abc\x1b");
    h.keys.pressBreak();
    EXPECT_THROW(h.console.ask(kPrompt), ProgramEnd);
    EXPECT_EQ(h.rows(), screenOf({"Вопрос?"}));
    EXPECT_EQ(h.cursor(), (Cursor{1, 9}));
}

TEST(Ask, InputGoesOnAfterEsc) {
    ConsoleHarness h;
    h.keys.type("abc\x1b\r");
    EXPECT_EQ(h.console.ask(kPrompt), "");
}

// "abcd" loses d to Backspace and c to Left, then takes x: "abx".
TEST(Ask, BackspaceAndLeftEraseOneCellEach) {
    ConsoleHarness h;
    h.keys.type("abcd\b");
    h.keys.press(kLeft);
    h.keys.type("x\r");
    EXPECT_EQ(h.console.ask(kPrompt), "abx");
    EXPECT_EQ(h.rows(), screenOf({"Вопрос? abx"}));
}

// A prompt of 74 characters: with "? " it ends in column 76.
const std::string kLongPrompt(74, 'p');

// Keys to type, then the rows and the cursor expected while the line is still open.
struct WrapCase {
    std::string keys;
    std::vector<std::string> rows;
    Cursor cursor;
};

class RowBoundary : public ::testing::TestWithParam<WrapCase> {};

// The break leaves the line unfinished, because Enter would move the cursor off the position under
// test.
TEST_P(RowBoundary, TypingWrapsAndBackspaceCrossesBack) {
    ConsoleHarness h;
    h.keys.type(GetParam().keys);
    h.keys.pressBreak();
    EXPECT_THROW(h.console.ask(kLongPrompt), ProgramEnd);
    EXPECT_EQ(h.rows(), screenOf(GetParam().rows));
    EXPECT_EQ(h.cursor(), GetParam().cursor);
}

// The prompt and "? " take 76 columns, so "abcd" fills 77 to 80 and "e" lands on row 2, leaving
// the cursor at {2, 2}. Two Backspaces remove "e" and then "d" across the boundary, back to {1,
// 80}.
INSTANTIATE_TEST_SUITE_P(Keys, RowBoundary,
                         ::testing::Values(WrapCase{"abcde", {kLongPrompt + "? abcd", "e"}, {2, 2}},
                                           WrapCase{
                                               "abcde\b\b", {kLongPrompt + "? abc"}, {1, 80}}));

// After 23 lines the prompt is on row 24. Of the 80 letters 72 fit behind it and 8 wrap, which
// scrolls once, and Enter scrolls again. The prompt thus ends on row 22, index 21, and row 25
// stays empty.
TEST(Ask, TypingOnRow24ScrollsTheWindow) {
    ConsoleHarness h;
    for (int i = 0; i < 23; ++i) h.console.printLine("x"_cp866);
    h.keys.type(std::string(80, 'a') + "\r");
    h.console.ask(kPrompt);
    auto rows = h.rows();
    EXPECT_EQ(rows[21], "Вопрос? " + std::string(72, 'a'));
    EXPECT_EQ(rows[22], std::string(8, 'a'));
    EXPECT_EQ(rows[23], "");
    EXPECT_EQ(rows[24], "");
    EXPECT_EQ(h.cursor(), (Cursor{24, 1}));
}

// Of 300 keys the last 45 are dropped, not kept for later, so Backspace removes the 255th and
// leaves 254. The prompt has no x, so counting x over the screen counts the echo alone.
TEST(Ask, KeysBeyondThe255thAreDroppedAndBackspaceRemovesThe255th) {
    ConsoleHarness h;
    h.keys.type(std::string(300, 'x') + "\b\r");
    EXPECT_EQ(h.console.ask(kPrompt), std::string(254, 'x'));
    const auto rows = h.rows();
    std::size_t shown = 0;
    for (const auto& row : rows)
        shown += static_cast<std::size_t>(std::count(row.begin(), row.end(), 'x'));
    EXPECT_EQ(shown, 254u);
}

// "y" and "z" are dropped at the limit, then Esc empties all 255 characters and makes room for
// "ok".
TEST(Ask, EditingKeysStillWorkAtTheLimit) {
    ConsoleHarness h;
    h.keys.type(std::string(255, 'x') +
                "yz\x1b"
                "ok\r");
    EXPECT_EQ(h.console.ask(kPrompt), "ok");
}

// The explicit length matters: a string of one NUL is not equal to the empty answer that a bare
// Enter gives.
TEST(Ask, KeyWithoutACharacterIsCodeZeroAndNotEmpty) {
    ConsoleHarness h;
    h.keys.press(characterKey(0));
    h.keys.type("\r");
    EXPECT_EQ(h.console.ask(kPrompt), std::string(1, '\0'));
}

// From column 9 the tab moves on to column 17, the next stop in steps of 8. The q is written there
// and leaves the cursor in 18.
TEST(Ask, TabMovesTheEcho) {
    ConsoleHarness h;
    h.keys.type("\tq");
    h.keys.pressBreak();
    EXPECT_THROW(h.console.ask(kPrompt), ProgramEnd);
    EXPECT_EQ(h.cursor(), (Cursor{1, 18}));
    EXPECT_EQ(h.rows()[0], "Вопрос?         q");
}

TEST(Ask, TabIsSkippedAsALeadingBlank) {
    ConsoleHarness h;
    h.keys.type("\tq\r");
    EXPECT_EQ(h.console.ask(kPrompt), "q");
}

// The two leading blanks are skipped and the comma ends the field, so " нет" is dropped.
TEST(Ask, TypedCyrillicIsReturnedInCodePage866) {
    ConsoleHarness h;
    h.keys.type("  Да, нет\r");
    EXPECT_EQ(h.console.ask(kPrompt), cp866("Да"));
}

// The first prompt must take no more than its own Enter, or the second would find no key and
// throw.
TEST(Ask, KeysTypedAheadAnswerTheNextPrompts) {
    ConsoleHarness h;
    h.keys.type("\r\r");
    EXPECT_EQ(h.console.ask(kPrompt), "");
    EXPECT_EQ(h.console.ask(kPrompt), "");
    EXPECT_EQ(h.rows(), screenOf({"Вопрос?", "Вопрос?"}));
}

// "a" and "b" were handled before the break and stay on screen, with the cursor at 9 + 2 = 11.
// "cd" and Enter come after it and are thrown away in a single discard.
TEST(BreakRequest, EndsTheWaitAtOnceAndDiscardsTheKeysTypedAhead) {
    ConsoleHarness h;
    h.keys.type("ab");
    h.keys.pressBreak();
    h.keys.type("cd\r");
    EXPECT_THROW(h.console.ask(kPrompt), ProgramEnd);
    EXPECT_EQ(h.rows(), screenOf({"Вопрос? ab"}));
    EXPECT_EQ(h.cursor(), (Cursor{1, 11}));
    EXPECT_EQ(h.keys.discards, 1);
    EXPECT_EQ(h.keys.pending(), 0u);
}

// The request is noticed before anything is drawn, so the screen keeps just the first line.
TEST(BreakRequest, EndsBeforeTheNextPrintLineShowsAnything) {
    ConsoleHarness h;
    h.console.printLine("first"_cp866);
    h.keys.requestBreak();
    EXPECT_THROW(h.console.printLine("second"_cp866), ProgramEnd);
    EXPECT_EQ(h.rows(), screenOf({"first"}));
}

// Neither clearing nor showing the prompt looks at the request. It takes effect when ask starts to
// wait, by which time the prompt is visible.
TEST(BreakRequest, WaitsThroughClearScreenAndThePrompt) {
    ConsoleHarness h;
    h.keys.requestBreak();
    h.console.clearScreen();
    EXPECT_THROW(h.console.ask(kPrompt), ProgramEnd);
    EXPECT_EQ(h.rows(), screenOf({"Вопрос?"}));
}

// No key is scripted, so the wait has nothing to return, and ask ends the same way as for a break.
TEST(BreakRequest, EndOfInputEndsTheProgram) {
    ConsoleHarness h;
    EXPECT_THROW(h.console.ask(kPrompt), ProgramEnd);
}

}  // namespace
}  // namespace psychotype::console
