#pragma once
// What an encoding without a glyph of the code page shows in its place: one
// printable ASCII character that looks most like it.

namespace psychotype {

// Box-drawing lines become '-', '=', '|' or '+', blocks and shades '#',
// the PC pictures and the few signs and letters that single-byte Cyrillic
// encodings lack a character of a similar shape; anything else '?'. Never a
// control character.
char asciiStandIn(char32_t glyph);

}  // namespace psychotype
