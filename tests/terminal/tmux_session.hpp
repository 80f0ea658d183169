#pragma once
// The real program in one pane of a private tmux server: the test types keys
// into the pane and reads its screen and cursor back. Every wait polls with a
// bound, so a program that misbehaves fails the test instead of hanging it.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "expected_screens.hpp"

namespace psychotype::terminal_testing {

using namespace std::chrono_literals;

// The visible rows of the pane, top first, each without trailing blanks.
using Screen = std::vector<std::string>;

struct Cursor {
    int x = 0;  // zero-based column
    int y = 0;  // zero-based row
    bool visible = false;
    bool operator==(const Cursor&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Cursor& cursor) {
    return out << "(x=" << cursor.x << ", y=" << cursor.y << ", "
               << (cursor.visible ? "visible" : "hidden") << ")";
}

// The number of terminal cells a UTF-8 text takes: every character here,
// Cyrillic and the PC glyphs included, is one cell wide.
inline int cellsOf(std::string_view utf8) {
    int cells = 0;
    for (const char byte : utf8) {
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++cells;
    }
    return cells;
}

using expected::trimmedRight;

// The screen printed one row per line with its row number, for failure messages.
inline std::string describe(const Screen& screen) {
    std::ostringstream out;
    for (std::size_t row = 0; row < screen.size(); ++row) {
        out << (row + 1 < 10 ? " " : "") << row + 1 << "|" << screen[row] << "\n";
    }
    return out.str();
}

// A text as one shell word.
inline std::string shellQuoted(std::string_view text) {
    std::string quoted = "'";
    for (const char ch : text) {
        if (ch == '\'') {
            quoted += "'\\''";
        } else {
            quoted += ch;
        }
    }
    return quoted + "'";
}

struct CommandResult {
    std::string output;
    int status = -1;
};

// Runs a shell command and collects what it prints, standard error included.
inline CommandResult runCommand(const std::string& command) {
    CommandResult result;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer{};
    std::size_t count = 0;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.output.append(buffer.data(), count);
    }
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// A fresh directory of the test's own under the temporary directory; the
// test removes it (and the tmux socket in it) when it ends. Tests run in
// parallel: each gets its own.
inline std::filesystem::path makeTestDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "psychotype-test-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    return pattern;
}

// A command to the private tmux server whose socket is in the directory:
// bounded in time and speaking UTF-8, so that the Cyrillic texts come back
// as they are shown. The socket there, not under /tmp/tmux-<uid>/, leaves
// nothing behind once the directory goes.
inline CommandResult runTmux(const std::filesystem::path& directory, const std::string& arguments) {
    return runCommand("env -u TMUX LC_ALL=C.UTF-8 timeout 10 tmux -u -S " +
                      shellQuoted((directory / "tmux.socket").string()) + " -f /dev/null " +
                      arguments);
}

class TmuxSession {
  public:
    static constexpr auto kWaitBound = 10s;

    // Starts the program as the only command of a fresh pane of the given
    // size, with the given arguments (shell words) and environment settings
    // (NAME=value words) if any.
    TmuxSession(int columns, int rows, std::string arguments = {}, std::string environment = {})
        : directory_(makeTestDirectory()) {
        writeRunScript(arguments, environment);
        const CommandResult started =
            tmux("new-session -d -s " + std::string(kSession) + " -x " + std::to_string(columns) +
                 " -y " + std::to_string(rows) + " " +
                 shellQuoted("/bin/sh " + shellQuoted((directory_ / "run.sh").string())));
        if (started.status != 0) {
            ADD_FAILURE() << "tmux new-session failed: " << started.output;
        }
    }

