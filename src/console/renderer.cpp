#include "console/renderer.hpp"

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "console/terminal_sequences.hpp"
#include "text/codepage.hpp"
#include "text/text.hpp"

namespace psychotype::console {

namespace {

bool isBlank(const Cell& cell) {
    return glyphForCell(cell.character) == U' ';
}

bool isBlankFrame(const Cells& cells) {
    for (int row = 0; row < kWindowRows; ++row) {
        for (const Cell& cell : cells[row]) {
            if (!isBlank(cell)) return false;
        }
    }
    return true;
}

// Equal cells are equal bytes: one comparison for the whole row.
static_assert(std::has_unique_object_representations_v<Cell>);
bool sameCells(const Row& a, const Row& b) {
    return std::memcmp(a.data(), b.data(), sizeof(Row)) == 0;
}

// A frame that may be drawn with the cursor left on: text and moves along
// one row, no sequence and no line feed.
bool staysOnOneRow(const std::string& bytes) {
    return bytes.find_first_of("\x1b\n") == std::string::npos;
}

}  // namespace

void Renderer::invalidate() {
    drawn_.reset();
    terminalCursor_.reset();
}

bool Renderer::looksSame(const Cell& a, const Cell& b) const {
    return a == b || (*encoding_)[a.character] == (*encoding_)[b.character];
}

// The bytes of the cells the terminal shows from fromColumn up to, not
// including, toColumn: writing them again moves the cursor and changes nothing.
std::string Renderer::drawnCells(int row, int fromColumn, int toColumn) const {
    std::string bytes;
    for (int column = fromColumn; column < toColumn; ++column) {
        bytes += (*encoding_)[(*drawn_)[row - 1][column - 1].character];
    }
    return bytes;
}

std::size_t Renderer::drawnCellsSize(int row, int fromColumn, int toColumn) const {
    std::size_t size = 0;
    for (int column = fromColumn; column < toColumn; ++column) {
        size += (*encoding_)[(*drawn_)[row - 1][column - 1].character].size();
    }
    return size;
}

// The shortest of: the absolute move; line feeds down to the row, then
// backspaces or the cells in between along it; a carriage return, line
// feeds, and the cells before the column. Line feeds never reach past row
// 24, so none is sent on the bottom row of a 24-row terminal.
std::string Renderer::cheapestMove(Cursor to) const {
    std::string absolute = sequences::cursorPosition(to.row, to.column);
    if (!terminalCursor_ || !drawn_) return absolute;
    const Cursor from = *terminalCursor_;
    if (to.row < from.row || to.row > kWindowRows || to.column > kColumns) return absolute;
    const auto down = static_cast<std::size_t>(to.row - from.row);
    // A cursor past the last column may only return to the row's start.
    const bool alongPossible = from.column <= kColumns;
    const bool forward = from.column < to.column;
    const std::size_t along = !alongPossible ? SIZE_MAX
                              : forward      ? down + drawnCellsSize(to.row, from.column, to.column)
                                        : down + static_cast<std::size_t>(from.column - to.column);
    const std::size_t fromRowStart = 1 + down + drawnCellsSize(to.row, 1, to.column);
    const std::string lineFeeds(down, '\n');
    if (along < absolute.size() && along <= fromRowStart) {
        if (forward) return lineFeeds + drawnCells(to.row, from.column, to.column);
        return lineFeeds + std::string(static_cast<std::size_t>(from.column - to.column), '\b');
    }
    if (fromRowStart < absolute.size()) return "\r" + lineFeeds + drawnCells(to.row, 1, to.column);
    return absolute;
}

void Renderer::moveTo(std::string& out, Cursor to) {
    if (terminalCursor_ == to) return;
    out += cheapestMove(to);
    terminalCursor_ = to;
}

// The cell's glyph at the terminal's cursor, which is at (row, column).
void Renderer::put(std::string& out, int row, int column, const Cell& cell) {
    out += (*encoding_)[cell.character];
    (*drawn_)[row - 1][column - 1] = cell;
    terminalCursor_ = Cursor{row, column + 1};
}

void Renderer::clearTerminal(std::string& out) {
    // Default colours first, so that erased cells are light grey on black as
    // the terminal defines them.
    out += sequences::kClearToDefaults;
    drawn_.emplace();
    terminalCursor_ = Cursor{1, 1};
}

// A scrolling region of rows 1 to 24 and line feeds on its bottom row move
// those rows up while the rows below stay. The region is set only for the
// scroll itself, so the terminal is never left with it.
void Renderer::scrollTerminal(std::string& out, int lines) {
    out += sequences::kScrollRegionToBottomRow;
    out.append(static_cast<std::size_t>(lines), '\n');
    out += sequences::kResetScrollRegion;  // moves the cursor home
    terminalCursor_ = Cursor{1, 1};
    Cells& cells = *drawn_;
    for (int row = 0; row < kWindowRows; ++row) {
        cells[row] = row + lines < kWindowRows ? cells[row + lines] : Row{};
    }
}

// Runs of changed cells, each reached by the cheapest move; the blanks
// after the row's last text by erasing to the end of the row, or by
// writing them where that is shorter.
void Renderer::drawRow(std::string& out, const Screen& screen, int row) {
    const Row& wanted = screen.cells()[row - 1];
    Row& shown = (*drawn_)[row - 1];
    if (sameCells(wanted, shown)) return;  // most rows of most frames
    int lastText = kColumns - 1;
    while (lastText >= 0 && isBlank(wanted[lastText])) --lastText;
    for (int column = 0; column < kColumns;) {
        if (looksSame(wanted[column], shown[column])) {
            shown[column] = wanted[column];
            ++column;
        } else if (column > lastText) {
            blankTail(out, wanted, row, column);
            return;
        } else {
            moveTo(out, Cursor{row, column + 1});
            for (; column <= lastText && !looksSame(wanted[column], shown[column]); ++column) {
                put(out, row, column + 1, wanted[column]);
            }
        }
    }
}

void Renderer::blankTail(std::string& out, const Row& wanted, int row, int fromColumn) {
    Row& shown = (*drawn_)[row - 1];
    int lastChanged = kColumns - 1;
    while (looksSame(wanted[lastChanged], shown[lastChanged])) --lastChanged;
    moveTo(out, Cursor{row, fromColumn + 1});
    const auto blanks = static_cast<std::size_t>(lastChanged - fromColumn + 1);
    if (blanks <= sequences::kEraseToEndOfRow.size()) {
        for (int column = fromColumn; column <= lastChanged; ++column) {
            put(out, row, column + 1, wanted[column]);
        }
    } else {
        out += sequences::kEraseToEndOfRow;
        for (int column = fromColumn; column < kColumns; ++column) shown[column] = wanted[column];
    }
}

std::string Renderer::render(const Screen& screen, const Screen::Changes& changes,
                             bool cursorVisible) {
    std::string body;
    if (!drawn_ || changes.scrolls >= kWindowRows || (changes.cleared && !isBlankFrame(*drawn_))) {
        clearTerminal(body);
    } else if (changes.scrolls > 0) {
        scrollTerminal(body, changes.scrolls);
    }
    for (int row = 1; row <= kWindowRows; ++row) drawRow(body, screen, row);
    if (changes.bells > 0) body += sequences::kBell;
    if (cursorVisible) moveTo(body, screen.cursor());
    modelCursor_ = screen.cursor();
    return withCursorVisibility(body, cursorVisible);
}

// The cursor is hidden while a frame is drawn, so that it does not run over
// the screen, except where the frame stays on the row of a cursor that is
// to be shown anyway: an echoed key, an erased one.
std::string Renderer::withCursorVisibility(const std::string& body, bool cursorVisible) {
    if (cursorShown_ && cursorVisible && staysOnOneRow(body)) return body;
    std::string out;
    if (cursorShown_) out += sequences::kHideCursor;
    out += body;
    if (cursorVisible) out += sequences::kShowCursor;
    cursorShown_ = cursorVisible;
    return out;
}

std::string Renderer::renderTooSmall(int terminalColumns) {
    std::string out;
    if (cursorShown_) out += sequences::kHideCursor;
    cursorShown_ = false;
    out += sequences::kClearToDefaults;
    // Short enough for very narrow windows; wraps on the narrowest. Written
    // through the cell encoding like every other text, so that it reads in
    // the terminal's own encoding.
    const Text notice = terminalColumns >= 30 ? "Нужен терминал не меньше 80x24"_cp866
                                              : "Мало места: нужно 80x24"_cp866;
    out += encodeText(notice, *encoding_);
    invalidate();
    return out;
}

std::string Renderer::restore() {
    std::string out(sequences::kResetScrollRegion);
    if (drawn_ && modelCursor_)
        out += sequences::cursorPosition(modelCursor_->row, modelCursor_->column);
    else
        out += "\r\n";
    out += sequences::kShowCursor;
    cursorShown_ = true;
    terminalCursor_.reset();
    return out;
}

}  // namespace psychotype::console
