#include "console/renderer.hpp"

#include "console/terminal_sequences.hpp"
#include "text/codepage.hpp"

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

std::string cursorPosition(Cursor at) {
    return "\x1b[" + std::to_string(at.row) + ";" + std::to_string(at.column) + "H";
}

}  // namespace

void Renderer::invalidate() {
    drawn_.reset();
    terminalCursor_.reset();
}

void Renderer::hideCursor(std::string& out) {
    if (cursorShown_) {
        out += sequences::kHideCursor;
        cursorShown_ = false;
    }
}

void Renderer::moveTo(std::string& out, Cursor to) {
    if (terminalCursor_ != to) out += cursorPosition(to);
    terminalCursor_ = to;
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

void Renderer::drawRow(std::string& out, const Screen& screen, int row) {
    const Row& wanted = screen.cells()[row - 1];
    Row& shown = (*drawn_)[row - 1];
    int first = 0;
    while (first < kColumns && wanted[first] == shown[first]) ++first;
    if (first == kColumns) return;
    int lastDiff = kColumns - 1;
    while (wanted[lastDiff] == shown[lastDiff]) --lastDiff;
    int lastText = kColumns - 1;
    while (lastText >= first && isBlank(wanted[lastText])) --lastText;

    const bool eraseTail = lastDiff > lastText;
    const int lastWritten = eraseTail ? lastText : lastDiff;
    if (lastWritten >= first) {
        moveTo(out, Cursor{row, first + 1});
        for (int column = first; column <= lastWritten; ++column) {
            out += (*encoding_)[wanted[column].character];
        }
        // After the last column the terminal's own wrap state is left
        // undefined on purpose: the next move positions explicitly.
        terminalCursor_ =
            lastWritten + 1 < kColumns ? std::optional(Cursor{row, lastWritten + 2}) : std::nullopt;
    }
    if (eraseTail) {
        moveTo(out, Cursor{row, lastWritten + 2});
        out += sequences::kEraseToEndOfRow;
    }
    shown = wanted;
}

std::string Renderer::render(const Screen& screen, const Screen::Changes& changes,
                             bool cursorVisible) {
    std::string out;
    hideCursor(out);
    if (!drawn_ || changes.scrolls >= kWindowRows || (changes.cleared && !isBlankFrame(*drawn_))) {
        clearTerminal(out);
    } else if (changes.scrolls > 0) {
        scrollTerminal(out, changes.scrolls);
    }
    for (int row = 1; row <= kWindowRows; ++row) drawRow(out, screen, row);
    if (changes.bells > 0) out += sequences::kBell;
    if (cursorVisible) {
        moveTo(out, screen.cursor());
        out += sequences::kShowCursor;
        cursorShown_ = true;
    }
    modelCursor_ = screen.cursor();
    return out;
}

std::string Renderer::renderTooSmall(int terminalColumns) {
    std::string out;
    hideCursor(out);
    out += sequences::kClearToDefaults;
    // Short enough for very narrow windows; wraps on the narrowest.
    out += terminalColumns >= 30 ? "Нужен терминал не меньше 80×24" : "Мало места: нужно 80×24";
    invalidate();
    return out;
}

std::string Renderer::restore() {
    std::string out(sequences::kResetScrollRegion);
    if (drawn_ && modelCursor_)
        out += cursorPosition(*modelCursor_);
    else
        out += "\r\n";
    out += sequences::kShowCursor;
    cursorShown_ = true;
    terminalCursor_.reset();
    return out;
}

}  // namespace psychotype::console
