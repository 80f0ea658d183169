// The renderer's bytes applied to a small model of a terminal must leave it
// showing what the screen model holds, with few bytes and the cursor hidden
// except where it is asked for.

#include "console/renderer.hpp"

#include <gtest/gtest.h>

#include <random>

#include "console_harness.hpp"

namespace psychotype::console {
namespace {

// Just enough of a terminal for the renderer's output: cursor positioning,
// erasing, a scrolling region with line feeds, cursor visibility and UTF-8
// text. Anything else fails the test, so the renderer cannot start relying
// on more without this noticing.
class TerminalModel {
  public:
    TerminalModel(int rows, int columns)
        : rows_(rows), columns_(columns), cells_(rows, std::u32string(columns, U' ')) {}

    void apply(std::string_view bytes) {
        for (std::size_t i = 0; i < bytes.size();) i = step(bytes, i);
    }

    std::u32string row(int r) const { return cells_[r - 1]; }
    Cursor cursor() const { return Cursor{row_, column_}; }
    bool cursorVisible() const { return cursorVisible_; }
    int bells = 0;

  private:
    std::size_t step(std::string_view b, std::size_t i) {
        const auto c = static_cast<unsigned char>(b[i]);
        if (c == 0x1b) return escape(b, i + 1);
        if (c == '\n') {
            lineFeed();
            return i + 1;
        }
        if (c == '\r') {
            column_ = 1;
            return i + 1;
        }
        if (c == '\a') {
            ++bells;
            return i + 1;
        }
        EXPECT_GE(c, 0x20) << "control byte " << int(c) << " sent to the terminal";
        std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t ch = length == 1 ? c : c & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) ch = (ch << 6) | (b[i + k] & 0x3F);
        put(ch);
        return i + length;
    }

    std::size_t escape(std::string_view b, std::size_t i) {
        EXPECT_EQ(b[i], '[') << "only CSI sequences are expected";
        ++i;
        std::string params;
        while (i < b.size() && ((b[i] >= '0' && b[i] <= '9') || b[i] == ';' || b[i] == '?'))
            params += b[i++];
        const char final = b[i++];
        csi(params, final);
        return i;
    }

    void csi(const std::string& params, char final) {
        std::vector<int> n;
        std::string p = params.starts_with('?') ? params.substr(1) : params;
        std::size_t start = 0;
        while (start <= p.size() && !p.empty()) {
            const std::size_t semi = p.find(';', start);
            n.push_back(std::stoi(p.substr(start, semi - start)));
            if (semi == std::string::npos) break;
            start = semi + 1;
        }
        const auto arg = [&](std::size_t k, int def) { return k < n.size() ? n[k] : def; };
        switch (final) {
            case 'H':
                row_ = std::clamp(arg(0, 1), 1, rows_);
                column_ = std::clamp(arg(1, 1), 1, columns_);
                pendingWrap_ = false;
                break;
            case 'J':
                ASSERT_EQ(arg(0, 0), 2);
                for (auto& r : cells_) r.assign(columns_, U' ');
                break;
            case 'K':
                for (int col = column_; col <= columns_; ++col) cells_[row_ - 1][col - 1] = U' ';
                break;
            case 'r':
                top_ = arg(0, 1);
                bottom_ = arg(1, rows_);
                row_ = 1;
                column_ = 1;
                break;
            case 'h':
            case 'l':
                ASSERT_EQ(params, "?25");
                cursorVisible_ = final == 'h';
                break;
            case 'm':
                break;
            default:
                ADD_FAILURE() << "unexpected CSI final " << final;
        }
    }

    void lineFeed() {
        if (row_ == bottom_) {
            for (int r = top_; r < bottom_; ++r) cells_[r - 1] = cells_[r];
            cells_[bottom_ - 1].assign(columns_, U' ');
        } else if (row_ < rows_) {
            ++row_;
        }
    }

    void put(char32_t ch) {
        EXPECT_FALSE(pendingWrap_) << "relied on the terminal's own wrap";
        cells_[row_ - 1][column_ - 1] = ch;
        if (column_ < columns_)
            ++column_;
        else
            pendingWrap_ = true;
    }

    int rows_, columns_;
    std::vector<std::u32string> cells_;
    int row_ = 1, column_ = 1, top_ = 1, bottom_ = 0;
    bool cursorVisible_ = true, pendingWrap_ = false;

