// The renderer's bytes applied to a small model of a terminal must leave it
// showing what the screen model holds, with few bytes and the cursor hidden
// except where it is asked for.

#include "console/renderer.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "console_harness.hpp"
#include "terminal_model.hpp"

namespace psychotype::console {
namespace {

using testing::TerminalModel;

std::u32string modelRow(const Screen& screen, int row) {
    std::u32string text;
    for (const Cell& cell : screen.cells()[row - 1]) text += glyphForCell(cell.character);
    return text;
}

struct Fixture {
    explicit Fixture(int rows = 25, int columns = 80) : terminal(rows, columns) {}
    // A frame with the cursor hidden is drawn at once here, by a flush.
    std::string render(bool cursorVisible = false) {
        std::string bytes = renderer.render(screen, screen.takeChanges(), cursorVisible);
        if (!cursorVisible) {
            EXPECT_EQ(bytes, "") << "a frame with the cursor hidden was not held back";
            bytes = renderer.flush();
        }
        apply(bytes);
        cursorAsked = cursorVisible;
        return bytes;
    }
    // A frame held back until the next one is drawn.
    void hold() { EXPECT_EQ(renderer.render(screen, screen.takeChanges(), false), ""); }
    void apply(std::string_view bytes) {
        terminal.apply(bytes);
        EXPECT_EQ(terminal.fault(), "");
    }
    // The rows, the cursor only where it was asked for, no region left set.
    void expectTerminalShowsTheScreen(int terminalRows = 25) {
        for (int r = 1; r <= kWindowRows; ++r) {
            ASSERT_TRUE(terminal.row(r).substr(0, 80) == modelRow(screen, r)) << "row " << r;
        }
        for (int r = kWindowRows + 1; r <= terminalRows; ++r) {
            ASSERT_TRUE(terminal.row(r) == std::u32string(80, U' ')) << "row " << r;
        }
        ASSERT_EQ(terminal.cursorVisible(), cursorAsked);
        if (cursorAsked) {
            ASSERT_EQ(terminal.cursor(),
                      (TerminalModel::Position{screen.cursor().row, screen.cursor().column}));
        }
        ASSERT_FALSE(terminal.scrollRegionSet());
    }
    bool cursorAsked = false;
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

TEST(Renderer, ScrollIsOneRowDeletedNotARepaint) {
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
    // Row 1 deleted; the blank rows below the window move up into row 24.
    EXPECT_EQ(bytes, "\x1b[H\x1b[M\x1b[23H" + std::string(70, 'z'));
}

TEST(Renderer, CursorIsHiddenWhileDrawingAndShownOnlyWhenAsked) {
    Fixture f;
    f.screen.write("ab");
    const std::string first = f.render(true);
    EXPECT_TRUE(first.starts_with("\x1b[?25l"));
    f.expectTerminalShowsTheScreen();
    f.screen.write("c");
    f.render(false);
    f.expectTerminalShowsTheScreen();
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
    EXPECT_EQ(f.terminal.bells(), 1);
}

TEST(Renderer, RestoreLeavesNoRegionAndTheCursorVisibleAtTheModelsCursor) {
    Fixture f;
    f.screen.write("abc");
    f.screen.lineBreak();
    f.render();
    f.apply(f.renderer.restore());
    EXPECT_TRUE(f.terminal.cursorVisible());
    EXPECT_FALSE(f.terminal.scrollRegionSet());
    EXPECT_EQ(f.terminal.cursor(), (TerminalModel::Position{2, 1}));
}

TEST(Renderer, InvalidatedFrameIsRepaintedWhole) {
    Fixture f;
    f.screen.write("abc");
    f.render();
    f.apply("\x1b[2J");  // somebody else drew on it
    f.renderer.invalidate();
    f.render();
    f.expectTerminalShowsTheScreen();
}

// Each move is the cheapest that reaches the cell: the frame drawn before
// the change, then the change and the exact bytes it must take. Control
// codes 11 and 29 move the model's cursor home and one column left.
// The cells and the too-small notice both go out in the terminal's encoding:
// here a single-byte one that has the letters at bytes of its own.
TEST(Renderer, WritesTextAndTheTooSmallNoticeInTheGivenEncoding) {
    CellEncoding singleByte = utf8CellEncoding();
    for (int byte = 0x80; byte < 0x100; ++byte) singleByte[byte] = std::string(1, char(byte));
    Renderer renderer(singleByte);
    Screen screen;
    screen.write(testing::cp866("Привет"));
    const std::string frame = renderer.render(screen, screen.takeChanges(), true);
    EXPECT_NE(frame.find(testing::cp866("Привет")), std::string::npos);
    const std::string wide = testing::cp866("Нужен терминал не меньше 80x24");  // 30 characters
    const std::string narrow = testing::cp866("Мало места: нужно 80x24");
    // The notice where a row holds it, the short one where it does not.
    for (const auto& [columns, expected] :
         {std::pair{80, wide}, std::pair{30, wide}, std::pair{29, narrow}, std::pair{23, narrow}}) {
        const std::string notice = renderer.renderTooSmall(columns, 24, {wide, narrow, ""});
        EXPECT_TRUE(notice.ends_with(expected)) << columns << " columns";
        EXPECT_EQ(notice.find("\xD0"), std::string::npos) << "UTF-8 in a single-byte notice";
    }
}

struct CheapMove {
    const char* name;
    std::string before;  // written, then rendered with the cursor shown if beforeShown
    bool beforeShown;
    std::vector<std::string> writes;  // the change, one write each
    bool shown;
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const CheapMove& move) {
    return out << move.name;
}

class RendererMoves : public ::testing::TestWithParam<CheapMove> {};

TEST_P(RendererMoves, TakeTheFewestBytes) {
    const CheapMove& move = GetParam();
    Fixture f;
    f.screen.write(move.before);
    f.render(move.beforeShown);
    for (const std::string& text : move.writes) f.screen.write(text);
    EXPECT_EQ(f.render(move.shown), move.expected);
    f.expectTerminalShowsTheScreen();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RendererMoves,
    ::testing::Values(
        // An echoed key at the shown cursor is the key alone.
        CheapMove{"EchoAtTheShownCursor", "Q? ", true, {"x"}, true, "x"},
        CheapMove{"EraseAtTheShownCursor", "Q? x", true, {"\x1d", " ", "\x1d"}, true, "\b \b"},
        // The blank of "? " is written, not jumped over.
        CheapMove{"TrailingBlankWritten", "Q", false, {"? "}, true, "? \x1b[?25h"},
        CheapMove{"NextRow", "ab", false, {"\ncd"}, false, "\r\ncd"},
        CheapMove{"RowsFurtherDown", "ab", false, {"\n\ncd"}, false, "\r\n\ncd"},
        CheapMove{"CarriageReturnOverBackspaces", "abcdef", false, {"\x0bX"}, false, "\rX"},
        CheapMove{"BackspacesOverCarriageReturn", "abcdef", false, {"\x1d\x1dX"}, false, "\b\bX"},
        CheapMove{"ShortGapRewritten",
                  "abcdef",
                  false,
                  {"\x0b"
                   "X\x1c\x1cY"},
                  false,
                  "\rXbcY"},
        CheapMove{"UpIsAbsolute", "a\n\n\nb", false, {"\x0bX"}, false, "\x1b[HX"},
        CheapMove{"LongTailErased",
                  "abcdefgh",
                  false,
                  {"\x0b"
                   "ab      "},
                  false,
                  "\rab\x1b[K"},
        CheapMove{"ShortTailBlanked", "abcd", false, {"\x1d\x1d  "}, false, "\b\b  "},
        // After the last column only CR or an absolute move is safe.
        CheapMove{"AfterTheLastColumn", std::string(80, 'a'), false, {"b"}, false, "\r\nb"},
        // A few bytes leave the shown cursor on, also across a row; a key
        // echoed into the last column hides it while it wraps.
        CheapMove{"PromptOnTheNextRowLeavesTheCursorOn",
                  "Q? y",
                  true,
                  {"\n", "Again? "},
                  true,
                  "\r\nAgain? "},
        CheapMove{"EchoThatWrapsHidesTheCursor",
                  std::string(79, 'a'),
                  true,
                  {"x"},
                  true,
                  "\x1b[?25lx\r\n\x1b[?25h"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// A screen shown with its prompt, then cleared and printed again as a step
// of the dialog does (each line a frame held back), with its prompt: only
// what differs from what the terminal shows is sent, rows that moved are
// moved on the terminal.
struct Repaint {
    const char* name;
    std::vector<std::string> before;  // the rows printed above the prompt
    std::vector<std::string> after;
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const Repaint& repaint) {
    return out << repaint.name;
}

class RendererRepaints : public ::testing::TestWithParam<Repaint> {};

TEST_P(RendererRepaints, SendOnlyWhatDiffers) {
    const Repaint& repaint = GetParam();
    Fixture f;
    for (const std::string& line : repaint.before) {
        f.screen.write(line);
        f.screen.lineBreak();
    }
    f.screen.write("Q? ");
    f.render(true);
    f.screen.clear();
    f.hold();
    for (const std::string& line : repaint.after) {
        f.screen.write(line);
        f.screen.lineBreak();
        f.hold();
    }
    f.screen.write("Q? ");
    EXPECT_EQ(f.render(true), repaint.expected);
    f.expectTerminalShowsTheScreen();
}

const std::string kA(60, 'a'), kB(60, 'b'), kC(60, 'c'), kD(60, 'd'), kN(60, 'n');

INSTANTIATE_TEST_SUITE_P(
    Cases, RendererRepaints,
    ::testing::Values(Repaint{"SameScreen", {kA, kB}, {kA, kB}, ""},
                      // Row 2 deleted: the rows below move up, the prompt with them.
                      Repaint{"RowLeftOut", {kA, kB, kC, kD}, {kA, kC, kD}, "\x1b[2H\x1b[M\n\nQ? "},
                      // A row inserted at row 2 within rows 1 to 24, then written.
                      Repaint{"RowAdded",
                              {kA, kB, kC, kD},
                              {kA, kN, kB, kC, kD},
                              "\x1b[?25l\x1b[1;24r\n\x1b[L\x1b[r\n" + kN + "\x1b[6;4H\x1b[?25h"},
                      // Deleting the rows above the prompt costs less than a clear.
                      Repaint{"OnlyThePromptLeft", {kA, kB, kC, kD}, {}, "\x1b[H\x1b[4MQ? "}),
    [](const auto& instance) { return std::string(instance.param.name); });

// The rows shown now printed again after a clear (up to 79 characters each),
// one of them left out or a new one added: the rows below it move.
void repaintWithARowMoved(Screen& screen, bool leaveOut, unsigned at) {
    std::vector<std::string> rows;  // rows 1 to 22: with one added nothing scrolls
    for (int row = 1; row + 1 < kWindowRows; ++row) {
        std::string text = screen.rowText(row).substr(0, 79);
        text.erase(text.find_last_not_of(' ') + 1);
        rows.push_back(text);
    }
    const auto where = rows.begin() + static_cast<std::ptrdiff_t>(at % rows.size());
    if (leaveOut) {
        rows.erase(where);
    } else {
        rows.insert(where, "a row added");
    }
    screen.clear();
    for (const std::string& text : rows) {
        screen.write(text);
        screen.lineBreak();
    }
}

// Random console work on an 80x24 and an 80x30 terminal, with screens
// printed again with a row left out or added: after every frame drawn the
// terminal shows exactly the model.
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
            } else if (kind < 4) {
                repaintWithARowMoved(f.screen, kind == 1, random());
            } else if (kind < 30) {
                f.screen.lineBreak();
            } else {
                const std::size_t length = random() % 2 == 0 ? random() % 4 : random() % 170;
                std::string text;
                for (std::size_t i = 0; i < length; ++i)
                    text += alphabet[random() % alphabet.size()];
                f.screen.write(text);
            }
            // Several operations in one frame now and then, and frames held
            // back until the next one is drawn.
            if (random() % 3 == 0) continue;
            if (random() % 3 == 0) {
                f.hold();
                continue;
            }
            f.render(random() % 2 == 0);
            f.expectTerminalShowsTheScreen(terminalRows);
        }
    }
}

}  // namespace
}  // namespace psychotype::console
