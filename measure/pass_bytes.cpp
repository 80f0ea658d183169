// Counts the bytes the program sends to a terminal over one complete pass of
// the dialog, step by step: it runs the program on a pseudo-terminal of
// 80x25, types one answer at a time (the keys of an answer and its Enter in
// one piece, as a quick typist or a paste would) and takes everything the
// program writes until it waits again as that step's bytes. The first step
// is the start, up to the first prompt.
//
// Each step is set against a lower bound: the UTF-8 bytes of the cells that
// differ from the screen at the step before, after the best of a clear of
// the screen or a scroll of the window by any number of rows, each counted
// as a single byte, with cursor moves counted as nothing. Where the ncurses
// development files are installed, the same screens also go through
// ncurses's optimiser, one refresh per step. The program's last step holds
// the bytes that hand the terminal back; curses's does not hold its endwin.
//
// PASS_BYTES_SHOW=n also writes the bytes of step n to standard error.
//
// The screens come from the dialog run here on the screen model with the
// same answers; the program's bytes, replayed into a strict terminal model,
// must show exactly those screens.
//
// Usage: pass_bytes PROGRAM

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/screen_console.hpp"
#include "content/ru/edition.hpp"
#include "dialog/dialog.hpp"
#include "terminal_model.hpp"
#include "text/cell_encoding.hpp"
#include "text/codepage.hpp"

#ifdef PASS_BYTES_NCURSES
#define NCURSES_NOMACROS
#include <curses.h>
#endif

namespace {

using psychotype::console::Cells;
using psychotype::console::kColumns;
using psychotype::console::Key;
using psychotype::console::kRows;
using psychotype::console::kWindowRows;
using psychotype::console::Row;
using psychotype::console::Screen;

// The answers of the pass, one step each; the start is the step before them.
struct Answer {
    std::string_view keys;
    const char* what;  // the screen the answer leads to
};

constexpr Answer kAnswers[] = {
    {"h\r", "key help below the intro"},
    {"\r", "question 1"},
    {"1\r", "question 2"},
    {"4\r", "question 3"},
    {"5\r", "question 4"},
    {"8\r", "result page 1458"},
    {"\r", "its second half"},
    {"r\r", "question 4"},
    {"7\r", "result page 1457"},
    {"q\r", "exit prompt below"},
    {"x\r", "exit prompt again"},
    {"n\r", "intro"},
    {"\r", "question 1"},
    {"2\r", "question 2"},
    {"3\r", "question 3"},
    {"6\r", "question 4"},
    {"7\r", "result page 2367"},
    {"\r", "its second half"},
    {"q\r", "exit prompt below"},
    {"y\r", "the end"},
};
constexpr std::size_t kSteps = std::size(kAnswers) + 1;

struct Step {
    Screen screen;
    bool cursorVisible = true;
};

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "pass_bytes: %s\n", what.c_str());
    std::exit(1);
}

// The pass on the screen model: the screen each step leaves, taken when the
// dialog waits for the first key of the next answer.
class RecordingKeys final : public psychotype::console::Keyboard {
  public:
    std::optional<Key> waitForKey() override {
        if (answer_ == std::size(kAnswers)) {
            ended_ = true;
            return std::nullopt;
        }
        const std::string_view keys = kAnswers[answer_].keys;
        if (next_ == 0) steps.push_back(Step{console->screen(), true});
        const char c = keys[next_++];
        if (next_ == keys.size()) {
            next_ = 0;
            ++answer_;
        }
        if (c == '\r') return psychotype::console::kEnter;
        return psychotype::console::characterKey(static_cast<std::uint8_t>(c));
    }
    void discardTypeAhead() override {}
    bool takeBreakRequest() override { return std::exchange(ended_, false); }

    const psychotype::console::ScreenConsole* console = nullptr;
    std::vector<Step> steps;

  private:
    std::size_t answer_ = 0;
    std::size_t next_ = 0;
    bool ended_ = false;  // the answers ran out: the end, as on a break
};

class NoDisplay final : public psychotype::console::Display {
  public:
    void show(const Screen&, const Screen::Changes&, bool) override {}
};

std::vector<Step> modelSteps() {
    NoDisplay display;
    RecordingKeys keys;
    psychotype::console::ScreenConsole console(display, keys);
    keys.console = &console;
    psychotype::dialog::runDialog(console, psychotype::ru::kEdition);
    keys.steps.push_back(Step{console.screen(), false});
    if (keys.steps.size() != kSteps) fail("the pass did not end after its last answer");
    return std::move(keys.steps);
}

