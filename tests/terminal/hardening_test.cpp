// The program where terminals misbehave: keys typed ahead of its end must
// reach the shell, keys typed while the screen cannot be seen must wait for
// it, and an ending signal must end it even when the terminal has stopped
// reading what it writes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../expected_screens.hpp"
#include "tmux_session.hpp"

namespace {

using namespace std::chrono_literals;
using psychotype::terminal_testing::cursorBecomes;
using psychotype::terminal_testing::describe;
using psychotype::terminal_testing::runCommand;
using psychotype::terminal_testing::Screen;
using psychotype::terminal_testing::screenBecomes;
using psychotype::terminal_testing::shellQuoted;
using psychotype::terminal_testing::TmuxSession;
using psychotype::terminal_testing::trimmedRight;

const std::string kIntroPrompt = "Назначения кнопок 'h'?";
const std::string kExitPrompt = "Выйти y/n?";
const std::string kWideNotice = "Нужен терминал не меньше 80×24";
const std::string kNarrowNotice = "Мало места: нужно 80×24";

// The intro with "q" answered and the exit prompt below it, as `exitRow` ends it.
Screen introThenExitPrompt(const std::string& exitRow, int rows = 25) {
    Screen screen = psychotype::expected::kIntroRows;
    screen.push_back(kIntroPrompt + " q");
    screen.push_back(exitRow);
    screen.resize(rows);
    return screen;
}

bool showsOnlyTheNotice(const TmuxSession& session, const std::string& notice) {
    const Screen screen = session.capture();
    bool noticeSeen = false;
    for (const std::string& row : screen) {
        if (row.find(notice) != std::string::npos) {
            noticeSeen = true;
        } else if (!row.empty()) {
            return false;
        }
    }
    return noticeSeen;
}

::testing::AssertionResult noticeBecomes(const TmuxSession& session, const std::string& notice) {
    if (TmuxSession::waitFor([&] { return showsOnlyTheNotice(session, notice); })) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected the notice \"" << notice << "\", shown:\n"
                                         << describe(session.capture());
}

// Keys typed while the notice is shown act only once the screen is back:
// "q", Enter, "y", Enter end the program, but only after the intro has
// been repainted and the exit prompt shown on it.
TEST(HardeningTooSmall, KeysTypedWhileTheNoticeIsShownActOnlyAfterTheRepaint) {
    TmuxSession session(60, 20);
    ASSERT_TRUE(noticeBecomes(session, kWideNotice));

    session.typeText("q");
    session.pressKeys("Enter");
    session.typeText("y");
    session.pressKeys("Enter");
    // The program redraws the notice for a resize that came after the keys:
    // had it taken them, it would have ended by now.
    session.resize(25, 20);
    ASSERT_TRUE(noticeBecomes(session, kNarrowNotice));
    EXPECT_FALSE(session.hasExited());

    session.resize(80, 25);
    EXPECT_EQ(session.waitForExitStatus(), 0);
    EXPECT_TRUE(screenBecomes(session, introThenExitPrompt(kExitPrompt + " y")));
    EXPECT_TRUE(cursorBecomes(session, {0, 10, true}));
    EXPECT_EQ(session.modesAfter(), session.modesBefore());
}

TEST(HardeningTooSmall, BreakKeyEndsAtOnceWhileTheNoticeIsShown) {
    TmuxSession session(60, 20);
    ASSERT_TRUE(noticeBecomes(session, kWideNotice));
    session.typeText("q");
    session.pressKeys("Enter");

    session.pressKeys("C-\\");
    EXPECT_EQ(session.waitForExitStatus(), 0);
    EXPECT_TRUE(noticeBecomes(session, kWideNotice));
    EXPECT_EQ(session.modesAfter(), session.modesBefore());
}

// The program in a tmux pane of its own, followed by an interactive shell
// on the same terminal, as after typing its name at a prompt.
class ProgramThenShell {
  public:
    ProgramThenShell() : server_("psychotype-hardening-" + std::to_string(::getpid())) {
        const std::string command =
            shellQuoted(PSYCHOTYPE_BINARY) + "; exec env PS1='$ ' bash --norc --noprofile -i";
        tmux("new-session -d -s shell -x 80 -y 25 " + shellQuoted(command));
    }
    ~ProgramThenShell() { tmux("kill-server"); }
    ProgramThenShell(const ProgramThenShell&) = delete;
    ProgramThenShell& operator=(const ProgramThenShell&) = delete;

    // One send-keys call: the keys arrive as one burst.
    void sendKeys(const std::string& words) const { tmux("send-keys -t shell " + words); }

    Screen capture() const {
        Screen screen;
        std::istringstream lines(tmux("capture-pane -p -t shell").output);
        for (std::string line; std::getline(lines, line);) screen.push_back(trimmedRight(line));
        return screen;
    }

    ::testing::AssertionResult rowAppears(const std::string& expected) const {
        Screen seen;
        const auto shown = [&] {
            seen = capture();
            return std::find(seen.begin(), seen.end(), expected) != seen.end();
        };
        if (TmuxSession::waitFor(shown)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "expected a row [" << expected << "], shown:\n"
                                             << describe(seen);
    }

  private:
    psychotype::terminal_testing::CommandResult tmux(const std::string& arguments) const {
        return runCommand("env -u TMUX LC_ALL=C.UTF-8 timeout 10 tmux -u -L " + server_ +
                          " -f /dev/null " + arguments);
    }

    std::string server_;
};

// "y", Enter and a command typed in one burst at "Выйти y/n": the program
// ends on the Enter and the shell runs the command.
TEST(HardeningTypeAhead, KeysTypedAfterTheFinalEnterReachTheShell) {
    ProgramThenShell pane;
    ASSERT_TRUE(pane.rowAppears(kIntroPrompt));
    pane.sendKeys("q Enter");
    ASSERT_TRUE(pane.rowAppears(kExitPrompt));

    pane.sendKeys("y Enter " + shellQuoted("echo typed-$((6*7))") + " Enter");
    EXPECT_TRUE(pane.rowAppears(kExitPrompt + " y"));
    EXPECT_TRUE(pane.rowAppears("typed-42"));
}

}  // namespace