  public:
    void resetRegion() { bottom_ = rows_; }
};

std::u32string modelRow(const Screen& screen, int row) {
    std::u32string text;
    for (const Cell& cell : screen.cells()[row - 1]) text += glyphForCell(cell.character);
    return text;
}

struct Fixture {
    explicit Fixture(int rows = 25, int columns = 80) : terminal(rows, columns) {
        terminal.resetRegion();
    }
    std::string render(bool cursorVisible = false) {
        const std::string bytes = renderer.render(screen, screen.takeChanges(), cursorVisible);
        terminal.apply(bytes);
        return bytes;
    }
    void expectTerminalShowsTheScreen(int terminalRows = 25) {
        for (int r = 1; r <= kWindowRows; ++r) {
            ASSERT_TRUE(terminal.row(r).substr(0, 80) == modelRow(screen, r)) << "row " << r;
        }
        for (int r = kWindowRows + 1; r <= terminalRows; ++r) {
            ASSERT_TRUE(terminal.row(r) == std::u32string(80, U' ')) << "row " << r;
        }
    }
    Screen screen;
    Renderer renderer;
    TerminalModel terminal;
};

TEST(Renderer, FirstFrameClearsThenOnlyChangesAreSent) {
    Fixture f;
    f.screen.write(testing::cp866("Привет"));
    f.render();
    f.expectTerminalShowsTheScreen();
    const std::string nothing = f.render();
    EXPECT_EQ(nothing, "");
    f.screen.write("!");
    EXPECT_EQ(f.render(), "!");
}

TEST(Renderer, ScrollIsOneRegionScrollNotARepaint) {
    Fixture f;
    for (int i = 0; i < 24; ++i) {
        f.screen.write(std::string(70, static_cast<char>('a' + i)));
        f.screen.lineBreak();
    }
    f.render();
    f.screen.write(std::string(70, 'z'));
    f.screen.lineBreak();
    const std::string bytes = f.render();
    f.expectTerminalShowsTheScreen();
    EXPECT_EQ(bytes, "\x1b[1;24r\x1b[24;1H\n\x1b[r\x1b[23;1H" + std::string(70, 'z'));
}

TEST(Renderer, CursorIsHiddenWhileDrawingAndShownOnlyWhenAsked) {
    Fixture f;
    f.screen.write("ab");
    const std::string first = f.render(true);
    EXPECT_TRUE(first.starts_with("\x1b[?25l"));
    EXPECT_TRUE(f.terminal.cursorVisible());
    EXPECT_EQ(f.terminal.cursor(), (Cursor{1, 3}));
    f.screen.write("c");
    f.render(false);
    EXPECT_FALSE(f.terminal.cursorVisible());
}

TEST(Renderer, ControlCodesInCellsShowAsPictures) {
    Fixture f;
    f.screen.write(
        std::string_view("\x01\x08\x1b\x7f\x00\xff"
                         "x",
                         7));
    f.render();
    EXPECT_TRUE(f.terminal.row(1).starts_with(U"☺◘←⌂  x"));
}

TEST(Renderer, BellRingsTheTerminal) {
    Fixture f;
    f.screen.write("\a");
    f.render();
    EXPECT_EQ(f.terminal.bells, 1);
}

TEST(Renderer, RestoreLeavesNoRegionAndTheCursorVisibleAtTheModelsCursor) {
    Fixture f;
    f.screen.write("abc");
    f.screen.lineBreak();
    f.render();
    f.terminal.apply(f.renderer.restore());
    EXPECT_TRUE(f.terminal.cursorVisible());
    EXPECT_EQ(f.terminal.cursor(), (Cursor{2, 1}));
}

TEST(Renderer, InvalidatedFrameIsRepaintedWhole) {
    Fixture f;
    f.screen.write("abc");
    f.render();
    f.terminal.apply("\x1b[2J");  // somebody else drew on it
    f.renderer.invalidate();
    f.render();
    f.expectTerminalShowsTheScreen();
}

// Random console work on an 80x24 and an 80x30 terminal: after every
// render the terminal shows exactly the model.
TEST(Renderer, FollowsRandomWorkExactly) {
    for (int terminalRows : {24, 30}) {
        Fixture f(terminalRows, 80);
        std::mt19937 random(terminalRows);
        // Cursor-up and home are left out: they would keep the cursor from the bottom,
        // where the scrolling happens.
        const std::string alphabet = testing::cp866("abc ПрЖ\t\x1c\x1d\x1f\x08\x01");
        for (int op = 0; op < 3000; ++op) {
            const int kind = static_cast<int>(random() % 200);
            if (kind == 0) {
                f.screen.clear();
            } else if (kind < 30) {
                f.screen.lineBreak();
            } else {
                const std::size_t length = random() % 2 == 0 ? random() % 4 : random() % 170;
                std::string text;
                for (std::size_t i = 0; i < length; ++i)
                    text += alphabet[random() % alphabet.size()];
                f.screen.write(text);
            }
            if (random() % 3 == 0) continue;  // several operations in one frame now and then
            f.render(random() % 2 == 0);
            f.expectTerminalShowsTheScreen(terminalRows);
        }
    }
}

}  // namespace
}  // namespace psychotype::console
