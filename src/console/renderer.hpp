#pragma once
// Turns changes of the screen model into the bytes that bring a terminal up
// to date: a diff against the frame drawn last, a terminal scroll of rows 1
// to 24 where the window scrolled, and each cursor move by the cheapest of
// the ways that reach the cell. Each cell's glyph goes out in the terminal's
// encoding. Pure: no I/O, tested on its output.

#include <cstddef>
#include <optional>
#include <string>

#include "console/screen.hpp"
#include "text/cell_encoding.hpp"

namespace psychotype::console {

class Renderer {
  public:
    explicit Renderer(const CellEncoding& encoding = utf8CellEncoding()) : encoding_(&encoding) {}

    // Bytes that make the terminal show the screen; the cursor is shown at
    // the model's cursor if cursorVisible and hidden otherwise, and hidden
    // while drawing unless the frame is text on the cursor's own row.
    std::string render(const Screen& screen, const Screen::Changes& changes, bool cursorVisible);
    // Bytes for a terminal too small for the screen: a short notice. The
    // next render after it repaints everything.
    std::string renderTooSmall(int terminalColumns);
    // Bytes that leave the terminal as the shell expects it: no scrolling
    // region, the cursor visible where the screen last rendered had it.
    std::string restore();
    // What the terminal shows is no longer known (resized, resumed).
    void invalidate();

  private:
    std::string withCursorVisibility(const std::string& body, bool cursorVisible);
    std::string cheapestMove(Cursor to) const;
    std::string drawnCells(int row, int fromColumn, int toColumn) const;
    std::size_t drawnCellsSize(int row, int fromColumn, int toColumn) const;
    void moveTo(std::string& out, Cursor to);
    void put(std::string& out, int row, int column, const Cell& cell);
    void clearTerminal(std::string& out);
    void scrollTerminal(std::string& out, int lines);
    void drawRow(std::string& out, const Screen& screen, int row);
    void blankTail(std::string& out, const Row& wanted, int row, int fromColumn);
    bool looksSame(const Cell& a, const Cell& b) const;

    const CellEncoding* encoding_;
    std::optional<Cells> drawn_;  // rows as the terminal shows them, if known
    // Where the terminal's cursor is, if known. Column kColumns + 1 stands
    // for a cursor that has just written the last column: where the next
    // character would go then differs between terminals, so only CR or an
    // absolute move may follow.
    std::optional<Cursor> terminalCursor_;
    std::optional<Cursor> modelCursor_;  // the cursor of the screen rendered last
    bool cursorShown_ = true;            // assume the shell left it visible
};

}  // namespace psychotype::console
