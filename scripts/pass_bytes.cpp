// Counts the bytes the renderer sends over one complete pass of the dialog
// (intro, key help, the four questions, both halves of a result page, going
// back twice, the exit confirmation declined and then accepted: 21 steps),
// keys typed one at a time as a person would, and sets them against a lower
// bound from the screen model: for every frame shown, the UTF-8 bytes of the
// cells that differ from the frame before, where a clear and a scroll of the
// window each count as a single byte and cursor moves count nothing.
//
// Prints the program's bytes, the lower bound and their ratio.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/renderer.hpp"
#include "dialog/dialog.hpp"
#include "text/cell_encoding.hpp"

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

class CountingDisplay final : public psychotype::console::Display {
  public:
    void show(const Screen& screen, const Screen::Changes& changes, bool cursorVisible) override {
        sent += renderer_.render(screen, changes, cursorVisible).size();
        lowerBound += changes.bells;
        if (changes.cleared) {
            // A clear, then whatever is not blank; or the changes alone.
            lowerBound += std::min(1 + frameBytes(screen.cells(), Cells{}),
                                   frameBytes(screen.cells(), shown_));
        } else {
            if (changes.scrolls > 0) {
                ++lowerBound;
                scroll(changes.scrolls);
            }
            lowerBound += frameBytes(screen.cells(), shown_);
        }
        shown_ = screen.cells();
        ++frames;
    }
    void restore() { sent += renderer_.restore().size(); }

    std::size_t sent = 0;
    std::size_t lowerBound = 0;
    int frames = 0;

  private:
    void scroll(int lines) {
        for (int row = 0; row < kWindowRows; ++row) {
            shown_[row] = row + lines < kWindowRows ? shown_[row + lines] : Row{};
        }
    }

    psychotype::console::Renderer renderer_;
    Cells shown_{};
};

}  // namespace

int main() {
    CountingDisplay display;
    ScriptedKeys keys;
    psychotype::console::Console console(display, keys);
    psychotype::dialog::runTestDialog(console);
    display.restore();
    std::printf("frames:       %d\n", display.frames);
    std::printf("program:      %zu bytes\n", display.sent);
    std::printf("lower bound:  %zu bytes\n", display.lowerBound);
    std::printf("ratio:        %.3f\n",
                static_cast<double>(display.sent) / static_cast<double>(display.lowerBound));
    return 0;
}
