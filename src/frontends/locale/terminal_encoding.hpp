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
    std::string name;     // "UTF-8", or the locale's codeset by its iconv name
    CellEncoding output;  // the drawn screen's cells: one column each
    CellEncoding lines;   // printed lines: plain mode, the help, the messages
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

// The tables for a codeset without Cyrillic letters: Russian in Latin
// letters (text/transliteration.hpp), every other glyph as the codeset has
// it, never as a byte from 0x80 to 0x9F, or as its ASCII stand-in. A codeset
// iconv does not know is taken for plain ASCII.
TerminalEncoding latinEncoding(const std::string& charset);

// The encoding for the codeset of a locale other than C and POSIX: UTF-8,
// one of the single-byte Cyrillic encodings, or Latin letters for all the
// others.
TerminalEncoding encodingForCodeset(std::string_view codeset);

// The C and POSIX locales are taken to mean "not set" and get UTF-8, as
// most terminals are; every other locale gets the encoding of its codeset.
TerminalEncoding encodingForLocale(std::string_view localeName, std::string_view codeset);

// A locale that the system lacks (setlocale refuses it): the encoding of
// the codeset its name gives after the dot ("ru_RU.KOI8-R@mod" is KOI8-R),
// as the terminal set up for it will expect, and UTF-8 where it names none.
TerminalEncoding encodingForMissingLocale(std::string_view localeName);

// Sets LC_CTYPE from the environment and takes the encoding of its locale,
// or of the locale's name where the system lacks that locale.
TerminalEncoding encodingOfLocale();

}  // namespace psychotype::locale
