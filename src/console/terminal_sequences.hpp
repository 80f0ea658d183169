#pragma once
// The terminal control sequences the program sends, each named once: the
// renderer draws with them, and every path that hands the terminal back
// (the normal end, a stop, a crash) uses the same restore bytes.

#include <string>
#include <string_view>

namespace psychotype::console::sequences {

inline constexpr std::string_view kHideCursor = "\x1b[?25l";
inline constexpr std::string_view kShowCursor = "\x1b[?25h";
// Default colours, cursor home, erase the whole screen: erased cells are
// then light grey on black as the terminal defines them.
inline constexpr std::string_view kClearToDefaults = "\x1b[m\x1b[H\x1b[2J";
inline constexpr std::string_view kEraseToEndOfRow = "\x1b[K";
// Rows 1 to 24 as the scrolling region (this also moves the cursor home).
inline constexpr std::string_view kWindowRegion = "\x1b[1;24r";
// No scrolling region (this also moves the cursor home).
inline constexpr std::string_view kResetScrollRegion = "\x1b[r";
inline constexpr std::string_view kBell = "\a";

// The cursor to a column (from 1) of its row.
inline std::string cursorColumn(int column) {
    return column == 1 ? "\x1b[G" : "\x1b[" + std::to_string(column) + "G";
}

// Rows from the cursor's row down to the bottom of the scrolling region
// move up by count, blank rows coming in at the bottom (delete), or down by
// count, blank rows coming in at the cursor's row (insert).
inline std::string deleteRows(int count) {
    return count == 1 ? "\x1b[M" : "\x1b[" + std::to_string(count) + "M";
}
inline std::string insertRows(int count) {
    return count == 1 ? "\x1b[L" : "\x1b[" + std::to_string(count) + "L";
}

// The cursor to a row and column (from 1), leaving out what defaults to 1.
inline std::string cursorPosition(int row, int column) {
    if (column == 1) return row == 1 ? "\x1b[H" : "\x1b[" + std::to_string(row) + "H";
    return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

// What a crash handler writes: it cannot know where the cursor should go,
// so it saves and restores the cursor around the region reset (which
// homes it), shows it and starts a fresh row below the last output.
inline constexpr std::string_view kRestoreAfterCrash =
    "\x1b"
    "7\x1b[r\x1b"
    "8\x1b[?25h\r\n";

}  // namespace psychotype::console::sequences
