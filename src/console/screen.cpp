/*
 * Keeps a window of character cells and a cursor, and changes them as a terminal would for the
 * bytes written. Each byte either performs a control code or fills the cell at the cursor, and
 * both paths meet in the same wrapping and scrolling steps. Clears, scrolls and bells are noted
 * along the way until takeChanges hands them over. Rows and columns count from 1, the arrays from
 * 0.
 */
#include "console/screen.hpp"

#include "text/control_codes.hpp"

namespace psychotype::console {

namespace {

using namespace control;

constexpr int kTabWidth = 8;

}  // namespace

// Must list the same codes as performControl: one named only here would be swallowed there, one
// named only there would be drawn as a character.
bool isControlCode(std::uint8_t code) {
    switch (code) {
        case kBell:
        case kTab:
        case kLineFeed:
        case kHome:
        case kFormFeed:
        case kCarriageReturn:
        case kCursorRight:
        case kCursorLeft:
        case kCursorUp:
        case kCursorDown:
            return true;
        default:
            return false;
    }
}

Screen::Screen() {
    clear();
}

void Screen::clear() {
    for (auto& row : cells_) row.fill(Cell{});
    cursor_ = Cursor{};
    scrollPending_ = false;
    changes_.cleared = true;
    // Scrolls before a clear no longer matter, as their rows are gone; bells noted earlier still
    // count.
    changes_.scrolls = 0;
}

std::string Screen::rowText(int row) const {
    std::string text;
    text.reserve(kColumns);
    for (const Cell& c : cells_[row - 1]) text.push_back(static_cast<char>(c.character));
    return text;
}

Screen::Changes Screen::takeChanges() {
    Changes taken = changes_;
    // Starts the next count from nothing, so each change is handed over once.
    changes_ = Changes{};
    return taken;
}

// A full bottom row waits for the next write before it scrolls away, so
// that text ending in column 80 of row 24 stays visible until more follows.
void Screen::startWrite() {
    if (scrollPending_) {
        scrollPending_ = false;
        scrollWindow();
    }
}

void Screen::write(std::string_view text) {
    startWrite();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, codes above 127 would otherwise be negative.
        const auto code = static_cast<std::uint8_t>(text[i]);
        const bool last = i + 1 == text.size();
        if (isControlCode(code)) {
            performControl(code, last);
        } else {
            putCharacter(code, last);
        }
    }
}

void Screen::lineBreak() {
    startWrite();
    breakLine();
}

void Screen::putCharacter(std::uint8_t character, bool lastOfWrite) {
    cells_[cursor_.row - 1][cursor_.column - 1] = Cell{character, kNormalAttribute};
    if (cursor_.column < kColumns) {
        ++cursor_.column;
    } else if (cursor_.row < kWindowRows) {
        cursor_ = Cursor{cursor_.row + 1, 1};
    } else if (lastOfWrite) {
        // The cursor stays on the last column until startWrite scrolls.
        scrollPending_ = true;
    } else {
        scrollWindow();
    }
}

void Screen::performControl(std::uint8_t code, bool lastOfWrite) {
    switch (code) {
        case kBell:
            ++changes_.bells;
            break;
        case kTab: {
            // From column 78 this is 8 - 77 % 8 = 3 blanks, filling 78 to 80 and wrapping. Only
            // the final blank can end the write, so only it may leave a scroll pending.
            const int blanks = kTabWidth - (cursor_.column - 1) % kTabWidth;
            for (int i = 0; i < blanks; ++i) putCharacter(' ', lastOfWrite && i + 1 == blanks);
            break;
        }
        case kLineFeed:
        case kCarriageReturn:
            breakLine();
            break;
        case kHome:
            cursor_ = Cursor{};
            break;
        case kFormFeed:
            clear();
            break;
        case kCursorRight:
            if (cursor_.column < kColumns) {
                ++cursor_.column;
            } else if (cursor_.row < kWindowRows) {
                cursor_ = Cursor{cursor_.row + 1, 1};
            }
            break;
        case kCursorLeft:
            if (cursor_.column > 1) {
                --cursor_.column;
            } else if (cursor_.row > 1) {
                cursor_ = Cursor{cursor_.row - 1, kColumns};
            }
            break;
        case kCursorUp:
            if (cursor_.row > 1) --cursor_.row;
            break;
        case kCursorDown:
            if (cursor_.row < kWindowRows) ++cursor_.row;
            break;
        default:
            break;
    }
}

void Screen::breakLine() {
    if (cursor_.row < kWindowRows) {
        cursor_ = Cursor{cursor_.row + 1, 1};
    } else {
        scrollWindow();
    }
}

void Screen::scrollWindow() {
    // Top row first, so that each row is copied before it is overwritten.
    for (int row = 0; row + 1 < kWindowRows; ++row) cells_[row] = cells_[row + 1];
    cells_[kWindowRows - 1].fill(Cell{});
    cursor_ = Cursor{kWindowRows, 1};
    ++changes_.scrolls;
}

}  // namespace psychotype::console
