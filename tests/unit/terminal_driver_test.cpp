// The console over the byte seam, as a terminal front end drives it: typed
// bytes in, the screen as the terminal model shows the bytes out.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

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
// notice alone, in the top left corner, and no key reaches the dialog.
struct SizeCase {
    int columns;
    int rows;
    std::vector<std::string> screen;  // what the terminal shows at the first wait
    TerminalModel::Position cursor;
    bool cursorVisible;
    friend void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.columns << "x" << c.rows; }
};

class TerminalSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(TerminalSize, DecidesBetweenTheScreenAndTheNotice) {
    const SizeCase& c = GetParam();
    ScriptedTerminal terminal(c.rows, c.columns);
    std::optional<std::vector<std::string>> shown;
    TerminalModel::Position cursor{};
    bool cursorVisible = false;
    terminal.onEachWait([&] {
        if (shown) return;
        shown = terminal.rows();
        cursor = terminal.model().cursor();
        cursorVisible = terminal.model().cursorVisible();
    });
    dialog::runOnTerminal(terminal, {}, ru::kEdition);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(*shown, c.screen);
    EXPECT_EQ(cursor, c.cursor);
    EXPECT_EQ(cursorVisible, c.cursorVisible);
    EXPECT_EQ(terminal.model().fault(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, TerminalSize,
    ::testing::Values(
        SizeCase{80, 24, screenOf(withRows(kIntroRows, {kIntroPrompt}), 24), {9, 24}, true},
        SizeCase{79, 24, screenOf({"Нужен терминал не меньше 80x24"}, 24), {1, 31}, false},
        SizeCase{80, 23, screenOf({"Нужен терминал не меньше 80x24"}, 23), {1, 31}, false}),
    [](const auto& instance) {
        return std::to_string(instance.param.columns) + "x" + std::to_string(instance.param.rows);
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
