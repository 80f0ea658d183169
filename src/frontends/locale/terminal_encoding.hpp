#pragma once
// The encoding the locale gives the terminal: what each code page 866 byte
// is sent as, and how typed bytes are read back. Built once at start-up.

#include <optional>
#include <string>
#include <string_view>

#include "text/cell_encoding.hpp"
#include "text/input_decoding.hpp"

namespace psychotype::locale {

struct TerminalEncoding {
    std::string name;  // "UTF-8", or the single-byte encoding by its iconv name
    CellEncoding output;
    InputEncoding input;
};

// The single-byte Cyrillic encoding a codeset name (as nl_langinfo(CODESET)
// gives it) stands for, by its iconv name; none for UTF-8 and for every
// codeset without Cyrillic letters.
std::optional<std::string> singleByteCyrillicCharset(std::string_view codeset);

// Both tables for a single-byte encoding, converted through iconv: the
// glyph of each code page byte, or its ASCII stand-in where the encoding has
// none; and each byte's character back into the code page. None if iconv
// does not know the encoding.
std::optional<TerminalEncoding> singleByteEncoding(const std::string& charset);

// The encoding for a codeset name; UTF-8 for every codeset that is not one
// of the single-byte Cyrillic encodings, or that iconv cannot convert.
TerminalEncoding encodingForCodeset(std::string_view codeset);

// Sets LC_CTYPE from the environment and takes the encoding of its codeset.
TerminalEncoding encodingOfLocale();

}  // namespace psychotype::locale
