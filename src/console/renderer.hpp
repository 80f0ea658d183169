#pragma once
// Turns changes of the screen model into the bytes that bring a terminal up
// to date: a diff against the frame drawn last, a terminal scroll of rows 1
// to 24 where the window scrolled, explicit cursor positioning everywhere.
// Each cell's glyph goes out in the terminal's encoding. Pure: no I/O,
// tested on its output.

#include <optional>
#include <string>

#include "console/screen.hpp"
#include "text/cell_encoding.hpp"

namespace psychotype::console {

class Renderer {
  public:
    explicit Renderer(const CellEncoding& encoding = utf8CellEncoding()) : encoding_(&encoding) {}

    // Bytes that make the terminal show the screen; the cursor is hidden
    // while drawing and shown at the model's cursor if cursorVisible.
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
    void hideCursor(std::string& out);
    void moveTo(std::string& out, Cursor to);
    void clearTerminal(std::string& out);
    void scrollTerminal(std::string& out, int lines);
    void drawRow(std::string& out, const Screen& screen, int row);

    const CellEncoding* encoding_;
    std::optional<Cells> drawn_;            // rows as the terminal shows them, if known
    std::optional<Cursor> terminalCursor_;  // where the terminal's cursor is, if known
    std::optional<Cursor> modelCursor_;     // the cursor of the screen rendered last
    bool cursorShown_ = true;               // assume the shell left it visible
};

}  // namespace psychotype::console
