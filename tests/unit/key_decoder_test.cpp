/*
 * Checks how KeyDecoder turns raw terminal bytes into keys. Bytes go in through feed with a time
 * in milliseconds, finished keys queue up until takeKey removes them, and an unfinished sequence
 * or character is held until more bytes, a timeout call or a reset settles it. The table-driven
 * cases run scripted events and compare the whole key list. The separate tests step through the 50
 * ms deadline, reset, and input decoded by a single-byte table instead of UTF-8. Time is an
 * argument throughout, so no test has to sleep.
 */
#include "console/key_decoder.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace psychotype::console {

namespace {

using namespace std::string_literals;

// Also what a typed NUL byte gives, so an expected kNoChar cannot tell a NUL from a sequence or
// character that has no code of its own.
constexpr Key kNoChar = characterKey(0);

// One step of a case: bytes arriving at a time, or the caller's timeout call.
struct Event {
    // A feed at or past the deadline first closes what was pending. With ESC at 0, a "[" at 20 and
    // "D" at 49 still make Left, but "[D" arriving at 50 gives Esc, '[' and 'D'.
    std::int64_t atMs;
    // May hold NUL bytes and cut a sequence or a UTF-8 character anywhere, because the decoder has
    // to carry the rest over to the next feed.
    std::string bytes;
    // When set, bytes is ignored and only the time is passed on.
    bool isTimeout = false;
};

// A plain literal converts to std::string up to its first NUL, so a case that feeds a zero byte
// needs the s suffix, as the control character case has.
Event at(std::int64_t ms, std::string bytes) {
    return Event{ms, std::move(bytes)};
}
Event timeoutAt(std::int64_t ms) {
    return Event{ms, {}, true};
}

// Empties the decoder's queue, oldest key first. A second call therefore returns just the keys
// decoded since the first one, which the deadline tests rely on when they check in stages.
std::vector<Key> takeAll(KeyDecoder& decoder) {
    std::vector<Key> keys;
    while (auto key = decoder.takeKey()) keys.push_back(*key);
    return keys;
}

// The name doubles as the test name, so it has to be unique in the table and made of letters,
// digits and underscores, as GoogleTest requires.
struct DecodeCase {
    const char* name;
    std::vector<Event> events;
    std::vector<Key> keys;
};

// GoogleTest uses this to describe the parameter of a failed case. The name is readable where the
// raw bytes, with their escapes, would not be.
std::ostream& operator<<(std::ostream& os, const DecodeCase& c) {
    return os << c.name;
}

// Each case runs its events in order and must end with nothing pending, so a
// key held back when it should have come out at once shows as a failure.
const std::vector<DecodeCase> kCases = {
    // Single bytes.
    {"CarriageReturnIsEnter", {at(0, "\r")}, {kEnter}},
    {"DelAndBsAreBackspace", {at(0, "\x7f\x08")}, {kBackspace, kBackspace}},
    {"LineFeedIsCharacter10", {at(0, "\n")}, {characterKey(10)}},
    {"ControlCharactersKeepTheirCodes",
     {at(0, "\t\x03\x1a\x07\0"s)},
     {characterKey(9), characterKey(3), characterKey(26), characterKey(7), characterKey(0)}},
    {"PrintableAscii",
     {at(0, "q Q,\"1~")},
     {characterKey('q'), characterKey(' '), characterKey('Q'), characterKey(','), characterKey('"'),
      characterKey('1'), characterKey('~')}},
    {"MixedKeysInOneChunk",
     {at(0, "ab\x1b[Dc\r")},
     {characterKey('a'), characterKey('b'), kLeft, characterKey('c'), kEnter}},

    // UTF-8 to code page 866.
    {"CyrillicLetters", {at(0, "Пр")}, {characterKey(0x8F), characterKey(0xE0)}},
    {"YoAndPseudographics",
     {at(0, "ёЁ░")},
     {characterKey(0xF1), characterKey(0xF0), characterKey(0xB0)}},
    {"CharactersOutsideTheCodePage",
     {at(0, "☺€\xF0\x9F\x98\x80")},  // the last is an emoji, four bytes
     {kNoChar, kNoChar, kNoChar}},
    {"Utf8SplitAcrossFeeds", {at(0, "\xD0"), at(10, "\x9F")}, {characterKey(0x8F)}},
    {"ThreeByteUtf8SplitAcrossThreeFeeds",  // U+2591, light shade
     {at(0, "\xE2"), at(5, "\x96"), at(9, "\x91q")},
     {characterKey(0xB0), characterKey('q')}},

    // Invalid UTF-8: the broken part is code 0, what follows survives.
    {"StrayContinuationByte", {at(0, "\x80z")}, {kNoChar, characterKey('z')}},
    {"ByteThatStartsNoUtf8", {at(0, "\xFFz\xC0")}, {kNoChar, characterKey('z'), kNoChar}},
    {"TruncatedUtf8BeforeAscii", {at(0, "\xD0z")}, {kNoChar, characterKey('z')}},
    {"TruncatedThreeByteUtf8BeforeEnter", {at(0, "\xE2\x98\r")}, {kNoChar, kEnter}},
    {"TruncatedUtf8BeforeAnotherCharacter", {at(0, "\xD0\xD0\x9F")}, {kNoChar, characterKey(0x8F)}},
    {"TruncatedUtf8BeforeEscapeSequence", {at(0, "\xD0\x1b[D")}, {kNoChar, kLeft}},
    {"TruncatedUtf8AtTheDeadline", {at(0, "\xD0"), timeoutAt(50)}, {kNoChar}},
    {"OverlongEncodingsAreNoLetters",
     {at(0, "\xE0\x81\x81\xE0\x90\x9F")},  // 'A' and 'П' in three bytes each
     {kNoChar, kNoChar}},

    // Left, by both forms; every other key sequence is one key of code 0.
    {"LeftAsCsi", {at(0, "\x1b[D")}, {kLeft}},
    {"LeftAsSs3", {at(0, "\x1bOD")}, {kLeft}},
    {"UpDownRightHome", {at(0, "\x1b[A\x1b[B\x1b[C\x1b[H")}, {kNoChar, kNoChar, kNoChar, kNoChar}},
    {"F1AsSs3", {at(0, "\x1bOP")}, {kNoChar}},
    {"F5AndDeleteWithParameters", {at(0, "\x1b[15~\x1b[3~")}, {kNoChar, kNoChar}},
    {"CtrlLeftIsNotLeft", {at(0, "\x1b[1;5D")}, {kNoChar}},
    {"Ss3WithModifierIsNotLeft", {at(0, "\x1bO5D")}, {kNoChar}},
    {"CsiWithIntermediateByte", {at(0, "\x1b[2 qx")}, {kNoChar, characterKey('x')}},
    {"LinuxConsoleFunctionKeys", {at(0, "\x1b[[A\x1b[[E")}, {kNoChar, kNoChar}},
    {"AltWithLetter", {at(0, "\x1bx")}, {kNoChar}},
    {"AltWithCyrillicLetterIsOneKey", {at(0, "\x1bп")}, {kNoChar}},
    {"EscTypedAheadOfEnterIsNotSwallowed", {at(0, "\x1b\r")}, {kEsc, kEnter}},
    {"EscTypedAheadOfBackspace", {at(0, "\x1b\x7f")}, {kEsc, kBackspace}},
    {"AltWithTab", {at(0, "\x1b\t")}, {kNoChar}},

    // Esc and the deadline.
    {"LoneEscAtTheDeadline", {at(0, "\x1b"), timeoutAt(50)}, {kEsc}},
    {"EscEscIsTwoEscs", {at(0, "\x1b\x1b"), timeoutAt(50)}, {kEsc, kEsc}},
    {"EscBeforeLeft", {at(0, "\x1b\x1b[D")}, {kEsc, kLeft}},
    {"SequenceSplitAcrossFeeds", {at(0, "\x1b"), at(20, "["), at(49, "D")}, {kLeft}},
    {"ParametersSplitAcrossFeeds", {at(0, "\x1b[1"), at(30, "5~x")}, {kNoChar, characterKey('x')}},
    {"BytesAfterTheDeadlineStartAfresh",
     {at(0, "\x1b"), at(50, "[D")},
     {kEsc, characterKey('['), characterKey('D')}},
    {"UnfinishedCsiAtTheDeadline", {at(0, "\x1b[1;"), timeoutAt(50)}, {kNoChar}},
    {"UnfinishedSs3AtTheDeadline", {at(0, "\x1bO"), timeoutAt(60)}, {kNoChar}},
    {"UnfinishedLinuxKeyAtTheDeadline", {at(0, "\x1b[["), timeoutAt(50)}, {kNoChar}},

    // A broken sequence ends as code 0 and the byte that broke it counts.
    {"CsiBrokenByEnter", {at(0, "\x1b[\r")}, {kNoChar, kEnter}},
    {"CsiBrokenByEsc", {at(0, "\x1b[1\x1b[D")}, {kNoChar, kLeft}},
    {"CsiBrokenByBackspace", {at(0, "\x1b[1;\x7f")}, {kNoChar, kBackspace}},
    {"CsiBrokenByCyrillic", {at(0, "\x1b[П")}, {kNoChar, characterKey(0x8F)}},
    {"Ss3BrokenByEnter", {at(0, "\x1bO\r")}, {kNoChar, kEnter}},
    {"LinuxKeyBrokenByEnter", {at(0, "\x1b[[\r")}, {kNoChar, kEnter}},
    {"AltWithBrokenUtf8", {at(0, "\x1b\xD0z")}, {kNoChar, characterKey('z')}},

    // Garbage too long to be any key still ends as one key.
    {"VeryLongCsi", {at(0, "\x1b[" + std::string(5000, '1') + "Dx")}, {kNoChar, characterKey('x')}},
    {"VeryLongCsiInChunks",
     {at(0, "\x1b[" + std::string(40, ';')), at(10, std::string(40, '1')),
      at(20, std::string(40, '2') + "~\r")},
     {kNoChar, kEnter}},
    {"VeryLongCsiBrokenByEnter",
     {at(0, "\x1b[" + std::string(200, '1') + "\r")},
     {kNoChar, kEnter}},
    {"VeryLongCsiAtTheDeadline",
     {at(0, "\x1b[" + std::string(200, '1')), timeoutAt(50), at(60, "1")},
     {kNoChar, characterKey('1')}},
    {"VeryLongSs3", {at(0, "\x1bO" + std::string(300, '5') + "P")}, {kNoChar}},
};

// An empty fixture: the decoder is created in the test body, so no case inherits pending bytes
// from another.
class KeyDecoderDecodes : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(KeyDecoderDecodes, BytesToKeys) {
    KeyDecoder decoder;
    for (const Event& event : GetParam().events) {
        if (event.isTimeout) {
            // Stands for the caller waking up with no new input. At 50 ms after a lone ESC it
            // produces Esc, and after an unfinished "ESC [1;" it produces one key of code 0.
            decoder.timeout(event.atMs);
        } else {
            decoder.feed(event.bytes, event.atMs);
        }
    }
    // The full lists are compared, so an extra key fails as surely as a missing or misplaced one.
    EXPECT_EQ(takeAll(decoder), GetParam().keys);
    // Matching keys alone would not reveal a decoder that still holds bytes, since those would
    // surface only at a later feed or timeout.
    EXPECT_EQ(decoder.deadline(), std::nullopt) << "something is still pending";
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyDecoderDecodes, ::testing::ValuesIn(kCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

// Pins both sides of the boundary: ESC at 1000 is due at 1050, where 1049 is too early and 1050
// itself already counts as expired.
TEST(KeyDecoderDeadline, LoneEscWaitsForItsDeadline) {
    KeyDecoder decoder;
    decoder.feed("\x1b", 1000);
    EXPECT_FALSE(decoder.hasKey());
    EXPECT_EQ(decoder.deadline(), 1050);

    // An early call must be harmless: it neither releases the Esc nor moves the deadline.
    decoder.timeout(1049);
    EXPECT_FALSE(decoder.hasKey());
    EXPECT_EQ(decoder.deadline(), 1050);

    decoder.timeout(1050);
    EXPECT_EQ(takeAll(decoder), std::vector<Key>{kEsc});
    EXPECT_EQ(decoder.deadline(), std::nullopt);
}

// Later bytes of the same sequence do not extend the wait. The ESC came at 0, so the deadline
// stays 50 rather than becoming 45 + 50 = 95, and a slow trickle cannot hold a key back
// indefinitely.
TEST(KeyDecoderDeadline, CountsFromTheFirstPendingByte) {
    KeyDecoder decoder;
    decoder.feed("\x1b", 0);
    decoder.feed("[", 30);
    decoder.feed("1", 45);
    EXPECT_EQ(decoder.deadline(), 50);
    decoder.timeout(50);
    EXPECT_EQ(takeAll(decoder), std::vector<Key>{kNoChar});
}

// The second ESC ends "ESC [" as code 0 at once and starts a sequence of its own at 40, so its
// deadline is 40 + 50 = 90, not the 50 that belonged to the first.
TEST(KeyDecoderDeadline, ByteThatBreaksASequenceGetsItsOwnDeadline) {
    KeyDecoder decoder;
    decoder.feed("\x1b[", 0);
    decoder.feed("\x1b", 40);
    EXPECT_EQ(takeAll(decoder), std::vector<Key>{kNoChar});
    EXPECT_EQ(decoder.deadline(), 90);

    decoder.timeout(89);
    EXPECT_FALSE(decoder.hasKey());
    decoder.timeout(90);
    EXPECT_EQ(takeAll(decoder), std::vector<Key>{kEsc});
}

// Three decoded keys and an open sequence are present at the reset, so both the queue and the
// partial state have to be cleared.
TEST(KeyDecoderReset, DropsDecodedKeysAndThePartialSequence) {
    KeyDecoder decoder;
    decoder.feed("ab\r\x1b[", 0);
    decoder.reset();
    EXPECT_FALSE(decoder.hasKey());
    EXPECT_EQ(decoder.takeKey(), std::nullopt);
    EXPECT_EQ(decoder.deadline(), std::nullopt);

    // The D is not the end of the dropped ESC [, so it is no Left.
    decoder.feed("D", 10);
    EXPECT_EQ(takeAll(decoder), std::vector<Key>{characterKey('D')});
}

// Had 0xD0 survived the reset, 0x9F would complete it to П, code 0x8F. Dropped, it leaves 0x9F as
// a stray continuation byte, which gives code 0.
TEST(KeyDecoderReset, DropsAPartialUtf8Character) {
    KeyDecoder decoder;
    decoder.feed("\xD0", 0);
    decoder.reset();
    decoder.feed("\x9Fz", 10);
    EXPECT_EQ(takeAll(decoder), (std::vector<Key>{kNoChar, characterKey('z')}));
}

}  // namespace
}  // namespace psychotype::console

namespace psychotype::console {
namespace {

// A single-byte table with two letters: 0xC1 is а, 0xE1 is А (as in
// KOI8-R); every other high byte has no code page character.
SingleByteInput twoLetterTable() {
    // The braces zero the whole table, and an entry of 0 is what makes an unlisted high byte such
    // as 0xD0 come out as kNoChar.
    SingleByteInput table{};
    for (int byte = 0; byte < 0x80; ++byte) table[byte] = static_cast<std::uint8_t>(byte);
    table[0xC1] = 0xA0;
    table[0xE1] = 0x80;
    return table;
}

// 0xD0 shows the difference from UTF-8 input: there it would wait for a second byte, here it is a
// finished character. DEL and CR remain Backspace and Enter although the table maps them to
// themselves.
TEST(KeyDecoderSingleByte, HighBytesAreCharactersByTheTableAndSequencesStayKeys) {
    KeyDecoder decoder(twoLetterTable());
    decoder.feed("\xC1\xE1\xD0q\x7F\r"s, 0);
    decoder.feed("\x1b[D"s, 1);
    // The high byte after ESC joins it in one key of code 0, just as a UTF-8 letter does, instead
    // of giving Esc and then 0xA0.
    decoder.feed("\x1b\xC1"s, 2);  // Alt+а
    std::vector<Key> keys;
    while (auto key = decoder.takeKey()) keys.push_back(*key);
    const std::vector<Key> expected = {characterKey(0xA0),
                                       characterKey(0x80),
                                       kNoChar,
                                       characterKey('q'),
                                       kBackspace,
                                       kEnter,
                                       kLeft,
                                       kNoChar};
    EXPECT_EQ(keys, expected);
    EXPECT_FALSE(decoder.deadline());  // nothing waits for a continuation byte
}

}  // namespace
}  // namespace psychotype::console
