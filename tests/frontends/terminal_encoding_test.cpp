// The encoding tables built through iconv for the single-byte Cyrillic
// encodings, and the choice of encoding by the locale's codeset.

#include "frontends/locale/terminal_encoding.hpp"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <string>
#include <utility>

#include "text/ascii_stand_in.hpp"
#include "text/codepage.hpp"

namespace psychotype::locale {
namespace {

// What an encoding's byte means, by iconv; 0xFFFFFFFF if it means nothing.
char32_t characterOf(const std::string& charset, std::uint8_t byte) {
    const iconv_t conversion = ::iconv_open("UTF-32LE", charset.c_str());
    if (conversion == reinterpret_cast<iconv_t>(-1)) return 0xFFFFFFFF;
    char in[1] = {static_cast<char>(byte)};
    unsigned char out[8] = {};
    char* inPtr = in;
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    const bool ok = ::iconv(conversion, &inPtr, &inLeft, &outPtr, &outLeft) != std::size_t(-1);
    ::iconv_close(conversion);
    if (!ok || outLeft != 4) return 0xFFFFFFFF;
    return out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24;
}

bool isControl(char32_t ch) {
    return ch < 0x20 || (ch >= 0x7F && ch < 0xA0);
}

class SingleByteTables : public ::testing::TestWithParam<std::string> {};

TEST_P(SingleByteTables, ShowEveryByteAsOnePrintableCharacterAndReadLettersBack) {
    const std::string charset = GetParam();
    const auto encoding = singleByteEncoding(charset);
    ASSERT_TRUE(encoding) << "iconv does not know " << charset;
    ASSERT_TRUE(encoding->input.singleByte);
    const SingleByteInput& input = *encoding->input.singleByte;
    for (int cell = 0; cell < 256; ++cell) {
        const std::string& shown = encoding->output[cell];
        ASSERT_EQ(shown.size(), 1u) << "cell " << cell;
        const auto byte = static_cast<std::uint8_t>(shown[0]);
        const char32_t meant = characterOf(charset, byte);
        EXPECT_FALSE(isControl(meant)) << "cell " << cell << " goes out as byte " << int{byte};
        const char32_t glyph = glyphForCell(static_cast<std::uint8_t>(cell));
        if (meant == glyph) {
            // Typed, a PC picture is that character, not a control code, as in UTF-8.
            // Cells 0 and 255 are shown as blanks and read back as blanks.
            const bool picture = cell < 0x20 || cell == 0x7F;
            const int back = cell == 0 || cell == 0xFF ? ' ' : picture ? 0 : cell;
            EXPECT_EQ(input[byte], back) << "byte " << int{byte};
        } else {
            // Not in the encoding: the stand-in of its own, or a blank for
            // the cells shown blank.
            EXPECT_EQ(shown[0], asciiStandIn(glyph)) << "cell " << cell;
            EXPECT_NE(shown[0], '?') << "cell " << cell << " has no stand-in";
        }
    }
    // Every Cyrillic letter of the code page, Ё and ё too, is in every one of them.
    for (int cell = 0x80; cell <= 0xF1; ++cell) {
        if (cell >= 0xB0 && cell < 0xE0) continue;  // the box-drawing half
        EXPECT_EQ(input[static_cast<std::uint8_t>(encoding->output[cell][0])], cell);
    }
}

INSTANTIATE_TEST_SUITE_P(Charsets, SingleByteTables,
                         ::testing::Values("KOI8-R", "KOI8-U", "CP1251", "CP866", "ISO-8859-5"),
                         [](const auto& instance) {
                             std::string name = instance.param;
                             for (char& ch : name) ch = ch == '-' ? '_' : ch;
                             return name;
                         });

TEST(SingleByteTables, HoldThePublishedBytesAndTheStandIns) {
    const auto koi8r = singleByteEncoding("KOI8-R");
    const auto cp1251 = singleByteEncoding("CP1251");
    const auto iso = singleByteEncoding("ISO-8859-5");
    const auto cp866 = singleByteEncoding("CP866");
    ASSERT_TRUE(koi8r && cp1251 && iso && cp866);
    EXPECT_EQ(koi8r->output[0x80], "\xE1");  // А
    EXPECT_EQ(koi8r->output[0xCD], "\xA0");  // ═
    EXPECT_EQ(koi8r->output[0x01], "o");     // ☺
    EXPECT_EQ(koi8r->output[0xF2], "E");     // Є
    EXPECT_EQ(cp1251->output[0x80], "\xC0");
    EXPECT_EQ(cp1251->output[0xCD], "=");
    EXPECT_EQ(cp1251->output[0xC9], "+");  // ╔
    EXPECT_EQ(cp1251->output[0xB1], "#");  // ▒
    EXPECT_EQ(iso->output[0x80], "\xB0");
    EXPECT_EQ(cp866->output[0x80], "\x80");
    EXPECT_EQ(cp866->output[0x18], "^");                // ↑
    EXPECT_EQ((*koi8r->input.singleByte)[0xC1], 0xA0);  // а
    EXPECT_EQ((*koi8r->input.singleByte)['\t'], '\t');
}

// KOI8-R has none of the PC pictures of codes 1 to 31: each is shown as
// the ASCII character that looks most like it, and so is a control key
// echoed on the screen (Ctrl+Y is code 25, the arrow down). Written out by
// hand, one character per code:
//                       ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼
constexpr char kKoi8rPictures[] = "oo*****#oooo***><|!PS-|^v><L-^v";

TEST(SingleByteTables, ShowThePcPicturesKoi8rLacksAsLookAlikes) {
    const auto koi8r = singleByteEncoding("KOI8-R");
    ASSERT_TRUE(koi8r);
    for (int code = 1; code < 0x20; ++code) {
        EXPECT_EQ(koi8r->output[code], std::string(1, kKoi8rPictures[code - 1])) << "code " << code;
    }
    EXPECT_EQ(koi8r->output[0x7F], "^");  // ⌂
}

TEST(AsciiStandIn, IsPrintableAsciiForEveryGlyph) {
    for (int cell = 0; cell < 256; ++cell) {
        const char standIn = asciiStandIn(glyphForCell(static_cast<std::uint8_t>(cell)));
        EXPECT_TRUE(standIn >= 0x20 && standIn < 0x7F) << "cell " << cell;
    }
}

TEST(EncodingForCodeset, NamesTheSingleByteCyrillicEncodings) {
    EXPECT_EQ(singleByteCyrillicCharset("KOI8-R"), "KOI8-R");
    EXPECT_EQ(singleByteCyrillicCharset("koi8r"), "KOI8-R");
    EXPECT_EQ(singleByteCyrillicCharset("KOI8-U"), "KOI8-U");
    EXPECT_EQ(singleByteCyrillicCharset("CP1251"), "CP1251");
    EXPECT_EQ(singleByteCyrillicCharset("windows-1251"), "CP1251");
    EXPECT_EQ(singleByteCyrillicCharset("IBM866"), "CP866");
    EXPECT_EQ(singleByteCyrillicCharset("ISO-8859-5"), "ISO-8859-5");
    EXPECT_EQ(singleByteCyrillicCharset("iso8859_5"), "ISO-8859-5");
    EXPECT_FALSE(singleByteCyrillicCharset("UTF-8"));
    EXPECT_FALSE(singleByteCyrillicCharset("ANSI_X3.4-1968"));
    EXPECT_FALSE(singleByteCyrillicCharset("ISO-8859-1"));
}

TEST(EncodingForLocale, IsUtf8InTheCAndPosixLocalesAndWhereTheCodesetIsUtf8) {
    const std::pair<const char*, const char*> utf8Cases[] = {{"C", "ANSI_X3.4-1968"},
                                                             {"POSIX", "ANSI_X3.4-1968"},
                                                             {"C.UTF-8", "UTF-8"},
                                                             {"en_US.UTF-8", "UTF-8"},
                                                             {"ru_RU.utf8", "utf8"}};
    for (const auto& [locale, codeset] : utf8Cases) {
        const TerminalEncoding encoding = encodingForLocale(locale, codeset);
        EXPECT_EQ(encoding.name, "UTF-8") << locale;
        EXPECT_EQ(encoding.output, utf8CellEncoding()) << locale;
        EXPECT_EQ(encoding.lines, utf8CellEncoding()) << locale;
        EXPECT_FALSE(encoding.input.singleByte) << locale;
    }
    EXPECT_EQ(encodingForLocale("ru_RU.KOI8-R", "KOI8-R").name, "KOI8-R");
    EXPECT_EQ(encodingForLocale("ru_RU.KOI8-R", "KOI8-R").lines[0x80], "\xE1");  // А
}

// A locale the system lacks still names the codeset its terminal expects.
TEST(EncodingForMissingLocale, IsTheCodesetInTheLocalesNameOrElseUtf8) {
    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU.KOI8-R", "KOI8-R"},
        {"ru_RU.koi8r@modifier", "KOI8-R"},
        {"uk_UA.CP1251", "CP1251"},
        {"ru_RU.IBM866", "CP866"},
        {"ru_RU.ISO-8859-5", "ISO-8859-5"},
        {"de_DE.ISO-8859-1@euro", "ISO-8859-1"},
        {"en_US.utf8", "UTF-8"},
        {"ru_RU", "UTF-8"},
        {"ru_RU.", "UTF-8"},
        {"", "UTF-8"},
    };
    for (const auto& [locale, name] : cases) {
        EXPECT_EQ(encodingForMissingLocale(locale).name, name) << locale;
    }
    EXPECT_EQ(encodingForMissingLocale("ru_RU.KOI8-R").lines[0x80], "\xE1");  // А
}

// Where the codeset has no Cyrillic letters, Russian goes out in Latin
// letters: lines by the passport spelling, drawn cells one letter each, with
// the codeset's own accented letter where it has one below 0x80 or above 0x9F.
struct LatinCase {
    const char* codeset;
    std::string cellOfYa;      // я on the drawn screen: â
    std::string cellOfSha;     // ш: š
    std::string cellOfDegree;  // °
};

class LatinEncoding : public ::testing::TestWithParam<LatinCase> {};

TEST_P(LatinEncoding, WritesRussianInLatinLettersAndNoC1Byte) {
    const TerminalEncoding encoding = encodingForLocale("xx_XX", GetParam().codeset);
    EXPECT_EQ(encoding.lines[0xEF], "ia");    // я
    EXPECT_EQ(encoding.lines[0x99], "Shch");  // Щ
    EXPECT_EQ(encoding.lines[0xEC], "");      // ь
    EXPECT_EQ(encoding.output[0xEF], GetParam().cellOfYa);
    EXPECT_EQ(encoding.output[0xE8], GetParam().cellOfSha);
    EXPECT_EQ(encoding.output[0xF8], GetParam().cellOfDegree);
    EXPECT_EQ(encoding.output[0xC4], "-");  // ─
    for (int cell = 0; cell < 256; ++cell) {
        ASSERT_EQ(encoding.output[cell].size(), 1u) << "cell " << cell;
        for (const CellEncoding* table : {&encoding.output, &encoding.lines}) {
            for (char ch : (*table)[cell]) {
                const auto byte = static_cast<std::uint8_t>(ch);
                EXPECT_TRUE(byte >= 0x20 && byte != 0x7F && !(byte >= 0x80 && byte < 0xA0))
                    << GetParam().codeset << " cell " << cell << " goes out as " << int{byte};
            }
        }
    }
    ASSERT_TRUE(encoding.input.singleByte);
    EXPECT_EQ((*encoding.input.singleByte)['q'], 'q');
}

INSTANTIATE_TEST_SUITE_P(
    Codesets, LatinEncoding,
    ::testing::Values(LatinCase{"ISO-8859-1", "\xE2", "s", "\xB0"},
                      LatinCase{"ISO-8859-15", "\xE2", "\xA8", "\xB0"},
                      // CP1252 has š, but at 0x9A, where many terminals see a C1 control.
                      LatinCase{"CP1252", "\xE2", "s", "\xB0"},
                      LatinCase{"ANSI_X3.4-1968", "a", "s", "o"},
                      // A codeset iconv does not know is taken for plain ASCII.
                      LatinCase{"NO-SUCH-CODESET", "a", "s", "o"}),
    [](const auto& instance) {
        std::string name = instance.param.codeset;
        for (char& ch : name) ch = ch == '-' || ch == '.' ? '_' : ch;
        return name;
    });

}  // namespace
}  // namespace psychotype::locale
