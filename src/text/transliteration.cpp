#include "text/transliteration.hpp"

#include <array>
#include <string_view>

#include "text/ascii_stand_in.hpp"
#include "text/codepage.hpp"

namespace psychotype {

namespace {

// One letter of the Russian alphabet (without Ё), in code page order.
struct RussianLetter {
    std::string_view passport;  // small letters; a capital capitalises the first
    char32_t small;             // the one-letter spelling of the small letter
    char32_t capital;           // and of the capital
    char ascii;                 // the one-letter spelling without its diacritic
};

// а to я, written out by hand from both standards.
constexpr std::array<RussianLetter, 32> kRussianLetters = {{
    {"a", U'a', U'A', 'a'},               // а
    {"b", U'b', U'B', 'b'},               // б
    {"v", U'v', U'V', 'v'},               // в
    {"g", U'g', U'G', 'g'},               // г
    {"d", U'd', U'D', 'd'},               // д
    {"e", U'e', U'E', 'e'},               // е
    {"zh", U'\u017E', U'\u017D', 'z'},    // ж: ž
    {"z", U'z', U'Z', 'z'},               // з
    {"i", U'i', U'I', 'i'},               // и
    {"i", U'j', U'J', 'j'},               // й
    {"k", U'k', U'K', 'k'},               // к
    {"l", U'l', U'L', 'l'},               // л
    {"m", U'm', U'M', 'm'},               // м
    {"n", U'n', U'N', 'n'},               // н
    {"o", U'o', U'O', 'o'},               // о
    {"p", U'p', U'P', 'p'},               // п
    {"r", U'r', U'R', 'r'},               // р
    {"s", U's', U'S', 's'},               // с
    {"t", U't', U'T', 't'},               // т
    {"u", U'u', U'U', 'u'},               // у
    {"f", U'f', U'F', 'f'},               // ф
    {"kh", U'h', U'H', 'h'},              // х
    {"ts", U'c', U'C', 'c'},              // ц
    {"ch", U'\u010D', U'\u010C', 'c'},    // ч: č
    {"sh", U'\u0161', U'\u0160', 's'},    // ш: š
    {"shch", U'\u015D', U'\u015C', 's'},  // щ: ŝ
    {"ie", U'\u02BA', U'\u02BA', '"'},    // ъ: ʺ
    {"y", U'y', U'Y', 'y'},               // ы
    {"", U'\u02B9', U'\u02B9', '\''},     // ь: ʹ
    {"e", U'\u00E8', U'\u00C8', 'e'},     // э: è
    {"iu", U'\u00FB', U'\u00DB', 'u'},    // ю: û
    {"ia", U'\u00E2', U'\u00C2', 'a'},    // я: â
}};

// Ё and the letters of code page 866 beyond the Russian alphabet, which
// only the one-letter standard spells: Ё ë, Є ê, Ї ï, Ў ǔ.
struct OtherLetter {
    std::uint8_t cp866;
    OneLatinLetter latin;
};
constexpr std::array<OtherLetter, 8> kOtherLetters = {{
    {0xF0, {U'\u00CB', 'E'}},
    {0xF1, {U'\u00EB', 'e'}},
    {0xF2, {U'\u00CA', 'E'}},
    {0xF3, {U'\u00EA', 'e'}},
    {0xF4, {U'\u00CF', 'I'}},
    {0xF5, {U'\u00EF', 'i'}},
    {0xF6, {U'\u01D3', 'U'}},
    {0xF7, {U'\u01D4', 'u'}},
}};

// The place of a Russian letter in the alphabet, and whether it is a capital.
struct AlphabetPlace {
    std::size_t index;
    bool capital;
};

std::optional<AlphabetPlace> alphabetPlaceOf(std::uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F) return AlphabetPlace{byte - 0x80u, true};
    if (byte >= 0xA0 && byte <= 0xAF) return AlphabetPlace{byte - 0xA0u, false};
    if (byte >= 0xE0 && byte <= 0xEF) return AlphabetPlace{byte - 0xE0u + 16, false};
    return std::nullopt;
}

constexpr char upperAscii(char ch) {
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

char oneByteOfCell(std::uint8_t cell, const CodesetByte& codesetByte) {
    if (const auto latin = oneLatinLetterOf(cell)) {
        return codesetByte(latin->letter).value_or(latin->ascii);
    }
    const char32_t glyph = glyphForCell(cell);
    return codesetByte(glyph).value_or(asciiStandIn(glyph));
}

}  // namespace

std::optional<std::string> passportLatinOf(std::uint8_t cp866Byte) {
    if (cp866Byte == 0xF0) return "E";  // Ё
    if (cp866Byte == 0xF1) return "e";  // ё
    const auto place = alphabetPlaceOf(cp866Byte);
    if (!place) return std::nullopt;
    std::string spelling(kRussianLetters[place->index].passport);
    if (place->capital && !spelling.empty()) spelling[0] = upperAscii(spelling[0]);
    return spelling;
}

std::optional<OneLatinLetter> oneLatinLetterOf(std::uint8_t cp866Byte) {
    if (const auto place = alphabetPlaceOf(cp866Byte)) {
        const RussianLetter& letter = kRussianLetters[place->index];
        return place->capital ? OneLatinLetter{letter.capital, upperAscii(letter.ascii)}
                              : OneLatinLetter{letter.small, letter.ascii};
    }
    for (const OtherLetter& other : kOtherLetters) {
        if (other.cp866 == cp866Byte) return other.latin;
    }
    return std::nullopt;
}

CellEncoding latinCellEncoding(const CodesetByte& codesetByte) {
    CellEncoding table;
    for (std::size_t cell = 0; cell < table.size(); ++cell) {
        table[cell] = std::string(1, oneByteOfCell(static_cast<std::uint8_t>(cell), codesetByte));
    }
    return table;
}

CellEncoding latinLineEncoding(const CodesetByte& codesetByte) {
    CellEncoding table = latinCellEncoding(codesetByte);
    for (std::size_t cell = 0; cell < table.size(); ++cell) {
        if (const auto passport = passportLatinOf(static_cast<std::uint8_t>(cell))) {
            table[cell] = *passport;
        }
    }
    return table;
}

}  // namespace psychotype