// The program on a pseudo-terminal, read without blocking.
class ProgramOnPty {
  public:
    explicit ProgramOnPty(const char* program) {
        winsize size{};
        size.ws_row = kRows;
        size.ws_col = kColumns;
        pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
        if (pid_ < 0) fail("forkpty failed");
        if (pid_ == 0) {
            ::setenv("TERM", "xterm", 1);
            ::setenv("LC_ALL", "C.UTF-8", 1);
            ::execl(program, program, static_cast<char*>(nullptr));
            std::_Exit(127);
        }
    }
    ~ProgramOnPty() {
        ::close(master_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    ProgramOnPty(const ProgramOnPty&) = delete;
    ProgramOnPty& operator=(const ProgramOnPty&) = delete;

    void type(std::string_view keys) {
        if (::write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
            fail("cannot type into the pseudo-terminal");
        }
    }

    // Everything written until the program has been quiet for a while (it
    // waits for the next answer) or has ended; bounded in time.
    std::string output() {
        using Clock = std::chrono::steady_clock;
        constexpr int kQuietMs = 150;
        const auto giveUp = Clock::now() + std::chrono::seconds(5);
        std::string bytes;
        while (Clock::now() < giveUp) {
            pollfd descriptor{master_, POLLIN, 0};
            const int ready = ::poll(&descriptor, 1, bytes.empty() ? 1000 : kQuietMs);
            if (ready == 0 && !bytes.empty()) return bytes;
            if (ready <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0) return bytes;  // the program has ended
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
        return bytes;
    }

  private:
    int master_ = -1;
    pid_t pid_ = -1;
};

std::vector<std::string> programSteps(const char* program) {
    ProgramOnPty pty(program);
    std::vector<std::string> steps{pty.output()};
    for (const Answer& answer : kAnswers) {
        pty.type(answer.keys);
        steps.push_back(pty.output());
    }
    return steps;
}

// The terminal shows rows 1 to 24 of the screen and a blank row 25, and the
// cursor at the screen's cursor when it is visible.
void checkShown(const psychotype::testing::TerminalModel& terminal, const Step& step,
                std::size_t index) {
    const std::string where = "step " + std::to_string(index) + ": ";
    if (!terminal.fault().empty()) fail(where + "terminal model fault: " + terminal.fault());
    for (int row = 1; row <= kRows; ++row) {
        const std::u32string& shown = terminal.row(row);
        for (int column = 1; column <= kColumns; ++column) {
            const char32_t wanted =
                psychotype::glyphForCell(step.screen.cell(row, column).character);
            if (shown[column - 1] != wanted)
                fail(where + "row " + std::to_string(row) + " differs");
        }
    }
    if (step.cursorVisible) {
        const auto at = step.screen.cursor();
        if (!terminal.cursorVisible() ||
            !(terminal.cursor() == psychotype::testing::TerminalModel::Position{at.row, at.column}))
            fail(where + "cursor not shown at the screen's cursor");
    }
}

// The UTF-8 bytes of the cells of wanted that differ from shown.
std::size_t changedBytes(const Cells& wanted, const Cells& shown) {
    const auto& encoding = psychotype::utf8CellEncoding();
    std::size_t bytes = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (wanted[row][column].character != shown[row][column].character) {
                bytes += encoding[wanted[row][column].character].size();
            }
        }
    }
    return bytes;
}

Cells scrolled(const Cells& cells, int lines) {
    Cells moved = cells;
    for (int row = 0; row < kWindowRows; ++row) {
        moved[row] = row + lines < kWindowRows ? cells[row + lines] : Row{};
    }
    return moved;
}

// The fewest bytes that can turn shown into wanted: the changed cells after
// no scroll, a scroll by any number of rows, or a clear.
std::size_t lowerBound(const Cells& wanted, const Cells& shown) {
    std::size_t bound = 1 + changedBytes(wanted, Cells{});
    for (int lines = 0; lines < kWindowRows; ++lines) {
        bound = std::min(bound, (lines > 0 ? 1 : 0) + changedBytes(wanted, scrolled(shown, lines)));
    }
    return bound;
}

#ifdef PASS_BYTES_NCURSES
// The same screens through the curses library's optimiser on an xterm of
// 80x25, with insert and delete line allowed: what it sends for each
// refresh, one refresh per step.
std::vector<std::string> cursesSteps(const std::vector<Step>& steps) {
    std::setlocale(LC_ALL, "C.UTF-8");
    ::setenv("LINES", "25", 1);
    ::setenv("COLUMNS", "80", 1);
    FILE* out = std::tmpfile();
    FILE* in = std::fopen("/dev/null", "r");
    SCREEN* curses = ::newterm("xterm", out, in);
    ::idlok(stdscr, TRUE);
    std::fflush(out);
    long before = std::ftell(out);
    const auto& glyphs = psychotype::utf8CellEncoding();
    std::vector<std::string> sent;
    for (const Step& step : steps) {
        for (int row = 1; row <= kWindowRows; ++row) {
            std::string text;
            for (const auto& cell : step.screen.cells()[row - 1]) text += glyphs[cell.character];
            ::mvaddstr(row - 1, 0, text.c_str());
        }
        const auto cursor = step.screen.cursor();
        ::move(cursor.row - 1, cursor.column - 1);
        ::curs_set(step.cursorVisible ? 1 : 0);
        ::refresh();
        std::fflush(out);
        const long after = std::ftell(out);
        std::string bytes(static_cast<std::size_t>(after - before), '\0');
        std::fseek(out, before, SEEK_SET);
        if (std::fread(bytes.data(), 1, bytes.size(), out) != bytes.size()) fail("tmpfile");
        std::fseek(out, after, SEEK_SET);
        sent.push_back(std::move(bytes));
        before = after;
    }
    ::endwin();
    ::delscreen(curses);
    std::fclose(in);
    std::fclose(out);
    return sent;
}
#endif

// "1 Enter" for the keys 1 and Enter.
std::string keyNames(std::string_view keys) {
    std::string names;
    for (const char key : keys) {
        if (!names.empty()) names += ' ';
        names += key == '\r' ? std::string("Enter") : std::string(1, key);
    }
    return names;
}

// The bytes with the escape and the other controls spelt out.
std::string escaped(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code == 0x1b) {
            text += "\\e";
        } else if (code < 0x20 || code == 0x7f) {
            char spelt[8];
            std::snprintf(spelt, sizeof spelt, "\\x%02x", code);
            text += spelt;
        } else {
            text += byte;
        }
    }
    return text;
}

