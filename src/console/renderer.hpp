#pragma once
// Turns changes of the screen model into the bytes that bring a terminal up
// to date: the frames of one step (up to the next wait for a key) go out as
// one, as the cells that differ from what the terminal shows, also after the
// screen was cleared; first deleting or inserting rows where rows moved (a
// scroll of the window among them), or a clear of the terminal, where that
// takes fewer bytes; each cursor move by the cheapest of the ways that reach
// the cell. Each cell's glyph goes out in the terminal's encoding. Pure: no
// I/O, tested on its output.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "console/screen.hpp"
#include "text/cell_encoding.hpp"
#include "text/text.hpp"
#include "text/too_small_notices.hpp"

namespace psychotype::console {

using psychotype::TooSmallNotices;

// Rows at to 24 moved up by lines (deleted at row at), or down by -lines
// (inserted there).
struct Shift {
    int at = 1;
    int lines = 0;
};

class Renderer {
  public:
    explicit Renderer(const CellEncoding& encoding = utf8CellEncoding()) : encoding_(&encoding) {}

    // Bytes that make the terminal show the screen with the cursor visible
    // at the model's cursor, when cursorVisible: the console is about to
    // wait for a key. A frame with the cursor hidden is held back (the
    // result is empty) and drawn with the next, so that the frames of one
    // step go out as one: after a clear only what differs from what the
    // terminal shows is sent, where that is shorter. The cursor is hidden
    // while drawing unless the frame is a few bytes that neither clear nor
    // write the last column.
    std::string render(const Screen& screen, const Screen::Changes& changes, bool cursorVisible);
    // Bytes that draw the frame held back, if any, with the cursor hidden.
    std::string flush();
    // Bytes for a terminal too small for the screen: one of the notices on
    // a cleared screen, wrapped at blanks, and below it how to leave where
    // the rows hold both. The next render after it repaints everything.
    std::string renderTooSmall(int terminalColumns, int terminalRows,
                               const TooSmallNotices& notices);
    // Bytes that draw the frame held back, if any, and leave the terminal as
    // the shell expects it: no scrolling region, the cursor visible where
    // the screen last rendered had it.
    std::string restore();
    // What the terminal shows is no longer known (resized, resumed).
    void invalidate();

  private:
    enum class Update { Differences, Shift, Clear };
    struct Way {
        Update update;
        Shift shift;
    };
    std::vector<Shift> likelyShifts(const Cells& wanted) const;
    void hold(const Screen::Changes& changes);
    std::string drawHeld(bool cursorVisible);
    std::string draw(const Screen& screen, const Screen::Changes& changes, bool cursorVisible);
    std::string cheapestUpdate(const Screen& screen, const Screen::Changes& changes,
                               bool cursorVisible);
    void drawFrame(std::string& out, const Screen& screen, const Screen::Changes& changes,
                   bool cursorVisible);
    bool needsHiding(const std::string& body, bool cursorVisible) const;
    std::size_t shownSize(const std::string& body, bool cursorVisible) const;
    std::string withCursorVisibility(const std::string& body, bool cursorVisible);
    std::string cheapestMove(Cursor to) const;
    std::string drawnCells(int row, int fromColumn, int toColumn) const;
    std::size_t drawnCellsSize(int row, int fromColumn, int toColumn) const;
    void moveTo(std::string& out, Cursor to);
    void put(std::string& out, int row, int column, const Cell& cell);
    void clearTerminal(std::string& out);
    void shiftTerminal(std::string& out, Shift shift);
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
    std::optional<Screen> heldScreen_;   // the frame held back, if any
    Screen::Changes held_{};             // what changed since the frame drawn last
    // Set while drawing a frame that hides the cursor whatever its length.
    bool mustHideCursor_ = false;
    bool cursorShown_ = true;  // assume the shell left it visible
    int noticeRows_ = 0;       // the rows of the too-small notice while it is shown
};

}  // namespace psychotype::console
