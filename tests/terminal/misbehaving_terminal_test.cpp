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
#include <utmp.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "expected_screens.hpp"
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
const std::string kWideNotice = "Нужен терминал не меньше 80x24";
const std::string kNarrowNotice = "Мало места: нужно 80x24";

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
TEST(KeysWhileTheNoticeIsShown, ActOnlyAfterTheRepaint) {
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

TEST(KeysWhileTheNoticeIsShown, BreakKeyEndsAtOnce) {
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
    ProgramThenShell() : server_("psychotype-then-shell-" + std::to_string(::getpid())) {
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
TEST(KeysTypedAfterTheEnd, ReachTheShell) {
    ProgramThenShell pane;
    ASSERT_TRUE(pane.rowAppears(kIntroPrompt));
    pane.sendKeys("q Enter");
    ASSERT_TRUE(pane.rowAppears(kExitPrompt));

    pane.sendKeys("y Enter " + shellQuoted("echo typed-$((6*7))") + " Enter");
    EXPECT_TRUE(pane.rowAppears(kExitPrompt + " y"));
    EXPECT_TRUE(pane.rowAppears("typed-42"));
}

// The program on a pseudo-terminal whose other side the test stops reading
// once the intro prompt is shown.
class StalledTerminal {
  public:
    StalledTerminal() {
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
            ADD_FAILURE() << "openpty: " << std::strerror(errno);
            return;
        }
        ::tcgetattr(slave_, &modesBefore_);
        child_ = ::fork();
        if (child_ == 0) {
            ::close(master_);
            if (::login_tty(slave_) != 0) ::_exit(126);
            ::execl(PSYCHOTYPE_BINARY, PSYCHOTYPE_BINARY, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    }

    ~StalledTerminal() {
        if (child_ > 0 && !status_) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
        if (master_ >= 0) ::close(master_);
        if (slave_ >= 0) ::close(slave_);
    }
    StalledTerminal(const StalledTerminal&) = delete;
    StalledTerminal& operator=(const StalledTerminal&) = delete;

    // Reads the program's output until the text has appeared.
    bool readUntil(const std::string& text) {
        std::string output;
        return TmuxSession::waitFor([&] {
            char buffer[4096];
            for (ssize_t n; (n = ::read(master_, buffer, sizeof buffer)) > 0;) {
                output.append(buffer, static_cast<std::size_t>(n));
            }
            return output.find(text) != std::string::npos;
        });
    }

    // Types the keys over and over, reading nothing, until the program
    // has stopped taking them: it is then blocked writing to the terminal.
    bool typeUntilTheProgramStopsReading(const std::string& keys) {
        auto lastTaken = std::chrono::steady_clock::now();
        return TmuxSession::waitFor([&] {
            while (::write(master_, keys.data(), keys.size()) > 0) {
                lastTaken = std::chrono::steady_clock::now();
            }
            return std::chrono::steady_clock::now() - lastTaken > 300ms;
        });
    }

    // The exit status if the program exited normally within the bound.
    std::optional<int> waitForExit(std::chrono::milliseconds bound) {
        TmuxSession::waitFor(
            [&] {
                int status = 0;
                if (::waitpid(child_, &status, WNOHANG) == child_) status_ = status;
                return status_.has_value();
            },
            bound);
        if (!status_ || !WIFEXITED(*status_)) return std::nullopt;
        return WEXITSTATUS(*status_);
    }

    bool modesAreAsBefore() const {
        termios now{};
        ::tcgetattr(slave_, &now);
        return now.c_iflag == modesBefore_.c_iflag && now.c_oflag == modesBefore_.c_oflag &&
               now.c_lflag == modesBefore_.c_lflag && now.c_cflag == modesBefore_.c_cflag &&
               std::memcmp(now.c_cc, modesBefore_.c_cc, sizeof now.c_cc) == 0;
    }

    pid_t child() const { return child_; }

  private:
    int master_ = -1;
    int slave_ = -1;
    pid_t child_ = -1;
    termios modesBefore_{};
    std::optional<int> status_;
};

class BreakOnAStalledTerminal : public ::testing::TestWithParam<int> {};

// Every wrong answer at the intro prompt repaints the intro: typed fast
// enough, that fills whatever the terminal would buffer.
TEST_P(BreakOnAStalledTerminal, EndingSignalEndsTheProgramWithinASecond) {
    StalledTerminal terminal;
    ASSERT_TRUE(terminal.readUntil(kIntroPrompt));
    ASSERT_TRUE(terminal.typeUntilTheProgramStopsReading("x\r"));

    ASSERT_EQ(::kill(terminal.child(), GetParam()), 0);
    EXPECT_EQ(terminal.waitForExit(1000ms), 0);
    EXPECT_TRUE(terminal.modesAreAsBefore());
}

INSTANTIATE_TEST_SUITE_P(Signals, BreakOnAStalledTerminal,
                         ::testing::Values(SIGTERM, SIGINT, SIGQUIT, SIGHUP),
                         [](const auto& instance) {
                             return std::string(sigabbrev_np(instance.param));
                         });

}  // namespace