double ratio(std::size_t a, std::size_t b) {
    return static_cast<double>(a) / static_cast<double>(b);
}

// Prints the table of steps and the totals, and fails if a step's screen is
// not shown exactly; cursesBytes is empty without ncurses.
void report(const std::vector<Step>& steps, const std::vector<std::string>& sent,
            const std::vector<std::string>& cursesBytes, std::size_t shownStep) {
    psychotype::testing::TerminalModel terminal(kRows, kColumns);
    Cells shown{};
    std::size_t totalSent = 0;
    std::size_t totalBound = 0;
    std::size_t totalCurses = 0;
    std::size_t stepsBeaten = 0;
    std::printf("step  answer    screen                     program  curses   bound\n");
    for (std::size_t i = 0; i < kSteps; ++i) {
        terminal.apply(sent[i]);
        checkShown(terminal, steps[i], i);
        const std::size_t bound = lowerBound(steps[i].screen.cells(), shown);
        shown = steps[i].screen.cells();
        const std::size_t curses = cursesBytes.empty() ? 0 : cursesBytes[i].size();
        if (i + 1 == shownStep) {
            std::fprintf(stderr, "program: %s\n", escaped(sent[i]).c_str());
            if (!cursesBytes.empty())
                std::fprintf(stderr, "curses:  %s\n", escaped(cursesBytes[i]).c_str());
        }
        totalSent += sent[i].size();
        totalBound += bound;
        totalCurses += curses;
        if (sent[i].size() < curses) ++stepsBeaten;
        const std::string answer = i == 0 ? "start" : keyNames(kAnswers[i - 1].keys);
        const char* what = i == 0 ? "intro" : kAnswers[i - 1].what;
        std::printf("%4zu  %-8s  %-25s  %7zu  %6zu  %6zu\n", i + 1, answer.c_str(), what,
                    sent[i].size(), curses, bound);
    }
    std::printf("total                                      %7zu  %6zu  %6zu\n", totalSent,
                totalCurses, totalBound);
    std::printf("program / lower bound: %.3f\n", ratio(totalSent, totalBound));
    if (cursesBytes.empty()) {
        std::printf("(ncurses development files not installed: no comparison)\n");
    } else {
        std::printf("curses / lower bound:  %.3f\n", ratio(totalCurses, totalBound));
        std::printf("program / curses:      %.3f\n", ratio(totalSent, totalCurses));
        std::printf("steps with fewer bytes than curses: %zu of %zu\n", stepsBeaten, kSteps);
    }
    std::printf("every step's screen shown exactly: yes\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) fail("usage: pass_bytes PROGRAM");
    const char* show = std::getenv("PASS_BYTES_SHOW");
    const std::size_t shownStep = show ? std::strtoul(show, nullptr, 10) : 0;
    const std::vector<Step> steps = modelSteps();
    const std::vector<std::string> sent = programSteps(argv[1]);
#ifdef PASS_BYTES_NCURSES
    report(steps, sent, cursesSteps(steps), shownStep);
#else
    report(steps, sent, {}, shownStep);
#endif
    return 0;
}
