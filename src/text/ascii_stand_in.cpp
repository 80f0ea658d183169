/*
 * Picks one printable ASCII character for a glyph by trying rules in turn: printable ASCII stands
 * for itself, the box-drawing and block ranges are decided by code point, and the remaining glyphs
 * are looked up in a table. A glyph that no rule knows becomes '?', so the caller gets a character
 * for any input.
 */
#include "text/ascii_stand_in.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace psychotype {

namespace {

// The glyphs of code page 866 that some single-byte Cyrillic encoding
// lacks, other than the box-drawing and block characters.
constexpr std::array<std::pair<char32_t, char>, 46> kStandIns = {{
    // The PC pictures of codes 1 to 31 and 127.
    {0x263A, 'o'},
    {0x263B, 'o'},
    {0x2665, '*'},
    {0x2666, '*'},
    {0x2663, '*'},
    {0x2660, '*'},
    {0x2022, '*'},
    {0x25D8, '#'},
    {0x25CB, 'o'},
    {0x25D9, 'o'},
    {0x2642, 'o'},
    {0x2640, 'o'},
    {0x266A, '*'},
    {0x266B, '*'},
    {0x263C, '*'},
    {0x25BA, '>'},
    {0x25C4, '<'},
    {0x2195, '|'},
    {0x203C, '!'},
    {0x00B6, 'P'},
    {0x00A7, 'S'},
    {0x25AC, '-'},
    {0x21A8, '|'},
    {0x2191, '^'},
    {0x2193, 'v'},
    {0x2192, '>'},
    {0x2190, '<'},
    {0x221F, 'L'},
    {0x2194, '-'},
    {0x25B2, '^'},
    {0x25BC, 'v'},
    {0x2302, '^'},
    // Ukrainian and Belarusian letters, and signs.
    {0x0404, 'E'},
    {0x0454, 'e'},
    {0x0407, 'I'},
    {0x0457, 'i'},
    {0x040E, 'U'},
    {0x045E, 'u'},
    {0x00B0, 'o'},
    {0x2219, '.'},
    {0x00B7, '.'},
    {0x221A, 'v'},
    {0x2116, 'N'},
    {0x00A4, '*'},
    {0x25A0, '#'},
    {0x00A0, ' '},
}};

constexpr bool isBoxDrawing(char32_t glyph) {
    return glyph >= 0x2500 && glyph <= 0x257F;
}
// The range ends at U+259F, so the black square U+25A0 gets its '#' from the table instead.
constexpr bool isBlockOrShade(char32_t glyph) {
    return glyph >= 0x2580 && glyph <= 0x259F;
}

// Expects a glyph that isBoxDrawing has accepted, since the default turns whatever is not listed
// into '+': the double corner U+2554 gives '+'.
char boxDrawingStandIn(char32_t glyph) {
    switch (glyph) {
        case 0x2500:  // ─
            return '-';
        case 0x2550:  // ═
            return '=';
        case 0x2502:  // │
        case 0x2551:  // ║
            return '|';
        default:  // corners, tees and crossings
            return '+';
    }
}

}  // namespace

char asciiStandIn(char32_t glyph) {
    // Control codes and 0x7F fail this test and match no later rule, so they end as '?'.
    if (glyph >= 0x20 && glyph < 0x7F) return static_cast<char>(glyph);
    if (isBoxDrawing(glyph)) return boxDrawingStandIn(glyph);
    if (isBlockOrShade(glyph)) return '#';
    const auto* found = std::find_if(kStandIns.begin(), kStandIns.end(),
                                     [glyph](const auto& entry) { return entry.first == glyph; });
    return found == kStandIns.end() ? '?' : found->second;
}

}  // namespace psychotype
