// Russian in Latin letters: known words spelt out by hand from the two
// published standards, and the promise that a drawn cell stays one byte wide.

#include "text/transliteration.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "text/text.hpp"

namespace psychotype {
namespace {

// A codeset of plain ASCII: no byte for anything else.
std::optional<char> asciiOnly(char32_t ch) {
    if (ch >= 0x20 && ch < 0x7F) return static_cast<char>(ch);
    return std::nullopt;
}

// A codeset like ISO-8859-1: the characters up to U+00FF as their own byte,
// without the C1 range.
std::optional<char> latin1Like(char32_t ch) {
    if ((ch >= 0x20 && ch < 0x7F) || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<char>(ch);
    return std::nullopt;
}

struct Word {
    Text russian;
    std::string passport;  // a printed line
    std::string ascii;     // a drawn cell each, in plain ASCII
    std::string latin1;    // a drawn cell each, where the codeset has à to ÿ
};

class Transliteration : public ::testing::TestWithParam<Word> {};

TEST_P(Transliteration, SpellsKnownWordsAsTheStandardsDo) {
    const Word& word = GetParam();
    EXPECT_EQ(encodeText(word.russian, latinLineEncoding(asciiOnly)), word.passport);
    EXPECT_EQ(encodeText(word.russian, latinLineEncoding(latin1Like)), word.passport);
    EXPECT_EQ(encodeText(word.russian, latinCellEncoding(asciiOnly)), word.ascii);
    EXPECT_EQ(encodeText(word.russian, latinCellEncoding(latin1Like)), word.latin1);
}

INSTANTIATE_TEST_SUITE_P(
    Words, Transliteration,
    ::testing::Values(Word{"Психотип"_cp866, "Psikhotip", "Psihotip", "Psihotip"},
                      Word{"Рябинцев Игорь"_cp866, "Riabintsev Igor", "Rabincev Igor'",
                           "R\xE2"
                           "bincev Igor'"},
                      Word{"Выйти y/n"_cp866, "Vyiti y/n", "Vyjti y/n", "Vyjti y/n"},
                      Word{"Щука и ёж съели объявление"_cp866, "Shchuka i ezh sieeli obieiavlenie",
                           "Suka i ez s\"eli ob\"avlenie", "Suka i \xEBz s\"eli ob\"\xE2vlenie"},
                      Word{"Эхо Юрия Чайковского"_cp866, "Ekho Iuriia Chaikovskogo",
                           "Eho Uria Cajkovskogo", "\xC8ho \xDBri\xE2 Cajkovskogo"},
                      Word{"ЖЁЛТЫЙ Щ"_cp866, "ZhELTYI Shch", "ZELTYJ S", "Z\xCBLTYJ S"},
                      Word{"Ёлка, ёж: 4) Ваш"_cp866, "Elka, ezh: 4) Vash", "Elka, ez: 4) Vas",
                           "\xCBlka, \xEBz: 4) Vas"}));

// Every letter the one-letter spelling has, written out by hand from the
// standard: the letter and the ASCII letter sent where the codeset lacks it.
struct OneLetterRow {
    Text cyrillic;
    char32_t latin;
    char ascii;
};

// clang-format off
constexpr OneLetterRow kOneLetterSpelling[] = {
    {"а"_cp866, U'a', 'a'},   {"А"_cp866, U'A', 'A'},
    {"б"_cp866, U'b', 'b'},   {"Б"_cp866, U'B', 'B'},
    {"в"_cp866, U'v', 'v'},   {"В"_cp866, U'V', 'V'},
    {"г"_cp866, U'g', 'g'},   {"Г"_cp866, U'G', 'G'},
    {"д"_cp866, U'd', 'd'},   {"Д"_cp866, U'D', 'D'},
    {"е"_cp866, U'e', 'e'},   {"Е"_cp866, U'E', 'E'},
    {"ё"_cp866, U'ë', 'e'},   {"Ё"_cp866, U'Ë', 'E'},
    {"ж"_cp866, U'ž', 'z'},   {"Ж"_cp866, U'Ž', 'Z'},
    {"з"_cp866, U'z', 'z'},   {"З"_cp866, U'Z', 'Z'},
    {"и"_cp866, U'i', 'i'},   {"И"_cp866, U'I', 'I'},
    {"й"_cp866, U'j', 'j'},   {"Й"_cp866, U'J', 'J'},
    {"к"_cp866, U'k', 'k'},   {"К"_cp866, U'K', 'K'},
    {"л"_cp866, U'l', 'l'},   {"Л"_cp866, U'L', 'L'},
    {"м"_cp866, U'm', 'm'},   {"М"_cp866, U'M', 'M'},
    {"н"_cp866, U'n', 'n'},   {"Н"_cp866, U'N', 'N'},
    {"о"_cp866, U'o', 'o'},   {"О"_cp866, U'O', 'O'},
    {"п"_cp866, U'p', 'p'},   {"П"_cp866, U'P', 'P'},
    {"р"_cp866, U'r', 'r'},   {"Р"_cp866, U'R', 'R'},
    {"с"_cp866, U's', 's'},   {"С"_cp866, U'S', 'S'},
    {"т"_cp866, U't', 't'},   {"Т"_cp866, U'T', 'T'},
    {"у"_cp866, U'u', 'u'},   {"У"_cp866, U'U', 'U'},
    {"ф"_cp866, U'f', 'f'},   {"Ф"_cp866, U'F', 'F'},
    {"х"_cp866, U'h', 'h'},   {"Х"_cp866, U'H', 'H'},
    {"ц"_cp866, U'c', 'c'},   {"Ц"_cp866, U'C', 'C'},
    {"ч"_cp866, U'č', 'c'},   {"Ч"_cp866, U'Č', 'C'},
    {"ш"_cp866, U'š', 's'},   {"Ш"_cp866, U'Š', 'S'},
    {"щ"_cp866, U'ŝ', 's'},   {"Щ"_cp866, U'Ŝ', 'S'},
    {"ъ"_cp866, U'ʺ', '"'},   {"Ъ"_cp866, U'ʺ', '"'},
    {"ы"_cp866, U'y', 'y'},   {"Ы"_cp866, U'Y', 'Y'},
    {"ь"_cp866, U'ʹ', '\''},  {"Ь"_cp866, U'ʹ', '\''},
    {"э"_cp866, U'è', 'e'},   {"Э"_cp866, U'È', 'E'},
    {"ю"_cp866, U'û', 'u'},   {"Ю"_cp866, U'Û', 'U'},
    {"я"_cp866, U'â', 'a'},   {"Я"_cp866, U'Â', 'A'},
    {"є"_cp866, U'ê', 'e'},   {"Є"_cp866, U'Ê', 'E'},
    {"ї"_cp866, U'ï', 'i'},   {"Ї"_cp866, U'Ï', 'I'},
    {"ў"_cp866, U'ǔ', 'u'},   {"Ў"_cp866, U'Ǔ', 'U'},
};
// clang-format on

TEST(OneLatinLetter, SpellsEveryCyrillicLetterOfTheCodePageAsTheStandardDoes) {
    int spelt = 0;
    for (int byte = 0; byte < 256; ++byte) {
        if (oneLatinLetterOf(static_cast<std::uint8_t>(byte))) ++spelt;
    }
    EXPECT_EQ(spelt, static_cast<int>(std::size(kOneLetterSpelling)));
    for (const OneLetterRow& row : kOneLetterSpelling) {
        ASSERT_EQ(row.cyrillic.size(), 1u);
        const auto spelling = oneLatinLetterOf(static_cast<std::uint8_t>(row.cyrillic[0]));
        ASSERT_TRUE(spelling.has_value())
            << "code " << int{static_cast<std::uint8_t>(row.cyrillic[0])};
        EXPECT_EQ(std::uint32_t{spelling->letter}, std::uint32_t{row.latin})
            << "code " << int{static_cast<std::uint8_t>(row.cyrillic[0])};
        EXPECT_EQ(spelling->ascii, row.ascii)
            << "code " << int{static_cast<std::uint8_t>(row.cyrillic[0])};
    }
}

// A cell of the drawn screen is one column: exactly one byte, and never a
// byte a terminal would act on, whatever the cell holds.
TEST(LatinCellEncoding, IsOnePrintableByteForEveryCell) {
    for (const auto& table : {latinCellEncoding(asciiOnly), latinCellEncoding(latin1Like)}) {
        for (int cell = 0; cell < 256; ++cell) {
            ASSERT_EQ(table[cell].size(), 1u) << "cell " << cell;
            const auto byte = static_cast<std::uint8_t>(table[cell][0]);
            EXPECT_TRUE(byte >= 0x20 && byte != 0x7F && !(byte >= 0x80 && byte < 0xA0))
                << "cell " << cell << " goes out as " << int{byte};
        }
    }
    const CellEncoding ascii = latinCellEncoding(asciiOnly);
    EXPECT_EQ(ascii[0xB3], "|");  // │
    EXPECT_EQ(ascii[0x03], "*");  // ♥
    EXPECT_EQ(ascii[0xF6], "U");  // Ў
}

TEST(LatinLineEncoding, WritesOnlyPrintableAscii) {
    const CellEncoding lines = latinLineEncoding(asciiOnly);
    for (int cell = 0; cell < 256; ++cell) {
        for (char ch : lines[cell]) {
            EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << "cell " << cell;
        }
    }
}

}  // namespace
}  // namespace psychotype
