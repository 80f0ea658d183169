// The program where terminals misbehave: keys typed ahead of its end must
// reach the shell, keys typed while the screen cannot be seen must wait for
// it, keys typed before it took the terminal (or while it was stopped) are
// answers, and an ending signal must end it even when the terminal has
// stopped reading what it writes, with the terminal handed back whole and
// the shell's open terminal never made non-blocking.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "expected_screens.hpp"
#include "terminal_model.hpp"
#include "tmux_session.hpp"

namespace {

using namespace std::chrono_literals;
using psychotype::terminal_testing::cursorBecomes;
using psychotype::terminal_testing::describe;
using psychotype::terminal_testing::rowBecomes;
using psychotype::terminal_testing::runCommand;
using psychotype::terminal_testing::Screen;
using psychotype::terminal_testing::screenBecomes;
using psychotype::terminal_testing::shellQuoted;
using psychotype::terminal_testing::TmuxSession;
using psychotype::terminal_testing::trimmedRight;

constexpr uid_t kNobody = 65534;

const std::string kIntroPrompt = "Назначения кнопок 'h'?";
const std::string kExitPrompt = "Выйти y/n?";
// The notice's rows, the way out below the notice.
const Screen kWideNotice = {"Нужен терминал не меньше 80x24", "Выход: Ctrl+\\"};
const Screen kNarrowNotice = {"Мало места: нужно 80x24", "Выход: Ctrl+\\"};

// The intro with "q" answered and the exit prompt below it, as `exitRow` ends it.
Screen introThenExitPrompt(const std::string& exitRow, int rows = 25) {
    Screen screen = psychotype::expected::kIntroRows;
    screen.push_back(kIntroPrompt + " q");
    screen.push_back(exitRow);
    screen.resize(rows);
    return screen;
}

// The notice on the top rows and nothing else.
bool showsOnlyTheNotice(const TmuxSession& session, const Screen& notice) {
    Screen screen = session.capture();
    if (screen.size() < notice.size()) return false;
    Screen expected = notice;
    expected.resize(screen.size());
    return screen == expected;
}

::testing::AssertionResult noticeBecomes(const TmuxSession& session, const Screen& notice) {
    if (TmuxSession::waitFor([&] { return showsOnlyTheNotice(session, notice); })) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected the notice:\n"
                                         << describe(notice) << "shown:\n"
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
    ProgramThenShell() : directory_(psychotype::terminal_testing::makeTestDirectory()) {
        // HISTFILE empty: the interactive shell saves no history in the home.
        const std::string command = shellQuoted(PSYCHOTYPE_BINARY) +
                                    "; exec env HISTFILE= PS1='$ ' bash --norc --noprofile -i";
        tmux("new-session -d -s shell -x 80 -y 25 " + shellQuoted(command));
    }
    ~ProgramThenShell() {
        tmux("kill-server");
        // The server's socket is in the directory, and goes with it.
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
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
        return psychotype::terminal_testing::runTmux(directory_, arguments);
    }

    std::filesystem::path directory_;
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

// The program on a pseudo-terminal of the test's own, whose other side the
// test may stop reading. Bytes typed before the start are in the terminal's
// queue when the program takes it, gone through the terminal's own modes.
// How the program is started: its arguments, and whether as a user who may
// not open the terminal (nobody, where the test runs as root), so that the
// program writes through the very open file it shares with the shell.
struct Launch {
    std::vector<std::string> arguments;
    bool asUserWithoutTheTerminal = false;
};

class ProgramOnAPty {
  public:
    explicit ProgramOnAPty(const std::string& typedBeforeTheStart = "", const Launch& launch = {}) {
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
            ADD_FAILURE() << "openpty: " << std::strerror(errno);
            return;
        }
        ::tcgetattr(slave_, &modesBefore_);
        if (!typedBeforeTheStart.empty() &&
            ::write(master_, typedBeforeTheStart.data(), typedBeforeTheStart.size()) < 0) {
            ADD_FAILURE() << "typing ahead: " << std::strerror(errno);
        }
        child_ = ::fork();
        if (child_ == 0) {
            ::close(master_);
            if (::login_tty(slave_) != 0) ::_exit(126);
            // A terminal type and the locale whatever the test's own
            // environment has (none in a CI job): without a type the
            // program would run in plain mode, and a locale naming English
            // would show the English edition.
            ::setenv("TERM", "xterm", 1);
            ::setenv("LC_ALL", "C.UTF-8", 1);
            ::unsetenv("LANGUAGE");
            // Opened before the user changes: the build tree may lie in a
            // folder that nobody may enter (a private temporary clone).
            const int program = ::open(PSYCHOTYPE_BINARY, O_RDONLY | O_CLOEXEC);
            if (program < 0) ::_exit(127);
            if (launch.asUserWithoutTheTerminal &&
                (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 ||
                 ::setuid(kNobody) != 0)) {
                ::_exit(126);
            }
            std::vector<char*> argv{const_cast<char*>(PSYCHOTYPE_BINARY)};
            for (const std::string& argument : launch.arguments) {
                argv.push_back(const_cast<char*>(argument.c_str()));
            }
            argv.push_back(nullptr);
            ::fexecve(program, argv.data(), environ);
            ::_exit(127);
        }
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    }

    ~ProgramOnAPty() {
        if (child_ > 0 && !status_) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
        if (master_ >= 0) ::close(master_);
        if (slave_ >= 0) ::close(slave_);
    }
    ProgramOnAPty(const ProgramOnAPty&) = delete;
    ProgramOnAPty& operator=(const ProgramOnAPty&) = delete;

    // Reads what the terminal holds of the program's output, without waiting.
    void readAvailable() {
        char buffer[4096];
        for (ssize_t n; (n = ::read(master_, buffer, sizeof buffer)) > 0;) {
            output_.append(buffer, static_cast<std::size_t>(n));
        }
    }

    // Reads the program's output until the text has appeared.
    bool readUntil(const std::string& text) {
        return TmuxSession::waitFor([&] {
            readAvailable();
            return output_.find(text) != std::string::npos;
        });
    }

    // How many bytes of the program's output the terminal holds unread.
    std::size_t heldBack() const {
        int held = 0;
        return ::ioctl(master_, FIONREAD, &held) == 0 ? static_cast<std::size_t>(held) : 0;
    }

    // Everything read from the terminal so far.
    const std::string& output() const { return output_; }

    // Types the keys over and over, reading nothing, until the terminal's
    // output has been full for a while: the program then waits for room.
    bool typeUntilTheOutputStalls(const std::string& keys) {
        std::optional<std::chrono::steady_clock::time_point> fullSince;
        return TmuxSession::waitFor([&] {
            for (int i = 0; i < 64 && type(keys); ++i) {
            }
            const auto now = std::chrono::steady_clock::now();
            if (!outputIsFull()) {
                fullSince.reset();
                return false;
            }
            if (!fullSince) fullSince = now;
            return now - *fullSince > 300ms;
        });
    }

    // Whatever of the bytes the terminal takes without waiting.
    bool type(const std::string& bytes) { return ::write(master_, bytes.data(), bytes.size()) > 0; }

    // Types all the bytes, reading the program's output meanwhile.
    bool typeWhileReading(std::string_view bytes) {
        return TmuxSession::waitFor([&] {
            for (ssize_t n;
                 !bytes.empty() && (n = ::write(master_, bytes.data(), bytes.size())) > 0;) {
                bytes.remove_prefix(static_cast<std::size_t>(n));
            }
            readAvailable();
            return bytes.empty();
        });
    }

    // How many typed bytes the terminal still holds for whoever reads next.
    std::size_t typedAndUnread() const {
        int unread = 0;
        return ::ioctl(slave_, FIONREAD, &unread) == 0 ? static_cast<std::size_t>(unread) : 0;
    }

    // The exit status if the program exited normally within the bound;
    // the output is read meanwhile if `reading`.
    std::optional<int> waitForExit(std::chrono::milliseconds bound, bool reading = false) {
        TmuxSession::waitFor(
            [&] {
                if (reading) readAvailable();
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

    // No room for the program's output: a write to the terminal would wait.
    bool outputIsFull() const {
        pollfd output{slave_, POLLOUT, 0};
        return ::poll(&output, 1, 0) == 0;
    }

    // The O_NONBLOCK flag of the open terminal the program was given, which
    // a shell would share with it.
    bool sharedFileIsNonBlocking() const { return (::fcntl(slave_, F_GETFL) & O_NONBLOCK) != 0; }

    // The flag seen clear for a quarter second on end, within the bound.
    // While the output waits, the program tries the write again now and
    // then (every 100 ms while keys wait unread), and for the instant of
    // that call alone the flag is set: a single look may fall on it.
    bool sharedFileStaysBlocking() const {
        std::optional<std::chrono::steady_clock::time_point> clearSince;
        return TmuxSession::waitFor([&] {
            const auto now = std::chrono::steady_clock::now();
            if (sharedFileIsNonBlocking()) {
                clearSince.reset();
                return false;
            }
            if (!clearSince) clearSince = now;
            return now - *clearSince > 250ms;
        });
    }

  private:
    int master_ = -1;
    int slave_ = -1;
    pid_t child_ = -1;
    termios modesBefore_{};
    std::optional<int> status_;
    std::string output_;
};

class BreakOnAStalledTerminal : public ::testing::TestWithParam<int> {};

// The program's own terminal at the moment it is blocked writing, the
// test having stopped reading once the intro prompt was shown: a character
// typed and erased over and over at the prompt is echoed each time, and
// typed fast enough that fills whatever the terminal would buffer.
void stall(ProgramOnAPty& terminal) {
    ASSERT_TRUE(terminal.readUntil(kIntroPrompt));
    ASSERT_TRUE(terminal.typeUntilTheOutputStalls("x\x7f"));
}

TEST_P(BreakOnAStalledTerminal, EndingSignalEndsTheProgramWithinASecond) {
    ProgramOnAPty terminal;
    ASSERT_NO_FATAL_FAILURE(stall(terminal));

    ASSERT_EQ(::kill(terminal.child(), GetParam()), 0);
    EXPECT_EQ(terminal.waitForExit(1000ms), 0);
    EXPECT_TRUE(terminal.modesAreAsBefore());
}

INSTANTIATE_TEST_SUITE_P(Signals, BreakOnAStalledTerminal,
                         ::testing::Values(SIGTERM, SIGINT, SIGQUIT, SIGHUP),
                         [](const auto& instance) {
                             return std::string(sigabbrev_np(instance.param));
                         });

// Keys typed while the output waits for room are taken into the program's
// own queue once they would fill the terminal's: the break key typed after
// more keys than the terminal holds still gets through.
TEST(BreakOnAStalledTerminal, TheBreakKeyAfterAFullTerminalOfKeysEndsTheProgram) {
    ProgramOnAPty terminal;
    ASSERT_NO_FATAL_FAILURE(stall(terminal));
    ASSERT_TRUE(TmuxSession::waitFor([&] { return terminal.type(std::string(4096, 'x')); }));
    ASSERT_TRUE(TmuxSession::waitFor([&] { return terminal.type(std::string(4096, 'x')); }));
    ASSERT_TRUE(TmuxSession::waitFor([&] { return terminal.type("\x1c"); }));  // Ctrl+Backslash
    EXPECT_EQ(terminal.waitForExit(1000ms), 0);
    EXPECT_TRUE(terminal.modesAreAsBefore());
}

// The bytes that hand the terminal back: no scrolling region, the cursor
// put where the screen had it (or on a fresh row) and shown.
bool endsWithTheRestoreBytes(const std::string& output) {
    static const std::regex kRestoreBytes("\x1b\\[r(\x1b\\[[0-9;]*H|\r\n)\x1b\\[\\?25h$");
    return std::regex_search(output, kRestoreBytes);
}

// A limit on the run's time ends it as the break key does, with the
// terminal handed back: at a prompt where nothing is typed, at a terminal
// that stopped reading (a client that never reads), and, for the time in
// all, however much is typed.
struct LimitCase {
    const char* name;
    std::vector<std::string> arguments;
    bool stalled;
    bool typing;
};

class RunLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(RunLimit, EndsTheRunAsTheBreakKeyDoes) {
    ProgramOnAPty terminal(
        "", Launch{.arguments = GetParam().arguments, .asUserWithoutTheTerminal = false});
    ASSERT_TRUE(terminal.readUntil(kIntroPrompt));
    if (GetParam().stalled) {
        ASSERT_NO_FATAL_FAILURE(stall(terminal));
    }
    std::optional<int> status;
    ASSERT_TRUE(TmuxSession::waitFor([&] {
        if (GetParam().typing) terminal.type("x\x7f");
        status = terminal.waitForExit(50ms, !GetParam().stalled);
        return status.has_value();
    }));
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(terminal.modesAreAsBefore());
    // Keys typed once the program had ended were echoed by the terminal
    // itself, after the program's last bytes.
    if (!GetParam().stalled && !GetParam().typing) {
        terminal.readAvailable();
        EXPECT_TRUE(endsWithTheRestoreBytes(terminal.output()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, RunLimit,
    ::testing::Values(LimitCase{"IdleAtAPrompt", {"--idle-limit", "1s"}, false, false},
                      LimitCase{"IdleOnAStalledTerminal", {"--idle-limit=1s"}, true, false},
                      LimitCase{"InAllWhileTyping", {"--time-limit", "2s"}, false, true},
                      LimitCase{"InAllOnAStalledTerminal", {"--time-limit=3s"}, true, true}),
    [](const auto& instance) { return std::string(instance.param.name); });

// What a pseudo-terminal shows of the intro being drawn again and again:
// its rows from the top as far as they got, then blank rows.
bool showsTheIntroAsFarAsItGot(const Screen& rows) {
    const Screen& intro = psychotype::expected::kIntroRows;
    std::size_t row = 0;
    while (row < intro.size() && row < rows.size() && rows[row] == intro[row]) ++row;
    if (row == intro.size() && row < rows.size() && rows[row].rfind(kIntroPrompt, 0) == 0) ++row;
    return std::all_of(rows.begin() + static_cast<long>(std::min(row, rows.size())), rows.end(),
                       [](const std::string& r) { return r.empty(); });
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

Screen modelRows(const psychotype::testing::TerminalModel& model) {
    Screen rows;
    for (int row = 1; row <= 25; ++row) {
        std::string text;
        for (char32_t c : model.row(row)) appendUtf8(text, c);
        rows.push_back(trimmedRight(text));
    }
    return rows;
}

// A terminal that reads again soon after the break (well within the time
// the program gives it) gets all that was held back, then the restore
// bytes last: the screen shows a whole drawing of the intro.
TEST(BreakOnAStalledTerminal, ATerminalReadingAgainSoonGetsTheRestAndTheRestoreBytesLast) {
    ProgramOnAPty terminal;
    ASSERT_NO_FATAL_FAILURE(stall(terminal));
    const std::size_t beforeTheBreak = terminal.output().size();
    const std::size_t held = terminal.heldBack();

    ASSERT_EQ(::kill(terminal.child(), SIGTERM), 0);
    std::this_thread::sleep_for(50ms);  // the terminal stays stalled this long
    EXPECT_EQ(terminal.waitForExit(1000ms, true), 0);
    terminal.readAvailable();

    const std::string afterTheBreak = terminal.output().substr(beforeTheBreak);
    // More arrives than the terminal's read buffer held and the restore
    // bytes: the output queued behind it and the rest of the frame.
    EXPECT_GT(afterTheBreak.size(), held + 32);
    EXPECT_TRUE(endsWithTheRestoreBytes(afterTheBreak));
    psychotype::testing::TerminalModel model(25, 80);
    model.apply(terminal.output());
    EXPECT_EQ(model.fault(), "");
    EXPECT_TRUE(showsTheIntroAsFarAsItGot(modelRows(model))) << describe(modelRows(model));
    EXPECT_TRUE(model.cursorVisible());
}

// A terminal that does not read within that time loses the output the
// program gave up, but not the restore bytes.
TEST(BreakOnAStalledTerminal, TheRestoreBytesReachATerminalWhoseOutputWasGivenUp) {
    ProgramOnAPty terminal;
    ASSERT_NO_FATAL_FAILURE(stall(terminal));
    const std::size_t beforeTheBreak = terminal.output().size();

    ASSERT_EQ(::kill(terminal.child(), SIGTERM), 0);
    EXPECT_EQ(terminal.waitForExit(1000ms), 0);
    terminal.readAvailable();

    EXPECT_TRUE(endsWithTheRestoreBytes(terminal.output().substr(beforeTheBreak)));
    EXPECT_TRUE(terminal.modesAreAsBefore());
}

// While the program waits for room to write, the open terminal it shares
// with the shell stays blocking: another writer, or the shell after a stop,
// never sees the program's O_NONBLOCK. So also where the program cannot
// open a terminal of its own and writes through that very file.
class SharedTerminal : public ::testing::TestWithParam<bool> {};

TEST_P(SharedTerminal, NeverTurnsNonBlockingWhileTheProgramWaitsForRoom) {
    if (GetParam() && ::geteuid() != 0) GTEST_SKIP() << "needs root to run the program as nobody";
    ProgramOnAPty terminal("", Launch{.arguments = {}, .asUserWithoutTheTerminal = GetParam()});
    ASSERT_NO_FATAL_FAILURE(stall(terminal));
    EXPECT_TRUE(terminal.sharedFileStaysBlocking());
    ASSERT_EQ(::kill(terminal.child(), SIGTERM), 0);
    EXPECT_EQ(terminal.waitForExit(1000ms), 0);
    EXPECT_FALSE(terminal.sharedFileIsNonBlocking());
}

INSTANTIATE_TEST_SUITE_P(Writers, SharedTerminal, ::testing::Bool(), [](const auto& instance) {
    return std::string(instance.param ? "SharedFileItself" : "OwnOpenFile");
});

// A quarter megabyte pasted at the intro prompt is taken whole (it answers the
// prompt, which shows the intro again); the keys typed after the "y" that
// ends the run then stay in the terminal's queue to the last byte.
TEST(KeysTypedAfterTheEnd, StayInTheTerminalsQueueAfterAPaste) {
    ProgramOnAPty terminal;
    ASSERT_TRUE(terminal.readUntil(kIntroPrompt));
    ASSERT_TRUE(terminal.typeWhileReading(std::string(1 << 18, 'x') + "\rq\r"));
    ASSERT_TRUE(terminal.readUntil(kExitPrompt));

    ASSERT_TRUE(terminal.type("y\rls -l\r"));
    EXPECT_EQ(terminal.waitForExit(10s, true), 0);
    EXPECT_EQ(terminal.typedAndUnread(), std::string("ls -l\r").size());
}

// "q" Enter "y" Enter typed before the program takes the terminal, which
// then turns each Enter into LF, answer the intro and the exit prompt; what
// was typed after them stays in the terminal's queue.
TEST(KeysTypedBeforeTheStart, AreAnswers) {
    ProgramOnAPty terminal("q\ry\rls\r");
    EXPECT_EQ(terminal.waitForExit(10s, true), 0);
    terminal.readAvailable();
    psychotype::testing::TerminalModel model(25, 80);
    model.apply(terminal.output());
    EXPECT_EQ(model.fault(), "");
    EXPECT_EQ(modelRows(model), introThenExitPrompt(kExitPrompt + " y"));
    EXPECT_EQ(terminal.typedAndUnread(), std::string("ls\n").size());
}

// What is typed while the program is stopped waits in the terminal's queue,
// in the shell's modes, and answers the prompts once the program runs again:
// taking the terminal back flushes nothing.
TEST(KeysTypedBeforeTheStart, AreAnswersAlsoWhenTypedDuringAStop) {
    TmuxSession session(80, 25);
    ASSERT_TRUE(rowBecomes(session, 9, kIntroPrompt));
    ASSERT_TRUE(session.signalProgram(SIGTSTP));
    ASSERT_TRUE(session.waitForStop());
    ASSERT_TRUE(rowBecomes(session, 1, "stopped"));  // the shell's own drawing

    session.typeText("q");
    session.pressKeys("Enter");
    session.typeText("y");
    session.pressKeys("Enter");
    ASSERT_TRUE(rowBecomes(session, 2, "y"));  // the terminal's own echo: the keys are queued
    session.resumeInForeground();

    EXPECT_EQ(session.waitForExitStatus(), 0);
    EXPECT_TRUE(screenBecomes(session, introThenExitPrompt(kExitPrompt + " y")));
    EXPECT_EQ(session.modesAfter(), session.modesBefore());
}

}  // namespace
