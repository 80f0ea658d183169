#pragma once
// What a terminal is sent to show each code page 866 byte of a screen cell
// or a printed line: the bytes of the byte's glyph in the output encoding.

#include <array>
#include <string>
#include <string_view>

namespace psychotype {

using CellEncoding = std::array<std::string, 256>;

// Every glyph of the code page in UTF-8; the table the program uses unless
// the locale asks for another encoding.
const CellEncoding& utf8CellEncoding();

// The bytes that show a code page 866 text, glyph by glyph.
std::string encodeText(std::string_view cp866Text, const CellEncoding& encoding);

}  // namespace psychotype
