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
