#pragma once
// What the fuzz targets share: a fault ends the run with a message, and a
// renderer drawing into the strict terminal model is checked after every
// frame it draws against the screen it was given.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "console/renderer.hpp"
#include "terminal_model.hpp"
#include "text/codepage.hpp"

namespace psychotype::fuzzing {

// A broken invariant: libFuzzer keeps the input that led here.
[[noreturn]] inline void fault(const std::string& what) {
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::abort();
}

inline void check(bool holds, const char* what) {
    if (!holds) fault(what);
}

// The renderer's bytes applied to a terminal model of the given size.
class CheckedTerminal {
  public:
    explicit CheckedTerminal(int rows) : rows_(rows), terminal_(rows, console::kColumns) {
        for (console::Row& row : cellsSeen_) row[0].attribute = 0;  // no screen's cells
    }

    // What the terminal shows equals the screen: rows 1 to 24, every row
    // below blank, the cursor shown only when asked and then at the
    // screen's cursor, no scrolling region left set between frames.
    // A frame with the cursor hidden is held back, and checked only when
    // flushed or drawn with the next.
    void show(const console::Screen& screen, const console::Screen::Changes& changes,
              bool cursorVisible, bool flush = true) {
        std::string bytes = renderer_.render(screen, changes, cursorVisible);
        if (!cursorVisible) {
            check(bytes.empty(), "a frame with the cursor hidden was not held back");
            if (!flush) return;
            bytes = renderer_.flush();
        }
        showBytes(bytes, screen, cursorVisible);
    }

    // The same for bytes another renderer made of the screen.
    void showBytes(std::string_view bytes, const console::Screen& screen, bool cursorVisible) {
        apply(bytes);
        for (int row = 1; row <= console::kWindowRows && row <= rows_; ++row) {
            if (!rowShows(row, screen)) fault("row " + std::to_string(row) + " differs");
        }
        for (int row = console::kWindowRows + 1; row <= rows_; ++row) {
            if (terminal_.row(row).find_first_not_of(U' ') != std::u32string::npos) {
                fault("row " + std::to_string(row) + " not blank");
            }
        }
        check(terminal_.cursorVisible() == cursorVisible, "cursor visibility");
        if (cursorVisible) {
            const console::Cursor at = screen.cursor();
            check(terminal_.cursor() == testing::TerminalModel::Position{at.row, at.column},
                  "cursor not at the screen's cursor");
        }
        check(!terminal_.scrollRegionSet(), "scrolling region left set");
    }

    // The terminal as the shell expects it: no region, the cursor visible.
    void restore() { restoreBytes(renderer_.restore()); }

    void restoreBytes(std::string_view bytes) {
        apply(bytes);
        check(!terminal_.scrollRegionSet(), "restore left a scrolling region");
        check(terminal_.cursorVisible(), "restore left the cursor hidden");
    }

    // Somebody else drew on the terminal (a resize, a stop): the renderer
    // no longer knows what it shows.
    void scribble() {
        apply("\x1b[H\x1b[2Jscribbled");
        renderer_.invalidate();
    }

  private:
    void apply(std::string_view bytes) {
        terminal_.apply(bytes);
        if (!terminal_.fault().empty()) fault("terminal sent " + terminal_.fault());
    }

    // A row is compared again only where the screen's cells or the
    // terminal's row changed since it was last found equal.
    bool rowShows(int row, const console::Screen& screen) {
        const console::Row& cells = screen.cells()[row - 1];
        const bool cellsChanged = std::memcmp(&cells, &cellsSeen_[row - 1], sizeof cells) != 0;
        if (!cellsChanged && terminal_.rowVersion(row) == versionSeen_[row - 1]) return true;
        cellsSeen_[row - 1] = cells;
        versionSeen_[row - 1] = terminal_.rowVersion(row);
        const std::u32string& shown = terminal_.row(row);
        for (int column = 0; column < console::kColumns; ++column) {
            if (shown[column] != glyphForCell(cells[column].character)) return false;
        }
        return true;
    }

    int rows_;
    testing::TerminalModel terminal_;
    console::Renderer renderer_;
    // Rows found equal, and what they were then: at first nothing is.
    console::Cells cellsSeen_{};
    std::array<unsigned, console::kRows> versionSeen_{};
};

}  // namespace psychotype::fuzzing
