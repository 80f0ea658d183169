#include "console/renderer.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "console/terminal_sequences.hpp"
#include "text/codepage.hpp"
#include "text/text.hpp"

namespace psychotype::console {

namespace {

bool isBlank(const Cell& cell) {
    return glyphForCell(cell.character) == U' ';
}

// Equal cells are equal bytes: one comparison for the whole row.
static_assert(std::has_unique_object_representations_v<Cell>);
bool sameCells(const Row& a, const Row& b) {
    return std::memcmp(a.data(), b.data(), sizeof(Row)) == 0;
}

// The text in rows of at most `width` characters, broken at blanks: a word
// goes whole to the next row, and only a word longer than a row is broken,
// where the row ends.
std::vector<Text> wrappedAtBlanks(Text text, std::size_t width) {
    width = std::max<std::size_t>(width, 1);
    std::vector<Text> rows;
    Text row;  // the words on the row so far, with the blanks between them
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = std::min(text.find(' ', from), text.size());
        Text word = text.substr(from, end - from);
        from = end + 1;
        if (word.empty()) continue;
        if (!row.empty()) {
            const auto joined = static_cast<std::size_t>(word.data() + word.size() - row.data());
            if (joined <= width) {
                row = Text(row.data(), joined);
                continue;
            }
            rows.push_back(row);
        }
        for (; word.size() > width; word.remove_prefix(width))
            rows.push_back(word.substr(0, width));
        row = word;
    }
    if (!row.empty()) rows.push_back(row);
    return rows;
}

void shiftRows(Cells& cells, Shift shift) {
    const auto first = cells.begin() + (shift.at - 1);
    const auto last = cells.begin() + kWindowRows;
    if (shift.lines > 0) {
        std::rotate(first, first + shift.lines, last);
        std::fill(last - shift.lines, last, Row{});
    } else {
        std::rotate(first, last + shift.lines, last);
        std::fill(first, first - shift.lines, Row{});
    }
}

// About what a shift costs before any row is drawn.
constexpr std::size_t kDeleteCost = 6;
constexpr std::size_t kInsertCost = 20;
// The most bytes a frame drawn with the cursor left on may have.
constexpr std::size_t kShortFrame = 32;
// How many of the shifts that look best are tried in full.
constexpr std::size_t kShiftsTried = 2;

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

// The shortest of: the absolute move (along the row, to the column alone);
// line feeds down to the row, then backspaces or the cells in between along
// it; a carriage return, line feeds, and the cells before the column. Line
// feeds never reach past row 24, so none is sent on the bottom row of a
// 24-row terminal.
std::string Renderer::cheapestMove(Cursor to) const {
    std::string absolute = sequences::cursorPosition(to.row, to.column);
    if (!terminalCursor_ || !drawn_) return absolute;
    const Cursor from = *terminalCursor_;
    // Along the row the column alone will do.
    if (to.row == from.row && from.column <= kColumns)
        absolute = sequences::cursorColumn(to.column);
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
    if (column == kColumns) mustHideCursor_ = true;
    terminalCursor_ = Cursor{row, column + 1};
}

void Renderer::clearTerminal(std::string& out) {
    // Default colours first, so that erased cells are light grey on black as
    // the terminal defines them.
    out += sequences::kClearToDefaults;
    mustHideCursor_ = true;
    noticeRows_ = 0;
    drawn_.emplace();
    terminalCursor_ = Cursor{1, 1};
}

// Rows shift.at to 24 move up by shift.lines, or down by -shift.lines.
// Rows below the window are always blank, so that deleting rows needs no
// scrolling region: what comes up from below is blank rows. Inserted rows
// push rows out at the bottom of rows 1 to 24 as the region, so that none
// reaches row 25; the region is set only for the insert itself, so the
// terminal is never left with it.
void Renderer::shiftTerminal(std::string& out, Shift shift) {
    if (shift.lines > 0) {
        moveTo(out, Cursor{shift.at, 1});
        out += sequences::deleteRows(shift.lines);
    } else {
        out += sequences::kWindowRegion;
        terminalCursor_ = Cursor{1, 1};
        moveTo(out, Cursor{shift.at, 1});
        out += sequences::insertRows(-shift.lines);
        out += sequences::kResetScrollRegion;
        terminalCursor_ = Cursor{1, 1};
    }
    shiftRows(*drawn_, shift);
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

// Everything shown since the last frame drawn, in one.
void Renderer::hold(const Screen::Changes& changes) {
    if (changes.cleared) {
        held_.cleared = true;
        held_.scrolls = changes.scrolls;
    } else {
        held_.scrolls = std::min(held_.scrolls + changes.scrolls, kWindowRows);
    }
    held_.bells += changes.bells;
}

std::string Renderer::render(const Screen& screen, const Screen::Changes& changes,
                             bool cursorVisible) {
    hold(changes);
    if (!cursorVisible) {
        heldScreen_ = screen;
        return {};
    }
    heldScreen_.reset();
    return draw(screen, std::exchange(held_, Screen::Changes{}), true);
}

std::string Renderer::flush() {
    return drawHeld(false);
}

std::string Renderer::drawHeld(bool cursorVisible) {
    if (!heldScreen_) return {};
    const Screen screen = *heldScreen_;
    heldScreen_.reset();
    return draw(screen, std::exchange(held_, Screen::Changes{}), cursorVisible);
}

std::string Renderer::draw(const Screen& screen, const Screen::Changes& changes,
                           bool cursorVisible) {
    std::string body;
    if (!drawn_) {
        mustHideCursor_ = false;
        clearTerminal(body);
        drawFrame(body, screen, changes, cursorVisible);
    } else {
        body = cheapestUpdate(screen, changes, cursorVisible);
    }
    modelCursor_ = screen.cursor();
    return withCursorVisibility(body, cursorVisible);
}

// Every way of bringing the shown rows to the screen ends with the terminal
// showing exactly the screen, so the one with the fewest bytes is taken:
// rewriting the cells that differ from what the terminal shows; after a
// scroll of the window, deleting the rows scrolled away first; after a clear
// (or a scroll of the whole window), deleting or inserting rows where the
// rows that stay seem to have moved first, or a clear of the terminal.
std::string Renderer::cheapestUpdate(const Screen& screen, const Screen::Changes& changes,
                                     bool cursorVisible) {
    const bool scrolled = changes.scrolls > 0 && changes.scrolls < kWindowRows;
    const bool redrawn = changes.cleared || changes.scrolls >= kWindowRows;
    if (!scrolled && !redrawn) {
        std::string body;
        mustHideCursor_ = false;
        drawFrame(body, screen, changes, cursorVisible);
        return body;
    }
    std::vector<Way> ways{Way{Update::Differences, {}}};
    if (redrawn) {
        // Where the rows went is not known after a clear: they are searched for.
        for (const Shift shift : likelyShifts(screen.cells()))
            ways.push_back({Update::Shift, shift});
        ways.push_back({Update::Clear, {}});
    } else {
        ways.push_back({Update::Shift, Shift{1, changes.scrolls}});
    }

    const Cells shown = *drawn_;
    const std::optional<Cursor> cursor = terminalCursor_;
    struct Drawn {
        std::string bytes;
        Cells drawn;
        std::optional<Cursor> cursor;
        bool mustHideCursor;
    };
    std::optional<Drawn> best;
    for (const Way& way : ways) {
        *drawn_ = shown;
        terminalCursor_ = cursor;
        mustHideCursor_ = false;
        std::string body;
        if (way.update == Update::Shift) shiftTerminal(body, way.shift);
        if (way.update == Update::Clear) clearTerminal(body);
        drawFrame(body, screen, changes, cursorVisible);
        if (!best || shownSize(body, cursorVisible) < shownSize(best->bytes, cursorVisible)) {
            best = Drawn{std::move(body), *drawn_, terminalCursor_, mustHideCursor_};
        }
    }
    *drawn_ = best->drawn;
    terminalCursor_ = best->cursor;
    mustHideCursor_ = best->mustHideCursor;
    return std::move(best->bytes);
}

// The shifts of rows that would leave the fewest cells to rewrite, by a
// quick count of the bytes of the cells that differ, the best first; only
// those that beat rewriting without a shift.
std::vector<Shift> Renderer::likelyShifts(const Cells& wanted) const {
    const Cells& shown = *drawn_;
    // changed[w][s]: the bytes of wanted row w where shown row s differs;
    // row kWindowRows stands for a blank row.
    std::array<std::array<std::size_t, kWindowRows + 1>, kWindowRows> changed{};
    const Row blank{};
    for (int w = 0; w < kWindowRows; ++w) {
        std::array<std::uint8_t, kColumns> sizes{};
        for (int column = 0; column < kColumns; ++column) {
            sizes[column] =
                static_cast<std::uint8_t>((*encoding_)[wanted[w][column].character].size());
        }
        for (int s = 0; s <= kWindowRows; ++s) {
            const Row& from = s < kWindowRows ? shown[s] : blank;
            if (sameCells(wanted[w], from)) continue;
            for (int column = 0; column < kColumns; ++column) {
                if (wanted[w][column].character != from[column].character) {
                    changed[w][s] += sizes[column];
                }
            }
        }
    }
    std::size_t unshifted = 0;
    for (int w = 0; w < kWindowRows; ++w) unshifted += changed[w][w];
    std::vector<std::pair<std::size_t, Shift>> costs;
    for (int at = 1; at <= kWindowRows; ++at) {
        std::size_t above = 0;
        for (int w = 0; w < at - 1; ++w) above += changed[w][w];
        for (int lines = 1; at + lines <= kWindowRows; ++lines) {
            for (const int signedLines : {lines, -lines}) {
                std::size_t cost = above + (signedLines > 0 ? kDeleteCost : kInsertCost);
                for (int w = at - 1; w < kWindowRows; ++w) {
                    const int s = w + signedLines;
                    const bool cameFree = s >= kWindowRows || s < at - 1;
                    cost += changed[w][cameFree ? kWindowRows : s];
                }
                if (cost < unshifted) costs.push_back({cost, Shift{at, signedLines}});
            }
        }
    }
    const std::size_t kept = std::min(costs.size(), kShiftsTried);
    std::partial_sort(costs.begin(), costs.begin() + static_cast<std::ptrdiff_t>(kept), costs.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Shift> shifts;
    for (std::size_t i = 0; i < kept; ++i) shifts.push_back(costs[i].second);
    return shifts;
}

// The rows, the bell and the cursor after the terminal was made ready for them.
void Renderer::drawFrame(std::string& out, const Screen& screen, const Screen::Changes& changes,
                         bool cursorVisible) {
    for (int row = 1; row <= kWindowRows; ++row) drawRow(out, screen, row);
    if (changes.bells > 0) out += sequences::kBell;
    if (cursorVisible) moveTo(out, screen.cursor());
}

// The cursor is hidden while a frame is drawn, so that it does not run over
// the screen, except where the frame is too short for it to be seen on its
// way: a terminal takes a few bytes in one piece (an echoed key, an erased
// one, a prompt asked on the next row). A clear of the terminal hides it
// all the same, and so does writing the last column: terminals differ in
// where they show a cursor that has just written it.
bool Renderer::needsHiding(const std::string& body, bool cursorVisible) const {
    const bool unseen = body.size() <= kShortFrame && !mustHideCursor_;
    return !(cursorShown_ && cursorVisible && unseen);
}

// What withCursorVisibility will make of the body, in bytes.
std::size_t Renderer::shownSize(const std::string& body, bool cursorVisible) const {
    std::size_t size = body.size();
    if (needsHiding(body, cursorVisible)) {
        if (cursorShown_) size += sequences::kHideCursor.size();
        if (cursorVisible) size += sequences::kShowCursor.size();
    }
    return size;
}

std::string Renderer::withCursorVisibility(const std::string& body, bool cursorVisible) {
    if (!needsHiding(body, cursorVisible)) return body;
    std::string out;
    if (cursorShown_) out += sequences::kHideCursor;
    out += body;
    if (cursorVisible) out += sequences::kShowCursor;
    cursorShown_ = cursorVisible;
    return out;
}

std::string Renderer::renderTooSmall(int terminalColumns, int terminalRows,
                                     const TooSmallNotices& notices) {
    std::string out;
    if (cursorShown_) out += sequences::kHideCursor;
    cursorShown_ = false;
    out += sequences::kClearToDefaults;
    // The short notice wraps on the narrowest windows; the way out goes
    // below it where the window has the rows for both, and nothing goes
    // below the last row, which would scroll. Each row is placed by the
    // cursor, not by the terminal's own wrap, and written through the cell
    // encoding like every other text, so that it reads in the terminal's
    // own encoding; one character is one cell.
    const auto width = static_cast<std::size_t>(std::max(terminalColumns, 1));
    const auto height = static_cast<std::size_t>(std::max(terminalRows, 1));
    const bool fits = notices.notice.size() <= width;
    std::vector<Text> rows = wrappedAtBlanks(fits ? notices.notice : notices.shortNotice, width);
    const std::vector<Text> leave = wrappedAtBlanks(notices.leave, width);
    if (rows.size() + leave.size() <= height) rows.insert(rows.end(), leave.begin(), leave.end());
    rows.resize(std::min(rows.size(), height));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) out += sequences::cursorPosition(static_cast<int>(i) + 1, 1);
        out += encodeText(rows[i], *encoding_);
    }
    noticeRows_ = static_cast<int>(rows.size());
    invalidate();
    heldScreen_.reset();  // the notice stands for every frame until the next repaint
    held_ = Screen::Changes{};
    return out;
}

std::string Renderer::restore() {
    // The frame held back is drawn as the last one, as if to be shown: the
    // cursor is shown at its cursor anyway, by the bytes below.
    std::string out = drawHeld(true);
    if (out.ends_with(sequences::kShowCursor))
        out.resize(out.size() - sequences::kShowCursor.size());
    out += sequences::kResetScrollRegion;
    if (drawn_ && modelCursor_)
        out += sequences::cursorPosition(modelCursor_->row, modelCursor_->column);
    else if (noticeRows_ > 0)  // the shell goes on below the notice, not over it
        out += sequences::cursorPosition(noticeRows_, 1) + "\r\n";
    else
        out += "\r\n";
    out += sequences::kShowCursor;
    cursorShown_ = true;
    terminalCursor_.reset();
    return out;
}

}  // namespace psychotype::console
