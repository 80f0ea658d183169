// The real program in a real terminal (a tmux pane): what it draws, how the
// keys edit the line, and how every way out hands the terminal back.

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tmux_session.hpp"

namespace {

using psychotype::terminal_testing::cellsOf;
using psychotype::terminal_testing::Cursor;
using psychotype::terminal_testing::cursorBecomes;
using psychotype::terminal_testing::describe;
using psychotype::terminal_testing::rowBecomes;
using psychotype::terminal_testing::Screen;
using psychotype::terminal_testing::screenBecomes;
using psychotype::terminal_testing::TmuxSession;

using psychotype::expected::kExitPrompt;
using psychotype::expected::kHelpPrompt;
using psychotype::expected::kIntroPrompt;
using psychotype::expected::kIntroRows;
using psychotype::expected::kKeyHelpRows;
using psychotype::expected::kQuestionPrompt;
using psychotype::expected::kQuestionSeparator;
using psychotype::expected::screenOf;

// The column (zero-based) right after a prompt's "? ".
int columnAfter(const std::string& prompt) {
    return cellsOf(prompt) + 1;
}

// The intro and its prompt with `typed` after "? ", as at the start.
std::vector<std::string> introRows(const std::string& typed = "") {
    std::vector<std::string> rows = kIntroRows;
    rows.push_back(typed.empty() ? kIntroPrompt : kIntroPrompt + " " + typed);
    return rows;
}

std::vector<std::string> introAndKeyHelpRows() {
    std::vector<std::string> rows = introRows("h");
    rows.insert(rows.end(), kKeyHelpRows.begin(), kKeyHelpRows.end());
    rows.push_back(kHelpPrompt);
    return rows;
}

const Cursor kAtIntroPrompt{columnAfter(kIntroPrompt), 8, true};

// Waits for the intro prompt to be ready for keys.
::testing::AssertionResult introIsAsked(const TmuxSession& session, int rows = 25) {
    if (auto shown = screenBecomes(session, screenOf(introRows(), rows)); !shown) return shown;
    return cursorBecomes(session, kAtIntroPrompt);
}

void answer(const TmuxSession& session, const std::string& text) {
    if (!text.empty()) session.typeText(text);
    session.pressKeys("Enter");
}

// The intro shows on the top rows of any terminal of at least 80x24; the rest
// of a larger one stays blank.
struct TerminalSize {
    int columns;
    int rows;
};

std::ostream& operator<<(std::ostream& out, const TerminalSize& size) {
    return out << size.columns << "x" << size.rows;
}

class TerminalIntro : public ::testing::TestWithParam<TerminalSize> {};

TEST_P(TerminalIntro, ShowsTheIntroAndWaitsAtItsPrompt) {
    const TerminalSize size = GetParam();
    TmuxSession session(size.columns, size.rows);
    EXPECT_TRUE(introIsAsked(session, size.rows));
    EXPECT_FALSE(session.hasExited());
}

INSTANTIATE_TEST_SUITE_P(Sizes, TerminalIntro,
                         ::testing::Values(TerminalSize{80, 25}, TerminalSize{80, 24},
                                           TerminalSize{100, 30}),
                         [](const auto& instance) {
                             return ::testing::PrintToString(instance.param);
                         });

TEST(TerminalEditing, BackspaceLeftAndEscapeEditTheLineButNeverThePrompt) {
    TmuxSession session(80, 25);
    ASSERT_TRUE(introIsAsked(session));

    session.typeText("abc");
    ASSERT_TRUE(rowBecomes(session, 9, kIntroPrompt + " abc"));
    session.pressKeys("BSpace");
    ASSERT_TRUE(rowBecomes(session, 9, kIntroPrompt + " ab"));
    session.typeText("d");
    ASSERT_TRUE(rowBecomes(session, 9, kIntroPrompt + " abd"));
    session.pressKeys("Left");
    ASSERT_TRUE(rowBecomes(session, 9, kIntroPrompt + " ab"));
    ASSERT_TRUE(cursorBecomes(session, {columnAfter(kIntroPrompt) + 2, 8, true}));

    // The cursor back after "? " also shows that the lone Esc has been taken
    // as Esc, so the next key cannot join it into an Alt combination.
    session.pressKeys("Escape");
    ASSERT_TRUE(screenBecomes(session, screenOf(introRows())));
    ASSERT_TRUE(cursorBecomes(session, kAtIntroPrompt));

    // On an empty line these erase nothing: "h" still lands right after "? ".
    session.pressKeys("BSpace Left");
    answer(session, "h");
    EXPECT_TRUE(screenBecomes(session, screenOf(introAndKeyHelpRows())));
    EXPECT_TRUE(cursorBecomes(session, {columnAfter(kHelpPrompt), 14, true}));
}

// Ctrl+C and Ctrl+Z are characters of the line (shown as the PC glyphs of
// codes 3 and 26), not the terminal's interrupt and suspend.
TEST(TerminalEditing, InterruptAndSuspendCharactersAreTypedIntoTheLine) {
    TmuxSession session(80, 25);
    ASSERT_TRUE(introIsAsked(session));

    session.pressKeys("C-c C-z");
    ASSERT_TRUE(rowBecomes(session, 9, kIntroPrompt + " ♥→"));
    EXPECT_FALSE(session.hasExited());
    session.pressKeys("Escape");
    EXPECT_TRUE(screenBecomes(session, screenOf(introRows())));
}

TEST(TerminalBreak, BreakKeyAtAPromptEndsAndLeavesTheScreenAsItWas) {
    TmuxSession session(80, 25);
    ASSERT_TRUE(introIsAsked(session));
    session.typeText("xy");
    ASSERT_TRUE(rowBecomes(session, 9, kIntroPrompt + " xy"));

    session.pressKeys("C-\\");
    EXPECT_EQ(session.waitForExitStatus(), 0);
    EXPECT_TRUE(screenBecomes(session, screenOf(introRows("xy"))));
    EXPECT_TRUE(cursorBecomes(session, Cursor{columnAfter(kIntroPrompt) + 2, 8, true}));
    EXPECT_EQ(session.modesAfter(), session.modesBefore());
}

// Interrupt, terminate and hang-up from another process end the program as
// the break key does, with the terminal handed back; so does every other
// signal that would end the program by default, which would otherwise leave
// the terminal raw.
class TerminalSignal : public ::testing::TestWithParam<int> {};

TEST_P(TerminalSignal, EndsTheProgramAndRestoresTheTerminal) {
    TmuxSession session(80, 25);
    ASSERT_TRUE(introIsAsked(session));

    ASSERT_TRUE(session.signalProgram(GetParam()));
    EXPECT_EQ(session.waitForExitStatus(), 0);
    EXPECT_TRUE(screenBecomes(session, screenOf(introRows())));
    EXPECT_TRUE(cursorBecomes(session, kAtIntroPrompt));
    EXPECT_EQ(session.modesAfter(), session.modesBefore());
}

INSTANTIATE_TEST_SUITE_P(FromOutside, TerminalSignal,
                         ::testing::Values(SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM,
                                           SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPIPE),
                         [](const auto& instance) {
                             return std::string(sigabbrev_np(instance.param));
                         });

// A stop from outside hands the terminal back as it was found; back in the
// foreground the program takes it over again and repaints what the shell
// drew over meanwhile.
TEST(TerminalStop, StopRestoresTheTerminalAndContinueRepaints) {
    TmuxSession session(80, 25);
    ASSERT_TRUE(introIsAsked(session));
    session.typeText("xy");
    ASSERT_TRUE(rowBecomes(session, 9, kIntroPrompt + " xy"));

    ASSERT_TRUE(session.signalProgram(SIGTSTP));
    EXPECT_EQ(session.waitForStop(), session.modesBefore());
    EXPECT_TRUE(cursorBecomes(session, {7, 0, true}));  // after the shell's "stopped"

    session.resumeInForeground();
    ASSERT_TRUE(screenBecomes(session, screenOf(introRows("xy"))));
    ASSERT_TRUE(cursorBecomes(session, {columnAfter(kIntroPrompt) + 2, 8, true}));
    // Raw mode is back: in the shell's modes the kernel would eat the
    // Backspaces and turn Enter into a line feed that ends no answer.
    session.pressKeys("BSpace BSpace");
    answer(session, "q");
    EXPECT_TRUE(rowBecomes(session, 10, kExitPrompt));
    answer(session, "y");
    EXPECT_EQ(session.waitForExitStatus(), 0);
    EXPECT_EQ(session.modesAfter(), session.modesBefore());
}

TEST(TerminalExit, YesAtTheExitConfirmationEndsBelowThePrompt) {
    TmuxSession session(80, 25);
    ASSERT_TRUE(introIsAsked(session));

    answer(session, "q");
    std::vector<std::string> rows = introRows("q");
    rows.push_back(kExitPrompt);
    ASSERT_TRUE(screenBecomes(session, screenOf(rows)));
    ASSERT_TRUE(cursorBecomes(session, {columnAfter(kExitPrompt), 9, true}));

    answer(session, "y");
    EXPECT_EQ(session.waitForExitStatus(), 0);
    rows.back() = kExitPrompt + " y";
    EXPECT_TRUE(screenBecomes(session, screenOf(rows)));
    EXPECT_TRUE(cursorBecomes(session, Cursor{0, 10, true}));
    EXPECT_EQ(session.modesAfter(), session.modesBefore());
}

// The question screen with the most rows still fits a terminal of 24 rows.
TEST(TerminalSmallest, QuestionOneFitsEightyByTwentyFour) {
    TmuxSession session(80, 24);
    ASSERT_TRUE(introIsAsked(session, 24));

    answer(session, "");
    ASSERT_TRUE(rowBecomes(session, 15, kQuestionPrompt));
    const Screen screen = session.capture();
    ASSERT_EQ(screen.size(), 24u);
    EXPECT_EQ(screen[0], kQuestionSeparator);
    EXPECT_EQ(screen[1], "1. Ваша работоспособность равномерна, а если меняется,");
    EXPECT_EQ(screen[7], "2. Ваша работоспособность характеризуется подъемами");
    for (int row = 2; row <= 14; ++row) EXPECT_NE(screen[row - 1], "") << "row " << row;
    for (int row = 16; row <= 24; ++row) EXPECT_EQ(screen[row - 1], "") << "row " << row;
    EXPECT_TRUE(cursorBecomes(session, {columnAfter(kQuestionPrompt), 14, true}));
}

// Too small a terminal gets a notice while the program keeps reading keys;
// every resize repaints, from the model once the screen fits.
TEST(TerminalTooSmall, ShowsANoticeUntilEnlargedThenTheScreen) {
    TmuxSession session(60, 20);
    const auto noticeShown = [&] {
        const Screen screen = session.capture();
        bool mentionsWidth = false;
        for (const std::string& row : screen) {
            if (row.find("80") != std::string::npos) mentionsWidth = true;
            if (row.find("Здравствуйте") != std::string::npos) return false;
        }
        return mentionsWidth;
    };
    ASSERT_TRUE(TmuxSession::waitFor(noticeShown)) << describe(session.capture());
    EXPECT_FALSE(session.hasExited());

    session.resize(80, 25);
    ASSERT_TRUE(introIsAsked(session));

    session.resize(60, 20);
    ASSERT_TRUE(TmuxSession::waitFor(noticeShown)) << describe(session.capture());
    answer(session, "h");
    session.resize(80, 25);
    EXPECT_TRUE(screenBecomes(session, screenOf(introAndKeyHelpRows())));
    EXPECT_TRUE(cursorBecomes(session, {columnAfter(kHelpPrompt), 14, true}));
    EXPECT_FALSE(session.hasExited());
}

// Statements 1, 4, 5 and 8 make the type code 1458: the page of Гюго, whose
// 26 rows scroll its first two rows away when the second half is printed.
TEST(TerminalPass, AnswersToTheFourQuestionsShowTheResultPageAndYesEnds) {
    TmuxSession session(80, 25);
    ASSERT_TRUE(introIsAsked(session));

    answer(session, "");
    ASSERT_TRUE(rowBecomes(session, 15, kQuestionPrompt));
    answer(session, "1");
    ASSERT_TRUE(rowBecomes(session, 14, kQuestionPrompt));
    answer(session, "4");
    ASSERT_TRUE(rowBecomes(session, 13, kQuestionPrompt));
    answer(session, "5");
    ASSERT_TRUE(rowBecomes(session, 11, kQuestionPrompt));
    answer(session, "8");

    const std::string header = "* * * * Ваш психотип называется * Гюго  * * * * * * * *";
    const std::string stars = "* * * * * * * * * * * * * * * * * * * * * * * * * * * *";
    const std::string formula = "Вы - этико-сенсорный экстраверт ESFJ, энтузиаст";
    const std::string continuePrompt = "Далее 'Enter'?";
    ASSERT_TRUE(rowBecomes(session, 17, continuePrompt));
    Screen screen = session.capture();
    EXPECT_EQ(screen[0], "*******************************************************");
    EXPECT_EQ(screen[1], stars);
    EXPECT_EQ(screen[2], header);
    EXPECT_EQ(screen[3], stars);
    EXPECT_EQ(screen[4], "А, значит:");
    EXPECT_EQ(screen[5], formula);
    EXPECT_EQ(screen[6].rfind("1) ", 0), 0u) << screen[6];
    EXPECT_TRUE(cursorBecomes(session, {columnAfter(continuePrompt), 16, true}));

    answer(session, "");
    const auto finalPromptAsked = [&] {
        screen = session.capture();
        return screen.size() == 25u && screen[23].ends_with(" " + kExitPrompt);
    };
    ASSERT_TRUE(TmuxSession::waitFor(finalPromptAsked)) << describe(screen);
    EXPECT_EQ(screen[14], continuePrompt);
    EXPECT_EQ(screen[0], header);
    EXPECT_EQ(screen[2], "А, значит:");
    EXPECT_EQ(screen[3], formula);
    EXPECT_EQ(screen[15].rfind("   5) ", 0), 0u) << screen[15];
    const std::string finalPrompt = screen[23];
    EXPECT_TRUE(finalPrompt.starts_with("   ") && finalPrompt.ends_with(" " + kExitPrompt))
        << finalPrompt;
    EXPECT_EQ(screen[24], "");
    EXPECT_TRUE(cursorBecomes(session, {columnAfter(finalPrompt), 23, true}));

    // The prompt's row is the bottom row of the window: ending its line scrolls.
    answer(session, "y");
    EXPECT_EQ(session.waitForExitStatus(), 0);
    EXPECT_TRUE(rowBecomes(session, 23, finalPrompt + " y"));
    EXPECT_TRUE(rowBecomes(session, 24, ""));
    EXPECT_TRUE(cursorBecomes(session, Cursor{0, 23, true}));
    EXPECT_EQ(session.modesAfter(), session.modesBefore());
}

// Keys that arrive while a screen is being printed wait for the next prompt.
TEST(TerminalTypeAhead, TwoQuickEntersAnswerTwoPrompts) {
    TmuxSession session(80, 25);
    ASSERT_TRUE(introIsAsked(session));

    session.pressKeys("h Enter Enter");
    EXPECT_TRUE(rowBecomes(session, 15, kQuestionPrompt));
    EXPECT_TRUE(rowBecomes(session, 1, kQuestionSeparator));
    EXPECT_TRUE(cursorBecomes(session, {columnAfter(kQuestionPrompt), 14, true}));
}

// Plain mode in a terminal: the dialog as lines below what the pane showed,
// the terminal's own echo and line editing, and its modes left as they were.
class TerminalPlainMode : public ::testing::TestWithParam<const char*> {};

TEST_P(TerminalPlainMode, WritesLinesAndLeavesTheLineEditingToTheTerminal) {
    const bool byOption = std::string(GetParam()) == "option";
    TmuxSession session(80, 25, byOption ? "--plain" : "", byOption ? "" : "TERM=dumb");
    // Two clearings are two empty lines; nothing is drawn or cleared.
    std::vector<std::string> rows = {"", ""};
    rows.insert(rows.end(), kIntroRows.begin(), kIntroRows.end());
    rows.push_back(kIntroPrompt);
    EXPECT_TRUE(screenBecomes(session, screenOf(rows)));

    // The terminal echoes and erases: "xy" and two erasures answer Enter alone.
    session.typeText("xy");
    session.pressKeys("BSpace BSpace Enter");
    EXPECT_TRUE(TmuxSession::waitFor([&] {
        const Screen shown = session.capture();
        return std::find(shown.begin(), shown.end(), kQuestionPrompt) != shown.end();
    })) << describe(session.capture());

    answer(session, "q");
    answer(session, "y");
    EXPECT_EQ(session.waitForExitStatus(), 0);
    EXPECT_EQ(session.modesAfter(), session.modesBefore());
}

INSTANTIATE_TEST_SUITE_P(ChosenBy, TerminalPlainMode, ::testing::Values("option", "dumbTerminal"));

}  // namespace
