// Counts the bytes the renderer sends over one complete pass of the dialog
// (intro, key help, the four questions, both halves of a result page, going
// back twice, the exit confirmation declined and then accepted: 21 steps),
// keys typed one at a time as a person would, and sets them against a lower
// bound from the screen model: for every frame shown, the UTF-8 bytes of the
// cells that differ from the frame before, where a clear and a scroll of the
// window each count as a single byte and cursor moves count nothing.
//
// Prints the program's bytes, the lower bound and their ratio.

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/renderer.hpp"
#include "console/screen_console.hpp"
#include "dialog/dialog.hpp"
#include "text/cell_encoding.hpp"

#ifdef PASS_BYTES_NCURSES
#define NCURSES_NOMACROS
#include <curses.h>
#endif

namespace {

using psychotype::console::Cells;
using psychotype::console::Key;
using psychotype::console::kWindowRows;
using psychotype::console::Row;
using psychotype::console::Screen;

// The answers of the pass, each ended by Enter.
constexpr std::string_view kKeys =
    "h\r"  // intro: the key help
    "\r"   // key help: on to the questions
    "1\r4\r5\r8\r"
    "\r"   // result page, first half
    "r\r"  // second half: back to question 4
    "r\r"  // question 4: back to question 3
    "5\r8\r"
    "\r"
    "n\r"  // second half: not yet, back to the intro
    "q\r"  // intro: to the exit confirmation
    "n\r"  // not yet
    "q\r"
    "y\r";

class ScriptedKeys final : public psychotype::console::Keyboard {
  public:
    std::optional<Key> waitForKey() override {
        if (next_ == kKeys.size()) {
            psychotype::console::requestBreak();
            return std::nullopt;
        }
        const char c = kKeys[next_++];
        if (c == '\r') return psychotype::console::kEnter;
        return psychotype::console::characterKey(static_cast<std::uint8_t>(c));
    }
    void discardTypeAhead() override {}

  private:
    std::size_t next_ = 0;
};

// The UTF-8 bytes of the row's cells that differ from the row shown before.
std::size_t changedBytes(const Row& wanted, const Row& shown) {
    const auto& encoding = psychotype::utf8CellEncoding();
    std::size_t bytes = 0;
    for (std::size_t column = 0; column < wanted.size(); ++column) {
        if (wanted[column].character != shown[column].character) {
            bytes += encoding[wanted[column].character].size();
        }
    }
    return bytes;
}

std::size_t frameBytes(const Cells& wanted, const Cells& shown) {
    std::size_t bytes = 0;
    for (int row = 0; row < kWindowRows; ++row) bytes += changedBytes(wanted[row], shown[row]);
    return bytes;
}

// One show of the screen, as the console made it.
struct Frame {
    Screen screen;
    Screen::Changes changes;
    bool cursorVisible;
};

class RecordingDisplay final : public psychotype::console::Display {
  public:
    void show(const Screen& screen, const Screen::Changes& changes, bool cursorVisible) override {
        frames.push_back(Frame{screen, changes, cursorVisible});
    }
    std::vector<Frame> frames;
};

std::size_t rendererBytes(const std::vector<Frame>& frames) {
    psychotype::console::Renderer renderer;
    std::size_t sent = 0;
    for (const Frame& frame : frames) {
        sent += renderer.render(frame.screen, frame.changes, frame.cursorVisible).size();
    }
    return sent + renderer.restore().size();
}

void scrollWindow(Cells& cells, int lines) {
    for (int row = 0; row < kWindowRows; ++row) {
        cells[row] = row + lines < kWindowRows ? cells[row + lines] : Row{};
    }
}

std::size_t lowerBound(const std::vector<Frame>& frames) {
    Cells shown{};
    std::size_t bound = 0;
    for (const Frame& frame : frames) {
        const Cells& wanted = frame.screen.cells();
        bound += static_cast<std::size_t>(frame.changes.bells);
        if (frame.changes.cleared) {
            // A clear, then whatever is not blank; or the changes alone.
            bound += std::min(1 + frameBytes(wanted, Cells{}), frameBytes(wanted, shown));
        } else {
            if (frame.changes.scrolls > 0) {
                ++bound;
                scrollWindow(shown, frame.changes.scrolls);
            }
            bound += frameBytes(wanted, shown);
        }
        shown = wanted;
    }
    return bound;
}

#ifdef PASS_BYTES_NCURSES
// The same frames through the curses library's optimiser on an xterm of
// 80x25, with insert and delete line allowed: what it sends from its first
// refresh to its last.
std::size_t cursesBytes(const std::vector<Frame>& frames) {
    std::setlocale(LC_ALL, "C.UTF-8");
    ::setenv("LINES", "25", 1);
    ::setenv("COLUMNS", "80", 1);
    FILE* out = std::tmpfile();
    FILE* in = std::fopen("/dev/null", "r");
    SCREEN* curses = ::newterm("xterm", out, in);
    ::idlok(stdscr, TRUE);
    std::fflush(out);
    const long start = std::ftell(out);
    const auto& glyphs = psychotype::utf8CellEncoding();
    for (const Frame& frame : frames) {
        for (int row = 1; row <= kWindowRows; ++row) {
            std::string text;
            for (const auto& cell : frame.screen.cells()[row - 1]) text += glyphs[cell.character];
            ::mvaddstr(row - 1, 0, text.c_str());
        }
        const auto cursor = frame.screen.cursor();
        ::move(cursor.row - 1, cursor.column - 1);
        ::curs_set(frame.cursorVisible ? 1 : 0);
        ::refresh();
    }
    std::fflush(out);
    const long end = std::ftell(out);
    ::endwin();
    ::delscreen(curses);
    return static_cast<std::size_t>(end - start);
}
#endif

}  // namespace

int main() {
    RecordingDisplay display;
    ScriptedKeys keys;
    psychotype::console::ScreenConsole console(display, keys);
    psychotype::dialog::runDialog(console);
    const std::size_t sent = rendererBytes(display.frames);
    const std::size_t bound = lowerBound(display.frames);
    std::printf("frames:       %zu\n", display.frames.size());
    std::printf("program:      %zu bytes\n", sent);
    std::printf("lower bound:  %zu bytes\n", bound);
    std::printf("ratio:        %.3f\n", static_cast<double>(sent) / static_cast<double>(bound));
#ifdef PASS_BYTES_NCURSES
    const std::size_t curses = cursesBytes(display.frames);
    std::printf("curses:       %zu bytes (ratio %.3f)\n", curses,
                static_cast<double>(curses) / static_cast<double>(bound));
#endif
    return 0;
}
