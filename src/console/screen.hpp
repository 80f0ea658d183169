#pragma once
// The emulated text screen: 25 rows of 80 cells, the cursor and the write
// rules. Pure state, no I/O; the terminal layer draws it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/screen_size.hpp"

namespace psychotype::console {

using psychotype::kColumns;
using psychotype::kRows;
using psychotype::kWindowRows;                       // rows 1 to 24 scroll; row 25 stays blank
inline constexpr std::uint8_t kNormalAttribute = 7;  // light grey on black

struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t attribute = kNormalAttribute;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// Rows and columns count from 1, as on the screen.
struct Cursor {
    int row = 1;
    int column = 1;
    friend bool operator==(const Cursor&, const Cursor&) = default;
};

using Row = std::array<Cell, kColumns>;
using Cells = std::array<Row, kRows>;

class Screen {
  public:
    Screen();

    // All 25 rows blank, the cursor at row 1, column 1.
    void clear();
    // One write: the text's characters at the cursor, control codes acting.
    void write(std::string_view text);
    // One write that consists of the line-break action alone.
    void lineBreak();

    const Cells& cells() const { return cells_; }
    const Cell& cell(int row, int column) const { return cells_[row - 1][column - 1]; }
    // The 80 character bytes of a row.
    std::string rowText(int row) const;
    Cursor cursor() const { return cursor_; }
    bool scrollPending() const { return scrollPending_; }

    // What happened since the display last looked, so that it can follow
    // with a terminal scroll or a clear instead of redrawing every cell.
    struct Changes {
        bool cleared = false;  // the screen was cleared
        int scrolls = 0;       // window scrolls since the last clear
        int bells = 0;
    };
    Changes takeChanges();

  private:
    void startWrite();
    void putCharacter(std::uint8_t character, bool lastOfWrite);
    void performControl(std::uint8_t code, bool lastOfWrite);
    void breakLine();
    void scrollWindow();

    Cells cells_{};
    Cursor cursor_{};
    bool scrollPending_ = false;
    Changes changes_{};
};

// True for the ten codes that act instead of being put into a cell.
bool isControlCode(std::uint8_t code);

}  // namespace psychotype::console
