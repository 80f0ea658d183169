#pragma once
// Russian in Latin letters, for terminals whose codeset has no Cyrillic
// letters (ISO-8859-1, CP1252, plain ASCII and the like).
//
// Two published standards, one for each way text reaches such a terminal:
// - a printed line (plain mode, the help, the messages) can grow, so it
//   uses the Russian passport transliteration (ICAO Doc 9303, in Russian
//   passports since 2013): ASCII only, "Ж" is "Zh", "Щ" "Shch";
// - a cell of the drawn 80x25 screen must stay one column wide, or every
//   column right of it moves, so it uses GOST 7.79-2000 System A (the same
//   as ISO 9:1995), one Latin letter for each Cyrillic one: "Ж" is "Ž", "Я"
//   "Â". Where the codeset lacks the letter, its ASCII base letter is sent
//   ("Z", "A").

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "text/cell_encoding.hpp"

namespace psychotype {

// The passport spelling of a code page 866 Russian letter, capitalised for a
// capital ("Shch"); the soft sign has none (""). Nothing for other bytes.
std::optional<std::string> passportLatinOf(std::uint8_t cp866Byte);

// The one Latin letter of a code page 866 Cyrillic letter (Russian,
// Ukrainian and Belarusian) and the ASCII character sent in its place where
// the codeset lacks it. Nothing for other bytes.
struct OneLatinLetter {
    char32_t letter;  // as the standard writes it, perhaps with a diacritic
    char ascii;       // the letter without its diacritic
};
std::optional<OneLatinLetter> oneLatinLetterOf(std::uint8_t cp866Byte);

// The terminal codeset's one printable byte for a character, if it has one
// (given by the front end, which asks the C library).
using CodesetByte = std::function<std::optional<char>(char32_t)>;

// The drawn screen's table: exactly one byte per cell, Cyrillic letters by
// the one-letter standard, every other glyph as the codeset has it or as its
// ASCII stand-in.
CellEncoding latinCellEncoding(const CodesetByte& codesetByte);

// The printed lines' table: Russian letters by the passport standard, every
// other cell as in latinCellEncoding.
CellEncoding latinLineEncoding(const CodesetByte& codesetByte);

}  // namespace psychotype