    ~TmuxSession() {
        tmux("kill-server");
        // The server's socket is in the directory, and goes with it.
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // Types the text as it stands, each character one key.
    void typeText(std::string_view text) const {
        tmux("send-keys -t " + std::string(kSession) + " -l " + shellQuoted(text));
    }

    // Presses keys by their tmux names, in one call: "Enter", "BSpace",
    // "Escape", "Left", "C-\\", or several separated by blanks.
    void pressKeys(std::string_view keyNames) const {
        std::string words;
        std::istringstream names{std::string(keyNames)};
        for (std::string name; names >> name;) words.append(" ").append(shellQuoted(name));
        tmux("send-keys -t " + std::string(kSession) + words);
    }

    void resize(int columns, int rows) const {
        tmux("resize-window -t " + std::string(kSession) + " -x " + std::to_string(columns) +
             " -y " + std::to_string(rows));
    }

    Screen capture() const {
        const CommandResult captured = tmux("capture-pane -p -t " + std::string(kSession));
        Screen screen;
        std::istringstream lines(captured.output);
        for (std::string line; std::getline(lines, line);) screen.push_back(trimmedRight(line));
        return screen;
    }

    Cursor cursor() const {
        const CommandResult shown = tmux("display-message -p -t " + std::string(kSession) +
                                         " '#{cursor_x} #{cursor_y} #{cursor_flag}'");
        Cursor cursor;
        int visible = 0;
        std::istringstream(shown.output) >> cursor.x >> cursor.y >> visible;
        cursor.visible = visible == 1;
        return cursor;
    }

    // Polls the condition every 25 ms until it holds or the bound has passed.
    static bool waitFor(const std::function<bool()>& condition,
                        std::chrono::milliseconds bound = kWaitBound) {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        for (;;) {
            if (condition()) return true;
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(25ms);
        }
    }

    bool hasExited() const { return std::filesystem::exists(directory_ / "status"); }

    // The program's exit status once it has ended, or nothing within the bound.
    std::optional<int> waitForExitStatus() const {
        if (!waitFor([this] { return hasExited(); })) return std::nullopt;
        const auto text = readFile(directory_ / "status");
        if (!text) return std::nullopt;
        return std::stoi(*text);
    }

    // `stty -g` of the pane's terminal just before the program started and
    // just after it ended.
    std::string modesBefore() const { return readFile(directory_ / "before").value_or("?"); }
    std::string modesAfter() const { return readFile(directory_ / "after").value_or("?"); }

    // Sends a signal to the program itself, as another process would.
    bool signalProgram(int signal) const {
        std::optional<std::string> pid;
        const bool written = waitFor([&] {
            pid = readFile(directory_ / "pid");
            return pid && pid->size() > 1 && pid->back() == '\n';
        });
        // Never a half-written number: that could name another process.
        return written && ::kill(static_cast<pid_t>(std::stol(*pid)), signal) == 0;
    }

    // After a stop from outside: the modes the program left the terminal in,
    // or nothing if it did not stop within the bound.
    std::optional<std::string> waitForStop() const {
        if (!waitFor([this] { return std::filesystem::exists(directory_ / "stopped"); })) {
            return std::nullopt;
        }
        return readFile(directory_ / "stopped");
    }

    // Brings the stopped program back to the foreground, as `fg` in a shell.
    void resumeInForeground() const {
        std::filesystem::remove(directory_ / "stopped");
        std::ofstream(directory_ / "resume").put('\n');
    }

  private:
    static constexpr std::string_view kSession = "psychotype";

    // The pane's shell runs the program as a foreground job of its own, as an
    // interactive shell would: the break key then reaches the program alone,
    // and a stop hands the terminal back to the shell. The script records the
    // terminal modes before and after the run and the exit status, then
    // sleeps without printing, so the screen and the cursor stay as the
    // program left them. On a stop it scribbles on the screen, as a shell
    // would, and waits for the test to resume the job.
    void writeRunScript(const std::string& arguments, const std::string& environment) const {
        const std::string dir = shellQuoted(directory_.string());
        std::ofstream script(directory_ / "run.sh");
        script << "set -m\n"
               << "dir=" << dir << "\n"
               << "stty -g > \"$dir/before\"\n"
               // The job writes its own pid, so the test can signal the program.
               << "/bin/sh -c 'echo $$ > \"$1/pid\"; shift; exec env \"$@\"' job \"$dir\" "
               << environment << " " << shellQuoted(PSYCHOTYPE_BINARY) << " " << arguments << "\n"
               << "status=$?\n"
               << "while [ $status -eq " << 128 + SIGTSTP << " ]; do\n"
               << "  stty -g > \"$dir/stopped.part\"\n"
               << "  mv \"$dir/stopped.part\" \"$dir/stopped\"\n"
               << "  printf '\\033[H\\033[2Jstopped'\n"
               << "  n=0\n"
               << "  while [ ! -e \"$dir/resume\" ] && [ $n -lt 400 ]; do sleep 0.05; "
                  "n=$((n + 1)); done\n"
               << "  rm -f \"$dir/resume\"\n"
               << "  fg > /dev/null\n"
               << "  status=$?\n"
               << "done\n"
               << "stty -g > \"$dir/after\"\n"
               << "echo $status > \"$dir/status.part\"\n"
               << "mv \"$dir/status.part\" \"$dir/status\"\n"
               << "exec sleep 300\n";
    }

    // Every tmux call is bounded in time and speaks UTF-8, so that the
    // Cyrillic texts come back as they are shown.
    CommandResult tmux(const std::string& arguments) const {
        return runTmux(directory_, arguments);
    }

    std::filesystem::path directory_;
};

// Waits until the pane shows exactly the expected screen.
inline ::testing::AssertionResult screenBecomes(const TmuxSession& session,
                                                const Screen& expected) {
    Screen seen;
    if (TmuxSession::waitFor([&] { return (seen = session.capture()) == expected; })) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected screen:\n"
                                         << describe(expected) << "shown screen:\n"
                                         << describe(seen);
}

// Waits until one row (1-based) shows exactly the expected text.
inline ::testing::AssertionResult rowBecomes(const TmuxSession& session, int row,
                                             std::string_view expected) {
    Screen seen;
    const auto rowMatches = [&] {
        seen = session.capture();
        return static_cast<int>(seen.size()) >= row && seen[row - 1] == expected;
    };
    if (TmuxSession::waitFor(rowMatches)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected row " << row << ": [" << expected << "]\nshown screen:\n"
           << describe(seen);
}

inline ::testing::AssertionResult cursorBecomes(const TmuxSession& session, Cursor expected) {
    Cursor seen;
    if (TmuxSession::waitFor([&] { return (seen = session.cursor()) == expected; })) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "expected cursor " << expected << ", shown " << seen << "\nscreen:\n"
           << describe(session.capture());
}

}  // namespace psychotype::terminal_testing
