// The console over the byte seam, as a terminal front end drives it: typed
// bytes in, the screen as the terminal model shows the bytes out.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "content/en/edition.hpp"
#include "content/ru/edition.hpp"
#include "dialog/run_to_end.hpp"
#include "expected_screens.hpp"
#include "scripted_terminal.hpp"

namespace psychotype::console {
namespace {

using expected::kExitPrompt;
using expected::kIntroPrompt;
using expected::kIntroRows;
using expected::screenOf;
using testing::ScriptedTerminal;
using testing::TerminalModel;

// The intro with its prompt answered and the exit prompt below it.
std::vector<std::string> introThenExitPrompt(const std::string& introAnswer,
                                             const std::string& exitRow) {
    std::vector<std::string> rows = kIntroRows;
    rows.push_back(kIntroPrompt + " " + introAnswer);
    rows.push_back(exitRow);
    return screenOf(rows);
}

std::vector<std::string> withRows(std::vector<std::string> rows,
                                  const std::vector<std::string>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// Bytes typed before the program took the terminal, or while it was
// stopped, went through the terminal's own modes, which turn Enter into LF;
// bytes typed to the program itself arrive as they are, and LF is Ctrl+J.
struct TypedAheadCase {
    const char* name;
    std::string beforeStart;
    std::string whileStopped;
    std::string toTheProgram;
    std::vector<std::string> screen;
    Cursor cursor;
    friend void PrintTo(const TypedAheadCase& c, std::ostream* os) { *os << c.name; }
};

class TypedAhead : public ::testing::TestWithParam<TypedAheadCase> {};

TEST_P(TypedAhead, ScreenAtTheEnd) {
    const TypedAheadCase& c = GetParam();
    ScriptedTerminal terminal;
    if (!c.beforeStart.empty()) terminal.typeBeforeStart(c.beforeStart);
    if (!c.whileStopped.empty()) terminal.stopAndContinue(c.whileStopped);
    if (!c.toTheProgram.empty()) terminal.type(c.toTheProgram);

    dialog::runOnTerminal(terminal, {}, ru::kEdition);

    EXPECT_EQ(terminal.rows(), c.screen);
    EXPECT_EQ(terminal.model().cursor(),
              (testing::TerminalModel::Position{c.cursor.row, c.cursor.column}));
    EXPECT_EQ(terminal.model().fault(), "");
    EXPECT_EQ(terminal.stops(), c.whileStopped.empty() ? 0 : 1);
}

const std::vector<std::string> kAnswered = introThenExitPrompt("q", kExitPrompt + " y");

INSTANTIATE_TEST_SUITE_P(
    Table, TypedAhead,
    ::testing::Values(
        TypedAheadCase{"LineFeedsBeforeTheStartAreEnter", "q\ny\n", "", "", kAnswered, {11, 1}},
        TypedAheadCase{
            "CarriageReturnsBeforeTheStartAreEnter", "q\ry\r", "", "", kAnswered, {11, 1}},
        TypedAheadCase{"LineFeedsWhileStoppedAreEnter", "", "q\ny\n", "", kAnswered, {11, 1}},
        // Ctrl+J echoes a line feed and is part of the answer, which then
        // is no answer: the intro is shown again, the exit prompt asked again.
        TypedAheadCase{"CtrlJLaterIsTheCharacter",
                       "",
                       "",
                       "q\n\r",
                       screenOf(withRows(kIntroRows, {kIntroPrompt})),
                       {9, 24}},
        TypedAheadCase{"OnlyTheBytesBeforeTheStartAreTranslated",
                       "q\n",
                       "",
                       "y\n\r",
                       screenOf(withRows(kIntroRows, {kIntroPrompt + " q", kExitPrompt + " y", "",
                                                      kExitPrompt})),
                       {12, 12}}),
    [](const auto& instance) { return std::string(instance.param.name); });

// The screen needs 80 columns and 24 rows: one fewer of either gets the
// notice instead, in the top left corner, with the way out below it, and no
// key reaches the dialog. On a narrow window the notice wraps at blanks,
// breaking only a word longer than the row; the way out goes only where
// there are rows for all of it, and nothing goes below the last row.
struct SizeCase {
    int columns;
    int rows;
    std::vector<std::string> screen;  // what the terminal shows at the first wait
    TerminalModel::Position cursor;
    bool cursorVisible;
    const Edition* edition = &ru::kEdition;
    friend void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.columns << "x" << c.rows; }
};

class TerminalSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(TerminalSize, DecidesBetweenTheScreenAndTheNotice) {
    const SizeCase& c = GetParam();
    ScriptedTerminal terminal(c.rows, c.columns);
    std::optional<std::vector<std::string>> shown;
    TerminalModel::Position cursor{};
    bool cursorVisible = false;
    std::string fault;
    terminal.onEachWait([&] {
        if (shown) return;
        shown = terminal.rows();
        cursor = terminal.model().cursor();
        cursorVisible = terminal.model().cursorVisible();
        fault = terminal.model().fault();
    });
    dialog::runOnTerminal(terminal, {}, *c.edition);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(*shown, c.screen);
    EXPECT_EQ(cursor, c.cursor);
    EXPECT_EQ(cursorVisible, c.cursorVisible);
    EXPECT_EQ(fault, "");
    // Handed back, the terminal's cursor is at the start of the row below
    // the notice, where the shell goes on. Where the notice fills the last
    // row, the line break to it scrolls the terminal, as the shell's own
    // would; the model counts any scroll of the whole terminal as a fault.
    const auto lastUsed = std::find_if(c.screen.rbegin(), c.screen.rend(),
                                       [](const std::string& row) { return !row.empty(); });
    const int usedRows = static_cast<int>(c.screen.rend() - lastUsed);
    if (usedRows < c.rows) {
        EXPECT_EQ(terminal.model().fault(), "");
        if (!c.cursorVisible) {
            EXPECT_EQ(terminal.model().cursor(), (TerminalModel::Position{usedRows + 1, 1}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TerminalSize,
    ::testing::Values(
        SizeCase{80, 24, screenOf(withRows(kIntroRows, {kIntroPrompt}), 24), {9, 24}, true},
        SizeCase{79,
                 24,
                 screenOf({"Нужен терминал не меньше 80x24", "Выход: Ctrl+\\"}, 24),
                 {2, 14},
                 false},
        SizeCase{80,
                 23,
                 screenOf({"Нужен терминал не меньше 80x24", "Выход: Ctrl+\\"}, 23),
                 {2, 14},
                 false},
        SizeCase{40,
                 12,
                 screenOf({"Нужен терминал не меньше 80x24", "Выход: Ctrl+\\"}, 12),
                 {2, 14},
                 false},
        SizeCase{
            20, 10, screenOf({"Мало места: нужно", "80x24", "Выход: Ctrl+\\"}, 10), {3, 14}, false},
        SizeCase{
            15, 10, screenOf({"Мало места:", "нужно 80x24", "Выход: Ctrl+\\"}, 10), {3, 14}, false},
        // Two rows short of the way out: the notice alone.
        SizeCase{10, 5, {"Мало", "места:", "нужно", "80x24", ""}, {4, 6}, false},
        SizeCase{5,
                 9,
                 {"Мало", "места", ":", "нужно", "80x24", "Выход", ":", "Ctrl+", "\\"},
                 {9, 2},
                 false},
        SizeCase{1, 1, {"М"}, {1, 1}, false},
        SizeCase{40,
                 12,
                 screenOf({"Terminal too small: need 80x24", "Quit: Ctrl+\\"}, 12),
                 {2, 13},
                 false,
                 &en::kEdition},
        SizeCase{20,
                 10,
                 screenOf({"Too small: need", "80x24", "Quit: Ctrl+\\"}, 10),
                 {3, 13},
                 false,
                 &en::kEdition},
        SizeCase{15,
                 10,
                 screenOf({"Too small: need", "80x24", "Quit: Ctrl+\\"}, 10),
                 {3, 13},
                 false,
                 &en::kEdition},
        SizeCase{10,
                 5,
                 {"Too small:", "need 80x24", "Quit:", "Ctrl+\\", ""},
                 {4, 7},
                 false,
                 &en::kEdition},
        SizeCase{1, 1, {"T"}, {1, 1}, false, &en::kEdition}),
    [](const auto& instance) {
        const SizeCase& c = instance.param;
        return std::string(c.edition == &en::kEdition ? "en_" : "") + std::to_string(c.columns) +
               "x" + std::to_string(c.rows);
    });

// A stop hands the terminal back as the shell expects it (the cursor shown,
// no scrolling region); once continued, the screen the shell drew over is
// painted again.
TEST(StopAndContinue, RestoresBeforeTheStopAndRepaintsAfter) {
    ScriptedTerminal terminal;
    terminal.stopAndContinue();
    dialog::runOnTerminal(terminal, {}, ru::kEdition);
    EXPECT_EQ(terminal.stops(), 1);
    EXPECT_TRUE(terminal.cursorShownAtStop());
    EXPECT_FALSE(terminal.regionSetAtStop());
    EXPECT_EQ(terminal.rows(), screenOf(withRows(kIntroRows, {kIntroPrompt})));
    EXPECT_EQ(terminal.model().fault(), "");
}

}  // namespace
}  // namespace psychotype::console
